#pragma once

#include <filesystem>

#include "platform/common/temporary_folder.h"

namespace ilyra::bench {

// A content folder to lay over the game's, with every table's rows copied until there are `times` as many, and a
// copy of a save with `times` as many weapons. The copies get ids of their own and are removed with this.
class BigContent {
 public:
  BigContent(const std::filesystem::path& content, const std::filesystem::path& save, int times);

  std::filesystem::path content() const { return folder.path() / "content"; }
  std::filesystem::path save() const { return folder.path() / "game.sav"; }

 private:
  TemporaryFolder folder;
};

}  // namespace ilyra::bench
