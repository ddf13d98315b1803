/*
 * Runs the game on a headless host from a fixed seed and records what each frame costs in
 * processor time. Every frame the player runs goes through `StepFrame`, which steps the engine,
 * draws when asked to and appends a `FrameRecord` to `frames`. The log watcher sets two flags
 * during the frame, and the record takes them up at its end. With replays on, the batches recorded
 * while drawing are then drawn again with bare SDL calls for comparison.
 */
#include "measured_game.h"

#include <algorithm>

#include "allocation_count.h"
#include "game/framework/scenes/scene_manager.h"

namespace ilyra::bench {
namespace {

bool IsCovered() {
  // Asking the manager makes it when there is none yet, which only a scene should do.
  return !SceneManager::instance().CurrentLoadingScene().empty() || SceneManager::instance().IsCovered();
}

}  // namespace

double MillisecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Only differences between two calls on the same thread mean something. 2 s and 500,000 ns give
// 2000.5.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

// Static, since it runs while `headless` is still being initialised. The game's own folder comes
// first, then those of the options in their order.
HeadlessOptions MeasuredGame::HostOptions(const Options& options) {
  HeadlessOptions host;
  host.locations.contentFolders = {GameContentFolder()};
  std::ranges::copy(options.contentFolders, std::back_inserter(host.locations.contentFolders));
  return host;
}

// Members are initialised in the order the class declares them, so the save is in the data folder
// before `game` is made. `watcher` and `stepFrame` hold `this`, so the object must stay where it
// was made.
MeasuredGame::MeasuredGame(const Options& options)
    : options(options),
      headless(HostOptions(options)),
      isSavePlaced(!options.save.empty() && std::filesystem::copy_file(options.save, headless.dataFolder / "game.sav")),
      game(headless.host(), /*seed=*/1),
      player(headless, game.engine()),
      driver(player, transcript, /*seed=*/1),
      screen(headless.images),
      watcher([this](LogKind, std::string_view line) {
        if (line.find("State_ShowNextPhaseMob") != std::string_view::npos) isSpawnSeen = true;
        if (line.find("Setup: currentAreaID=") != std::string_view::npos) isAreaChangeSeen = true;
      }) {
  screen.SetSize(kCanvasSize);
  // Kept, what the game asks of the host would pile up over a long run; that is the headless host's, not the game's.
  headless.recorder.listener = [](std::string_view) {};
  player.stepFrame = [this](float seconds) { StepFrame(seconds); };
  batches.reserve(1024);
  frames.reserve(1 << 16);
}

// Runs before any member is destroyed, so the player quits while the game and its engine still
// exist.
MeasuredGame::~MeasuredGame() { player.Quit(); }

void MeasuredGame::Run(std::string_view script) { driver.Run(play::ParseScript(std::string(script), phase)); }

void MeasuredGame::StepFrame(float seconds) {
  // The headless clock moves by its own frame; a longer one takes the calendar along.
  if (options.frameSeconds > seconds) {
    // Only the difference is added: with `seconds` at 0.02 and `frameSeconds` at 0.1 the clock
    // shifts by 0.08 s and the game steps by 0.1 s.
    headless.clock.Shift(std::llround((options.frameSeconds - seconds) * kTicksPerSecond));
    seconds = options.frameSeconds;
  }
  gameSeconds += seconds;
  // Cleared before the step, so that the record tells only of lines logged during this frame.
  isSpawnSeen = isAreaChangeSeen = false;
  FrameRecord record;
  batches.clear();
  screen.renderer.RecordBatches(replays ? &batches : nullptr);

  const int64_t allocationsBefore = AllocationsOnThisThread();
  const double start = ThreadMilliseconds();
  game.engine().Step(seconds);
  record.stepMs = ThreadMilliseconds() - start;
  if (options.draws) {
    game.engine().Draw(list);
    record.listMs = ThreadMilliseconds() - start - record.stepMs;
    screen.renderer.Draw(list);
  }
  // Counted before the pixel is read back, so that allocations made by the reading stay out.
  record.allocations = AllocationsOnThisThread() - allocationsBefore;
  if (options.draws) {
    // Reading a pixel back waits until the frame has really been drawn.
    screen.Read({1, 1});
    record.drawCalls = screen.renderer.drawCalls();
  }
  record.wholeMs = ThreadMilliseconds() - start;
  // What is left after step and list, so it includes the wait for the pixel. The replay comes
  // later and is in none of these times.
  record.renderMs = record.wholeMs - record.stepMs - record.listMs;
  if (replays) record.bareMs = ReplayBare();
  record.covered = IsCovered();
  record.spawned = isSpawnSeen;
  record.areaChanged = isAreaChangeSeen;
  record.phase = phase;
  frames.push_back(std::move(record));
}

double MeasuredGame::ReplayBare() {
  SDL_Renderer* sdl = screen.sdlRenderer();
  // The index buffer is shared by all batches and only ever grows, to the largest batch seen. It
  // is filled before the clock starts, so that its growth isn't timed. Each quad has 4 vertices
  // and 6 indices: quad 1 adds 4, 5, 6, 4, 6, 7.
  size_t most = 0;
  for (const Renderer::Batch& batch : batches) most = std::max(most, batch.vertices.size() / 4);
  for (size_t quad = indices.size() / 6; quad < most; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(quad * 4) + corner);
  }

  const double start = ThreadMilliseconds();
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(sdl);
  SDL_RenderSetViewport(sdl, &screen.renderer.outputArea());
  for (const Renderer::Batch& batch : batches) {
    // An empty clip stands for none. A clip that is set is taken off again after its batch, or it
    // would cut the next one.
    const bool isClipped = !SDL_RectEmpty(&batch.clip);
    if (isClipped) SDL_RenderSetClipRect(sdl, &batch.clip);
    const int count = static_cast<int>(batch.vertices.size());
    SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), count, indices.data(), count / 4 * 6);
    if (isClipped) SDL_RenderSetClipRect(sdl, nullptr);
  }
  SDL_RenderSetViewport(sdl, nullptr);
  // Waits for the drawing just as `StepFrame` does, so that the two times can be compared.
  screen.Read({1, 1});
  return ThreadMilliseconds() - start;
}

std::vector<FrameRecord> MeasuredGame::FramesOf(std::string_view wanted) const {
  std::vector<FrameRecord> found;
  std::ranges::copy_if(frames, std::back_inserter(found),
                       [&](const FrameRecord& frame) { return frame.phase == wanted; });
  return found;
}

// Takes a copy because the search reorders it. For an even count it gives the upper of the two
// middle values: 3 for 4, 1, 3, 2. Without values it is 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

double Max(const std::vector<double>& values) { return values.empty() ? 0 : std::ranges::max(values); }

std::vector<double> WholeMs(const std::vector<FrameRecord>& frames) {
  std::vector<double> times;
  times.reserve(frames.size());
  for (const FrameRecord& frame : frames) times.push_back(frame.wholeMs);
  return times;
}

}  // namespace ilyra::bench
