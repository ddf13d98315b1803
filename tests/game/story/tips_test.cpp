/*
 * Checks which coloured badge the menu gets for weapons, ads and partners. The fixture subscribes
 * to the tip events and notes each one as text, so a test sets up the player data, calls one check
 * of TipManager and compares what was sent. The last test takes the other end: it sends the events
 * itself and looks at the dots of a MenuUITip.
 */
#include <gmock/gmock.h>

#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/story/tips/menu_ui_tip.h"
#include "game/story/tips/tip_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TipType;
using enum TipLocation;

class Tips : public GameTest, public Tracked {
 protected:
  Tips() {
    StartWithoutScene();
    for (const EventID id : {EventID::TipCharacter, EventID::TipPartner, EventID::TipWeapon, EventID::TipAds}) {
      events.Add(id, this, &Tips::OnTip);
    }
  }

  IlyraPlayerData& Player() { return IlyraPlayerData::instance(); }
  IlyraCharacterData& Heroine() { return *Player().GetCurrentCharacterData(); }
  // Hands the notes over and empties the list, so each case sees only what its own check sent.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  // Gives the heroine `equipped` weapons in her set and `spare` more in the bag.
  void Arm(int equipped, int spare) {
    // The weapons of the case before would otherwise count as spare ones.
    Player().ListEquipData.clear();
    Heroine().CurrentEquipList() = {};
    for (int i = 0; i < equipped + spare; ++i) {
      const int64_t uid = Player().AddWeapon(1010);
      // The set holds uids of weapons that are also in the bag, so an equipped weapon is found in
      // both.
      if (i < equipped) Heroine().CurrentEquipList()[i] = uid;
    }
  }

 private:
  void OnTip(TipLocation location, TipType type, bool on) {
    heard.push_back(fmt::format("{} {} {}", EnumName(location), EnumName(type), on));
  }

  std::vector<std::string> heard;
  // Declared after `heard` and so destroyed before it, which ends the subscriptions while the list
  // still exists.
  EventSubscriptions events;
};

TEST_F(Tips, TheWeaponBadgeIsRedForAnEmptySlotWithASpareWeaponAndElseGreenWhenOneCanGrow) {
  // With 4 equipped a slot is empty, and one spare weapon makes the badge red even when a million
  // SP would also allow growth. With all 5 filled the SP turns it green. With no weapon at all
  // there is nothing to grow, so SP alone shows nothing.
  const struct {
    int equipped, spare;
    int64_t sp;
    const char* badge;
  } cases[] = {{5, 3, 0, "none"},        {4, 0, 0, "none"},          {4, 1, 0, "red"},
               {4, 1, 1'000'000, "red"}, {5, 0, 1'000'000, "green"}, {0, 0, 1'000'000, "none"}};
  for (const auto& c : cases) {
    Arm(c.equipped, c.spare);
    Player().SP = c.sp;
    TipManager::instance().CheckWeaponTipState();
    // The check first clears the badge and then sends its verdict, so two events arrive even when
    // the verdict is none.
    EXPECT_THAT(Heard(), ElementsAre("BTN_WEAPON none false", fmt::format("BTN_WEAPON {} true", c.badge)))
        << c.equipped << " equipped, " << c.spare << " spare";
  }
}

TEST_F(Tips, TheFreeVioletBadgeWaitsForLevelTen) {
  Heroine().Level = 9;
  EXPECT_FALSE(TipManager::instance().CheckAdsRewardTime());
  // Below level 10 not even a clearing event is sent.
  EXPECT_THAT(Heard(), IsEmpty());
  Heroine().Level = 10;
  EXPECT_TRUE(TipManager::instance().CheckAdsRewardTime());
  EXPECT_THAT(Heard(), ElementsAre("BTN_SETTING red true"));
}

TEST_F(Tips, APartnerReadyToSummonOutranksOneReadyToRankUp) {
  // 701 is listed first and 703 second; five cards summon either, and nine rank 701 up.
  const struct {
    bool owns701;
    int cards701, cards703;
    // In the third case 703, with its five cards, wins over the rank-up of 701 although 701 is
    // listed first. In the last case 8 and 4 cards are each one short.
    std::vector<std::string> badge;
  } cases[] = {
      {false, 5, 0, {"BTN_PARTNER red true"}},
      {true, 11, 0, {"BTN_PARTNER green true"}},
      {true, 11, 5, {"BTN_PARTNER red true"}},
      {true, 8, 4, {"BTN_PARTNER none false"}},
  };
  Player().CurrentPartnerCollectID = 0;  // No collection reward waits.
  for (const auto& c : cases) {
    Player().ListPartnerData.clear();
    // Card counts are added to what is there, so those of the case before have to go.
    Player().DicItemData.clear();
    if (c.owns701) Player().UnlockPartner(701);
    Player().AddItemCount(701, c.cards701);
    Player().AddItemCount(703, c.cards703);
    TipManager::instance().CheckPartnerCardState();
    EXPECT_EQ(Heard(), c.badge);
  }
}

TEST_F(Tips, ABadgeShowsRedOverGreenAndOnlyForItsOwnPlace) {
  auto& badge = *Spawn(R"(<Object name="badge">
      <Object name="green"/><Object name="red"/>
      <MenuUITip tip_green="@green" tip_red="@red" EventID="TipPartner" tipLocation="BTN_PARTNER"/></Object>)")
                     .GetComponent<MenuUITip>();
  RunFrames(2);
  const auto dots = [&badge] {
    return fmt::format("{}{}", badge.object().Find("green")->IsActive() ? "G" : "-",
                       badge.object().Find("red")->IsActive() ? "R" : "-");
  };
  // The steps build on one another. Green stays hidden under red, and switching red off clears
  // both: the earlier green returns only with a new event. Switching red off while green shows
  // alone leaves green, and an event for BTN_WEAPON changes nothing here.
  const struct {
    TipLocation location;
    TipType type;
    bool on;
    const char* dots;
  } steps[] = {
      {BTN_PARTNER, green, true, "G-"}, {BTN_PARTNER, red, true, "-R"},   {BTN_PARTNER, green, true, "-R"},
      {BTN_PARTNER, red, false, "--"},  {BTN_PARTNER, green, true, "G-"}, {BTN_WEAPON, none, true, "G-"},
      {BTN_PARTNER, red, false, "G-"},  {BTN_PARTNER, none, true, "--"},
  };
  for (const auto& step : steps) {
    SendEvent(EventID::TipPartner, step.location, step.type, step.on);
    EXPECT_EQ(dots(), step.dots) << EnumName(step.location) << " " << EnumName(step.type) << " " << step.on;
  }
}

}  // namespace
}  // namespace ilyra
