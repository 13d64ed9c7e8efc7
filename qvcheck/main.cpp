// qvcheck: says what the engine skips in a planet's surface files, or in those of
// the surfaces vessels carry, and draws them as an elevation map.
//   usage: qvcheck [--root DIR] [--radius R] [--json] [--map FILE.png [--size WxH]
//                  [--region LAT1,LON1,LAT2,LON2]] PLANET   (qvcheck --help)
//          qvcheck [--root DIR] [--json] [--map FILE.png [--size WxH] [--class NAME]] Vessels
#include <exception>
#include <iostream>

#include "dravost/fpu_control.h"
#include "run.h"
#include "tool_exit.h"

namespace {

int run_tool(int argc, char** argv) {
    // The engine computes in extended precision, as its exports set it up.
    write_x87_control(x87_extended_nearest(read_x87_control()));
    try {
        return qvcheck::run_qvcheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "qvcheck: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "qvcheck: failed\n";
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) { return finish_tool(run_tool(argc, argv), std::cout, std::cin); }
