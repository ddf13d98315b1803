#pragma once

#include <filesystem>
#include <vector>

#include "window_figures.h"

namespace ilyra::bench {

// Starts `program` with `arguments` and the time it was started, and reads its figures. Needs a display.
WindowFigures RunWindow(const std::filesystem::path& program, std::vector<std::string> arguments,
                        const WindowTimes& times);

// The child's side within the benchmark: the game plays from `save` in a real window.
int GameWindowChild(int64_t startedNanoseconds, const std::filesystem::path& save, const WindowTimes& times);

}  // namespace ilyra::bench
