/*
 * Runs the linked harness on each file named on the command line, in order, and stops at the first
 * that cannot be read.
 */
#include "runtime/core/Report.hpp"
#include "runtime/io/Files.hpp"
#include "support/Harness.hpp"

#include <cstdlib>
#include <span>

int main(int argc, char** argv) {
    for (const std::string path : std::span(argv + 1, argv + argc)) {
        const auto input = kestrin::readFile(path);
        if (!input) {
            kestrin::report(path + ": " + input.reason());
            return EXIT_FAILURE;
        }
        kestrin::fuzz(*input);
    }
}
