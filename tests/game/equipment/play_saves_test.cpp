// The equipment's play scripts, played again here so that what they leave in the save can be read.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "game/data/record/save_text.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

constexpr int64_t kUid = 638700000000000000;

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class PlayedSave : public GameTest {
 protected:
  // Starts from the save, plays the script without its shots, quits and gives back what was saved.
  PlayerRecord PlayAndQuit(const std::string& script, const std::string& save, std::vector<std::string> allowed = {}) {
    headless.common.files.Replace("game.sav", ReadText("tests/play/equip/" + save));
    for (std::string& text : allowed) log.Allow(std::move(text));
    Start();
    std::string steps;
    std::istringstream lines(ReadText("tests/play/" + script));
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("shot ")) steps += line + "\n";
    }
    Play(steps + "quit\n");
    const auto saved = ParseSaveText(headless.common.files.Read("game.sav").value_or(""));
    if (!saved) throw std::runtime_error("no save after " + script);
    return saved->record;
  }
};

TEST_F(PlayedSave, WeaponsEnhancedEvolvedAndSwappedStayThatWay) {
  const PlayerRecord saved = PlayAndQuit("equip_weapons.play", "weapons.sav");
  const IlyraCharacterData& ilyra = saved.DicCharacterData.at(CharacterID::Ilyra);
  EXPECT_EQ(ilyra.CurrentEquipListIndex, 0);
  // The evolved knife went into slot 1 by the swap, the reed sword to slot 0, the strongest spare into slot 2.
  EXPECT_THAT(ilyra.equipListSet[0], ElementsAre(kUid + 2, kUid + 1, kUid + 6, 0, 0));
  EXPECT_EQ(saved.ListEquipData[0], (IlyraEquipData{.uid = kUid + 1, .id = 1011, .level = 10, .exp = 0}));
  EXPECT_EQ(saved.DicItemData.at(101), 3);
  EXPECT_LT(saved.SP, 200000);
}

TEST_F(PlayedSave, TheBagKeepsItsNewRoomAndLosesTheDismantledWeapon) {
  const PlayerRecord saved = PlayAndQuit("equip_bag.play", "weapons.sav");
  EXPECT_EQ(saved.bagSpace, 25);
  EXPECT_EQ(saved.Violet, 950);
  EXPECT_EQ(saved.ListEquipData.size(), 5);
  EXPECT_EQ(std::ranges::count(saved.ListEquipData, kUid + 4, &IlyraEquipData::uid), 0);  // the rime dirk
  EXPECT_GT(saved.DicItemData.at(105), 12);
}

TEST_F(PlayedSave, TwoChestsArePaidAndGivenAndCountedTowardThePity) {
  const PlayerRecord saved = PlayAndQuit("shop_chest.play", "weapons.sav");
  EXPECT_EQ(saved.Violet, 600);
  EXPECT_EQ(saved.DicItemData.at(200), 2);
  EXPECT_EQ(saved.DicItemData.at(701), 11);
  EXPECT_THAT(saved.chestCountList, ElementsAre(ChestCountData{1, 2}));
}

TEST_F(PlayedSave, TheTwentiethChestGivesAProtectedRewardAndStartsTheCountAgain) {
  const PlayerRecord saved = PlayAndQuit("shop_chest_pity.play", "pity.sav");
  EXPECT_EQ(saved.Violet, 0);
  EXPECT_EQ(saved.DicItemData.at(705), 7);
  EXPECT_THAT(saved.chestCountList, ElementsAre(ChestCountData{1, 0}));
}

TEST_F(PlayedSave, TheTutorialsChestIsFreeAndCountsTowardThePity) {
  const PlayerRecord saved = PlayAndQuit("shop_free_chest.play", "free_chest.sav");
  EXPECT_EQ(saved.Violet, 0);
  EXPECT_EQ(saved.DicItemData.at(200), 1);
  // Seven cards of one of the first chest's protected five-star partners; the save held two of them already.
  int cards = 0;
  for (const int card : {704, 705, 706}) cards += saved.DicItemData.contains(card) ? saved.DicItemData.at(card) : 0;
  EXPECT_EQ(cards, 2 + 7);
  EXPECT_THAT(saved.chestCountList, ElementsAre(ChestCountData{1, 1}));
}

TEST_F(PlayedSave, TheTradeTakesItsTokensAndGivesTheOre) {
  const PlayerRecord saved = PlayAndQuit("equip_exchange.play", "weapons.sav");
  EXPECT_EQ(saved.DicItemData.at(202), 12);
  EXPECT_EQ(saved.DicItemData.at(104), 1);
}

TEST_F(PlayedSave, TheOfflineRewardIsPaidTwiceOverAndTheAdsChestFiveFold) {
  // As equip/ads_ready.json has it: the home's ads chest is due.
  headless.host().settings.SetString("ILYRA_HOMETOP_ADS_NEXT_TICK", "638000000000000000");
  const PlayerRecord saved = PlayAndQuit("equip_offline.play", "weapons.sav",
                                         {"GetOfflineRewardSp", "OnAdFinish: callback target has destroy"});
  EXPECT_EQ(saved.TotalOfflineRewardSP, 0);
  EXPECT_EQ(saved.SP, 200000 + 2 * 1234 + 5 * 12 * 12 * 30);
}

TEST_F(PlayedSave, TheOfflineRewardTakenPlainPaysItOnce) {
  const PlayerRecord saved = PlayAndQuit("equip_offline_plain.play", "weapons.sav", {"GetOfflineRewardSp"});
  EXPECT_EQ(saved.TotalOfflineRewardSP, 0);
  EXPECT_EQ(saved.SP, 200000 + 1234);
}

// The first weapon's tutorial points at the panel, its first slot, the list's first row and the enhance button, and
// the player follows it by taps.
TEST_F(PlayedSave, TheFirstWeaponsTutorialLeadsThroughThePanelTheListAndTheWeapon) {
  std::string save = ReadText("tests/play/equip/weapons.sav");
  const auto saved = ParseSaveText(save);
  ASSERT_TRUE(saved);
  PlayerRecord record = saved->record;
  std::erase(record.ListTutorialFlag, static_cast<int>(TUTORIAL_STATE::WEAPON_LV_UP));
  record.DicCharacterData.at(CharacterID::Ilyra).equipListSet = {};
  // Without the skylark, which is at its top level, the strongest weapon can still be enhanced.
  std::erase(record.ListEquipData, IlyraEquipData{.uid = kUid + 6, .id = 1033, .level = 40});
  headless.common.files.Replace("game.sav", WriteSaveText(record));
  Start();
  Play("until ready \"btn_menu_equip\" 30\nwait 1");
  StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::WEAPON_LV_UP));
  Play(R"(until text "It dropped a weapon!\nTap Weapons to try it on." 5
until ready "btn_menu_equip" 5
tap "btn_menu_equip"
until text "The first slot sets the element\nof your attacks. Tap it." 5
until ready "slot_0" 5
tap "slot_0"
until text "Equip this one." 5
until ready "row00/btn_change" 5
tap "row00/btn_change"
until text "It suits you!\nNow tap it for a closer look." 5
until ready "slot_0" 5
tap "slot_0"
until text "Press and hold to enhance it with SP." 5
until ready "btn_enhance" 5
press "btn_enhance"
wait 1
release
until text "At its top level, a weapon\ncan evolve with the right materials." 10
wait 6
quit)");
  const auto after = ParseSaveText(headless.common.files.Read("game.sav").value_or(""));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->record.DicCharacterData.at(CharacterID::Ilyra).equipListSet[0][0], kUid + 3);  // the strongest
  EXPECT_THAT(after->record.ListTutorialFlag, testing::Contains(static_cast<int>(TUTORIAL_STATE::WEAPON_LV_UP)));
}

}  // namespace
}  // namespace ilyra
