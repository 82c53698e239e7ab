#pragma once
// The run-log entries of one kind, newest first.
#include <string>
#include <vector>

#include "autoload/GameState.hpp"

namespace zt::test {

inline std::vector<LogEntry> entries_of(const GameState& gs, const std::string& kind) {
  std::vector<LogEntry> out;
  for (const LogEntry& e : gs.log_entries)
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace zt::test
