#pragma once

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/graphics/sheet_measures.h"

namespace ilyra {

// Measures every rig in the content folders on a thread of its own while the logo shows, so that no creature's first
// appearance holds up a frame.
std::jthread StartRigSurvey(std::vector<std::filesystem::path> contentFolders, SheetMeasures& measures);

}  // namespace ilyra
