/*
 * Prints messages to stderr unless quiet, and keeps warnings so they can be searched afterwards.
 */
#include "core/Log.hpp"

#include <cstdio>

namespace zt {

void Log::warn(const std::string& message) {
  if (!quiet_) std::fprintf(stderr, "WARNING: %s\n", message.c_str());
  warnings_.push_back(message);
  // Only the newest 64 remain; warned() no longer finds older ones.
  if (warnings_.size() > 64) warnings_.pop_front();
}

void Log::info(const std::string& message) {
  if (!quiet_) std::fprintf(stderr, "%s\n", message.c_str());
}

bool Log::warned(const std::string& needle) const {
  for (const auto& w : warnings_)
    if (w.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace zt
