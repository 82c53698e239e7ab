#pragma once
// Land deals. The service keeps no state of its own, so it has no save
// entry and its run-start reset does nothing.
namespace zt {

class LandInvestmentManager {
public:
  void reset() {}
};

}  // namespace zt
