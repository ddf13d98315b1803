/*
 * Plays the battle scene without a screen and checks what it leaves in its state, the record, the
 * save file, the settings and the log. The Director fixture writes a save, and EnterBattle starts
 * the game from it and waits for the first mob. The tests then tap, send events or write into the
 * scene's state to set up moments that are hard to reach by play, and let time run until the
 * outcome shows. Saves and content files have to be laid before EnterBattle, since the start reads
 * them. BossFight adds a save that begins in the first boss's area.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/host/host.h"
#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/battle/rewards/coin_dropout.h"
#include "game/battle/screens/ilyra_skill_cutin_ui.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/story/dialog/dialog_manager2.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// The real battle scene, entered by a player who has read the first story and done the first tutorials.
class Director : public GameTest {
 protected:
  // HomeTop is a bare object here, enough for the tests that leave the battle to arrive somewhere.
  Director() {
    AddFile("Scenes/HomeTop.xml", R"(<Object name="HomeTop"/>)");
    GivenSave({{"ListReadedStoryID", {"main_1_1"}}, {"ListTutorialFlag", {1001, 2001, 3001}}});
  }

  // With no save file this parses "null" and gives a JSON null instead of throwing, which
  // GivenSave takes as an empty record.
  nlohmann::json SavedRecord() const {
    return nlohmann::json::parse(headless.common.files.Read("game.sav").value_or("null"));
  }
  // Changes are merged by top-level key: keys not named stay, and a named one is replaced whole,
  // nested objects included. So calls add up, as when BossFight adds its areas to the Director's
  // stories, but a test that changes one nested value has to edit a copy of the whole record and
  // give that back.
  void GivenSave(nlohmann::json changes) {
    nlohmann::json record = SavedRecord().is_object() ? SavedRecord() : nlohmann::json::object();
    record.update(changes);
    record["version"] = 1;
    headless.common.files.Replace("game.sav", record.dump());
  }

  // Null while no battle scene exists. After a second Start or a scene change this has to be asked
  // again, because an earlier reference belongs to the scene that went.
  static BattleScene* Scene() { return Object::FindComponent<BattleScene>(); }

  // Starts the game and waits until the first mob may be hit.
  BattleScene& EnterBattle() {
    Start();
    EXPECT_TRUE(RunUntil([] { return Scene() && Scene()->state.canAttackMob; }, 60));
    return *Scene();
  }

  // Taps every 0.1 s until the condition holds.
  bool TapUntil(BattleScene& scene, const std::function<bool()>& condition, double seconds) {
    return RunUntil(
        [&] {
          // Press and release come in the same frame, so the button is not left held when the wait
          // ends. The condition is checked in every frame, also in the four without a tap.
          if (Time::frameCount() % 5 == 0) {
            scene.OnClickTapAttack();
            scene.OnReleaseTapAttack();
          }
          return condition();
        },
        seconds);
  }
};

TEST_F(Director, TapsClearTheFirstAreaAndOnlyTheAreaCompleteIsSavedWithTheNextArea) {
  BattleScene& scene = EnterBattle();
  // Refers to the first area's own data, so its wave count can still be read while the fight goes
  // on.
  const AreaData& area = *scene.state.CurrentArea();
  ASSERT_EQ(area.areaid, 1);

  ASSERT_TRUE(TapUntil(
      scene, [&] { return area.currentWaveCount == 1; }, 30));
  EXPECT_GT(IlyraPlayerData::instance().SP, 0);
  // The fixture's save names no SP, and a JSON null does not equal 0. This therefore also needs
  // the game to have written the record before the kill.
  EXPECT_EQ(SavedRecord()["SP"], 0) << "a kill that leaves the area open saves nothing";

  ASSERT_TRUE(TapUntil(
      scene, [&] { return scene.state.currentAreaID == 2; }, 60));
  const nlohmann::json saved = SavedRecord();
  EXPECT_EQ(saved["CurrentAreaID"], 2);
  EXPECT_EQ(saved["LastAreaID"], 2);
  EXPECT_EQ(saved["LastAreaProgress"], 0);
  EXPECT_EQ(saved["ClearAreaMaxId"], 1);
  // The SP held back at the first kill has to be in the file now, equal to what the running game
  // holds.
  EXPECT_EQ(saved["SP"], IlyraPlayerData::instance().SP);
  EXPECT_GT(saved["ListNoFirstDropMobID"].size(), 0u);

  ASSERT_TRUE(RunUntil([&] { return scene.state.canAttackMob; }, 20)) << "the next area spawns after the run";
  EXPECT_EQ(scene.sceneCameraBackOffset->position.x, 2 * kAreaWidth);
}

TEST_F(Director, AQuitAfterAnAreaStartsAgainInTheNextOne) {
  BattleScene& scene = EnterBattle();
  ASSERT_TRUE(TapUntil(
      scene, [&] { return scene.state.currentAreaID == 2; }, 90));
  // Starting again without leaving the battle first stands for the quit. Only what was saved
  // carries over, and the reference above is not used from here on.
  Start();
  ASSERT_TRUE(RunUntil([] { return Scene() && Scene()->state.canAttackMob; }, 60));
  EXPECT_EQ(Scene()->state.currentAreaID, 2);
  EXPECT_EQ(Scene()->sceneCameraBackOffset->position.x, 2 * kAreaWidth);
}

TEST_F(Director, ASecondBlowWhoseMobIsGoneFallsOnNothingAndTheTapEnds) {
  BattleScene& scene = EnterBattle();
  scene.heroine().battleWeaponElementDoubleAtkBuff = 1;
  scene.OnClickTapAttack();
  ASSERT_TRUE(scene.state.isTapAttackMob);
  // The tap is under way but its blows have not all landed, so what is left of them finds no mob.
  scene.spawner.DestroyCurrentBattleMob();
  RunSeconds(0.5);
  EXPECT_FALSE(scene.state.isTapAttackMob);
  EXPECT_FALSE(scene.state.isShowMobDie);
}

TEST_F(Director, ATapWhoseMobAnotherBlowFinishedMeanwhileLeavesTheKillToThatBlow) {
  BattleScene& scene = EnterBattle();
  scene.OnClickTapAttack();
  ASSERT_TRUE(scene.state.isTapAttackMob);
  // The tap is still in flight when the mob's HP is emptied by hand and the partner's kill starts.
  scene.state.currentBattleMobData->currentHp = 0;
  ASSERT_TRUE(scene.TryStartShowMobDie(BattleMobDieType::PartnerKill));
  RunSeconds(0.5);
  EXPECT_FALSE(scene.state.isTapAttackMob);
  // The line is logged when a second kill is refused, so its absence shows that the tap did not
  // even try to start one.
  EXPECT_FALSE(log.Has("the kill sequence is running already"));
}

TEST_F(Director, AFairyBlowThatLandsNowhereLetsHerBeTappedAgain) {
  BattleScene& scene = EnterBattle();
  scene.state.isShowNextPhaseMob = true;
  // The flag is set by hand because the event is sent without a tap on the fairy. No frame runs
  // between the event and the check, so handling the event must itself clear the flag.
  scene.state.isFairyAttackMob = true;
  SendEvent(EventID::BattleFairyAttack, 1.0f, true);
  EXPECT_FALSE(scene.state.isFairyAttackMob) << "during a spawn";
  // The spawn flag is taken back so that the second half meets the other case alone: no spawn
  // running, and no mob.
  scene.state.isShowNextPhaseMob = false;

  scene.spawner.DestroyCurrentBattleMob();
  scene.state.isFairyAttackMob = true;
  SendEvent(EventID::BattleFairyAttack, 1.0f, true);
  EXPECT_FALSE(scene.state.isFairyAttackMob) << "with no mob";
}

TEST_F(Director, ARealmWhoseAreaIsMissingLeavesTheFightGoingOn) {
  BattleScene& scene = EnterBattle();
  ASSERT_TRUE(scene.state.realmFinder);
  scene.state.realmFinder->isChallenge = true;
  // No area has this id, so the jump fails after the challenge was already chosen.
  scene.state.realmFinder->selectRealmAreaId = 99999;
  // Set so that the checks below can tell that the failed jump lifts the pause and does not leave
  // the battle standing still.
  scene.state.isPause = true;
  SendEvent(EventID::BattleJumpToRealmArea);
  RunSeconds(0.2);
  EXPECT_TRUE(log.TakeError("Can't find Select Realm ID :99999"));
  EXPECT_TRUE(scene.state.canAttackMob);
  EXPECT_FALSE(scene.state.isPause);
  EXPECT_EQ(scene.state.currentAreaID, 1);
}

TEST_F(Director, OnlyOneSpawnAndOneKillSequenceRunAtATime) {
  BattleScene& scene = EnterBattle();
  // The flag alone stands for a running spawn. No real one is there to clear it, so it is put back
  // below, before the kill whose next mob needs a spawn.
  scene.state.isShowNextPhaseMob = true;
  EXPECT_FALSE(scene.TryStartShowNextPhaseMob(false));
  EXPECT_TRUE(log.TakeError("a spawn is running already"));
  scene.state.isShowNextPhaseMob = false;

  scene.state.currentBattleMobData->currentHp = 0;
  ASSERT_TRUE(scene.TryStartShowMobDie(BattleMobDieType::Normal));
  // The refusal must leave the first sequence untouched, which the wait for the next mob confirms.
  EXPECT_FALSE(scene.TryStartShowMobDie(BattleMobDieType::Normal));
  EXPECT_TRUE(log.Has("the kill sequence is running already"));
  EXPECT_TRUE(RunUntil([&] { return scene.state.canAttackMob; }, 30)) << "the next mob comes all the same";
}

// The fairy's blow that comes while a tap's kill runs finds the mob fallen; it starts nothing, and no error is logged
// for what is ordinary play.
TEST_F(Director, AFairyBlowOnAMobWhoseKillRunsStartsNoSecondKill) {
  BattleScene& scene = EnterBattle();
  // With 1 HP left a single tap is fatal, and the wait below makes sure that the kill is already
  // running when the fairy's blow comes.
  scene.state.currentBattleMobData->currentHp = 1;
  scene.OnClickTapAttack();
  ASSERT_TRUE(RunUntil([&] { return scene.state.isShowMobDie; }, 1));
  SendEvent(EventID::BattleFairyAttack, 1.0f, false);
  EXPECT_TRUE(log.Has("the kill sequence is running already"));
  ASSERT_TRUE(RunUntil([&] { return scene.state.canAttackMob; }, 30)) << "the next mob comes";
}

// A window that pauses the battle freezes the mob too, so the battle waits for its death without a time limit.
TEST_F(Director, APauseDuringTheKillHoldsTheWaitForTheDeathClip) {
  BattleScene& scene = EnterBattle();
  // Kept only for comparing addresses, to tell this mob from the next one.
  const BattleMobData* first = scene.state.currentBattleMobData;
  scene.state.currentBattleMobData->currentHp = 1;
  scene.OnClickTapAttack();
  // The argument reads the other way round from the event's name: false pauses the battle and true
  // lets it go on.
  SendEvent(EventID::BattlePauseEvent, false);
  RunSeconds(30);
  EXPECT_EQ(scene.state.currentBattleMobData.get(), first) << "still waiting for the frozen death clip";
  SendEvent(EventID::BattlePauseEvent, true);
  // Being allowed to attack is not enough by itself; the mob must also be another one than the
  // first.
  ASSERT_TRUE(RunUntil([&] { return scene.state.canAttackMob && scene.state.currentBattleMobData != first; }, 30));
}

TEST_F(Director, AnAreaWhoseMobModelDoesNotLoadSendsThePlayerHome) {
  // The broken document takes the place of the mob's model, and has to be there before the start.
  AddFile("Battle/mob_dewdrop.xml", "<Object");
  Start();
  ASSERT_TRUE(RunUntil([] { return SceneManager::instance().CurrentSceneName() == "HomeTop"; }, 60));
  const std::vector<std::string> errors = log.TakeErrors();
  EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) {
    return line.find("going home") != std::string::npos;
  })) << testing::PrintToString(errors);
}

TEST_F(Director, ACoinSoundRuleBelowOneChimesForEveryCoin) {
  // A counter cannot be divided by zero, so this value has to be handled as a chime for each coin.
  AddFile("IlyraDefineAsset.json", R"({"spSoundCounterMod": 0})");
  BattleScene& scene = EnterBattle();
  const int coins = scene.state.currentBattleMobData->sp_num;
  ASSERT_GT(coins, 0);
  // Forgets what was asked of the host so far, so that only chimes from here on are counted.
  ForgetAsked();
  const auto chimes = [this] { return std::ranges::count(Asked("sound "), std::string("sound get_sp")); };
  ASSERT_TRUE(TapUntil(
      scene, [&] { return chimes() >= coins; }, 30));
}

TEST_F(Director, TheAdsChestCountdownLeftWhenTheBattleEndsIsKeptForTheNextOne) {
  BattleScene& scene = EnterBattle();
  // The countdown is stopped first, or it would go on changing the time set on the next line
  // before the scene ends.
  scene.state.routineStartCountdownAdsChest.Kill();
  scene.state.currentAdsWaitTime = 37.5f;
  StartRoutine(scene.progression.StartChangeScene("HomeTop"));
  ASSERT_TRUE(RunUntil([] { return SceneManager::instance().CurrentSceneName() == "HomeTop"; }, 10));
  EXPECT_EQ(host().settings.GetFloat(BattleScene::ILYRA_ADS_WAITTIME), 37.5f);
}

TEST_F(Director, LeavingInTheMiddleOfABlowAndAKillLeavesNothingRunningBehind) {
  BattleScene& scene = EnterBattle();
  scene.heroine().battleWeaponElementDoubleAtkBuff = 1;
  scene.OnClickTapAttack();
  // Emptied after the tap, so a double blow is still in flight when the kill starts, and both are
  // running when the scene changes.
  scene.state.currentBattleMobData->currentHp = 0;
  ASSERT_TRUE(scene.TryStartShowMobDie(BattleMobDieType::Normal));
  SceneManager::instance().ChangeScene("HomeTop");
  ASSERT_TRUE(RunUntil([] { return SceneManager::instance().CurrentSceneName() == "HomeTop"; }, 10));
  // Long enough for a routine that outlived the scene to wake and show itself.
  RunSeconds(20);
  EXPECT_EQ(Object::FindComponent<BattleScene>(), nullptr);
}

TEST_F(Director, TheHighestClearedAreaRisesWithTheHomeLookOfItsAreaAndTheTowerTopCountsOnlyAtTheEnding) {
  BattleScene& scene = EnterBattle();
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const struct {
    int before, cleared;
    bool isEd;
    int after, background;
  } cases[] = {
      {10, 12, false, 12, 0},    // a plain rise
      {15, 12, false, 15, 0},    // an ordinary area above it stays
      {27, 28, false, 28, 104},  // the rise applies the area's look
      {62, 63, false, 62, 0},    // the tower top is special and changes nothing
      {63, 12, false, 12, 0},    // a special area recorded is lowered to an ordinary one
      {70, 63, true, 63, 110},   // the ending counts it all the same
  };
  for (const auto& c : cases) {
    record.ClearAreaMaxId = c.before;
    // Without the key the setting reads as 0, which here means that this case wrote no look.
    // Otherwise the 104 of the third case would still be read in the fourth.
    host().settings.DeleteKey(BattleScene::KEY_HOMETOP_BG_ID);
    scene.progression.UpdateHometopSetting(c.cleared, c.isEd);
    EXPECT_EQ(record.ClearAreaMaxId, c.after) << c.before << " then " << c.cleared;
    EXPECT_EQ(host().settings.GetInt(BattleScene::KEY_HOMETOP_BG_ID), c.background)
        << c.before << " then " << c.cleared;
  }
}

TEST_F(Director, AKillByTheFirstSkillBringsTheNextMobWithoutWaitingOutTheSkillsEnd) {
  // The nested values are set on a copy of the whole record, since GivenSave would replace
  // DicCharacterData as one piece.
  nlohmann::json record = SavedRecord();
  record["DicCharacterData"]["Ilyra"]["Level"] = 10;
  record["DicCharacterData"]["Ilyra"]["CurrentSkillRuneList"] = {1, 0, 0, 0};
  record["DicCharacterData"]["Ilyra"]["CurrentSkillRuneUnlockList"] = {8, 0, 0, 0};
  GivenSave(record);
  BattleScene& scene = EnterBattle();
  const BattleMobData* first = scene.state.currentBattleMobData;
  // A full gauge, so that the skill can be used at once.
  scene.heroine().SetBattleTP(scene.heroine().MaxTp());
  scene.state.currentBattleMobData->currentHp = 1;
  SendEvent(EventID::MenuUiClickSkillBtn, 0);
  // The six seconds are part of the check: a battle that waited out the skill's end could bring
  // the next mob too late, and the log line below would tell of such a wait.
  ASSERT_TRUE(RunUntil([&] { return scene.state.canAttackMob && scene.state.currentBattleMobData != first; }, 6));
  EXPECT_FALSE(log.Has("maxWaitTime"));
}

// The second skill with its blade rune, used again while the first blade still cuts: both cut, and the sword stays lit
// until the later one is done.
TEST_F(Director, ABladeStillCuttingGoesOnBesideTheNextOne) {
  nlohmann::json record = SavedRecord();
  record["DicCharacterData"]["Ilyra"]["Level"] = 30;
  record["DicCharacterData"]["Ilyra"]["CurrentSkillRuneList"] = {0, 8, 0, 0};
  GivenSave(record);
  BattleScene& scene = EnterBattle();
  BattleMobData& mob = *scene.state.currentBattleMobData;
  // So much HP that the mob outlives both blades and no loss is cut short at zero. The number
  // still fits an int, which ends at 2,147,483,647.
  mob.hp = mob.currentHp = 1'000'000'000;
  const auto cast = [&] {
    scene.heroine().SetBattleTP(scene.heroine().MaxTp());
    SendEvent(EventID::MenuUiClickSkillBtn, 1);
    // Returns as soon as the skill's own attack is over, while its blade goes on cutting.
    EXPECT_TRUE(RunUntil([&] { return !scene.state.isSkillAttackMob; }, 5));
  };
  // The HP that one second takes once the skill's own blows are over.
  const auto loss = [&] {
    const int before = mob.currentHp;
    RunSeconds(1);
    return before - mob.currentHp;
  };

  cast();
  // Measured while a single blade cuts, as the yardstick for two.
  const int one = loss();
  ASSERT_GT(one, 0);
  const Ref<Object> light = &Find("sword_light");
  cast();
  RunSeconds(0.3);
  // More than 1.7 times the loss of one blade. If one takes 100, two take about 200 and the limit
  // is 170, which leaves room for cuts that fall just outside the second.
  EXPECT_GT(loss(), one * 17 / 10) << "two blades cut at once";
  // The light is checked about 13.3 s after the second cast, when only the later blade can keep it
  // lit, and again 3 s later, when both are done.
  RunSeconds(12);
  EXPECT_TRUE(light->IsActive()) << "the first blade has ended, the second cuts on";
  RunSeconds(3);
  EXPECT_FALSE(light->IsActive());
}

TEST_F(Director, TheCameraVeilPutsTheBattleCamerasAwayAndBringsThemBack) {
  EnterBattle();
  Object& camera = Find("camera");
  Tracked owner;
  Ref<CameraFadeUI> veil;
  // The screen comes through the callback, not as a result, so the test waits until it has been
  // handed over.
  UIManager::instance().OpenUI<CameraFadeUI>(CameraFadeUI::PATH, {&owner, [&](CameraFadeUI* ui) { veil = ui; }});
  ASSERT_TRUE(RunUntil([&] { return veil; }, 5));
  int hidden = 0, shown = 0;
  veil->Setup(false, true, {&owner, [&] { ++hidden; }});
  RunSeconds(0.5);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(camera.IsActive());
  veil->Setup(true, true, {&owner, [&] { ++shown; }});
  // No frame has run since the call: the cameras are back at once, while the callback and the
  // closing of the screen come later.
  EXPECT_TRUE(camera.IsActive());
  RunSeconds(1);
  EXPECT_EQ(shown, 1);
  // The reference turns false when the screen it points to is destroyed.
  EXPECT_FALSE(veil) << "the screen closes once the cameras are back";
}

// The first boss, for a heroine who cannot beat it yet.
class BossFight : public Director {
 protected:
  // Runs after the Director's constructor and adds to the save written there, so the stories and
  // tutorials stay done.
  BossFight() { GivenSave({{"CurrentAreaID", 5}, {"LastAreaID", 5}, {"ClearAreaMaxId", 4}}); }
};

TEST_F(BossFight, TheMenuRetireStopsAttacksAtOnceAndTheBossIsNotCountedAsKilled) {
  BattleScene& scene = EnterBattle();
  SendEvent(EventID::MenuUiClickRetireBossBtn);
  EXPECT_FALSE(scene.state.canAttackMob);
  // With the boss at 0 HP, a tap that was still accepted would lead to a kill, and the checks
  // below would show it.
  scene.state.currentBattleMobData->currentHp = 0;
  scene.OnClickTapAttack();
  EXPECT_FALSE(scene.state.isTapAttackMob);

  ASSERT_TRUE(RunUntil([&] { return scene.state.currentAreaID == 4 && scene.state.canAttackMob; }, 30));
  EXPECT_FALSE(scene.state.isShowMobDie);
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  EXPECT_EQ(record.CurrentAreaID, 4);
  EXPECT_TRUE(record.CanJumpToBossArea);
  // The boss's wave in area 5 is still open, although its HP stood at 0 when the retreat began.
  EXPECT_EQ(scene.state.areaTable->Find(5)->currentWaveCount, 0);
}

TEST_F(BossFight, AFatalTapStillInFlightWhenTheMenuRetiresStartsNoKill) {
  BattleScene& scene = EnterBattle();
  scene.state.currentBattleMobData->currentHp = 1;
  scene.OnClickTapAttack();
  ASSERT_TRUE(scene.state.isTapAttackMob);
  // The HP falls with the tap itself, before a frame has run, while the kill would only start when
  // the blow lands. The retreat comes in between.
  ASSERT_TRUE(scene.state.currentBattleMobData->IsDead());
  SendEvent(EventID::MenuUiClickRetireBossBtn);

  bool killStarted = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Noted in each frame, because a kill could start and be over again before the wait ends.
        killStarted |= scene.state.isShowMobDie;
        return scene.state.currentAreaID == 4 && scene.state.canAttackMob;
      },
      30));
  EXPECT_FALSE(killStarted);
  EXPECT_EQ(scene.state.areaTable->Find(5)->currentWaveCount, 0);
}

TEST_F(BossFight, TheDefeatScreenIgnoresTheBackKeyAndARetireFallsBackOneArea) {
  BattleScene& scene = EnterBattle();
  // With 1 HP left the boss's blow brings her down and opens the defeat screen.
  scene.heroine().battleHP = 1;
  SendEvent(EventID::BattleBossAtk, 1000.0f);
  ASSERT_TRUE(RunUntil([&] { return scene.state.retireUI; }, 5));
  Play("back\nwait 1");
  ASSERT_TRUE(scene.state.retireUI) << "the back key closed the defeat screen";
  EXPECT_FALSE(scene.state.canAttackMob);

  Play(R"(tap "btn_retire")");
  ASSERT_TRUE(RunUntil([&] { return scene.state.currentAreaID == 4 && scene.state.canAttackMob; }, 30));
  EXPECT_TRUE(IlyraPlayerData::instance().CanJumpToBossArea);
}

TEST_F(BossFight, ARetireWhileTheJumpFlagIsAlreadySetStartsTheAreaOverWithTheFlag) {
  // Added to the boss save before the start, so the battle begins with the flag already set.
  GivenSave({{"CanJumpToBossArea", true}});
  BattleScene& scene = EnterBattle();
  const BattleMobData* boss = scene.state.currentBattleMobData;
  SendEvent(EventID::RetireUiBossBtn);
  EXPECT_TRUE(log.Has("CanJumpToBossArea == true"));
  ASSERT_TRUE(RunUntil([&] { return scene.state.canAttackMob && scene.state.currentBattleMobData != boss; }, 30));
  // With the flag set beforehand the retreat stays in area 5 and brings a new mob, where the tests
  // above fall back to area 4.
  EXPECT_EQ(scene.state.currentAreaID, 5);
  EXPECT_TRUE(IlyraPlayerData::instance().CanJumpToBossArea);
}

// The names of the open screens, bottom first.
std::vector<std::string> OpenScreens() {
  std::vector<std::string> names;
  for (const IlyraUIBase* screen : UIManager::instance().UiDataList()) names.push_back(screen->object().name);
  return names;
}

TEST_F(BossFight, AQuestionAboutLeavingGoesWithTheFightWhileWhatThePlayerOpenedStays) {
  // Each script ends by waiting up to 5 s for its screen, so the screen is open before the event
  // comes.
  constexpr const char* kAskToLeave = "back\nuntil ready text \"Leave the battle and go home?\" 5";
  constexpr const char* kOpenBag = "tap \"btn_menu_bag\"\nuntil ready \"ui_bag/header/btn_close\" 5";
  constexpr const char* kOpenSettings = "tap \"btn_settings\"\nuntil ready \"item_volume\" 5";
  // ASSERT_TRUE needs a function that returns nothing, and when it fails it leaves only this
  // lambda, not the whole test.
  const auto fall = [this](BattleScene& scene) {
    scene.heroine().battleHP = 1;
    SendEvent(EventID::BattleBossAtk, 1000.0f);
    ASSERT_TRUE(RunUntil([&] { return scene.state.retireUI; }, 5));
  };
  const auto retreat = [this](BattleScene&) {
    SendEvent(EventID::MenuUiClickRetireBossBtn);
    ASSERT_TRUE(RunUntil([] { return Scene()->state.canAttackMob; }, 30));
  };
  const auto goHome = [this](BattleScene& scene) {
    StartRoutine(scene.progression.StartChangeScene("HomeTop"));
    ASSERT_TRUE(RunUntil([] { return SceneManager::instance().CurrentSceneName() == "HomeTop"; }, 10));
  };
  const struct {
    const char* open;
    const char* event;
    std::function<void(BattleScene&)> happen;
    bool stays;
  } cases[] = {
      {kAskToLeave, "she falls", fall, false},           {kAskToLeave, "the menu retreats", retreat, false},
      {kAskToLeave, "the scene changes", goHome, false}, {kOpenBag, "she falls", fall, true},
      {kOpenSettings, "she falls", fall, true},
  };
  for (const auto& c : cases) {
    BattleScene& scene = EnterBattle();
    Play(c.open);
    // Read from the top of the stack, so the check need not know the name of the screen that each
    // script opens.
    const std::string opened = OpenScreens().back();
    c.happen(scene);
    RunSeconds(0.5);
    const std::vector<std::string> open = OpenScreens();
    // A count of 1 also rules out that a screen which stays was opened a second time.
    EXPECT_EQ(std::ranges::count(open, opened), c.stays ? 1 : 0) << c.open << " / " << c.event;
    if (!c.stays) EXPECT_NO_THROW(Play("expect no text \"Leave the battle and go home?\"")) << c.event;
  }
}

// A kill's whole show at once: coins, an ore, a weapon, a card, a token and the ads chest.
void DropEverything(BattleScene& scene) {
  constexpr int kOre = 2, kWeapon = 24, kCard = 26, kToken = 45;
  BattleMobData& mob = *scene.state.currentBattleMobData;
  mob.sp = 50;
  mob.sp_num = 5;
  // Both lists hold the same four ids, so it makes no difference which of them the drop reads.
  mob.dropGroupId = mob.dropGroupIdFirst = {kOre, kWeapon, kCard, kToken};
  // The drops are called directly and the mob's HP is left alone, so no kill sequence runs beside
  // them.
  scene.rewards.DropOutSp(false);
  scene.rewards.DropItemAndWeapon();
  scene.state.dropAdsChest = true;
  scene.rewards.DropAdsChest();
}

// What is still to be seen of the drops: each that shows, and each coin lent out.
std::vector<std::string> DropsOnTheirWay(const BattleScene& scene) {
  std::vector<std::string> shown;
  for (const Ref<Object>& drop :
       {scene.weaponOffset, scene.cardOffset, scene.mineOffset, scene.tokenOffset, scene.chestOffset}) {
    if (drop->IsActive()) shown.push_back(drop->name);
  }
  // Coins come from a pool and are marked while lent out. The true takes in inactive objects as
  // well, so a coin that is hidden but not given back still counts.
  for (const ObjectPoolData* coin : scene.spOffset->parent()->GetComponentsInChildren<ObjectPoolData>(true)) {
    if (coin->isUsed) shown.push_back("a coin");
  }
  return shown;
}

TEST_F(BossFight, EveryDropArrivesWhateverComesWhileItPopsOrFlies) {
  // Some cases move the player to another area, so these values are written back before each
  // battle.
  const nlohmann::json start = SavedRecord();
  Tracked owner;
  const struct {
    const char* what;
    std::function<void(BattleScene&)> interrupt;
  } cases[] = {
      {"nothing", [](BattleScene&) {}},
      {"the same drops again", [](BattleScene& scene) { DropEverything(scene); }},
      {"the next area", [](BattleScene& scene) { StartRoutine(scene.progression.State_GotoNextAreaPos()); }},
      {"a map change", [](BattleScene& scene) { StartRoutine(scene.progression.State_GotoNextAreaMap(false, false)); }},
      {"a story scene",
       [&](BattleScene&) {
         SpawnPrefab(DialogManager2::PATH_ASSET)
             .GetComponent<DialogManager2>()
             ->StartDialog("main_1_2", {&owner, [](const std::string&) {}}, true);
       }},
      {"a pause", [&](BattleScene&) { Play("pause\nwait 5\nresume"); }},
      {"a retire", [](BattleScene&) { SendEvent(EventID::MenuUiClickRetireBossBtn); }},
      {"leaving the battle", [](BattleScene& scene) { scene.progression.ChangeToHomeTopScene(); }},
  };
  // The two moments meet the drops in different states: soon after they pop, and later on their
  // way.
  for (const float moment : {0.3f, 1.2f}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(fmt::format("{} after {} s", c.what, moment));
      GivenSave(start);
      // Each case enters a new battle, so the pointer is taken afresh.
      BattleScene* scene = &EnterBattle();
      DropEverything(*scene);
      RunSeconds(moment);
      c.interrupt(*scene);
      // The scene is gone after this interruption, so the checks below, which read from it, are
      // left out. What is checked instead is that no coin was left behind.
      if (std::string_view(c.what) == "leaving the battle") {
        ASSERT_TRUE(RunUntil([] { return SceneManager::instance().CurrentSceneName() == "HomeTop"; }, 10));
        EXPECT_TRUE(Object::FindAllComponents<CoinDropout>().empty());
        continue;
      }
      EXPECT_TRUE(RunUntil([&] { return DropsOnTheirWay(*scene).empty(); }, 10))
          << testing::PrintToString(DropsOnTheirWay(*scene));
      // And the next kill's show is whole as well.
      ASSERT_TRUE(RunUntil([&] { return scene->state.currentBattleMobData && scene->state.canAttackMob; }, 30));
      // Drops belong to the current mob, which is why the line above waits until there is one
      // after a retreat or a change of area.
      DropEverything(*scene);
      RunSeconds(0.5);
      const Vec2 ore = scene->mineOffset->Find("pop")->position;
      // Half a second after the drop the ore must be straight above its starting point, at a
      // height between 120 and 145. A pop that began where an interrupted flight had left it would
      // be somewhere else.
      EXPECT_TRUE(ore.x == 0 && ore.y > 120 && ore.y < 145) << "the ore pops where it dropped, not at " << ore.y;
      EXPECT_TRUE(RunUntil([&] { return DropsOnTheirWay(*scene).empty(); }, 10))
          << testing::PrintToString(DropsOnTheirWay(*scene));
    }
  }
}

}  // namespace
}  // namespace ilyra
