#pragma once

#include <cstdint>
#include <string>

namespace ilyra::bench {

// How long a window run shows frames, and then how long it is watched while minimised.
struct WindowTimes {
  double activeSeconds = 8;
  double minimisedSeconds = 5;
};

// What a run in a real window measured; both the bare window and the game print them in the same way.
struct WindowFigures {
  bool ok = false;
  std::string failure;
  double firstFrameMs = 0;
  bool movieLoadedAtFirstFrame = false;
  double peakMiB = 0;
  double minimisedCpuPercent = 0;
};

// Prints the figures on a line that `RunWindow` reads.
void PrintWindowFigures(const WindowFigures& figures);
bool AreMovieLibrariesLoaded();
// The clock that the parent's start time is given by.
int64_t MonotonicNanoseconds();
// Sleeps for the active time, tells the loop that the window was minimised, weighs the processor time of the
// minimised span and then asks the loop to end. `figures` is filled as it goes.
void WatchWindow(const WindowTimes& times, WindowFigures& figures);

}  // namespace ilyra::bench
