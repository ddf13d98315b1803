/*
 * Builds one game over the content folder with its texts and tables loaded, and hands that same
 * game to each caller of Get.
 */
#include "fuzz/fuzz_game.h"

#include <cstdlib>

#include "platform/common/locations.h"
#include "play/bare_game.h"

namespace ilyra::fuzz {
namespace {

void PrintWhenAsked(LogKind kind, std::string_view line) {
  // The variable is looked up once, at the first logged line.
  static const bool isPrinted = std::getenv("ILYRA_FUZZ_LOG") != nullptr;
  if (isPrinted) fmt::print(stderr, "{} {}\n", "IWE"[static_cast<int>(kind)], line);
}

HeadlessOptions OverGameContent() {
  HeadlessOptions options;
  options.locations.contentFolders.push_back(GameContentFolder());
  return options;
}

}  // namespace

FuzzGame& FuzzGame::Get() {
  static FuzzGame* const game = new FuzzGame();
  return *game;
}

void FuzzGame::SetFile(std::string name, std::string_view bytes) {
  headless.common.assets.Mount("(fuzz)", {{std::move(name), std::make_shared<const std::string>(bytes)}});
}

// The members are built in the order of the class: the listener first, then the host that the game
// and the player use.
FuzzGame::FuzzGame()
    : log(PrintWhenAsked), headless(OverGameContent()), game(headless.host(), 1, ""), player(headless, game.engine()) {
  play::LoadTextsAndTables(player);
}

}  // namespace ilyra::fuzz
