#pragma once
// The system clipboard (SDL's while a video driver runs, else one kept in
// memory). Tests install their own under this type.
#include <string>

namespace zt::platform {

class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual std::string get();
  virtual void set(const std::string& text);

private:
  std::string local_;
};

}  // namespace zt::platform
