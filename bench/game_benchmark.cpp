// Weighs the finished game against bare SDL: the heaviest battle frame against the bare replay of its draw calls,
// first opens and scene changes against ordinary frames, start-up, memory and a minimised window against a bare window
// of the same size, and loading against ten times the content. Run it through bench/run.sh; see docs/testing.md.
#include <CLI/CLI.hpp>
#include <fstream>

#include "allocation_count.h"
#include "big_content.h"
#include "engine/core/log.h"
#include "game/framework/screens/ui_manager.h"
#include "measured_game.h"
#include "process_memory.h"
#include "window_runs.h"

namespace ilyra::bench {
namespace {

namespace fs = std::filesystem;

struct Settings {
  bool quick = false;
  fs::path root = fs::current_path();
  // Of the memory run.
  double gameHours = 10;
  int sceneChanges = 200;
  bool setsRendererThreads = false;
  bool tracesAllocations = false;
};

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

// One line of the table. A ratio at or below its limit passes.
void Report(std::string_view figure, double measured, double base, double limit, std::string_view unit) {
  const double ratio = base > 0 ? measured / base : 0;
  fmt::print("{:<52} {:>10.2f} {:>10.2f} {:<4} {:>7.2f} {:>6.2f}  {}\n", figure, measured, base, unit, ratio, limit,
             ratio <= limit ? "ok" : "OVER");
}

void Note(std::string_view figure, std::string_view text) { fmt::print("{:<52} {}\n", figure, text); }

void Heading(std::string_view title) { fmt::print("\n{}  (load average {})\n", title, LoadAverage()); }

constexpr std::string_view kToFirstMob = "until log \"State_ShowNextPhaseMob\" 40\n";

std::string Taps(int count, double gap) {
  return fmt::format("repeat {}\ntap \"tap_field\"\nwait {}\nend\n", count, gap);
}

// The ultimate skill with the partner in the fight and the fairy's coins on the field, and then steady tapping.
void HeaviestBattle(const Settings& settings) {
  Heading("Heaviest battle: a whole frame against the bare replay of its draw calls");
  MeasuredGame game({.save = settings.root / "tests/play/battle/partner_19.sav"});
  game.phase = "start";
  // A short pass doesn't wait for the fairy.
  game.Run(std::string(kToFirstMob) + Taps(40, 0.05) + (settings.quick ? "" : "until ready \"btn_fairy\" 60\n") +
           "until ready \"btn_skill_3\" 20\n");
  game.phase = "ultimate";
  game.replays = true;
  game.Run(std::string(settings.quick ? "" : "tap \"btn_fairy\"\n") +
           "tap \"btn_skill_3\"\nuntil \"skillcutin_ilyra\" 3\nuntil no \"skillcutin_ilyra\" 5\n" +
           Taps(settings.quick ? 3 : 15, 0.05));
  game.phase = "tapping";
  game.replays = false;
  TraceAllocations(settings.tracesAllocations);
  game.Run(Taps(settings.quick ? 10 : 60, 0.05));
  TraceAllocations(false);

  double whole = 0, bare = 0;
  int mostCalls = 0;
  for (const FrameRecord& frame : game.frames) {
    if (frame.phase != "ultimate") continue;
    whole += frame.wholeMs;
    bare += frame.bareMs;
    mostCalls = std::max(mostCalls, frame.drawCalls);
  }
  const std::vector<FrameRecord> tapping = game.FramesOf("tapping");
  int64_t allocations = 0, mostAllocations = 0;
  for (const FrameRecord& frame : tapping) {
    allocations += frame.allocations;
    mostAllocations = std::max(mostAllocations, frame.allocations);
  }
  const size_t count = game.FramesOf("ultimate").size();
  Report("whole frame over bare replay (ms a frame)", whole / count, bare / count, 1.25, "ms");
  for (const FrameRecord& frame : tapping) mostCalls = std::max(mostCalls, frame.drawCalls);
  Report("draw calls in the busiest frame (limit as a count)", mostCalls, 1, 40, "");
  Note("allocations a frame while tapping",
       fmt::format("{:.1f} on average, {} at most, over {} frames", static_cast<double>(allocations) / tapping.size(),
                   mostAllocations, tapping.size()));
  if (settings.tracesAllocations) {
    std::fflush(stdout);
    PrintAllocationPlaces(25);
  }
}

// The longest frame of a phase outside a loading screen, against an ordinary frame, and what that frame spent its
// time on. Without an ordinary frame given, it is the median of the phase's last second, once all has settled.
void ReportHitch(std::string_view figure, const std::vector<FrameRecord>& frames, double ordinary = 0) {
  const FrameRecord* longest = nullptr;
  for (const FrameRecord& frame : frames) {
    if (!frame.covered && (!longest || frame.wholeMs > longest->wholeMs)) longest = &frame;
  }
  if (ordinary <= 0) {
    const size_t settled = std::min<size_t>(frames.size(), SteppedClock::kFramesPerSecond);
    ordinary = Median(WholeMs({frames.end() - static_cast<std::ptrdiff_t>(settled), frames.end()}));
  }
  if (!longest) return Note(figure, "every frame was under a loading screen");
  Report(figure, longest->wholeMs, ordinary, 2, "ms");
  if (longest->wholeMs > 2 * ordinary) {
    Note("", fmt::format("longest: step {:.1f}, draw list {:.1f}, drawing {:.1f} ms, {} draw calls", longest->stepMs,
                         longest->listMs, longest->renderMs, longest->drawCalls));
  }
}

struct OpenedByButton {
  std::string_view path, button;
  bool togglesIt;
};
// The screens that a button of the home scene opens with what they show; the menu bar's panels close by it too.
constexpr OpenedByButton kOpenedByButton[] = {{"UI/ui_character", "btn_menu_character", true},
                                              {"UI/ui_partner", "btn_menu_partner", true},
                                              {"UI/ui_equip", "btn_menu_equip", true},
                                              {"UI/ui_mainStory", "btn_main_quest", false},
                                              {"UI/ui_field_of_god", "btn_field_of_god", false},
                                              {"UI/ui_index_set", "btn_look", false},
                                              {"UI/ui_trade", "btn_trade", false},
                                              {"UI/ui_story_review", "btn_review_story", false},
                                              {"UI/ui_rankingTop", "btn_ranking", false}};

// Every screen opened for the first time over the home scene.
void FirstOpens(const Settings& settings) {
  Heading("No hitch: each screen's first open, longest frame against the screen's own once settled");
  MeasuredGame game({.save = settings.root / "tests/play/equip/bag200.sav"});
  game.phase = "start";
  game.Run("until ready \"btn_main_quest\" 30\nwait 2\n");
  const FrameRecord& opening = game.frames.front();
  Note("the game's first frame, offscreen",
       fmt::format("step {:.1f}, draw list {:.1f}, drawing {:.1f} ms of the game's thread", opening.stepMs,
                   opening.listMs, opening.renderMs));
  game.phase = "home";
  game.Run("wait 2\n");
  Report("ordinary home frame (ms)", Median(WholeMs(game.FramesOf("home"))), Median(WholeMs(game.FramesOf("home"))), 1,
         "ms");

  UIManager& screens = UIManager::instance();
  const size_t openAtHome = screens.UiDataList().size();
  const auto closeAll = [&] {
    while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
  };
  for (const auto& [path, button, togglesIt] : kOpenedByButton) {
    game.phase = path;
    try {
      game.Run(fmt::format("tap \"{}\"\nwait 2\n", button));
      game.phase = "closing";
      game.Run(togglesIt ? fmt::format("tap \"{}\"\nwait 1\n", button) : "back\nwait 1\n");
    } catch (const play::StepFailure& failure) {
      Note(path, failure.what());
    }
    closeAll();
    game.hands().RunSeconds(0.3);
    ReportHitch(path, game.FramesOf(path));
  }

  Object& owner = Object::Create("bench");
  std::vector<std::string> paths;
  for (const std::string& path : game.headlessHost().host().assets.List()) {
    // The screens lie in UI itself; its folders hold their pieces.
    if (path.starts_with("UI/") && path.find('/', 3) == std::string::npos &&
        std::ranges::find(kOpenedByButton, path, &OpenedByButton::path) == std::end(kOpenedByButton))
      paths.push_back(path);
  }
  int shown = 0;
  for (const std::string& path : paths) {
    const Asset asset = Assets::current().Get(path);
    if (!asset.prefab() || !asset.prefab()->root->GetComponent<IlyraUIBase>()) continue;
    if (settings.quick && ++shown > 5) break;
    game.phase = path;
    screens.OpenUI<IlyraUIBase>(path, {&owner, [](IlyraUIBase*) {}}, TransferEffect::NONE);
    game.hands().RunSeconds(2);
    game.phase = "closing";
    closeAll();
    game.hands().RunSeconds(0.3);
    ReportHitch(path, game.FramesOf(path));
  }
}

// A boss fight to the map's end: the spawns on the way, the change of map and the first mob of the next.
void SpawnsAndMapChange(const Settings& settings) {
  Heading("No hitch: spawns and a map change, longest frame against an ordinary battle frame");
  MeasuredGame game({.save = settings.root / "tests/play/battle/boss_19.sav"});
  game.phase = "start";
  game.Run(std::string(kToFirstMob) + "wait 1\n");
  game.phase = "fight";
  game.Run("press \"tap_field\"\nwait 3\n");
  const double ordinary = Median(WholeMs(game.FramesOf("fight")));
  if (settings.quick) return Report("ordinary battle frame (ms)", ordinary, ordinary, 1, "ms");
  game.phase = "to the map's end";
  game.Run("until log \"Setup: currentAreaID=20\" 120\nuntil log \"State_ShowNextPhaseMob\" 30\nwait 2\nrelease\n");

  // A spawn's frame and the second after it; the same for the change of area.
  constexpr size_t kAfter = SteppedClock::kFramesPerSecond;
  std::vector<FrameRecord> spawns, changes;
  for (size_t i = 0, spawnLeft = 0, changeLeft = 0; i < game.frames.size(); ++i) {
    const FrameRecord& frame = game.frames[i];
    if (frame.phase == "start") continue;
    if (frame.spawned) spawnLeft = kAfter;
    if (frame.areaChanged) changeLeft = kAfter;
    if (spawnLeft > 0 && spawnLeft-- > 0) spawns.push_back(frame);
    if (changeLeft > 0 && changeLeft-- > 0) changes.push_back(frame);
  }
  ReportHitch(fmt::format("a mob's spawn ({} frames after spawns)", spawns.size()), spawns, ordinary);
  ReportHitch("the change of map", changes, ordinary);
  ReportHitch("any frame of the fight to the next map", game.FramesOf("to the map's end"), ordinary);
}

// Long play with a scene change every so often: the heap at the end against after the first round.
void LongPlay(const Settings& settings) {
  const int rounds = std::max(1, settings.sceneChanges / 2);
  const double battleSeconds = settings.gameHours * 3600 / rounds;
  Heading(fmt::format("Memory over {} hours of game time and {} scene changes", settings.gameHours, rounds * 2));
  // A third of a second a frame, the longest that the desktop ever steps; drawn now and then.
  constexpr float kFrameSeconds = 1.0f / 3;
  constexpr float kScale = kFrameSeconds * SteppedClock::kFramesPerSecond;
  MeasuredGame game(
      {.save = settings.root / "tests/play/equip/bag200.sav", .draws = false, .frameSeconds = kFrameSeconds});
  game.phase = "start";
  game.Run("until ready \"btn_return_battle\" 30\n");
  const std::string toBattle = fmt::format(
      "tap \"btn_return_battle\"\nuntil log \"ChangeScene: sceneName=Battle\" 10\n{}press \"tap_field\"\nwait {}\n"
      "release\nwait {}\n",
      kToFirstMob, battleSeconds / kScale, 1 / kScale);
  const std::string toHome = fmt::format(
      "tap text \"Home\"\nuntil ready text \"OK\" 5\ntap text \"OK\"\nuntil ready \"btn_return_battle\" 60\nwait {}\n",
      2 / kScale);
  UIManager& screens = UIManager::instance();
  const size_t openAtHome = screens.UiDataList().size();
  int changes = 0, failures = 0;
  const LogListener counter([&](LogKind, std::string_view line) {
    if (line.starts_with("ChangeScene: sceneName=")) ++changes;
  });
  // What pops up on the way, a realm that was found or a tutorial, is closed, and the step is tried once more.
  const auto play = [&](const std::string& script) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        return game.Run(script);
      } catch (const play::StepFailure& failure) {
        if (++failures == 1) Note("a step that did not go through at first", failure.what());
        while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
        game.hands().RunSeconds(1 / kScale);
      }
    }
  };
  MemoryFigures first{}, halfway{}, last{};
  std::string samples;
  const BenchClock::time_point start = BenchClock::now();
  for (int i = 0; i < rounds; ++i) {
    game.phase = "round";
    play(toBattle);
    play(toHome);
    game.frames.clear();
    if (i == 0) first = CurrentMemory();
    if (i == rounds / 2) halfway = CurrentMemory();
    if ((i + 1) % std::max(1, rounds / 10) == 0) samples += fmt::format(" {:.1f}", CurrentMemory().heapMiB);
  }
  last = CurrentMemory();
  Report("heap in use at the end over after the first round (MiB)", last.heapMiB, first.heapMiB, 1.1, "MiB");
  Report("resident memory likewise (MiB)", last.residentMiB, first.residentMiB, 1.1, "MiB");
  // Caches fill as new areas are reached; what grows without end would still grow in the second half.
  Report("heap in use at the end over halfway (MiB)", last.heapMiB, halfway.heapMiB, 1.02, "MiB");
  Note("heap (MiB) after each tenth of the rounds", samples);
  Note("scene changes", fmt::format("{} over {:.2f} game hours in {:.1f} s, with {} steps tried again", changes,
                                    game.gameSeconds / 3600, MillisecondsSince(start) / 1000, failures));
}

// Also adds up the rows that the tables report as loaded.
double LoadingMs(const fs::path& save, const std::vector<fs::path>& content, int64_t& rows) {
  constexpr std::string_view kCount = "dicTableData.Count=";
  rows = 0;
  const LogListener counter([&](LogKind, std::string_view line) {
    if (const size_t at = line.find(kCount); at != std::string_view::npos) {
      rows += std::stoll(std::string(line.substr(at + kCount.size())));
    }
  });
  const BenchClock::time_point start = BenchClock::now();
  // Drawn, each frame would cost as much as loading; what is weighed is the work of loading.
  MeasuredGame game({.contentFolders = content, .save = save, .draws = false});
  game.phase = "start";
  game.Run("until ready \"btn_return_battle\" 60\n");
  return MillisecondsSince(start);
}

void Loading(const Settings& settings) {
  Heading("Loading: ten times the rows of every table and the weapons of the save");
  const fs::path save = settings.root / "tests/play/equip/bag200.sav";
  const BigContent big(GameContentFolder(), save, 10);
  const int runs = settings.quick ? 1 : 3;
  std::vector<double> plain, large;
  int64_t plainRows = 0, largeRows = 0;
  for (int i = 0; i < runs; ++i) {
    plain.push_back(LoadingMs(save, {}, plainRows));
    large.push_back(LoadingMs(big.save(), {big.content()}, largeRows));
  }
  Note("rows loaded", fmt::format("{} against {}", largeRows, plainRows));
  Report(fmt::format("start to the home screen, {} rows and weapons over 1x", 10), Median(large), Median(plain), 12,
         "ms");
}

WindowTimes TimesOf(const Settings& settings) {
  return settings.quick ? WindowTimes{.activeSeconds = 2, .minimisedSeconds = 1} : WindowTimes{};
}

// The median of each figure over the runs that went through.
WindowFigures MedianOf(const std::vector<WindowFigures>& runs) {
  WindowFigures median{.ok = false};
  std::vector<double> first, peak, minimised;
  for (const WindowFigures& run : runs) {
    if (!run.ok) {
      median.failure += run.failure + " ";
      continue;
    }
    median.ok = true;
    median.movieLoadedAtFirstFrame |= run.movieLoadedAtFirstFrame;
    first.push_back(run.firstFrameMs);
    peak.push_back(run.peakMiB);
    minimised.push_back(run.minimisedCpuPercent);
  }
  median.firstFrameMs = Median(first);
  median.peakMiB = Median(peak);
  median.minimisedCpuPercent = Median(minimised);
  return median;
}

void Windows(const Settings& settings, const fs::path& self) {
  const int runs = settings.quick ? 1 : 5;
  Heading(fmt::format("The game's window against a bare SDL window of the same size, medians of {} runs", runs));
  if (settings.setsRendererThreads) unsetenv("LP_NUM_THREADS");
  std::vector<WindowFigures> bareRuns, gameRuns;
  for (int i = 0; i < runs; ++i) {
    bareRuns.push_back(RunWindow(self.parent_path() / "ilyra-bench-window", {}, TimesOf(settings)));
    gameRuns.push_back(RunWindow(self,
                                 {"--window-child", "--save", (settings.root / "tests/play/equip/bag200.sav").string()},
                                 TimesOf(settings)));
  }
  const WindowFigures bare = MedianOf(bareRuns), game = MedianOf(gameRuns);
  if (!bare.ok || !game.ok) return Note("window runs", "could not be made: " + bare.failure + " " + game.failure);
  Report("start-up to the first presented frame (ms)", game.firstFrameMs, bare.firstFrameMs, 1.3, "ms");
  Note("movie libraries loaded by the first frame", game.movieLoadedAtFirstFrame ? "yes" : "no");
  Report("peak memory (MiB)", game.peakMiB, bare.peakMiB, 2.5, "MiB");
  Note("share of a core while minimised",
       fmt::format("{:.3f}% (bare window: {:.3f}%); limit 1%", game.minimisedCpuPercent, bare.minimisedCpuPercent));
}

}  // namespace
}  // namespace ilyra::bench

int main(int argc, char** argv) try {
  using namespace ilyra::bench;
  Settings settings;
  std::vector<std::string> only;
  bool isWindowChild = false;
  int64_t started = 0;
  std::filesystem::path save;
  CLI::App app("Measures the game against bare SDL and prints each figure as a ratio. See docs/testing.md.");
  app.add_flag("--quick", settings.quick, "A short pass that only shows that everything runs");
  app.add_option("--only", only, "Sections to run: battle, screens, spawns, memory, loading, window");
  app.add_flag("--allocation-places", settings.tracesAllocations,
               "Print where the tapping frames of the battle allocate, as module+offset for addr2line");
  app.add_option("--hours", settings.gameHours, "Game hours of the memory run")->capture_default_str();
  app.add_option("--scene-changes", settings.sceneChanges, "Scene changes of the memory run")->capture_default_str();
  // What the benchmark passes to itself for the game's window run.
  app.add_flag("--window-child", isWindowChild)->group("");
  app.add_option("--started", started)->group("");
  app.add_option("--save", save)->group("");
  WindowTimes times;
  app.add_option("--active", times.activeSeconds)->group("");
  app.add_option("--minimised", times.minimisedSeconds)->group("");
  CLI11_PARSE(app, argc, argv);
  // The frames are timed by the processor time of the game's thread, so the software renderer draws there too. The
  // window runs are timed by the clock, and draw as the player's would.
  settings.setsRendererThreads = !isWindowChild && !getenv("LP_NUM_THREADS");
  if (settings.setsRendererThreads) setenv("LP_NUM_THREADS", "0", /*overwrite=*/1);
  if (isWindowChild) return GameWindowChild(started, save, times);

  // The benchmark runs from the checkout, whose tests and tools hold the saves it plays.
  if (!std::filesystem::exists(settings.root / "tests/play/battle")) {
    fmt::print(stderr, "Run it from the root of the checkout.\n");
    return 2;
  }
  if (settings.quick) {
    settings.gameHours = 0.05;
    settings.sceneChanges = 4;
  }
  const ilyra::LogListener errors([](ilyra::LogKind kind, std::string_view message) {
    if (kind == ilyra::LogKind::Error) fmt::print(stderr, "E {}\n", message);
  });
  const auto wanted = [&](std::string_view section) {
    return only.empty() || std::ranges::find(only, section) != only.end();
  };
  fmt::print("{:<52} {:>10} {:>10} {:<4} {:>7} {:>6}\n", "figure", "measured", "base", "", "ratio", "limit");
  try {
    if (wanted("battle")) HeaviestBattle(settings);
    if (wanted("screens")) FirstOpens(settings);
    if (wanted("spawns")) SpawnsAndMapChange(settings);
    if (wanted("window")) Windows(settings, std::filesystem::absolute(argv[0]));
    if (wanted("loading")) Loading(settings);
    if (wanted("memory")) LongPlay(settings);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  fmt::print("\nload average at the end {}\n", LoadAverage());
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
