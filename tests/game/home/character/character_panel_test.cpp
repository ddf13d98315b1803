#include <gtest/gtest.h>

#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/skill_table.h"
#include "game/framework/tables/table_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

class CharacterPanel : public GameTest {
 protected:
  void SetUp() override {
    StartWithoutScene();
    SpawnPrefab("UI/ui_menu_bar");
    RunFrames();
  }
  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }
};

// The last level asks for no experience, so a hold that reaches it keeps the rest of the SP.
TEST_F(CharacterPanel, AHoldThatReachesTheLastLevelStopsThereAndSpendsNoMore) {
  IlyraCharacterData& heroine = *record().GetCurrentCharacterData();
  heroine.Level = 59;
  heroine.Exp = 0;
  // Every skill and rune is had already, so that no unlock pop-up ends the hold.
  for (int slot = 0; slot < IlyraCharacterData::MAX_SKILL_SOLT; ++slot) {
    heroine.CurrentSkillRuneList[slot] = LoadedTable<SkillTable>()->GetUnlockSkillData(CharacterID::Ilyra, slot)->id;
    heroine.CurrentSkillRuneUnlockList[slot] = 60;
  }
  record().SP = 400'000;
  Play("tap \"btn_menu_character\"\nuntil ready \"btn_levelup\" 5\npress \"btn_levelup\"\nwait 8\nrelease\nwait 0.5");
  EXPECT_EQ(heroine.Level, 60);
  EXPECT_EQ(heroine.Exp, 0);
  EXPECT_EQ(record().SP, 400'000 - 291'000);
}

}  // namespace
}  // namespace ilyra
