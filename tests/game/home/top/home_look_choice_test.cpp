#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "game/widgets/speech/character_tachie_controller.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

class HomeLookChoice : public GameTest {
 protected:
  void SetUp() override {
    UseSave("tests/play/home/home.sav");
    Start();
    Play("until ready \"btn_main_quest\" 30\nwait 1\ntap \"btn_look\"\nuntil ready \"index_chara_02\" 5\nwait 0.5");
  }
  static size_t PortraitsShown() {
    return Object::FindActive("tachie_pos")->GetComponentsInChildren<CharacterTachieController>().size();
  }
};

// Each tap comes while the look chosen before it is still loading or fading in. The third entry is locked in this save.
TEST_F(HomeLookChoice, PortraitsChosenInQuickSuccessionLeaveOnlyTheLastOne) {
  Play("tap \"index_chara_01\"\ntap \"index_chara_02\"\nwait 2");
  EXPECT_EQ(PortraitsShown(), 1u);
  Play("tap \"index_chara_00\"\nwait 0.1\ntap \"index_chara_01\"\nwait 2");
  EXPECT_EQ(PortraitsShown(), 1u);
  Play("tap \"btn_save\"\nuntil no \"ui_index_set\" 3\nwait 1");
  EXPECT_EQ(PortraitsShown(), 1u);
  EXPECT_EQ(host().settings.GetInt("ilyra_hometop_chara_id"), 2);
}

}  // namespace
}  // namespace ilyra
