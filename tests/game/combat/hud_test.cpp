/*
 * Checks what the battle HUD shows and when its buttons respond. The gauge and gesture functions
 * are tested on bare numbers and point lists. The widgets are spawned from prefabs, fed through
 * setters or events and then examined by short scripts given to Play, which press, wait and look
 * for objects or texts by name.
 */
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "game/combat/hud/battle_skill_button.h"
#include "game/combat/hud/btn_partner_skill.h"
#include "game/combat/hud/gauge_math.h"
#include "game/combat/hud/gestures.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

using namespace testing;

TEST(GaugeMath, BarsStackWithoutEverDividingByZero) {
  // A bar holds hp / bars points: 299 of 300 in 3 bars is 2 whole bars and 99 of the next 100. A
  // bar count below 1 is taken as 1. With 2 hp in 5 bars the share would be 0, so a bar holds at
  // least 1 point and two bars are full.
  const struct {
    int currentHp, hp, bars, wholeBars;
    float fill;
  } cases[] = {{300, 300, 3, 3, 0},   {299, 300, 3, 2, 0.99f}, {-5, 300, 3, 0, 0}, {50, 100, -1, 0, 0.5f},
               {50, 100, 0, 0, 0.5f}, {2, 2, 5, 2, 0},         {0, 0, 1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_THAT(BarStack::Of(c.currentHp, c.hp, c.bars), FieldsAre(c.wholeBars, FloatEq(c.fill))) << c.currentHp;
  }
}

TEST(GaugeMath, ACooldownShowsSecondsAndThenTenths) {
  // Whole seconds round a half up, 2.5 to 3, while tenths round it to the even digit, 0.75 to 0.8
  // and 0.25 to 0.2. 0.96 would round to 1.0 and is shown as a plain 1. Below 0.1 the text is 0.0,
  // so 0.09 isn't rounded up.
  const std::pair<float, const char*> cases[] = {{2.5f, "3"},    {1.4f, "1"},   {0.96f, "1"},  {0.75f, "0.8"},
                                                 {0.25f, "0.2"}, {0.1f, "0.1"}, {0.09f, "0.0"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CooldownText(seconds), text);
}

TEST(Gestures, RightWinsOverUpAndUpOverLeft) {
  // Each axis is held against 75 by itself, and 75 is enough where 74 isn't. A diagonal passes on
  // two axes, and the order in the name decides. Moving down gives no gesture, however far.
  const std::pair<Vec2, std::optional<Gesture>> cases[] = {
      {{75, 0}, Gesture::SwipeRight}, {{74, 0}, {}},  {{80, 80}, Gesture::SwipeRight}, {{-80, 80}, Gesture::SwipeUp},
      {{-75, 0}, Gesture::SwipeLeft}, {{0, -900}, {}}};
  for (const auto& [to, gesture] : cases) EXPECT_EQ(FindSwipe({0, 0}, to), gesture);
}

TEST(Gestures, ALoopIsLongClosedAndNeverTurnsBack) {
  const auto arc = [](float radius, int degrees) {
    std::vector<Vec2> path;
    // The x axis of a turned and scaled transform is the point of the circle at that angle, so a
    // full turn is 37 points with the first and last together.
    for (int at = 0; at <= degrees; at += 10) path.push_back(Affine::From({0, 0}, at, Vec2(radius)).x);
    return path;
  };
  EXPECT_EQ(ClassifyPath(arc(100, 360), kCanvasSize), PathShape::Loop);
  // This circle is closed too, but only about 377 long, against 628 for the first one.
  EXPECT_EQ(ClassifyPath(arc(60, 360), kCanvasSize), PathShape::Open);
  // The half circle is long enough, about 942, but its ends lie 600 apart.
  EXPECT_EQ(ClassifyPath(arc(300, 180), kCanvasSize), PathShape::Open);
  auto zigzag = arc(100, 360);
  // The path now runs 30, 50, 40, 60 degrees, which is one step backwards in an otherwise good
  // loop.
  std::swap(zigzag[4], zigzag[5]);
  EXPECT_EQ(ClassifyPath(zigzag, kCanvasSize), PathShape::TurnsBack);
}

using HudTest = CombatTest;

TEST_F(HudTest, OnePressGivesOneSwipeAndNoneWhileGesturesAreOff) {
  Spawn(R"(<Object use="Battle/Parts/gesture_input" size="720 1280">
             <Button onPress="GestureInput.OnPointerDown" onRelease="GestureInput.OnPointerUp"/></Object>)");
  const Heard<int> gestures(EventID::GestureInput);
  // The move to 0 90 is already a swipe up, and the move to 200 90 would be a swipe right. The
  // finger isn't lifted in between, so only one of them may be reported.
  const auto swipes = "wait 0.1\npress 0 0\nmove 0 90\nmove 200 90\nrelease";
  Play(swipes);
  SendEvent(EventID::SettingsGesture, false);
  Play(swipes);
  EXPECT_THAT(gestures.values, ElementsAre(1));
}

TEST_F(HudTest, ASkillButtonIsUsableWithItsLevelItsTpAndNoCooldown) {
  SpawnPrefab("Battle/Parts/hud");
  auto& skill = Find<BattleSkillButton>("skill_0");
  // A reference to the live field, so each check below reads the state of that moment.
  const bool& isUsable = Find<Button>("btn_skill_0").interactable;
  const SkillData& row = *LoadedTable<SkillTable>()->GetUnlockSkillData(CharacterID::Ilyra, 0);
  skill.SetFirstSkillData(0);
  skill.SetTpCount(20);
  Play(R"(expect "skill_0/lock")");
  EXPECT_FALSE(isUsable);

  record().GetCurrentCharacterData()->Level = row.unlocklv;
  skill.SetSkillData(row);
  // The lock is gone, and one missing TP is now all that keeps the button unusable.
  skill.SetTpCount(row.cost - 1);
  Play(R"(expect no "skill_0/lock")");
  EXPECT_FALSE(isUsable);

  // The row is const, so battleCd has to be mutable for this. It gives the cooldown a known
  // length, whose count must reach 29 within two seconds.
  row.battleCd = 30;
  skill.EnableCooldown();
  skill.SetTpCount(row.cost);
  // Neither enough TP nor being set interactable gets past a running cooldown.
  skill.SetInteractable(true);
  Play(R"(until text "29" 2)");
  EXPECT_FALSE(isUsable);
  // More than is left, so the cooldown simply ends. The button takes this up in the next frames.
  skill.SubCooldownTime(60);
  RunFrames();
  EXPECT_TRUE(isUsable);
}

// Two copies of one partner, one of no element.
class PartnerButtonTest : public GameTest {
 protected:
  void SetUp() override {
    const std::string row = R"("name": "WORLD_VERINDRA", "model": "verindra", "icon": "verindra", "star": "3",
        "atkmod": "1", "atkpen": "3", "skill1name": "0", "skill1des": "0", "skill1icon": "0", "skill1type": "PartnerHP",
        "skill1value": "0", "skill1getrank": "1", "skill2name": "0", "skill2des": "0", "skill2icon": "0",
        "skill2type": "PartnerHP", "skill2value": "0", "skill2getrank": "1", "visible": "1", "order": "1",
        "sourceDes": "0", "tachie": "verindra")";
    // Both partners share the same row apart from id and element, so the element alone can make
    // the difference in the rune. The table must be in place before the game starts.
    AddFile("Table/partner.json", R"({"701": {"cardid": "701", "element": "none", )" + row +
                                      R"(}, "702": {"cardid": "702", "element": "dark", )" + row + "}}");
    StartWithoutScene();
  }
};

TEST_F(PartnerButtonTest, ShowsTheRuneOfItsElementAndNoneWithoutOne) {
  auto& button = *SpawnPrefab("Battle/Parts/partner_button").GetComponent<BtnPartnerSkill>();
  const IlyraPartnerData plain{.id = 701, .rank = 1}, dark{.id = 702, .rank = 1};
  button.Setup(&plain);
  Play(R"(expect no "partner_button/rune")");
  button.Setup(&dark);
  Play(R"(expect "partner_button/rune")");
  // The rune is showing from the dark partner, so a button without a partner has to take it down.
  button.Setup(nullptr);
  Play(R"(expect no "partner_button/rune")");
}

TEST_F(HudTest, GaugesShowTheirOwnMobAndEveryChangeOfHpButTheFirst) {
  SpawnPrefab("Battle/Parts/hud");
  SendEvent(EventID::UpdateHpSlider, 80, 100);
  BattleMobData& mob = Enter("mob_dewdrop");
  // The first value has nothing to be compared with, so 80 of 100 must not appear as a change.
  Play(R"(expect no "change")");
  SendEvent(EventID::UpdateHpSlider, -25, 100);
  SendEvent(EventID::UpdateMobHpSlider, true, &mob);
  // HP is taken as 0 when it falls below, so going from 80 to -25 reads -80 and not -105.
  Play("until text \"-80\" 0.1\nexpect text \"Lv.1  Foe\"\nexpect no \"mob_gauge_large/bar\"");
  SendEvent(EventID::UpdateMobHpSlider, false);
  Play(R"(expect no text "Lv.1  Foe")");
}

}  // namespace

}  // namespace ilyra
