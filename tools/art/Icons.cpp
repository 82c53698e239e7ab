#include "Pictures.hpp"
#include "Svg.hpp"
namespace art {
void add_icons(std::vector<Picture>&) {}
}
