#include "platform/App.hpp"

int main(int argc, char** argv) { return zt::platform::run_app(argc, argv); }
