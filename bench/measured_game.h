#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/startup/game.h"
#include "platform/graphics/offscreen.h"
#include "play/driver.h"

namespace ilyra::bench {

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);
// Processor time of the calling thread, which a busy machine doesn't stretch as it does the clock. The benchmark has
// the software renderer draw on the calling thread, so that a frame's drawing counts too.
double ThreadMilliseconds();

// What one frame cost, in processor time of the game's thread.
struct FrameRecord {
  // Stepping the game, making its draw list and drawing it, until it is on the render target.
  double wholeMs = 0;
  // Its parts: the game's step, making the draw list, and drawing it.
  double stepMs = 0, listMs = 0, renderMs = 0;
  // Drawing only the calls that the renderer made, with bare SDL calls; 0 unless replays are on.
  double bareMs = 0;
  int drawCalls = 0;
  // On the game's thread, during the step and the drawing.
  int64_t allocations = 0;
  // A loading screen was up, which may hold a long frame.
  bool covered = false;
  // A mob came onto the field, or the area changed, during the frame.
  bool spawned = false;
  bool areaChanged = false;
  // What the run was doing, as set in `MeasuredGame::phase`.
  std::string phase;
};

// The whole game on a headless host, from a save, drawn at the canvas's size into an offscreen renderer after every
// frame. Scripts are played as by `ilyra-play`, and every frame they run is timed.
class MeasuredGame {
 public:
  struct Options {
    std::vector<std::filesystem::path> contentFolders;
    // Copied into a fresh data folder as the player's record; none for a new player.
    std::filesystem::path save;
    bool draws = true;
    // Game seconds a frame; longer ones cover long spans of play quickly.
    float frameSeconds = SteppedClock::kFrameSeconds;
  };

  explicit MeasuredGame(const Options& options);
  ~MeasuredGame();

  // Throws `play::StepFailure`.
  void Run(std::string_view script);
  std::vector<FrameRecord> FramesOf(std::string_view phase) const;

  std::string phase;
  // Whether the next frames are also replayed bare; their recording allocates.
  bool replays = false;
  std::vector<FrameRecord> frames;
  // Game seconds of all frames so far.
  double gameSeconds = 0;

 private:
  static HeadlessOptions HostOptions(const Options& options);
  void StepFrame(float seconds);
  double ReplayBare();

  Options options;
  HeadlessHost headless;
  bool isSavePlaced;
  Game game;
  play::Transcript transcript;
  play::Player player;
  play::Driver driver;
  Offscreen screen;
  DrawList list;
  std::vector<Renderer::Batch> batches;
  std::vector<int> indices;
  bool isSpawnSeen = false, isAreaChangeSeen = false;
  LogListener watcher;

 public:
  Engine& engine() { return game.engine(); }
  play::Player& hands() { return player; }
  HeadlessHost& headlessHost() { return headless; }
};

double Median(std::vector<double> values);
double Max(const std::vector<double>& values);
std::vector<double> WholeMs(const std::vector<FrameRecord>& frames);

}  // namespace ilyra::bench
