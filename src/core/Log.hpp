#pragma once
// Console output for development messages and warnings. Warnings are also
// kept (the last few) so tests can check what was said.
#include <deque>
#include <string>

namespace zt {

class Log {
public:
  void warn(const std::string& message);
  void info(const std::string& message);
  const std::deque<std::string>& warnings() const { return warnings_; }
  bool warned(const std::string& needle) const;
  void clear() { warnings_.clear(); }
  // Keeps the console quiet (tests); warnings are still recorded.
  void set_quiet(bool quiet) { quiet_ = quiet; }

private:
  std::deque<std::string> warnings_;
  bool quiet_ = false;
};

}  // namespace zt
