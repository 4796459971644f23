// Measures the game on a fully upgraded field, beside a bare SDL program, on a virtual display of its own.

#include "Measure.h"
#include "Runs.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>

namespace velmora::bench {
namespace {

namespace fs = std::filesystem;
using Figures = std::map<std::string, double>;

// Odd counts give Median a true middle sample.
constexpr int kStarts = 9;
constexpr int kWindowRuns = 5;

const std::map<std::string, void (*)(const std::string&)> kRuns = {
    {"prepare", Prepare}, {"start", RunToFirstFrame}, {"window", RunInWindow}, {"hours", RunForHours}};

/// Runs a program that lies beside this one. Its "shown" becomes the time since it was started. What the run logs stays
/// out of the table, and is shown only if the run fails.
Figures Launch(const std::string& program, const std::string& run, const fs::path& folder) {
    const fs::path path = fs::read_symlink("/proc/self/exe").replace_filename(program);
    // The log lies beside the data folder, not in it, so it can be opened before the folder
    // exists.
    const fs::path log = fs::path(folder) += ".log";
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("Cannot make a pipe");

    const double start = Milliseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        if (!std::freopen(log.c_str(), "w", stderr))
            _exit(EXIT_FAILURE);
        execl(path.c_str(), path.c_str(), run.c_str(), folder.c_str(), nullptr);
        // Reached only if exec failed. `_exit` does not flush the stdio buffers copied from the
        // parent, so nothing is printed twice.
        _exit(EXIT_FAILURE);
    }
    // While this process held the write end, the reading below would never meet the end of the
    // pipe.
    close(output[1]);

    Figures figures;
    std::ifstream lines(fmt::format("/dev/fd/{}", output[0]));
    // A line such as "frame 8.25" becomes one entry. The child is waited for only after its output
    // has ended, since a child blocked on a full pipe would never exit.
    for (std::string name; lines >> name;)
        lines >> figures[name];
    close(output[0]);
    const bool failed = [child] {
        int status = -1;
        return waitpid(child, &status, 0) != child || status != 0;
    }();
    if (failed) {
        std::ifstream said(log);
        throw std::runtime_error(fmt::format("The run \"{}\" of {} failed:\n{}", run, program,
                                             std::string(std::istreambuf_iterator<char>(said), {})));
    }
    fs::remove(log);
    // Both readings are of the same clock, so 5250 less 5000 is a start of 250 ms. A run that
    // tells no "shown" gets a negative entry here, which no report reads.
    figures["shown"] -= start;
    return figures;
}

/// Does the same run in the bare program and in the game by turns, so that both meet the same load on the machine, and
/// gives the median of each figure: the bare program's, then the game's.
std::array<Figures, 2> Compare(const std::string& run, int times, const fs::path& folder) {
    const std::array programs{"velmora-bench-bare", "velmora-bench"};
    std::array<std::map<std::string, std::vector<double>>, 2> samples;
    // Even turns are the bare program and odd ones the game, in the order of `programs`. With
    // `times` at 5 that makes ten launches and five samples of a figure.
    for (int turn = 0; turn < 2 * times; ++turn)
        for (const auto& [name, value] : Launch(programs[turn % 2], run, folder))
            samples[turn % 2][name].push_back(value);

    std::array<Figures, 2> medians;
    for (std::size_t i = 0; i < medians.size(); ++i)
        for (const auto& [name, values] : samples[i])
            medians[i][name] = Median(values);
    return medians;
}

void Report(std::string_view figure, const std::string& measured, std::string_view goal, bool reached) {
    fmt::print("{:<28}{:<44}{:<18}{}\n", figure, measured, goal, reached ? "reached" : "MISSED");
}

// Less is better. With a limit of 1.3 and a bare 10 ms, 12.5 ms is reached as 1.25 x and 13.1 ms
// is missed.
void ReportRatio(std::string_view figure, double game, double bare, double limit) {
    Report(figure, fmt::format("{:.2f} ms, {:.2f} x the bare {:.2f} ms", game, game / bare, bare),
           fmt::format("at most {} x", limit), game <= bare * limit);
}

void MeasureStart(const fs::path& folder) {
    const auto [bare, game] = Compare("start", kStarts, folder);
    ReportRatio("start to first frame", game.at("shown"), bare.at("shown"), 2);
}

void MeasureFrames(const fs::path& folder) {
    // The bare program takes any name but "start" as its timed run. It tells one "frame", which
    // serves as the measure for all three of the game's scenes.
    const auto [bare, game] = Compare("window", kWindowRuns, folder);
    ReportRatio("median frame, field", game.at("field"), bare.at("frame"), 1.3);
    ReportRatio("median frame, full tree", game.at("tree"), bare.at("frame"), 1.3);
    ReportRatio("median frame, tree dragged", game.at("dragged"), bare.at("frame"), 1.3);

    const double more = game.at("peak") - bare.at("peak");
    Report("peak memory",
           fmt::format("{:.0f} MiB, {:+.0f} on the bare {:.0f} MiB", game.at("peak"), more, bare.at("peak")),
           "at most +60", more <= 60);

    // Pairs compare by their first member, so the longest time wins and brings the name of its
    // part along. The times are medians over the runs, so one slow run does not decide.
    constexpr std::string_view kSlowest = "slowest:";
    std::pair<double, std::string> slowest;
    for (const auto& [name, value] : game)
        if (name.starts_with(kSlowest))
            slowest = std::max(slowest, {value, name.substr(kSlowest.size())});
    Report("slowest frame, CPU time", fmt::format("{:.1f} ms ({})", slowest.first, slowest.second), "under 16 ms",
           slowest.first < 16);
}

void MeasureHours(const fs::path& folder) {
    const Figures game = Launch("velmora-bench", "hours", folder);
    Report("game time per real time", fmt::format("{:.0f} x", game.at("speed")), "at least 100 x",
           game.at("speed") >= 100);

    // From 200 to 201 MiB the growth is 0.5 %. A process that shrinks gives a negative figure and
    // passes.
    const double growth = (game.at("tenth") / game.at("first") - 1) * 100;
    Report("memory, hour 10 to hour 1",
           fmt::format("{:.2f} to {:.2f} MiB, {:+.2f} %", game.at("tenth"), game.at("first"), growth), "at most +1 %",
           growth <= 1);
}

void MeasureAll() {
    const fs::path folder = fs::temp_directory_path() / fmt::format("velmora-bench-{}", getpid());
    // This comes first because the game's later runs play on the save that it leaves in the
    // folder.
    Launch("velmora-bench", "prepare", folder);
    MeasureStart(folder);
    MeasureFrames(folder);
    MeasureHours(folder);
    fs::remove_all(folder);
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        const fs::path self = fs::read_symlink("/proc/self/exe");
        // exec replaces this process, so the next line is reached only if xvfb-run could not be
        // started. Otherwise this program is started again with --here, on a virtual screen that
        // has room for the 540 x 960 window.
        execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -noreset", self.c_str(), "--here", nullptr);
        throw std::runtime_error("Cannot start xvfb-run");
    }
    if (arguments == std::vector<std::string>{"--here"})
        MeasureAll();
    else if (arguments.size() == 2 && kRuns.contains(arguments[0]))
        kRuns.at(arguments[0])(arguments[1]);
    else
        throw std::runtime_error("usage: velmora-bench [--here]   (--here measures on the current display)");
}

} // namespace
} // namespace velmora::bench

int main(int argc, char** argv) try {
    velmora::bench::Run({argv + 1, argv + argc});
} catch (const std::runtime_error& error) {
    // In a launched run this text goes to the log, from which the parent takes it into its own
    // error.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
