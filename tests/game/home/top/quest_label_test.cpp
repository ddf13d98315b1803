#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/render/text.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// The last maps of normal, hard and nightmare in the world's map table.
constexpr int kLastNormal = 3, kLastHard = 6, kLastNightmare = 8;

constexpr int64_t Cleared(std::initializer_list<int> maps) {
  int64_t bits = 0;
  for (const int map : maps) bits |= int64_t{1} << map;
  return bits;
}

class QuestLabel : public GameTest {
 protected:
  QuestLabel() : GameTest({.locale = "ja_JP"}) {}

  // Opens the home screen on the test save with these maps cleared. A running game has quit and saved first.
  Text& LabelWith(int64_t clearMap) {
    std::ifstream file("tests/play/home/home.sav");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json save = nlohmann::json::parse(text.str());
    save["ClearMap"] = clearMap;
    game.reset();
    headless.common.files.Replace("game.sav", save.dump(1));
    Start();
    Play("until ready \"btn_main_quest\" 30\nwait 1");
    return *Find("quest_label").Find("text")->GetComponent<Text>();
  }
};

// The label names the hardest difficulty whose last map is cleared, whatever else is, in the same words in every
// language, and fits its ribbon at a size a player can read.
TEST_F(QuestLabel, NamesTheHardestDifficultyWhoseLastMapIsClearedAndFitsItsRibbon) {
  const struct {
    int64_t clearMap;
    const char* label;
  } cases[] = {{Cleared({}), "- Normal -"},
               {Cleared({1, 2}), "- Normal -"},
               {Cleared({kLastNormal}), "- Normal Clear -"},
               {Cleared({kLastNormal, kLastHard}), "- Hard Clear -"},
               {Cleared({kLastHard}), "- Hard Clear -"},
               {Cleared({kLastNightmare}), "- Nightmare Clear -"},
               {Cleared({kLastNormal, kLastHard, 7, kLastNightmare}), "- Nightmare Clear -"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clearMap);
    Text& label = LabelWith(c.clearMap);
    EXPECT_EQ(label.text, c.label);
    label.minFontSize = std::max(label.minFontSize, 22.0f);
    EXPECT_FALSE(label.IsOverflowing()) << "fits only below 22 px, or not at all";
  }
}

}  // namespace
}  // namespace ilyra
