#pragma once

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

/// What the measured processes share. Each tells its figures on standard output, a name and a number to a line.
namespace velmora::bench {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;
inline constexpr int kTimedFrames = 600;

inline double Milliseconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// In MiB: "VmRSS:" for what this process holds now, "VmHWM:" for the most that it has held.
inline double Memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

inline void Tell(const std::string& name, double value) {
    std::printf("%s %f\n", name.c_str(), value);
}

} // namespace velmora::bench
