/*
 * Drives the home and battle menu bar through the events it listens to and through scripted taps,
 * then reads its texts, positions, animations and visibility back from the object tree. Two pure
 * rules are checked first with plain values. The battle tests spawn the bar without a scene, while
 * the home tests load a small scene named HomeTop, where the ads buttons are looked for. Both
 * kinds share the player record and the stored settings, so a test writes those before it sends
 * the event, or starts the scene, that makes the bar read them.
 */
#include <gmock/gmock.h>

#include <variant>

#include "engine/host/clock.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "engine/scene/scenes.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/shop/shop_ui.h"
#include "game/equipment/weapons/weapon_ui.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/menu/menu_rules.h"
#include "game/home/menu/menu_ui_v3.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the first argument of each event sent under one id while the object lives. The values
// are declared before the subscriptions, so they are destroyed after them.
template <class T>
class Heard : public Tracked {
 public:
  explicit Heard(EventID id) { events.Add(id, this, &Heard::OnEvent); }
  std::vector<T> values;

 private:
  // An event sent without arguments is recorded as T(), so it still counts as one entry.
  void OnEvent(const EventArgs& args) { values.push_back(args.size() ? args.Get<T>(0) : T()); }
  EventSubscriptions events;
};

TEST(MenuRules, TheSpCounterMovesLeftADigitAtATime) {
  // The given x belongs to a one-digit number, and each further digit moves it 17.5 left: five
  // digits give 100 - 4 * 17.5 = 30. No digits are placed like one.
  const std::pair<size_t, float> cases[] = {{0, 100}, {1, 100}, {2, 82.5f}, {5, 30}};
  for (const auto& [digits, x] : cases) EXPECT_EQ(CrystalPosition({100, 339}, digits, 17.5f), Vec2(x, 339));
}

TEST(MenuRules, TheAdsWaitIsReadFromWholeTicksOnly) {
  const Ticks now = 638'000'000'000'000'000;
  // The wait is the stored tick minus now, in seconds, so a moment already past comes out negative
  // rather than as nothing. Text that merely starts with digits, like "12ab", is refused whole.
  const std::pair<std::string, std::optional<double>> cases[] = {{std::to_string(now + 90 * kTicksPerSecond), 90.0},
                                                                 {std::to_string(now - 5 * kTicksPerSecond), -5.0},
                                                                 {"", std::nullopt},
                                                                 {"12ab", std::nullopt},
                                                                 {"soon", std::nullopt}};
  for (const auto& [stored, wait] : cases) EXPECT_EQ(AdsWaitSeconds(stored, now), wait) << stored;
}

// Where the menu bar's content places a one-digit SP counter, in the bar and over the screens alike.
constexpr float kCounterBaseX = 320;

class MenuBar : public GameTest {
 protected:
  void SetUp() override {
    AddFile("UI/ui_character.xml", R"(<Object name="test_panel" active="false"><MenuPanel/>
        <Animator><Clip name="close" length="0.2"><Event time="0.2" call="OnAnimClose"/></Clip></Animator></Object>)");
    StartWithoutScene();
    // Set before the bar is spawned, so its counter starts from 120; the sums and the three-digit
    // position below rest on that.
    record().SP = 120;
    bar = SpawnPrefab("UI/ui_menu_bar").GetComponent<MenuUIv3>();
    RunFrames();
  }

  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }
  // Below the menu bar, shown or not.
  Object& Part(std::string_view path) const {
    Object* part = bar->object().Find(path);
    // A mistyped path fails the test with the path in the message instead of dereferencing null.
    if (!part) throw std::runtime_error("no part " + std::string(path));
    return *part;
  }
  template <class T>
  T& Part(std::string_view path) const {
    return *Part(path).GetComponent<T>();
  }
  std::string TextOf(std::string_view path) const { return Part<Text>(path).text; }
  bool IsShown(std::string_view path) const { return Part(path).IsActiveInHierarchy(); }

  Ref<MenuUIv3> bar;
};

TEST_F(MenuBar, CoinsAddUpOnTheCounterUntilTheRecordIsReadAgain) {
  // The amounts are added to the shown number, 120 + 30 + 5 = 155, while the record stays at 120.
  // Both int64_t and int arguments have to be understood.
  SendEvent(EventID::MenuUiUpdateSp, int64_t{30});
  SendEvent(EventID::MenuUiUpdateSp, 5);
  EXPECT_EQ(TextOf("crystal/amount"), "155");
  EXPECT_TRUE(Part<Animator>("crystal").IsPlaying("anim_ui_menu_group_crystal"));

  record().SP = 12345;
  // Without an argument the event makes the counter drop its own sum and show the record. Five
  // digits then stand 4 * 17.5 = 70 left of the one-digit place.
  SendEvent(EventID::MenuUiUpdateSp);
  EXPECT_EQ(TextOf("crystal/amount"), "12345");
  EXPECT_EQ(Part("crystal").position, Vec2(kCounterBaseX - 70, 600));

  RunSeconds(0.5);
  record().SP = 0;
  SendEvent(EventID::MenuUiUpdateSp);
  EXPECT_EQ(TextOf("crystal/amount"), "0");
  EXPECT_TRUE(Part<Animator>("crystal").IsPlaying("anim_ui_menu_group_crystal_nosp"));
}

TEST_F(MenuBar, TheAreaShowsItsNameAndProgressAndZeroResetsAtOnce) {
  SendEvent(EventID::MenuUiUpdateMap, std::string("Willow Ford 3"), 0.456f);
  // The bar is given time to reach its new value. The percentage is cut rather than rounded, so
  // 0.456 reads 45%.
  RunSeconds(0.2);
  EXPECT_EQ(TextOf("area_name"), "Willow Ford 3");
  EXPECT_EQ(TextOf("progress_percent"), "45%");
  EXPECT_FLOAT_EQ(Part<Slider>("progress_bar").GetValue(), 0.456f);
  SendEvent(EventID::MenuUiUpdateMap, std::string("Willow Ford 4"), 0.0f);
  // No time passes between the event and this check: a progress of zero must not slide back from
  // 0.456.
  EXPECT_EQ(Part<Slider>("progress_bar").GetValue(), 0);
  EXPECT_EQ(TextOf("progress_percent"), "0%");
}

TEST_F(MenuBar, BossButtonsStayHiddenInRealmsAndTrials) {
  SendEvent(EventID::MenuUiEnableRetireBossBtn, true);
  SendEvent(EventID::MenuUiEnableJumpToBossBtn, true);
  EXPECT_TRUE(IsShown("btn_retire_boss"));
  EXPECT_TRUE(IsShown("btn_jump_boss"));

  // Three independent states count as a barrier. The two indices use -1 for none, so realm 0 is
  // already a selected realm.
  const std::function<void(bool)> barriers[] = {[](bool on) { record().SelectRealmIdx = on ? 0 : -1; },
                                                [](bool on) { record().SelectGodRealmIdx = on ? 2 : -1; },
                                                [](bool on) { RankingManager::instance().isActive = on; }};
  for (const auto& barrier : barriers) {
    barrier(true);
    // Sent as false on purpose: the bar must not take this as the end of the boss fight while a
    // barrier is up, which the IsBattleBoss check after the loop proves.
    SendEvent(EventID::MenuUiEnableRetireBossBtn, false);
    SendEvent(EventID::MenuUiEnableJumpToBossBtn, true);
    EXPECT_FALSE(IsShown("btn_retire_boss"));
    EXPECT_FALSE(IsShown("btn_jump_boss"));
    SendEvent(EventID::MenuUiEnableOfflineRewardBtn);
    SendEvent(EventID::OnEnableRealmBtn, true);
    barrier(false);
  }
  // The requests made behind the barriers are dropped, not kept for later: the offline button
  // stays hidden once they are lifted and needs a new event to appear.
  EXPECT_FALSE(IsShown("btn_offline"));
  EXPECT_TRUE(bar->IsBattleBoss());
  SendEvent(EventID::MenuUiEnableOfflineRewardBtn);
  EXPECT_TRUE(IsShown("btn_offline"));
}

TEST_F(MenuBar, TheShopLearnsWhetherABossIsBeingFought) {
  // The flag travels from this event to the bar, and from the bar to the shop it opens, so the
  // event has to come before the tap.
  SendEvent(EventID::MenuUiEnableRetireBossBtn, true);
  Play("tap \"btn_menu_shop\"\nwait 0.5");
  const ShopUI* shop = UIManager::instance().FindOpen<ShopUI>();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(shop->IsBattleBoss());
}

TEST_F(MenuBar, TheRealmButtonWaitsForAFoundRealm) {
  // With no realm in the record, even an event that says true leaves the button disabled and its
  // tip hidden.
  SendEvent(EventID::OnEnableRealmBtn, true);
  EXPECT_FALSE(Part<Button>("btn_realm").interactable);
  EXPECT_FALSE(IsShown("btn_realm/tip"));
  // The two lists run in parallel, one end time in Unix seconds for each realm id. The event is
  // sent again afterwards so that the bar looks at the record anew.
  record().ListRealmId = {3};
  record().ListRealmRemainTime = {IlyraPlayerData::GetUnixTimeNow() + 600};
  SendEvent(EventID::OnEnableRealmBtn, true);
  EXPECT_TRUE(Part<Button>("btn_realm").interactable);
  const Heard<int> opened(EventID::RealmUIOpen);
  Play(R"(tap "btn_realm")");
  EXPECT_THAT(opened.values, ElementsAre(1));
}

TEST_F(MenuBar, GesturesPressOnlyReadyButtonsOfTheFourSlots) {
  const Heard<int> pressed(EventID::MenuUiClickSkillBtn);
  Part<BattleSkillButton>("skill_2").isCooldown = true;
  // Slots -1 and 4 lie outside the range 0 to 3 and slot 2 is cooling down, so just 0 and 3 come
  // through as presses.
  for (int slot : {-1, 0, 2, 3, 4}) SendEvent(EventID::GestureInput, slot);
  EXPECT_THAT(pressed.values, ElementsAre(0, 3));
}

TEST_F(MenuBar, TheStoryPromptAnswersOneTouch) {
  const Heard<int> touched(EventID::MenuUiClickEventTouchUI);
  SendEvent(EventID::MenuUiEnableEventTouchUI);
  // The second tap follows the first directly, before the prompt has had time to go, and must not
  // send a second event.
  Play("until ready \"btn_touch_prompt\" 2\ntap \"btn_touch_prompt\"\ntap \"btn_touch_prompt\"\nwait 0.5");
  EXPECT_EQ(touched.values.size(), 1);
  EXPECT_FALSE(IsShown("touch_prompt"));
}

TEST_F(MenuBar, TheHomeVersionMovesTheBattlePartsAway) {
  // Gives the percentage a text first, so that the empty string below shows it was cleared.
  SendEvent(EventID::MenuUiUpdateMap, std::string("Willow Ford 3"), 0.5f);
  SendEvent(EventID::CanvasMenuHomeTopVer);
  // The battle parts are moved far off the screen rather than deactivated, so their position
  // tells, not IsShown.
  for (const char* part : {"hud", "area", "btn_map", "battle_side"}) EXPECT_EQ(Part(part).position, Vec2(10000, 0));
  EXPECT_EQ(TextOf("progress_percent"), "");
  EXPECT_TRUE(IsShown("btn_menu_partner"));
}

TEST_F(MenuBar, SkillEventsReachTheButtonOfTheirSlotOnly) {
  const auto& skills = *LoadedTable<SkillTable>();
  // Each slot is given its skill before the cooldown events arrive. Of the indices sent
  // afterwards, -1 and 4 belong to no button and must be passed over without touching another one.
  for (int slot = 0; slot < 4; ++slot) {
    SendEvent(EventID::UpdateSkillRune, skills.GetUnlockSkillData(CharacterID::Ilyra, slot));
  }
  for (int index : {2, -1, 4}) SendEvent(EventID::MenuUiUpdateSkillCooldown, index);
  RunFrames();
  const std::pair<const char*, bool> cases[] = {
      {"skill_0", false}, {"skill_1", false}, {"skill_2", true}, {"skill_3", false}};
  for (const auto& [name, cooling] : cases) EXPECT_EQ(Part<BattleSkillButton>(name).isCooldown, cooling) << name;
}

TEST_F(MenuBar, TheCounterIsLentToTheScreensAndComesBack) {
  SendEvent(EventID::MenuUiSetGroupCrystalUIManager, true);
  // The counter itself is moved under the screens' parent, not copied, so this reference stays
  // good for the checks after it has gone back to the bar.
  Object& crystal = *UIManager::instance().UIParent->Find("crystal");
  EXPECT_GT(*crystal.order, UIManager::kScreenOrder);
  EXPECT_EQ(crystal.position, Vec2(kCounterBaseX - 2 * 17.5f, 600));
  SendEvent(EventID::MenuUiSetGroupCrystalUIManager, false);
  EXPECT_TRUE(crystal.IsInside(bar->object()));
  // The drawing order is set just for the loan; left in place, it would keep the counter above the
  // screens.
  EXPECT_FALSE(crystal.order);
}

TEST_F(MenuBar, TheHomeCountUpClimbsToTheRecordAndThenLeaves) {
  // The record already holds the reward, so the count-up starts at 500 - 200 = 300 and ends at the
  // record.
  record().SP = 500;
  SendEvent(EventID::MenuUiHomeTopOfflineRewardUpdateSp, 200);
  RunSeconds(0.25);
  const int halfway = std::stoi(TextOf("crystal/amount"));
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 500);
  RunSeconds(0.5);
  EXPECT_EQ(TextOf("crystal/amount"), "500");
  const Vec2 placed = Part("crystal").position;
  // About 3.25 s after the event the counter is still in place, and half a second later it is
  // gone: the wait of 3 s starts when the climb ends.
  RunSeconds(2.5);
  EXPECT_EQ(Part("crystal").position, placed);
  RunSeconds(0.5);
  // Moving the counter out of sight leaves the number it holds alone.
  EXPECT_EQ(bar->ShownSp(), 500);
  EXPECT_EQ(Part("crystal").position, Vec2(10000, 0));
  // A resynchronisation brings it back.
  SendEvent(EventID::MenuUiUpdateSp);
  EXPECT_EQ(Part("crystal").position, placed);

  // A second count-up during the wait keeps it in sight for 3 s of its own.
  SendEvent(EventID::MenuUiHomeTopOfflineRewardUpdateSp, 100);
  RunSeconds(2);
  record().SP = 650;
  SendEvent(EventID::MenuUiHomeTopOfflineRewardUpdateSp, 150);
  // Four seconds after the first count-up its own wait would be over, so a counter still in sight
  // shows that the second one replaced that wait.
  RunSeconds(2);
  EXPECT_NE(Part("crystal").position, Vec2(10000, 0));
  EXPECT_EQ(TextOf("crystal/amount"), "650");
  RunSeconds(1.6);
  EXPECT_EQ(Part("crystal").position, Vec2(10000, 0));
}

TEST_F(MenuBar, FadesCoverTheScreenAndGoAway) {
  SendEvent(EventID::MenuUiFadeinoutBlack);
  // The black fade first darkens and then clears, and is about opaque after half a second; the
  // tolerance allows for frame steps. The white one below starts opaque and just clears.
  RunSeconds(0.5);
  EXPECT_TRUE(IsShown("fade"));
  EXPECT_NEAR(Part<Image>("fade").color.a, 1, 0.05);
  RunSeconds(0.6);
  EXPECT_FALSE(IsShown("fade"));
  SendEvent(EventID::MenuUiFadeinoutWhite);
  EXPECT_EQ(Part<Image>("fade").color, palette::kWhite);
  RunSeconds(0.6);
  EXPECT_FALSE(IsShown("fade"));

  // The flee time is cut to whole seconds, so 4.7 reads 4.
  SendEvent(EventID::BattleMobFleeTime, true, 4.7f);
  EXPECT_EQ(TextOf("flee_time/time"), "4");
  SendEvent(EventID::BattleMobFleeTime, false, 0.0f);
  EXPECT_FALSE(IsShown("flee_time/time"));
}

TEST_F(MenuBar, APanelTogglesAndOneThatCantBeLoadedIsTriedAgain) {
  // The second tap starts the closing clip, and the third falls inside it: it must neither open
  // the panel again nor stop it from closing.
  Play("tap \"btn_menu_character\"\nwait 0.1\ntap \"btn_menu_character\"");
  // It is closing, and still counts as open.
  EXPECT_TRUE(IsShown("test_panel"));
  Play("tap \"btn_menu_character\"\nwait 0.3");
  EXPECT_FALSE(IsShown("test_panel"));
  EXPECT_THAT(Asked("sound "), ElementsAre("sound btn_open", "sound btn_click", "sound btn_click"));

  // The file loads but holds no panel. Two errors for two taps show that the failure isn't
  // remembered and that the next tap tries the load again.
  AddFile("UI/ui_equip.xml", R"(<Object name="not_a_panel"/>)");
  Play("tap \"btn_menu_equip\"\nwait 0.1\ntap \"btn_menu_equip\"\nwait 0.1");
  EXPECT_EQ(log.TakeErrors().size(), 2);

  Play("tap \"btn_menu_character\"\nwait 0.1");
  // A tap on the battlefield normally closes the open panel; while the lock is on, the same event
  // has to leave it open.
  SendEvent(EventID::MenuUiLockCloseState, true);
  SendEvent(EventID::BattleTapAttack);
  RunSeconds(0.3);
  EXPECT_TRUE(IsShown("test_panel"));
  SendEvent(EventID::MenuUiLockCloseState, false);
  SendEvent(EventID::BattleTapAttack);
  RunSeconds(0.3);
  EXPECT_FALSE(IsShown("test_panel"));
}

TEST_F(MenuBar, LeavingTheBattleAsksThenPausesAndGoesHome) {
  const Heard<bool> paused(EventID::BattlePauseEvent);
  Play("tap \"btn_map\"\nuntil ready \"btn_no\" 1\ntap \"btn_no\"\nwait 0.3");
  // Answering no must send no pause event at all, not one with another value.
  EXPECT_THAT(paused.values, IsEmpty());
  EXPECT_TRUE(log.Has("OnClickBtnCancel: cancel"));

  RankingManager::instance().isActive = true;
  // The back key asks the same question as the map button. In a trial, yes pauses the battle but
  // changes no scene, which the single ChangeScene counted at the end confirms.
  Play("back\nuntil ready \"btn_yes\" 1\ntap \"btn_yes\"\nwait 0.3");
  EXPECT_THAT(paused.values, ElementsAre(false));
  EXPECT_FALSE(IsShown("black_block"));

  RankingManager::instance().isActive = false;
  // The back key pressed while the bar is already leaving must not start a second departure.
  Play("tap \"btn_map\"\nuntil ready \"btn_yes\" 1\ntap \"btn_yes\"\nwait 0.2\nback");
  // This fixture registers no home scene, so the failed load is expected; the logged request is
  // what counts.
  log.Allow("There is no scene named \"HomeTop\"");
  Play("until log \"ChangeScene: sceneName=HomeTop\" 3");
  EXPECT_THAT(paused.values, ElementsAre(false, false));
  EXPECT_EQ(log.Count("ChangeScene: sceneName=HomeTop"), 1);
}

// The menu bar alone in a scene named as the home scene, for what it does only there.
class HomeMenuBar : public GameTest {
 protected:
  // The ads chest's time is given in seconds from now, or as the text that is stored.
  void StartAtHome(int level, std::variant<std::monostate, int, std::string> nextAdsTick = {}) {
    // A test may call this several times, each call after the first being a restart; the scene
    // file is added just once.
    if (!game) {
      AddFile("Scenes/HomeTop.xml",
              R"(<Object name="HomeTop" anchor="fill"><Object name="menu" use="UI/ui_menu_bar"/></Object>)");
    }
    StartWithoutScene();
    IlyraPlayerData::instance().GetCurrentCharacterData()->Level = level;
    // Level and stored time are written after the start and before the scene loads, so the bar
    // finds them when it wakes. Without an argument the stored setting is left as it is.
    if (const int* seconds = std::get_if<int>(&nextAdsTick)) {
      host().settings.SetString(MenuUIv3::ILYRA_HOMETOP_ADS_NEXT_TICK, InSeconds(*seconds));
    }
    if (const auto* text = std::get_if<std::string>(&nextAdsTick)) {
      host().settings.SetString(MenuUIv3::ILYRA_HOMETOP_ADS_NEXT_TICK, *text);
    }
    Scenes::current().Load("HomeTop");
    RunFrames(3);
  }
  static std::string InSeconds(int seconds) {
    return std::to_string(host().clock.UtcNow() + seconds * kTicksPerSecond);
  }
  static bool IsShown(std::string_view name) { return Object::FindActive(name); }
  Tracked owner;
  static std::optional<double> AdsWait() {
    const std::string stored = host().settings.GetString(MenuUIv3::ILYRA_HOMETOP_ADS_NEXT_TICK);
    return AdsWaitSeconds(stored, host().clock.UtcNow());
  }
};

TEST_F(HomeMenuBar, AWeaponScreenClosedAtHomeGivesTheCounterBackToTheBar) {
  StartAtHome(9);
  // As the game comes home, so that the screens know where they are.
  SceneManager::instance().ChangeScene("HomeTop");
  RunSeconds(0.5);
  const int64_t uid = IlyraPlayerData::instance().AddWeapon(1011);
  Ref<WeaponUI> weapon;
  // The screen arrives through the callback, possibly as null, so the test waits for the reference
  // before using it.
  UIManager::instance().OpenUI<WeaponUI>(WeaponUI::PATH_ASSET, {&owner, [&weapon, uid](WeaponUI* screen) {
                                                                  weapon = screen;
                                                                  if (screen) screen->Setup(uid, false);
                                                                }});
  ASSERT_TRUE(RunUntil([&] { return weapon.get() != nullptr; }, 2));
  RunSeconds(0.5);
  Object& crystal = *UIManager::instance().UIParent->Find("crystal");
  EXPECT_GT(*crystal.order, UIManager::kScreenOrder);

  weapon->OnClickCloseBtn();
  RunSeconds(0.5);
  EXPECT_TRUE(crystal.IsInside(*Object::FindActive("menu")));
  EXPECT_FALSE(crystal.order);
}

TEST_F(HomeMenuBar, TheAdsChestComesBackAtLevelTenAndOtherwiseWaitsAnotherHalfHour) {
  StartAtHome(9, 2);
  RunSeconds(3);
  EXPECT_FALSE(IsShown("btn_ads_home"));
  // The time ran out after 2 s and was set anew, 30 minutes ahead. A missing or unreadable time
  // becomes 0 and fails the check.
  EXPECT_NEAR(AdsWait().value_or(0), 1800, 2);

  StartAtHome(10, 2);
  EXPECT_FALSE(IsShown("btn_ads_home"));
  RunSeconds(3);
  EXPECT_TRUE(IsShown("btn_ads_home"));
  // Once the chest is shown its stored time is removed.
  EXPECT_FALSE(host().settings.HasKey(MenuUIv3::ILYRA_HOMETOP_ADS_NEXT_TICK));
}

TEST_F(HomeMenuBar, AnAdsTimeThatHasPassedOrCantBeReadShowsTheChestAtOnce) {
  StartAtHome(12, -4000);
  RunSeconds(0.1);
  EXPECT_TRUE(IsShown("btn_ads_home"));

  // Unreadable text is reported as an error, which this test expects, and then treated as a time
  // already past.
  log.Allow("ILYRA_HOMETOP_ADS_NEXT_TICK error");
  StartAtHome(12, std::string("tomorrow"));
  RunSeconds(0.1);
  EXPECT_TRUE(IsShown("btn_ads_home"));
}

TEST_F(HomeMenuBar, TheVioletAdWaitsForLevelTenAndSixHoursAndPaysFiftyAtOnce) {
  StartAtHome(9);
  EXPECT_FALSE(IsShown("btn_violet_ad"));
  // A restart reads the record from the save.
  IlyraPlayerData::instance().LastAdsRewardTime = host().clock.UtcNow() - 5 * kTicksPerHour;
  IlyraPlayerData::SaveToStorage(false);
  StartAtHome(10);
  EXPECT_FALSE(IsShown("btn_violet_ad"));

  // Five hours were too short and seven are enough, so the level is no longer what holds the
  // button back.
  IlyraPlayerData::instance().LastAdsRewardTime = host().clock.UtcNow() - 7 * kTicksPerHour;
  IlyraPlayerData::SaveToStorage(false);
  StartAtHome(10);
  const int64_t violet = IlyraPlayerData::instance().Violet;
  Play("tap \"btn_violet_ad\"\nuntil ready \"btn_get_reward_ok\" 2");
  // The violet is paid by the time the pop-up can be confirmed, so closing the game there loses
  // nothing; the OK button just dismisses it.
  EXPECT_EQ(IlyraPlayerData::instance().Violet, violet + 50);
  EXPECT_NEAR(static_cast<double>(host().clock.UtcNow() - IlyraPlayerData::instance().LastAdsRewardTime), 0,
              kTicksPerSecond);
  EXPECT_TRUE(host().settings.HasKey(IlyraPlayerData::ILYRA_PLAYERDATA_KEY));
  EXPECT_THAT(Asked("analytics ads_reward"), testing::SizeIs(1));
  Play("tap \"btn_get_reward_ok\"\nwait 0.3");
  EXPECT_FALSE(IsShown("get_reward"));
  EXPECT_FALSE(IsShown("btn_violet_ad"));
}

}  // namespace

}  // namespace ilyra
