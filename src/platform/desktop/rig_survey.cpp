/*
 * Searches the content folders on a thread of its own for `.svg` files that contain `data-joint`,
 * and passes their bytes to `measures`, which must outlive the returned thread.
 */
#include "platform/desktop/rig_survey.h"

#include "platform/common/file_operations.h"

namespace ilyra {
namespace {

namespace fs = std::filesystem;

void Survey(const fs::path& folder, SheetMeasures& measures, const std::stop_token& stop) {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    // Looked at between entries, so a file in hand is finished before the thread stops.
    if (stop.stop_requested()) return;
    if (entry->path().extension() != ".svg") continue;
    const auto bytes = std::make_shared<std::string>(ReadFile(entry->path()).value_or(""));
    if (bytes->find("data-joint") != std::string::npos) measures.Of(bytes);
  }
}

}  // namespace

std::jthread StartRigSurvey(std::vector<fs::path> contentFolders, SheetMeasures& measures) {
  return std::jthread([folders = std::move(contentFolders), &measures](const std::stop_token& stop) {
    for (const fs::path& folder : folders) Survey(folder, measures, stop);
  });
}

}  // namespace ilyra
