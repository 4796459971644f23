#pragma once

#include <string>

/// The runs of the game that are measured, each in a process of its own on that data folder.
namespace velmora::bench {

/// Leaves a fully upgraded save there.
void Prepare(const std::string& folder);

/// Starts as the game's own program does, and tells when the first frame was "shown".
void RunToFirstFrame(const std::string& folder);

/// In a window: the median "field", "tree" and "dragged" tree frames, the "peak" memory, and the slowest frame of each
/// part of the run as "slowest:" and that part.
void RunInWindow(const std::string& folder);

/// With no window: the "speed" in game time to real time, and the memory after the "first" and the "tenth" hour.
void RunForHours(const std::string& folder);

} // namespace velmora::bench
