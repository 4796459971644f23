/*
 * Runs a playtest as a conversation: each line on standard input is handed to the driver, and its
 * answer goes to standard output until it is done. Bad options or another runtime error end it
 * with a message and exit code 1.
 */
#include "playtest/Driver.h"

#include <iostream>
#include <sstream>

namespace velmora {
namespace {

constexpr const char* kUsage =
    "usage: velmora-playtest --data DIR [--seed N] [--time UNIX] [--server URL] [--size WxH]";

// Options come in name and value pairs, and an unknown name fails like a bad value.
PlayOptions ParseOptions(const std::vector<std::string>& arguments) {
    PlayOptions options;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        std::istringstream value(arguments[i + 1]);
        int width = 0;
        int height = 0;
        if (name == "--data")
            std::getline(value, options.dataFolder);
        else if (name == "--server")
            std::getline(value, options.serverUrl);
        else if (name == "--seed")
            value >> options.seed;
        else if (name == "--time")
            value >> options.time;
        else if (name == "--size" && value >> width && value.get() == 'x' && value >> height && width > 0 && height > 0)
            options.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        else
            value.setstate(std::ios::failbit);
        // The value must be used up: "640x480" passes, "640x480a" does not.
        if (!value || !value.eof())
            throw std::runtime_error(kUsage);
    }
    // Catches a last name without a value, which the loop passes over.
    if (arguments.size() % 2 != 0 || options.dataFolder.empty())
        throw std::runtime_error(kUsage);
    return options;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) try {
    velmora::Driver driver(velmora::ParseOptions({argv + 1, argv + argc}));
    // The end of input counts as "quit". Flushing each answer lets a program at the other end of a
    // pipe read it before sending more.
    for (std::string line; !driver.IsDone();)
        std::cout << driver.Answer(std::getline(std::cin, line) ? line : "quit") << std::endl;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
