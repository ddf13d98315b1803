/*
 * Plays fights against real boss models and watches their blows, banners, animations and HP. Each
 * test enters a boss, drives it with damage calls and with the events that the battle would send,
 * then lets game time run. The times are chosen to fall just before and just after a change, so
 * they depend on the fixture's 1000 HP, attack of 100 and two-second attack interval. Recorded
 * blows add up over a test unless it clears them.
 */
#include <gmock/gmock.h>
#include <set>

#include "combat_fixture.h"
#include "game/combat/bosses/boss_skill_effect_ui.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

using namespace testing;

class BossTest : public CombatTest {
 protected:
  // Both tutorials are saved as done before a boss enters. The listener for blows is built here,
  // after the base SetUp, and not together with the fixture, which is why it is optional.
  void SetUp() override {
    CombatTest::SetUp();
    TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::BOSS_BATTLE);
    TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::SKILL_BREAK);
    blows.emplace(EventID::BattleBossAtk);
  }

  static bool HasBanner() { return UIManager::instance().FindOpen<BossSkillEffectUI>(); }
  static void Hit(BattleMobData& mob, int times) {
    for (int i = 0; i < times; ++i) mob.CalculateDamage(1);
  }
  // A fatal assertion inside a helper returns from the helper alone, so after a failed wait the
  // calling test still runs on.
  void RunUntilBanner() { ASSERT_TRUE(RunUntil(HasBanner, 15)); }

  std::optional<Heard<float>> blows;
};

// Several table rows can share a model, and the set tries each once. The listener is made after
// the entry clip, so its list must hold the death report and nothing else. A second report would
// fail the comparison as well.
TEST_F(BossTest, EveryModelEntersAndReportsItsDeathByTapOrBySkill) {
  std::set<std::string> models;
  for (const MobData* row : LoadedTable<MobTable>()->listTableData) models.insert(row->model);
  for (const std::string& model : models) {
    for (const bool isBySkill : {false, true}) {
      BattleMobData& mob = Enter(model);
      const Heard<BattleAnimEvent> heard(EventID::BattleMobAnimEvent);
      SendEvent(EventID::BattleMobDie, isBySkill);
      mob.currentHp = 0;
      EXPECT_TRUE(RunUntil([&] { return heard.values == std::vector{BattleAnimEvent::MobDie}; }, 3)) << model;
      mob.object().Destroy();
    }
  }
}

// The second blow hits a mob that is already dead and must not set off anything new. Lifting the
// block is not enough to make it fall: it stays in idle until the skill's own animation event
// arrives.
TEST_F(BossTest, AMobKilledDuringASkillStandsUntilTheSkillLetsItFall) {
  BattleMobData& mob = Enter("mob_dewdrop");
  StartSkill(1);
  mob.CalculateDamage(INT_MAX);
  mob.CalculateDamage(INT_MAX);
  SendEvent(EventID::BattleMobBlockCheckDie, false);
  RunFrames(2);
  EXPECT_TRUE(mob.animator->IsPlaying("idle"));
  SendEvent(EventID::BattleCharAnimEvent, BattleAnimEvent::SkillCheckMobDie);
  RunFrames();
  EXPECT_TRUE(mob.animator->IsPlaying("die"));
}

TEST_F(BossTest, AttacksWaitForSkillsStopAtADefeatAndNeverDoubleOnResuming) {
  BattleMobData& boss = Enter("boss_dewking");
  RunSeconds(1);
  StartSkill(1);
  RunSeconds(4);
  EXPECT_THAT(blows->values, IsEmpty());
  EndSkill();
  // One second of the two-second wait had passed before the skill, so the blow is due after one
  // more. The skill pauses the wait and does not restart it.
  RunSeconds(1.1);
  EXPECT_THAT(blows->values, ElementsAre(FloatNear(100, 10)));

  SendEvent(EventID::BattleCharacterDie);
  RunSeconds(6);
  SendEvent(EventID::BattleCharacterContinue);
  RunSeconds(1);
  // Enabling a boss that has already resumed must not start a second round of attacks. The single
  // blow still counted after 2.8 seconds is the one from before the defeat, and two seconds later
  // exactly one more may have been added.
  boss.SetEnable(true);
  RunSeconds(2.8);
  EXPECT_THAT(blows->values, SizeIs(1));
  RunSeconds(2);
  EXPECT_THAT(blows->values, SizeIs(2));
}

// The stance lets a tenth through, 55 becoming 5, and the second skill leaves it standing. Once
// the first skill has broken it and ended, damage is doubled, 250 becoming 500. The boss does not
// attack in that time, and the checks at 9.8 and 10.2 seconds enclose its end.
TEST_F(BossTest, TheDefenseFallsToTheFirstSkillAloneAndLeavesTheBossOpenForTenSeconds) {
  BattleMobData& boss = Enter("boss_bastion");
  EXPECT_EQ(boss.CalculateDamage(200), 200);
  RunUntilBanner();
  StartSkill(1);
  EXPECT_EQ(boss.CalculateDamage(55), 5);
  StartSkill(0);
  EXPECT_EQ(boss.CalculateDamage(20), 20);
  EXPECT_FALSE(HasBanner());
  EndSkill();
  // A band that is crossed while it is broken raises no stance.
  EXPECT_EQ(boss.CalculateDamage(250), 500);
  RunSeconds(9.8);
  EXPECT_THAT(blows->values, IsEmpty());
  RunSeconds(0.4);
  EXPECT_EQ(boss.CalculateDamage(20), 20);
}

// Nine hits bring no answer. The first of the next 15 is the tenth and starts the counter, and the
// other 14 fall while it is busy and are not counted. The last nine therefore stay below ten, and
// one blow is all there is. Hits on the stance cost no HP, which stays at 1000 - 250 = 750 until
// the first skill ends it.
TEST_F(BossTest, TheCounterAnswersEveryTenthHitThatItIsNotBusyAnswering) {
  BattleMobData& boss = Enter("boss_mantis");
  boss.CalculateDamage(250);
  RunUntilBanner();
  Hit(boss, 9);
  RunSeconds(4);
  EXPECT_THAT(blows->values, IsEmpty());
  Hit(boss, 15);
  RunSeconds(2);
  Hit(boss, 9);
  RunSeconds(2);
  EXPECT_THAT(blows->values, SizeIs(1));
  EXPECT_EQ(boss.currentHp, 750);
  StartSkill(0);
  EXPECT_EQ(boss.CalculateDamage(50), 50);
  EXPECT_FALSE(HasBanner());
}

// The guard lets a fifth through, and skill 0 does not change that. Skill 3 drops it at once and
// brings a counter of two blows. The guard is still down 31.2 seconds after that skill starts and
// is back by 31.6.
TEST_F(BossTest, VireensGuardFallsToTheUltimateAfterHerCounterAndReturns) {
  BattleMobData& boss = Enter("boss_vireen");
  EXPECT_EQ(boss.CalculateDamage(100), 20);
  StartSkill(0);
  EXPECT_EQ(boss.CalculateDamage(100), 20);
  StartSkill(3);
  EXPECT_EQ(boss.CalculateDamage(100), 100);
  EXPECT_TRUE(boss.animator->IsPlaying("PhantomCounter"));
  RunSeconds(1.4);
  EXPECT_THAT(blows->values, SizeIs(2));
  boss.CalculateDamage(1);
  RunSeconds(29.8);
  EXPECT_EQ(boss.CalculateDamage(100), 100);
  RunSeconds(0.4);
  EXPECT_EQ(boss.CalculateDamage(100), 20);
}

// The 420 damage leaves 580 HP and raises a shield that swallows the 29 hits. Left unbroken, it
// heals 100, giving 680. The shield then stands again, but now falls to 20 hits: 19 single ones
// and the blow of 50, which still deals nothing itself.
TEST_F(BossTest, AShieldLeftStandingHealsAndReturnsWithTheCountOfTheHealedBand) {
  BattleMobData& boss = Enter("boss_bellwarden");
  boss.CalculateDamage(420);
  Hit(boss, 29);
  // The player closes the banner and the window, which changes nothing.
  Play("wait 0.2\nback\nback");
  RunSeconds(5);
  EXPECT_EQ(boss.currentHp, 680);
  Hit(boss, 19);
  EXPECT_EQ(boss.CalculateDamage(50), 0);
  EXPECT_FALSE(HasBanner());
  // The band that it falls back into has had its shield.
  boss.CalculateDamage(100);
  EXPECT_EQ(boss.CalculateDamage(50), 50);
}

// A defeat leaves the boss charging under its banner until the charge is over; then it stops, without the smash.
TEST_F(BossTest, OnlyTheFirstSkillAPauseOrADefeatStopsTheSmash) {
  const struct {
    const char* what;
    std::function<void(BattleMobData&)> act;
    bool stillCharging, smashes;
  } cases[] = {
      {"second skill", [](auto&) { StartSkill(1), EndSkill(); }, true, true},
      {"first skill", [](auto&) { StartSkill(0), EndSkill(); }, false, false},
      {"pause", [](auto& boss) { boss.SetEnable(false), boss.SetEnable(true); }, false, false},
      {"defeat", [](auto&) { SendEvent(EventID::BattleCharacterDie); }, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleMobData& boss = Enter("boss_forgeram");
    RunUntilBanner();
    // Reading and clearing in one step leaves an empty list for the smash. Three ordinary attacks
    // must come before the charge.
    EXPECT_THAT(std::exchange(blows->values, {}), SizeIs(3));
    c.act(boss);
    RunSeconds(1);
    EXPECT_EQ(HasBanner(), c.stillCharging);
    EXPECT_EQ(boss.animator->GetBool("isSkill"), c.stillCharging);
    RunSeconds(4.8);
    // The smash is told from an ordinary blow by its size, about 300 against 100. Value turns the
    // matcher into a bool, so that one line serves the rows with a smash and those without.
    EXPECT_EQ(Value(std::exchange(blows->values, {}), Contains(FloatNear(300, 30))), c.smashes);
    EXPECT_FALSE(HasBanner());
    EXPECT_FALSE(boss.animator->GetBool("isSkill"));
    boss.object().Destroy();
  }
}

// The wait after the third attack already belongs to the charge: a defeat in it spends the charge, and after a continue
// the boss attacks three times before it charges.
TEST_F(BossTest, AfterAContinueTheSmashBossAttacksThreeTimesBeforeItCharges) {
  Enter("boss_forgeram");
  ASSERT_TRUE(RunUntil([&] { return blows->values.size() == 3; }, 15));
  SendEvent(EventID::BattleCharacterDie);
  RunSeconds(4);
  EXPECT_FALSE(HasBanner());
  // Cleared after the pause, so the three blows counted at the end all belong to the time after
  // the continue.
  blows->values.clear();
  SendEvent(EventID::BattleCharacterContinue);
  RunUntilBanner();
  EXPECT_THAT(blows->values, SizeIs(3));
}

TEST_F(BossTest, ABossTakesItsScreensWithItEvenThoseStillLoading) {
  log.Allow("no longer used");
  // The first banner is not cached yet, and arrives after its boss is gone.
  for (const char* model :
       {"boss_bastion", "boss_oldshell", "boss_oldshell_retired", "boss_bellwarden", "boss_vireen"}) {
    BattleMobData& boss = Enter(model);
    boss.CalculateDamage(400);
    // Destroyed with no frame run since the damage, so that a screen it asked for may still be on
    // its way. No entry may be left in the manager's list three frames later.
    boss.object().Destroy();
    RunFrames(3);
    EXPECT_THAT(UIManager::instance().UiDataList(), IsEmpty()) << model;
  }
}

// Here the banner is fully open before its boss goes, and it gets half a second to close.
TEST_F(BossTest, ABossDestroyedUnderItsOpenBannerTakesTheBannerWithIt) {
  for (const char* model : {"boss_oldshell", "boss_mantis", "boss_forgeram"}) {
    BattleMobData& boss = Enter(model);
    boss.CalculateDamage(400);
    RunUntilBanner();
    boss.object().Destroy();
    RunSeconds(0.5);
    EXPECT_FALSE(HasBanner()) << model;
  }
}

}  // namespace

}  // namespace ilyra
