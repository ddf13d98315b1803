/*
 * Plays through the settings screens and the services behind them: volumes and switches, sign-in,
 * rewards and purchases, video ads, deletion of data, and saving to and restoring from the cloud.
 * Most tests open a screen, drive it with a script of taps and waits or by calling its handlers,
 * and then look at the player's record, the stored settings or the log. Where a change must
 * outlast the session, the game is destroyed and started again, so that the values come from
 * storage and not from memory. The cloud tests sign in first and run frames until the answer has
 * come.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/tables/localization_table.h"
#include "game/framework/tables/table_manager.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/online/settings/cloud_restore.h"
#include "game/online/settings/settings_save_ui.h"
#include "game/online/settings/settings_ui.h"
#include "game/online/settings/settings_volume_ui.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/developer/ui_handler.h"
#include "game/services/ilyra_login_manager.h"
#include "game/services/social/facebook_manager.h"
#include "game/widgets/dialogs/inter_conect_ui.h"
#include "online_fixture.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Settings : public OnlineTest {};

TEST_F(Settings, VolumesShowWholePercentsAndABlankOnceTheirSliderHasMoved) {
  // The percentage is cut off, not rounded: 0.336 gives 33.6 and shows 33. The blank before the
  // number depends on isMoved alone, not on the value.
  const struct {
    float volume;
    bool isMoved;
    const char* shown;
  } cases[] = {{1.0f, false, "Music100 % "}, {0.336f, true, "Music 33 % "}, {0.0f, true, "Music 0 % "}};
  for (const auto& c : cases) {
    EXPECT_EQ(SettingsVolumeUI::VolumeText("SETTINGSUI_SOUND_VOLUME_BGM", c.volume, c.isMoved), c.shown);
  }
}

TEST_F(Settings, TheScreensOwnTextIdsAreTexts) {
  for (const std::string_view id : {SettingsUI::SETTINGSUI_DELETE_DATA, SettingsUI::SETTINGSUI_DELETE_DATA_CONFIRM,
                                    SettingsUI::SETTINGSUI_ADS_WATCH, SettingsUI::SETTINGSUI_ADS_COOLDOWN}) {
    const LocalizationData* row = FindRow<LocalizationTable>(std::string(id));
    // Stops the test at a missing row, before the loop below reads through the null pointer.
    ASSERT_TRUE(row) << id;
    for (const std::string* text :
         {&row->english, &row->spanish, &row->japanese, &row->korean, &row->chinese_cn, &row->chinese_tw}) {
      EXPECT_FALSE(text->empty()) << id;
    }
  }
}

TEST_F(Settings, SwitchesStartOnAndAreStoredWhenTapped) {
  OpenScreen(SettingsUI::PATH_ASSET);
  std::vector<bool> gestures;
  EventSubscriptions events;
  // Subscribed before the taps, so that the list holds the value sent by each one, in order.
  events.Add(EventID::SettingsGesture,
             {this, [&gestures](const EventArgs& args) { gestures.push_back(args.Get<bool>(0)); }});
  RunSeconds(0.5);
  for (const char* row : {"item_lunkpaw", "item_notification", "item_gesture"}) {
    EXPECT_TRUE(At<SettingsToggleSlider>(std::string(row) + "/switch").IsOn()) << row;
  }
  // The gesture switch is tapped twice, 0.05 seconds apart, and ends on; the notification switch
  // is tapped once and ends off.
  Play("tap \"item_gesture/switch\"\ntap \"item_notification/switch\"\nwait 0.05\ntap \"item_gesture/switch\"");
  EXPECT_THAT(gestures, ElementsAre(false, true));
  // The default given here and in the next line is the opposite of the expected value, so a key
  // that was never stored fails the check.
  EXPECT_EQ(host().settings.GetInt("ilyra_settings_notification", 1), 0);
  EXPECT_EQ(host().settings.GetInt("ilyra_settings_gesture", 0), 1);
  // Tapped back within the slide, the knob turns round where it was.
  RunSeconds(0.2);
  EXPECT_EQ(At<Slider>("item_gesture/switch").GetValue(), 1.0f);
}

TEST_F(Settings, VolumesReachTheSoundAtOnceAndAreStoredWhenTheScreenGoes) {
  OpenScreen(SettingsVolumeUI::PATH_ASSET);
  EXPECT_EQ(At<Text>("music/label").text, "Music100 % ");
  EXPECT_EQ(At<Text>("effects/label").text, "Effects50 % ");
  At<Slider>("music/slider").SetValue(0.336f);
  EXPECT_EQ(At<Text>("music/label").text, "Music 33 % ");
  // Moving the slider changes the label and stores nothing yet; the value is written when the
  // screen closes.
  EXPECT_FALSE(host().settings.HasKey("ilyra_settings_volume_bgm"));
  Play("back\nwait 0.5");
  EXPECT_FLOAT_EQ(host().settings.GetFloat("ilyra_settings_volume_bgm"), 0.336f);
  // The effects slider wasn't touched, yet its value is stored too: closing the screen writes both
  // volumes.
  EXPECT_FLOAT_EQ(host().settings.GetFloat("ilyra_settings_volume_sound"), 0.5f);
}

TEST_F(Settings, TheFirstSignInPaysOnceAndALaterOneNothing) {
  OpenScreen(SettingsUI::PATH_ASSET);
  const int64_t violet = player().Violet;
  Play("tap \"item_login\"\nuntil \"ui_settings_login\" 5\ntap \"btn_yes\"\nuntil text \"x 100\" 30");
  EXPECT_TRUE(IlyraLoginManager::instance().IsLogined());
  EXPECT_EQ(player().Violet, violet + 100);
  // The same item signs out when the player is signed in, so this dismisses the reward and then
  // confirms the sign-out.
  Play(
      "wait 1\nuntil no \"ui_inter_conect\" 30\nwait 0.5\ntap \"btn_reward_ok\"\nwait 1\ntap \"item_login\"\nwait "
      "0.5\ntap \"btn_yes\"\nwait 0.5");
  EXPECT_FALSE(IlyraLoginManager::instance().IsLogined());
  // Signing out also removes the key for automatic sign-in.
  EXPECT_TRUE(host().settings.HasKey("ilyra_enable_auto_login") == false);
  Play("tap \"item_login\"\nuntil \"ui_settings_login\" 5\ntap \"btn_yes\"\nwait 3");
  EXPECT_TRUE(IlyraLoginManager::instance().IsLogined());
  EXPECT_EQ(player().Violet, violet + 100);
  // The second sign-in is reported as well, with an amount of 0.
  EXPECT_THAT(Analytics("ads_reward"), ElementsAre("analytics ads_reward violet=100", "analytics ads_reward violet=0"));
}

TEST_F(Settings, TheLoginPromptClosedByTheBackKeyNeitherSignsInNorTells) {
  OpenScreen(SettingsUI::PATH_ASSET);
  Play("tap \"item_login\"\nuntil \"ui_settings_login\" 5\nback\nwait 1");
  EXPECT_FALSE(IlyraLoginManager::instance().IsLogined());
  // Closing by the back key counts as no choice, so no Menu_Login event is recorded.
  EXPECT_TRUE(Analytics("Menu_Login").empty());
}

TEST_F(Settings, TheVioletItemPaysOnceForAQuickDoubleTap) {
  SetLevel(12);
  OpenScreen(SettingsUI::PATH_ASSET);
  const int64_t violet = player().Violet;
  Play("tap \"item_ads\"");
  // The second tap comes before the overlay has opened.
  Find<SettingsUI>("ui_settings").OnClickItem_Ads();
  RunSeconds(1);
  // Two calls, one payment: the total rises by 50, not by 100.
  EXPECT_EQ(player().Violet, violet + 50);
  EXPECT_FALSE(Find<Button>("item_ads").interactable);
}

TEST_F(Settings, BPIsBoughtWithVioletOnlyWhenThePlayerCanPay) {
  player().BP = player().BP_MAX - 3;
  // One short of the price of 300, to test the limit from just below; with exactly 300 the
  // purchase goes through and leaves 0.
  player().Violet = 299;
  OpenScreen(SettingsUI::PATH_ASSET);
  Play("tap \"item_recover_bp\"\nwait 0.5");
  EXPECT_FALSE(At<Button>("btn_yes").interactable);
  // The dialog is closed and opened anew after the Violet changes, so the second tap is judged by
  // the new amount.
  Play("tap \"btn_no\"\nwait 0.5");
  player().Violet = 300;
  Play("tap \"item_recover_bp\"\nwait 0.5\ntap \"btn_yes\"\nwait 0.5");
  EXPECT_EQ(player().Violet, 0);
  EXPECT_EQ(player().BP, player().BP_MAX);
}

TEST_F(Settings, TheLinksOpenTheirAddressesAndTheCommunityPaysOnce) {
  auto& settings = OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET);
  const int64_t violet = player().Violet;
  // Calls the handlers directly. The first call opens the link and pays 50; the second opens the
  // same link and pays nothing, which the single total below covers.
  settings.OnClickItem_7();
  Play("wait 0.5\ntap \"btn_reward_ok\"\nwait 0.5");
  settings.OnClickItem_7();
  settings.OnClickItem_Email();
  EXPECT_EQ(player().Violet, violet + 50);
  const std::vector<std::string> urls = Asked("url ");
  // Two requests for the community link and one for the mail, in the order of the calls.
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0], urls[1]);
  EXPECT_THAT(urls[2], HasSubstr("?subject=Ilyra%20support&body=Please%20tell%20us"));
  // A space becomes %20 and not +, and a literal + becomes %2B, so neither can be taken for the
  // other.
  EXPECT_EQ(SettingsUI::MyEscapeURL("a+b c&d"), "a%2Bb%20c%26d");
}

TEST_F(Settings, TheLaunchGiftWaitsForLevelTwentyAndIsGivenOnce) {
  auto& settings = OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET);
  const int64_t violet = player().Violet;
  // Asked for below level 20, the gift is refused but not used up: the same call pays 1000 once
  // the level is reached.
  settings.OnClickItem_compensation_reward();
  Play("until text \"This gift can be claimed from Lv 20.\" 5\ntap \"btn_yes\"\nwait 0.5");
  SetLevel(20);
  settings.OnClickItem_compensation_reward();
  Play("until text \"x 1000\" 5\ntap \"btn_reward_ok\"\nwait 0.5");
  settings.OnClickItem_compensation_reward();
  Play("until text \"You have already claimed this gift.\" 5");
  // Compared with the amount from before the three calls, so a payment in either refused call
  // would show.
  EXPECT_EQ(player().Violet, violet + 1000);
}

TEST_F(Settings, TheLanguageStaysDuringATrial) {
  auto& settings = OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET);
  // The trial begins after the screen has opened, so the handler has to look at the state when it
  // is called.
  RankingManager::instance().isActive = true;
  settings.OnClickItem_3();
  Play("until text \"The language can't be changed during a realm or a trial.\" 5\nexpect no \"ui_language\"");
}

TEST_F(Settings, TheBPVideoPaysThreeBPAlsoWhenTheScreenClosesWhileItRuns) {
  for (const bool closes : {false, true}) {
    // Both values are reset in each round: the first round leaves 3 BP and the time of its video,
    // which would otherwise carry over into the second.
    player().BP = 0;
    player().LastAdsRewardBPTime = 0;
    auto& settings = OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET);
    settings.OnClickItem_AdsBP();
    ASSERT_TRUE(RunUntil([] { return AdsManager::instance().isAdShown(); }, 5));
    // Destroys the screen while the video runs. From here on the reference is dangling, which is
    // why the close further down is skipped in this round.
    if (closes) settings.object().Destroy();
    // The reward goes to the player's record and doesn't need the screen, so the same 3 BP are
    // expected in both rounds.
    ASSERT_TRUE(RunUntil([] { return IlyraPlayerData::instance().BP == 3; }, 90)) << closes;
    Play(
        "until text \"BP recovered!\" 5\nuntil ready text \"OK\" 3\ntap text \"OK\"\nuntil no text \"BP recovered!\" "
        "2");
    EXPECT_NE(player().LastAdsRewardBPTime, 0);
    if (!closes) UIManager::instance().CloseUI(&settings.object());
    RunSeconds(1);
    // By now the screen is gone in both rounds, and each expects this error in the log.
    EXPECT_TRUE(log.TakeError("OnAdFinish: callback target has destroy"));
  }
}

TEST_F(Settings, TheBPVideoIsRefusedAtFullBPBeforeAnyVideoPlays) {
  player().BP = player().BP_MAX;
  player().LastAdsRewardBPTime = 0;
  auto& settings = OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET);
  settings.OnClickItem_AdsBP();
  Play("until text \"Your BP is already full.\" 5\nwait 1");
  // The refusal must come before anything has begun: no video, no connecting overlay, no request
  // to play a movie and no waiting time started.
  EXPECT_FALSE(AdsManager::instance().isAdShown());
  EXPECT_FALSE(UIManager::instance().FindOpen<InterConectUI>());
  EXPECT_THAT(Asked("movie"), testing::IsEmpty());
  EXPECT_EQ(player().LastAdsRewardBPTime, 0);
  EXPECT_LE(AdsManager::instance().GetTimeSpan("bp"), 0);
  EXPECT_EQ(player().BP, player().BP_MAX);
}

TEST_F(Settings, TheBPVideoWaitsWhileAnotherVideoRuns) {
  auto& settings = OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET);
  // Starts a video that has nothing to do with the screen, so that the handler finds one already
  // running.
  AdsManager::instance().ShowAd({this, [](bool) {}}, "none");
  ASSERT_TRUE(AdsManager::instance().isAdShown());
  settings.OnClickItem_AdsBP();
  RunSeconds(0.5);
  EXPECT_FALSE(UIManager::instance().FindOpen<InterConectUI>());
}

TEST_F(Settings, DeletingAllDataStartsAFreshGameAndForgetsTheSignIn) {
  headless.common.config.Set("signInUrl", "https://accounts.example");
  headless.common.config.Set("signInClientId", "ilyra");
  // The entry's name is made up of the client id and the URL set above.
  headless.keyring.Store("ilyra at https://accounts.example", "a refresh token");
  SetLevel(30);
  player().Violet = 777;
  // Puts the level and the Violet on disk. Without a stored save, the fresh game at the end would
  // prove nothing.
  IlyraPlayerData::SaveToStorage(true);
  OpenScreen<SettingsUI>(SettingsUI::PATH_ASSET).OnClickItem_9();
  Play("until text \"Delete all data\" 5\nwait 0.3\ntap \"btn_yes\"");
  ASSERT_TRUE(RunUntil([] { return Application::current().isQuitRequested; }, 5));
  // Destroyed and started again, because the old record in memory says nothing about what is left
  // in storage.
  game.reset();
  StartWithoutScene();
  EXPECT_EQ(player().Violet, 0);
  EXPECT_EQ(player().GetCurrentCharacterData()->Level, 1);
  EXPECT_THAT(headless.keyring.secrets, testing::IsEmpty());
}

class LateSignIn : public OnlineTest {
 protected:
  // The stalled path keeps the sign-in unanswered until the test seeds an empty list of faults.
  LateSignIn() : OnlineTest(R"({"faults":[{"path":"auth/signIn","kind":"stall"}]})") {}
};

// The caller hears of the time-out; the sign-in itself still takes effect when the cloud answers.
TEST_F(LateSignIn, TimesOutForTheCallerAndStillSignsIn) {
  IlyraLoginManager& cloud = IlyraLoginManager::instance();
  std::vector<std::string> heard;
  cloud.LoginCloudWithGoogle({this, [&heard](bool isSuccess, const std::string& message, auto code) {
                                heard.push_back(fmt::format("{} {} {}", isSuccess, message, EnumName(code)));
                              }});
  // Silent after 29 seconds and timed out after 31, so the limit lies between the two.
  RunSeconds(29);
  EXPECT_TRUE(heard.empty());
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("false Timeout Timeout"));
  log.Allow("Timeout");
  // Lifts the stall, so that the request left open can be answered at last.
  headless.online.directory.standIn().Seed(R"({"faults":[]})");
  // The request has been left open, so the frames no longer wait for its answer: give it some real time.
  ASSERT_TRUE(RunUntil(
      [&cloud] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return cloud.IsLogined();
      },
      30));
  EXPECT_TRUE(host().settings.HasKey("ilyra_enable_auto_login"));
  // The time-out has already used up the caller's callback, so the late result finds none
  // registered and is only logged; the caller hears nothing a second time.
  EXPECT_TRUE(log.Has("OnLoginResult: 沒有註冊onLoginResultCallback"));
  EXPECT_EQ(heard.size(), 1u);

  // The next start signs in unseen, and one who signed out is left signed out.
  cloud.CheckGoogleIsLogin();
  ASSERT_TRUE(RunUntil([&cloud] { return cloud.IsLogined(); }, 30));
  cloud.Logout();
  // The sign-out stands: this check leaves the player signed out, even with two seconds to act.
  cloud.CheckGoogleIsLogin();
  RunSeconds(2);
  EXPECT_FALSE(cloud.IsLogined());
}

class SocialClient : public OnlineTest {};

TEST_F(SocialClient, StopsTheClockWhileItHidesTheGameAndHasOneCopy) {
  FacebookManager& social = FacebookManager::instance();
  Spawn("<Object><FacebookManager/></Object>");
  RunFrames(2);
  // The second copy reports itself as an error, and instance() goes on returning the first.
  EXPECT_TRUE(log.TakeError("FacebookManager has been instantiated."));
  EXPECT_EQ(&FacebookManager::instance(), &social);
  Time::SetTimeScale(0.5f);
  social.OnHideGame(false);
  // The argument tells whether the game is shown: false stops the clock and true sets it running.
  // The speed returns to 1, not to the 0.5 that was set before.
  EXPECT_EQ(Time::timeScale(), 0);
  social.OnHideGame(true);
  EXPECT_EQ(Time::timeScale(), 1);
}

class DeveloperPanel : public OnlineTest {};

TEST_F(DeveloperPanel, AsksForNoTokenWithoutAUserAndSignsInByItsFields) {
  UIHandler& panel = *Spawn("<Object><UIHandler/></Object>").GetComponent<UIHandler>();
  RunSeconds(1);
  StartRoutine(panel.FBLogin());
  RunSeconds(1);
  EXPECT_THAT(panel.logText, HasSubstr("Not signed in, unable to get token."));
  // Without a user the routine gives up early, so the log holds the refusal and no mention of
  // FBLogin.
  EXPECT_THAT(panel.logText, testing::Not(HasSubstr("FBLogin")));
  panel.email = "dev@ilyra.test";
  panel.password = "a long secret";
  StartRoutine(panel.CreateUser());
  RunSeconds(2);
  EXPECT_THAT(panel.logText, HasSubstr("Signed in "));
  // The panel's log is text on display, so the password typed into its field must not turn up
  // there.
  EXPECT_THAT(panel.logText, testing::Not(HasSubstr("a long secret")));
}

class CloudRecord : public OnlineTest {};

TEST_F(CloudRecord, IsRefusedWhenItWouldLoseTheSave) {
  const std::string good = *IlyraPlayerData::SaveToStorage(false);
  EXPECT_TRUE(ParseCloudRecord(good));
  // The 11 characters replaced are "version":1 with its quotes, so this text differs from the good
  // one in its version alone.
  const std::string otherVersion = std::string(good).replace(good.find("\"version\":1"), 11, "\"version\":2");
  log.Allow("Parse save text failed");
  // Four ways to be unusable: another version, the right version with nothing else in it, text
  // that isn't JSON, and no text.
  for (const std::string& text : {otherVersion, std::string("{\"version\":1}"), std::string("<html>"), std::string()}) {
    EXPECT_FALSE(ParseCloudRecord(text)) << text;
  }
}

TEST_F(CloudRecord, MayBeLoadedAgainOnlyADayAfterTheLastLoad) {
  PlayerRecord cloud;
  const Ticks now = host().clock.UtcNow();
  // One minute short of a day is still refused, while exactly 24 hours is allowed.
  cloud.LastLoadTime = now - 23 * kTicksPerHour - 59 * kTicksPerMinute;
  EXPECT_TRUE(IsInLoadCooldown(cloud, now));
  cloud.LastLoadTime = now - 24 * kTicksPerHour;
  EXPECT_FALSE(IsInLoadCooldown(cloud, now));
}

TEST_F(CloudRecord, AnUploadThatIsReplacedHearsOfItsFailureAndTheLastOneOfItsOwnSuccess) {
  IlyraLoginManager& cloud = IlyraLoginManager::instance();
  cloud.LoginCloudWithGoogle({this, [](bool, const std::string&, IlyraLoginManager::ReturnCode) {}});
  ASSERT_TRUE(RunUntil([&cloud] { return cloud.IsLogined(); }, 30));
  std::vector<std::string> answers;
  // Tags every answer with the upload it belongs to, so that the order and the outcome of both can
  // be compared at once.
  const auto note = [&answers](const char* which) {
    return CloudSave::OnResult{&UIManager::instance(), [&answers, which](bool isSuccess, const std::string& message) {
                                 answers.push_back(fmt::format("{} {} {}", which, isSuccess, message));
                               }};
  };
  const std::string record = *IlyraPlayerData::SaveToStorage(false);
  cloud.SaveData(record, note("first"));
  // Sent without running a frame in between, so the first upload can't have finished when the
  // second replaces it.
  cloud.SaveData(record, note("second"));
  ASSERT_TRUE(RunUntil([&answers] { return answers.size() == 2; }, 30));
  const std::string stored = host().settings.GetString(CloudSave::KEY_LAST_SAVE_TIME);
  // The replaced upload fails with an empty message; the successful one has the stored save time
  // as its message.
  EXPECT_THAT(answers, ElementsAre("first false ", "second true " + stored));
  // Goes on long enough for a late answer or time-out to show itself; neither callback may be
  // called again.
  RunSeconds(40);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(CloudRecord, AFailedUploadSaysWhyInItsMessage) {
  IlyraLoginManager& cloud = IlyraLoginManager::instance();
  cloud.LoginCloudWithGoogle({this, [](bool, const std::string&, IlyraLoginManager::ReturnCode) {}});
  ASSERT_TRUE(RunUntil([&cloud] { return cloud.IsLogined(); }, 30));
  std::optional<std::string> message;
  const CloudSave::OnResult heard{&UIManager::instance(),
                                  [&message](bool, const std::string& text) { message = text; }};
  // 2 << 20 is 2,097,152 letters, and the JSON around them adds 8 more characters.
  cloud.SaveData(fmt::format(R"({{"x":"{}"}})", std::string(2 << 20, 'a')), heard);
  ASSERT_TRUE(RunUntil([&message] { return message.has_value(); }, 30));
  // Leaves the rest of the status open; what counts is the "too long" at the start, from which the
  // text id is chosen.
  EXPECT_THAT(*message, testing::StartsWith("too long: HTTP 4"));
  EXPECT_EQ(UploadFailureTextId(*message), "SETTINGSUI_SAVE_FAILED_TOO_LONG");
}

TEST(UploadFailure, NamesTheCauseThatTheOutcomeShows) {
  // The code given beside the message decides the cause: 413 is too long, 403 is refused, 503 a
  // plain failure, and a failure without a code is out of reach. In the last row the service's
  // part is cut to 120 characters: 10 for "HTTP 403: ", 109 letters and the ellipsis. The cause in
  // front isn't counted.
  const struct {
    Outcome<> write;
    std::string message;
    std::string_view textId;
  } cases[] = {
      {Outcome<>::Failure("Couldn't connect to server"), "out of reach: Couldn't connect to server",
       "SETTINGSUI_SAVE_FAILED_UNREACHABLE"},
      {Outcome<>::Failure("HTTP 413", "413"), "too long: HTTP 413", "SETTINGSUI_SAVE_FAILED_TOO_LONG"},
      {Outcome<>::Failure("HTTP 403: not your record", "403"), "refused: HTTP 403: not your record",
       "SETTINGSUI_SAVE_FAILED_REFUSED"},
      {Outcome<>::Failure("HTTP 503", "503"), "failed: HTTP 503", "SETTINGSUI_SAVE_FAILED_OTHER"},
      {Outcome<>::Canceled(), "canceled", "SETTINGSUI_SAVE_FAILED_OTHER"},
      // What a service says goes on one line, cut short, however it was written.
      {Outcome<>::Failure("HTTP 403: \n\n<i>no</i>\t\r\n way  ", "403"), "refused: HTTP 403: <i>no</i> way",
       "SETTINGSUI_SAVE_FAILED_REFUSED"},
      {Outcome<>::Failure("HTTP 403: " + std::string(5000, 'n'), "403"),
       "refused: HTTP 403: " + std::string(109, 'n') + "…", "SETTINGSUI_SAVE_FAILED_REFUSED"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescribeUploadFailure(c.write), c.message);
    EXPECT_EQ(UploadFailureTextId(DescribeUploadFailure(c.write)), c.textId);
  }
  // This message has no cause in front and is recognised as it stands.
  EXPECT_EQ(UploadFailureTextId("Timeout"), "SETTINGSUI_SAVE_FAILED_TIMEOUT");
}

// The text is taken by value because the routine goes on after the call that started it has
// returned, when a reference could dangle. The optional behind the pointer has to outlive the
// routine.
Routine Restoring(std::string text, std::optional<bool>* isRestored) {
  *isRestored = co_await RestoreFromCloud(std::move(text));
}

// The copy is written as the cloud holds it, so that the load which follows mends it as it mends any save, and keeps
// what it had to change beside it. One that needs nothing is kept in no copy.
TEST_F(CloudRecord, ARestoredCopyThatHadToBeMendedIsKeptAsTheCloudHeldIt) {
  const struct {
    std::string text;
    bool isKept;
  } cases[] = {
      {*IlyraPlayerData::SaveToStorage(false), false},
      {R"({"version":1,"SP":1e30,"BP":-4,"Violet":77,"DicCharacterData":{"Ilyra":{"Level":12}}})", true},
  };
  for (const auto& [text, isKept] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    IlyraLoginManager& cloud = IlyraLoginManager::instance();
    // Needed in each round, since the game is destroyed and started again at the end of the one
    // before.
    cloud.LoginCloudWithGoogle({this, [](bool, const std::string&, IlyraLoginManager::ReturnCode) {}});
    ASSERT_TRUE(RunUntil([&cloud] { return cloud.IsLogined(); }, 30));
    std::optional<bool> isRestored;
    StartRoutine(Restoring(text, &isRestored));
    ASSERT_TRUE(RunUntil([&isRestored] { return isRestored.has_value(); }, 30));
    EXPECT_TRUE(*isRestored);
    // A restore ends by asking the game to quit; the restored record is loaded at the next start.
    EXPECT_TRUE(Application::current().isQuitRequested);
    const std::optional<std::string> kept = host().files.Read("game.sav.kept-1");
    ASSERT_EQ(kept.has_value(), isKept);
    if (kept) {
      // The value is kept, not its spelling: the cloud's 1e30 is written back as 1e+30. The BP of
      // -4 stays in this copy, while the loaded record has 0.
      EXPECT_THAT(*kept, HasSubstr(R"("SP":1e+30)"));
      EXPECT_THAT(*kept, HasSubstr(R"("BP":-4)"));
    }

    game.reset();
    StartWithoutScene();
    EXPECT_NE(player().GetLastLoadTime(), 0);
    if (isKept) {
      EXPECT_EQ(player().Violet, 77);
      EXPECT_EQ(player().BP, 0);
    }
    // What was mended loads as it stands.
    EXPECT_FALSE(host().files.Exists("game.sav.kept-2"));
    // Clears the copies that were set aside, so that none from this round is counted in the next.
    host().files.DeleteSetAside("game.sav");
  }
}

// Saved from one device, the record comes back on another that has only the services in common.
TEST_F(CloudRecord, IsSavedFromOneDeviceAndRestoredOnAnother) {
  SetLevel(30);
  player().Violet = 4321;
  IlyraPlayerData::SaveToStorage(false);
  OpenScreen(SettingsSaveUI::PATH_ASSET);
  // Read before the upload, so that the "Last saved:" checked further down can only come from it.
  EXPECT_EQ(Find<Text>("last_save").text, "Not saved to the cloud yet");
  Play(
      "until \"btn_yes\" 5\ntap \"btn_yes\"\nwait 0.5\nuntil no \"ui_inter_conect\" 30\n"
      "tap \"btn_save\"\nwait 0.5\ntap \"btn_yes\"\nuntil text \"Saved to the cloud!\" 30\nwait 1\ntap "
      "\"btn_yes\"\nwait 0.5");
  EXPECT_THAT(Find<Text>("last_save").text, HasSubstr("Last saved:"));

  // The other device: nothing of this one's but the services' file.
  game.reset();
  // Removes the save and the settings, in which the sign-in and the last save time are stored too.
  std::filesystem::remove(headless.dataFolder / "game.sav");
  std::filesystem::remove(headless.dataFolder / "settings.json");
  StartWithoutScene();
  // Shows that the second device starts empty, so the 4321 at the end must have come from the
  // cloud.
  EXPECT_EQ(player().Violet, 0);
  OpenScreen(SettingsSaveUI::PATH_ASSET);
  Play(
      "until \"btn_yes\" 5\ntap \"btn_yes\"\nwait 0.5\nuntil no \"ui_inter_conect\" 30\n"
      "tap \"btn_load\"\nwait 0.5\ntap \"btn_yes\"");
  EXPECT_TRUE(RunUntil([] { return Application::current().isQuitRequested; }, 30));
  game.reset();
  StartWithoutScene();
  EXPECT_EQ(player().Violet, 4321);
  EXPECT_EQ(player().GetCurrentCharacterData()->Level, 30);
  // The restore also notes its own time, which the one-day wait between loads is measured from.
  EXPECT_NE(player().GetLastLoadTime(), 0);
}

}  // namespace
}  // namespace ilyra
