/*
 * Passes the five command line paths to one bake in the order of the BakePaths fields, and turns
 * an exception into a message on stderr and a failing exit code.
 */
#include "Bake.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        fmt::print(stderr, "usage: velmora-bake ASSETS BAKED CACHE RSVG_CONVERT EMOJI_FONT\n");
        return EXIT_FAILURE;
    }
    try {
        velmora::bake::Bake({argv[1], argv[2], argv[3], argv[4], argv[5]});
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
