// qvbase: makes the surface bases of the simulator solid: converts the objects of
// every base file into surface definition files of the engine and lists them in
// the planets' manifests.
//   usage: qvbase [--root DIR] [--dry-run] [--remove] [PLANET...]   (qvbase --help)
#include <exception>
#include <iostream>

#include "run.h"
#include "tool_exit.h"

namespace {

int run_tool(int argc, char** argv) {
    try {
        return run_qvbase(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "qvbase: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "qvbase: failed\n";
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) { return finish_tool(run_tool(argc, argv), std::cout, std::cin); }
