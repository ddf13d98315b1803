/*
 * Exercises the framework under the game's screens: the event bus, resources and bundles, the
 * screen stack, scene changes, object pools, sound, languages, number forms and CSV. Most tests
 * start the game without a scene and let callbacks append short marks to one string, so a single
 * comparison checks both what happened and in which order. Frames and seconds are run by hand
 * between the steps, because loads, fades and destruction finish later than the call that asks for
 * them. The last tests call plain functions and need no running game.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/strings.h"
#include "game/framework/framework_hooks.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/garbage_collector.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/utility/csv_read_writer.h"
#include "game/framework/utility/ilyra_scientific_notation.h"
#include "platform/common/bundles/bundle_packer.h"
#include "platform/common/layered_assets.h"
#include "platform/common/locations.h"
#include "platform/common/temporary_folder.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

class Framework : public GameTest, public Tracked {
 protected:
  Framework() {
    // The smallest screen that can be opened, with nothing in it but the base component. It is
    // added before the start so that the tests can open it by path.
    AddFile("UI/plain.xml", R"(<Object name="plain" use="Widgets/screen"><IlyraUIBase/></Object>)");
    StartWithoutScene();
  }

  std::string heard;
};

// What inside it sets its own place in the drawing order.
std::vector<const Object*> OrderedParts(const Object& object) {
  std::vector<const Object*> parts;
  for (const Object* child : object.Children()) {
    // A part comes before what is nested in it. One without an order of its own is left out, yet
    // its children are still searched.
    if (child->order) parts.push_back(child);
    std::ranges::copy(OrderedParts(*child), std::back_inserter(parts));
  }
  return parts;
}

// Writes its letter to a shared string when called, so the string shows who heard an event and in
// what order. Being Tracked, it lets the bus notice when it has been destroyed.
struct Listener : Tracked {
  Listener(char letter, std::string* heard) : letter(letter), heard(heard) {}
  // Builds a new handler on each call. Unregistering with a fresh one works because the bus
  // matches handlers by what they call.
  EventCallBack Handler() { return EventHandler(this, &Listener::Hear); }
  void Hear() {
    *heard += letter;
    // The action is taken out before it is run, so it happens at most once even if it sends the
    // same event again.
    if (const auto action = std::exchange(then, nullptr)) action();
  }
  // The flag is optional so that a send with two arguments still fits; it then reads as false in
  // the text.
  void HearTyped(const std::string& text, int64_t amount, std::optional<bool> flag) {
    *heard += fmt::format("{} {} {};", text, amount, flag.has_value());
  }

  char letter;
  std::string* heard;
  std::function<void()> then;
};

TEST_F(Framework, TheBusCallsTheOldestFirstWhateverItsHandlersDoToTheList) {
  constexpr EventID kEvent = EventID::ShowAction;
  EventManager& bus = EventManager::instance();
  Listener a('a', &heard), b('b', &heard), c('c', &heard), d('d', &heard);
  // What the first listener does counts within the same send: b taken off is skipped, d added is
  // still called last, and clearing the list stops after a. Taking itself off changes nothing for
  // those behind it.
  const struct {
    std::function<void()> whenAHears;
    const char* order;
  } cases[] = {{[] {}, "abc"},
               {[&] { bus.UnRegisterEvent(kEvent, a.Handler()); }, "abc"},
               {[&] { bus.UnRegisterEvent(kEvent, b.Handler()); }, "ac"},
               {[&] { bus.RegisterEvent(kEvent, d.Handler()); }, "acd"},
               {[&] { bus.ClearAllEvent(); }, "a"}};
  for (const auto& test : cases) {
    // The turn before may have left listeners behind, d among them, which would be heard again
    // here.
    bus.ClearAllEvent();
    for (Listener* listener : {&a, &b, &c}) bus.RegisterEvent(kEvent, listener->Handler());
    a.then = test.whenAHears;
    SendEvent(kEvent);
    EXPECT_EQ(std::exchange(heard, {}), test.order);
  }
}

TEST_F(Framework, TheBusUnpacksArgumentsAndOutlivesBadSendsAndDeadHandlers) {
  Listener typed('t', &heard);
  EventSubscriptions events;
  // This listener is a temporary that dies at the end of the statement, so the bus is left with a
  // handler whose target is gone. It is reported at the first send and not at the two after it.
  EventManager::instance().RegisterEvent(EventID::ShowAction, Listener('x', &heard).Handler());
  events.Add(EventID::ShowAction, &typed, &Listener::HearTyped);
  SendEvent(EventID::ShowAction, "sp", 5);
  // A float can't become the text that the handler wants first, so the handler isn't called and
  // the error names argument 0.
  SendEvent(EventID::ShowAction, 1.5f);
  SendEvent(EventID::ShowAction, std::string("sp"), int64_t{6}, true);
  EXPECT_EQ(heard, "sp 5 false;sp 6 true;");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("SendEvent: target is null, eventID=ShowAction", testing::HasSubstr("argument 0")));
}

TEST_F(Framework, AResourceAnswersLaterTheFirstTimeAndAtOnceFromThenOnAlsoWhenItIsMissing) {
  for (const char* path : {"UI/plain", "UI/missing"}) {
    const Callback<const Asset&> note{this, [this](const Asset& asset) { heard += asset ? "+" : "-"; }};
    ResourceManager::instance().Load(path, note);
    // The bar marks the moment the first call has returned. In "|+" the answer came after it, in
    // the following frame, and the second plus came with no frame in between.
    heard += "|";
    RunFrames(1);
    ResourceManager::instance().Load(path, note);
  }
  EXPECT_EQ(heard, "|++|--");
}

// The game's content packed into bundles, with a configuration that has the game take them from there.
struct PackedContent {
  PackedContent() {
    // The bundles are packed first, then the configuration is written that points at them, all
    // inside the same temporary folder.
    PackBundles(LayeredAssets({GameContentFolder()}), folder.path() / "bundles");
    std::ofstream(folder.path() / "config.json")
        << nlohmann::json{{"resourceLoadType", "LocalBundle"}, {"bundleFolder", folder.path() / "bundles"}};
  }

  TemporaryFolder folder;
};

// The packed content is the first base on purpose: bases are built in the order they are listed,
// so the configuration file exists before GameTest reads it, and it is destroyed after the game.
class Bundled : private PackedContent, public GameTest, public Tracked {
 protected:
  Bundled() : GameTest({.locations = {.configFile = folder.path() / "config.json"}}) { StartWithoutScene(); }

  // Runs the game until the answer comes. A missing asset also answers, with an empty one, so the
  // optional tells "not there" from "no answer yet"; the latter throws after five seconds.
  Asset Load(std::string_view path) {
    std::optional<Asset> loaded;
    ResourceManager::instance().Load(path, {this, [&loaded](const Asset& asset) { loaded = asset; }});
    if (!RunUntil([&] { return loaded.has_value(); }, 5)) throw std::runtime_error("no answer");
    return *loaded;
  }
};

TEST_F(Bundled, APathIsTheAssetOfTheBundleOfItsFolderInAnyLetterCase) {
  EXPECT_TRUE(ResourceManager::instance().IsBundleManagerInitialized);
  EXPECT_NE(L("COMMON_MSG_YES"), "COMMON_MSG_YES");
  const Asset bag = Load("UI/ui_bag");
  ASSERT_TRUE(bag.prefab());
  // The same prefab by address, so both spellings lead to one loaded asset and not to two copies.
  EXPECT_EQ(Load("ui/UI_BAG").prefab(), bag.prefab());
  // Added after the packing, so it is in no bundle and must not be found.
  AddFile("Unpacked/thing.xml", "<Object/>");
  EXPECT_FALSE(Load("Unpacked/thing"));
  // The first call drops the asset and the second, in another letter case, finds nothing left. One
  // logged error in lower case shows that both used the same key.
  ResourceManager::instance().UnloadCache("UI/UI_Bag", true);
  ResourceManager::instance().UnloadCache("UI/ui_bag", true);
  EXPECT_EQ(log.Count("UnloadCache: can't find key=ui/ui_bag"), 1);
}

TEST_F(Framework, AScreenThatFailsToLoadLeavesNoBlockerBehind) {
  for (const char* path : {"", "UI/missing", "Widgets/row"}) {
    UIManager::instance().OpenUI<IlyraUIBase>(path,
                                              {this, [this](IlyraUIBase* screen) { heard += screen ? "+" : "-"; }});
    // By this frame the failed load has answered with null. A blocker still active now would go on
    // swallowing taps with no screen to close it.
    RunFrames(1);
    EXPECT_FALSE(UIManager::instance().goBlocker->IsActive()) << path;
  }
  EXPECT_EQ(heard, "---");
  EXPECT_TRUE(log.TakeError("path="));
}

TEST_F(Framework, TheBackKeyDismissesTheTopScreenIfNothingForbidsItAndElseReachesTheScene) {
  Listener scene('s', &heard);
  EventSubscriptions events;
  events.Add(EventID::MenuUiClickEscape, scene.Handler());
  UIManager& screens = UIManager::instance();
  screens.OpenUI("UI/plain", {}, TransferEffect::FADE, true);
  RunFrames(1);
  const Ref<IlyraUIBase> screen = screens.UiDataList().at(0);
  screen->onDismissed = {this, [this] { heard += "d"; }};

  bool isDoingTutorial = false;
  FrameworkHooks::instance().isDoingTutorial = [&] { return isDoingTutorial; };
  // Each flag is flipped to the value that forbids the key and put back after the press. As the
  // string ends up as "ds", none of these three presses reached the screen or the scene.
  for (bool* flag : {&screens.StopUseBackBtn, &isDoingTutorial, &screen->CanReturnBtnClose}) {
    *flag = !*flag;
    Play("back");
    *flag = !*flag;
  }
  EXPECT_TRUE(screen->IsOpen() && screens.goBlocker->IsActive());
  // The first press dismisses the screen, the second finds none and goes on to the scene. The wait
  // lets the fade end, after which the screen is destroyed and its Ref is empty.
  Play("back\nback\nwait 0.3");
  EXPECT_EQ(heard, "ds");
  EXPECT_FALSE(screen || screens.goBlocker->IsActive());
}

TEST_F(Framework, AButtonOpensTheScreenThatItsContentNamesOverItsOwnAndAMissingOneOnlyLogs) {
  AddFile("UI/notice.xml", R"xml(<Object name="notice" use="Widgets/screen"><IlyraUIBase/>
    <Object name="help" size="99 99"><Button onClick="IlyraUIBase.OnClickOpenUI(UI/plain)"/></Object>
    <Object name="broken" pos="0 200" size="99 99"><Button onClick="IlyraUIBase.OnClickOpenUI(UI/nowhere)"/></Object>
  </Object>)xml");
  UIManager& screens = UIManager::instance();
  screens.OpenUI("UI/notice");
  RunFrames(1);
  Play(R"(tap "help")");
  RunFrames(1);
  ASSERT_EQ(screens.UiDataList().size(), 2);
  EXPECT_EQ(screens.UiDataList().back()->object().name, "plain");
  EXPECT_EQ(screens.UiDataList().back()->transferEffect, TransferEffect::FADE);

  // The opened screen has to go first, as it lies over the button that is tapped next.
  screens.CloseCurrentUI();
  Play(R"(tap "broken")");
  RunFrames(1);
  EXPECT_TRUE(log.TakeError("path=UI/nowhere"));
  EXPECT_EQ(screens.UiDataList().size(), 1);
  EXPECT_FALSE(screens.goBlocker->IsActive());
}

// The connecting overlay and a tooltip are drawn over the screens under them; whatever opens while they are up still
// comes over them, with what it unfolds over itself. A loading screen alone covers what opens after it.
TEST_F(Framework, AScreenTakesTheTapsOverEveryScreenOpenedBeforeItButALoadingScreen) {
  const struct {
    std::vector<const char*> up;
    const char* later;
    const char* control;
    bool isReady;
  } cases[] = {
      {{"UI/ui_inter_conect"}, "UI/ui_commonInfo", "ui_commonInfo/btn_yes", true},
      // Signed out, the cloud screen asks to sign in first.
      {{"UI/ui_inter_conect"}, "UI/ui_settings_save", "ui_commonInfo/btn_no", true},
      {{"UI/ui_inter_conect"}, "UI/ui_rankingScore", "ui_rankingScore/btn_ok", true},
      {{"UI/ui_inter_conect"}, "UI/ui_ads", "ui_ads/btn_yes", true},
      {{"UI/ui_inter_conect"}, "UI/ui_chest", "ui_chest/btn_close", true},
      {{"UI/ui_inter_conect"}, "UI/ui_bag", "ui_bag/tab_weapon", true},
      {{"UI/ui_inter_conect", "UI/ui_commonInfo"}, "UI/ui_commonInfo", "ui_commonInfo/btn_no", true},
      {{"UI/ui_description"}, "UI/ui_commonInfo", "ui_commonInfo/btn_yes", true},
      {{"UI/ui_inter_conect", "UI/ui_loading"}, "UI/ui_commonInfo", "ui_commonInfo/btn_yes", false},
  };
  UIManager& screens = UIManager::instance();
  for (const auto& c : cases) {
    // These are opened in the order listed and given a frame, so the later screen finds them
    // already up.
    for (const char* path : c.up) screens.OpenUI(path);
    RunFrames(1);
    Ref<IlyraUIBase> later;
    screens.OpenUI<IlyraUIBase>(c.later, {this, [&later](IlyraUIBase* screen) { later = screen; }});
    RunSeconds(0.3);
    Play(fmt::format(R"(expect {}ready "{}")", c.isReady ? "" : "no ", c.control));
    ASSERT_TRUE(later) << c.later;
    // Parts that set their own order don't follow their screen's, so each must lie above it. A
    // screen without an order counts as being at kScreenOrder.
    for (const Object* part : OrderedParts(later->object())) {
      EXPECT_GT(*part->order, later->object().order.value_or(UIManager::kScreenOrder)) << c.later << " " << part->name;
    }
    while (!screens.UiDataList().empty()) screens.CloseCurrentUI({}, TransferEffect::NONE);
    // Lets the closed screens go before the next case opens its own.
    RunFrames(1);
  }
}

TEST_F(Framework, ScenesChangeOneAtATimeAndAlwaysAfterASave) {
  AddFile("Scenes/Empty.xml", "<Object/>");
  FrameworkHooks::instance().saveRecord = [this] { heard += "save "; };
  const SceneManager::LoadingSceneCallback report{this,
                                                  [this](const std::string&, float progress, bool isDone, const auto&) {
                                                    heard += fmt::format("{}:{} ", progress, isDone);
                                                  }};
  SceneManager& scenes = SceneManager::instance();
  // The unknown scene saves, then reports -1 and done at once, which leaves the way free for
  // Empty. Logo comes while Empty is loading and is refused without a save or a report. Empty
  // saves twice, when asked for and again before it is done.
  scenes.ChangeScene("Nowhere", report);
  scenes.ChangeScene("Empty", report);
  scenes.ChangeScene("Logo", report);
  RunFrames(2);
  EXPECT_EQ(heard, "save -1:true save 0:false save 1:true ");
  EXPECT_EQ(scenes.CurrentSceneName(), "Empty");
  EXPECT_TRUE(log.TakeError("Nowhere") && log.TakeError("ChangeScene: m_currentLoadingScene=Empty"));
}

TEST_F(Framework, APoolLendsItsFirstFreeCopyAndForgetsDestroyedOnes) {
  ObjectPoolManager& pool = ObjectPoolManager::instance();
  Object& source = Object::Create("coin");
  source.position = {3, 4};
  const Ref<ObjectPoolData> a = &pool.EnableObject("coin", source), b = &pool.EnableObject("coin", source);
  // Both copies are given back, but the first one's object is destroyed. The pool must pass over
  // that entry and lend b again, placed where the source stands.
  pool.HideObject(*b);
  pool.DisableObject(*a);
  a->go->Destroy();
  RunFrames(1);
  EXPECT_EQ(&pool.EnableObject("coin", source), b);
  EXPECT_EQ(Vec3(b->go->position, b->go->z), Vec3(3, 4, 0));
}

TEST_F(Framework, TheMemorySweepRepeatsUntilItsPeriodIsTakenAway) {
  const Ref<GarbageCollector> sweep =
      Spawn(R"(<Object><GarbageCollector m_repeatTime="2"/></Object>)").GetComponent<GarbageCollector>();
  // With a period of 2 seconds the sweeps come at about 2 and 4, so 4.1 seconds hold two of them.
  RunSeconds(4.1);
  EXPECT_EQ(log.Count("OnGarbageCollect"), 2);
  sweep->m_repeatTime = 0;
  RunSeconds(6);
  EXPECT_EQ(log.Count("OnGarbageCollect: cancelled"), 1);
  // The count goes by the start of the message, so the cancelled line is included: two sweeps and
  // one cancellation make three.
  EXPECT_EQ(log.Count("OnGarbageCollect"), 3);
}

TEST_F(Framework, TheTrackAskedForLastIsTheOneThatEndsUpPlaying) {
  SoundManager& sound = SoundManager::instance();
  sound.PlayBgm("bgm_home");
  RunSeconds(2);
  sound.PlayBgm("bgm_boss");
  // The old track is still fading out, so it remains the current one for now; a second later the
  // new one has taken over.
  RunSeconds(0.5);
  EXPECT_EQ(sound.CurrentPlayingBGM(), "bgm_home");
  RunSeconds(1);
  EXPECT_EQ(sound.CurrentPlayingBGM(), "bgm_boss");
  // The track is asked for again while its own stop is still fading. The later call wins, and the
  // volume must be back at 1 and not left where the fade was.
  sound.StopBgm();
  sound.PlayBgm("bgm_boss");
  RunSeconds(3);
  EXPECT_EQ(sound.CurrentPlayingBGM(), "bgm_boss");
  EXPECT_FLOAT_EQ(Find<AudioSource>("bgm").GetVolume(), 1);
}

TEST_F(Framework, TheVolumeSettingMutesOnlyAtZeroAndAJingleStopsTheMusicLooping) {
  SoundManager& sound = SoundManager::instance();
  const AudioSource& music = Find<AudioSource>("bgm");
  sound.StopBgm();
  RunSeconds(1);
  EXPECT_EQ(sound.CurrentPlayingBGM(), "");
  for (const float volume : {0.0f, 0.01f}) {
    // The first number is the music's volume, the second the effects'. Muting goes by exact zero:
    // 0.01 is very quiet but not muted.
    SendEvent(EventID::SettingsVolume, volume, 0.5f);
    EXPECT_EQ(music.IsMuted(), volume == 0) << volume;
  }

  sound.PlayBgm("bgm_home");
  RunSeconds(2);
  sound.PlayJungle("questClear");
  RunFrames(2);
  EXPECT_EQ(sound.CurrentPlayingBGM(), "questClear");
  EXPECT_FALSE(music.loop);
  // Asked for without the fade, the track takes over within the call, so looping is already back
  // on in the next line.
  sound.PlayBgm("bgm_battle", 1, false);
  EXPECT_TRUE(music.loop);
  sound.StopBgm();
  RunSeconds(2);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(sound.CurrentPlayingBGM(), "");
}

TEST_F(Framework, AnEmptyTrackOrJingleNameLogsTheMusicPlayersOneErrorAndChangesNothing) {
  SoundManager& sound = SoundManager::instance();
  sound.PlayBgm("bgm_home");
  RunSeconds(2);
  for (const auto& play :
       std::initializer_list<std::function<void()>>{[&] { sound.PlayBgm(""); }, [&] { sound.PlayJungle(""); }}) {
    play();
    EXPECT_TRUE(log.TakeError("PlayBgm: 參數錯誤"));
    // A fade begun by mistake would need time to show, so the track is looked at after a second.
    // Looping is checked as well because a jingle turns it off.
    RunSeconds(1);
    EXPECT_EQ(sound.CurrentPlayingBGM(), "bgm_home");
    EXPECT_TRUE(Find<AudioSource>("bgm").loop);
  }
}

TEST_F(Framework, TheNextTuneAndEffectAreHeardAfterAnyOrderOfPausesTrackChangesAndFades) {
  SoundManager& sound = SoundManager::instance();
  const AudioSource &music = Find<AudioSource>("bgm"), &effects = Find<AudioSource>("sound");
  // Each word of an order below stands for one action. The lookup throws on an unknown word, so a
  // misspelt step can't pass unnoticed.
  const std::map<std::string_view, std::function<void()>> steps = {
      {"track", [&] { sound.PlayBgm("bgm_home"); }},
      {"cut", [&] { sound.PlayBgm("bgm_battle", 1, false); }},
      {"stop", [&] { sound.StopBgm(); }},
      {"jingle", [&] { sound.PlayJungle("questClear"); }},
      {"muted", [&] { SendEvent(EventID::SettingsVolume, 0.0f, 0.0f); }},
      {"unmuted", [&] { SendEvent(EventID::SettingsVolume, 1.0f, 0.5f); }},
      {"pause", [&] { Play("pause"); }},
      {"resume", [&] { Play("resume"); }},
      {"frame", [&] { RunFrames(1); }},
      {"half", [&] { RunSeconds(0.5); }},
      {"long", [&] { RunSeconds(3); }}};
  // Each order starts from where the one before it left the player.
  const char* orders[] = {"pause resume",
                          "track pause frame resume",
                          "track half pause resume track",
                          "track long cut pause half resume",
                          "track long track half stop pause resume half",
                          "stop track pause stop resume",
                          "jingle pause resume half track",
                          "track long jingle frame stop",
                          "track long muted half pause unmuted resume",
                          "muted track long stop long unmuted",
                          "pause track jingle resume",
                          "pause stop resume"};
  for (const char* order : orders) {
    for (const std::string_view step : Split(order, ' ')) steps.at(step)();
    // Forgets the sounds played during the order, so that the check below sees just what is asked
    // for from here on.
    ForgetAsked();
    // Asked for while the game is paused, the tune and the effect are heard once it goes on.
    const std::string next = sound.CurrentPlayingBGM() == "bgm_boss" ? "bgm_story" : "bgm_boss";
    // The tune differs from the current one, so a real change of track is needed whatever the
    // order left playing.
    sound.PlayBgm(next);
    sound.PlaySound("btn_click");
    Play("resume");
    RunSeconds(3);
    // A superset will do, because a track still pending from the order may be heard as well.
    EXPECT_THAT(Asked("sound "),
                testing::IsSupersetOf<std::vector<std::string>>({"sound btn_click", "sound " + next + " loop"}))
        << order;
    EXPECT_EQ(sound.CurrentPlayingBGM(), next) << order;
    EXPECT_TRUE(music.IsPlaying() && !music.IsMuted() && music.loop) << order;
    EXPECT_FLOAT_EQ(music.GetVolume(), 1) << order;
    // Both orders that mute also unmute, which sets the effects to 0.5 again, so the same volume
    // holds after all of them.
    EXPECT_TRUE(!effects.IsMuted() && effects.GetVolume() == 0.5f) << order;
  }
}

TEST_F(Framework, ALoopThatIsStoppedWhileItLoadsNeverStarts) {
  SoundManager::instance().PlaySoundLoop("Lvup_charge");
  // No frame runs between the two calls, so the clip hasn't arrived yet. The frames after them
  // give it time to, and it must then stay silent.
  SoundManager::instance().StopSoundLoop("Lvup_charge");
  RunFrames(3);
  EXPECT_THAT(Asked("sound "), ElementsAre());
}

TEST(Localization, TheSystemLocaleChoosesTheLanguage) {
  using enum Language;
  // The language part is compared whole: "kok_IN" begins like Korean but is another language and
  // falls back to English. Chinese is the traditional kind unless the region is CN.
  const std::pair<const char*, Language> cases[] = {
      {"zh", Chinese_TW}, {"zh_HK", Chinese_TW}, {"zh_CN.UTF-8", Chinese_CN}, {"ja_JP", Japanese},
      {"ko_KR", Korean},  {"es_MX", Spanish},    {"kok_IN", English},         {"", English}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

class LanguageChoice : public GameTest {
 protected:
  LanguageChoice() : GameTest({.locale = "ja_JP"}) {}
};

TEST_F(LanguageChoice, TheStoredChoiceWinsOverTheSystemUnlessItNamesNoLanguage) {
  using enum Language;
  // Minus one is a valid choice, Default, and is kept. 42 and -7 name no language, so the system's
  // Japanese is used as if nothing were stored.
  const std::pair<std::optional<int>, Language> cases[] = {
      {std::nullopt, Japanese}, {5, Spanish}, {-1, Default}, {42, Japanese}, {-7, Japanese}};
  for (const auto& [stored, language] : cases) {
    // The settings outlive the restart, so the choice of the turn before has to be removed or the
    // case with none stored would find it.
    headless.common.settings.DeleteKey("LocalizationManager.language");
    if (stored) headless.common.settings.SetInt("LocalizationManager.language", *stored);
    StartWithoutScene();
    EXPECT_EQ(LocalizationManager::instance().CurrentLanguage, language) << stored.value_or(99);
  }
}

TEST(Localization, APatternIsFilledUnlessAFieldIsTooWideOrMatchesNoValue) {
  LogCapture log;
  EXPECT_EQ(Format("{0:02}:{1:02} {{x}} {2}", 5, 7, "a"), "05:07 {x} a");
  // A width or precision that is too large, a field inside a field, and an index past the two
  // values given: each returns the pattern untouched and logs an error.
  for (const char* pattern : {"{0:999999999}", "{0:.1000}", "{0:{1}}", "{2}"}) {
    EXPECT_EQ(Format(pattern, 1, 2), pattern);
    EXPECT_TRUE(log.TakeError("Format:")) << pattern;
  }
}

TEST(ScientificNotation, ShowsShortFormsAndComparesByValue) {
  using Number = IlyraScientificNotation;
  // A pair is mantissa and exponent: {3.2, 14} is 320 times 10 to the 12th, shown as "320.00t". A
  // million still shows in thousands, and 2.5E3 + 4E2 is short enough to be written out as 2900.
  std::pair<Number, const char*> forms[] = {{1500, "1500"},
                                            {25000, "25.00k"},
                                            {1000000, "1000.00k"},
                                            {{12, 6}, "12.00m"},
                                            {{3.2, 14}, "320.00t"},
                                            {Number("5E16"), "5.00E16"},
                                            {Number(2.5, 3) + Number(4, 2), "2900"}};
  for (auto& [number, text] : forms) EXPECT_EQ(number.ToBattleString(), text);
  // Neither mantissa nor exponent decides alone: {9, 2} is 900 and lies below {1, 3}, which is
  // 1000, and for negative numbers the larger exponent is the smaller value.
  const Number rising[] = {{-1, 3}, {-9, 2}, -0.05f, 0, 0.05f, {9, 2}, {1, 3}, {INFINITY, 0}};
  for (size_t i = 1; i < std::size(rising); ++i)
    EXPECT_TRUE(rising[i - 1] < rising[i] && !(rising[i - 1] >= rising[i])) << i;
}

TEST(Csv, QuotedFieldsSurviveBothWaysAndAnEmptyLineEndsTheFile) {
  const std::string line = R"(a,,"b,c","say ""hi""")";
  std::istringstream in(line + "\nx,\n\nunread");
  std::ostringstream out;
  CsvReadWriter::CsvFileReader reader(in);
  CsvReadWriter::CsvRow row;
  ASSERT_TRUE(reader.ReadRow(row));
  EXPECT_THAT(row, ElementsAre("a", "", "b,c", "say \"hi\""));
  // Writing the row gives back the very line that was read: quotes return only around the fields
  // with a comma or a quote in them, and the empty field stays bare.
  CsvReadWriter::CsvFileWriter(out).WriteRow(row);
  EXPECT_EQ(out.str(), line + "\n");
  // One field, and not five, shows that the row is emptied before it is filled again. The blank
  // line then ends the reading, although text follows it.
  EXPECT_TRUE(reader.ReadRow(row) && row.size() == 1);
  EXPECT_FALSE(reader.ReadRow(row));
}

}  // namespace
}  // namespace ilyra
