#include "Pictures.hpp"
#include "Svg.hpp"
namespace art {
void add_backdrops(std::vector<Picture>&) {}
}
