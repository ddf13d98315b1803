/*
 * A command-line tool that plays an object or picture in a headless game and saves moments of it
 * side by side in a PNG. main fills a Request from the options, and Run does the rest: it starts
 * the game, shows the subject, starts its animation and steps the engine from one frame to the
 * next. The frames are first kept as draw lists and only then turned into pixels, because the
 * region cut out of them must fit them all. Failures are thrown and end in main's catch, which
 * prints them and returns 1.
 */
#include <CLI/CLI.hpp>

#include "engine/animation/animator.h"
#include "game/startup/game.h"
#include "play/bare_game.h"
#include "strip/strip.h"

namespace ilyra {
namespace {

// An empty clip, trigger or size means that the option wasn't given. The seconds are optional
// because 0 is a valid time and must differ from no time at all.
struct Request {
  HeadlessOptions host;
  std::string path, clip, trigger, output;
  std::string ground = "#5A6378";
  int frames = 1;
  std::optional<float> seconds;
  std::vector<int> size;
};

// Mistakes in the content don't stop the drawing, so they all count as warnings.
void PrintWarning(LogKind kind, std::string_view message) {
  // Goes to stderr, which keeps the summary on stdout apart from the warnings.
  if (kind != LogKind::Info) fmt::print(stderr, "warning: {}\n", message);
}

// Returns the length of the clip that then plays, or 0.
float StartAnimation(Object& subject, const Request& request, Engine& engine) {
  std::vector<Animator*> animators = subject.GetComponentsInChildren<Animator>();
  if (!request.clip.empty()) {
    // Animators without the clip drop out here, so a trigger given along with it reaches only
    // those that play it.
    std::erase_if(animators, [&](const Animator* animator) { return !animator->HasState(request.clip); });
    if (animators.empty()) throw std::runtime_error(fmt::format("{} has no clip {}", request.path, request.clip));
  }
  for (Animator* animator : animators) {
    if (!request.clip.empty()) animator->Restart(request.clip);
    if (!request.trigger.empty()) animator->SetTrigger(request.trigger);
  }
  // A step of no time lets the engine take up the clip and the trigger before the length is read.
  // With several animators, the first one's length counts.
  const Ref<Animator> first = animators.empty() ? nullptr : animators.front();
  engine.Step(0);
  return first ? first->CurrentLength() : 0;
}

void Run(const Request& request) {
  const std::optional<Color> ground = Color::Parse(request.ground);
  if (!ground) throw std::runtime_error(request.ground + " is no colour");
  // Made before the host and the game, so it hears their startup and is destroyed after them.
  const LogListener warnings(PrintWarning);
  HeadlessHost headless(request.host);
  Game game(headless.host(), /*seed=*/1, /*firstScene=*/"");
  Engine& engine = game.engine();
  play::Player player(headless, engine);
  play::LoadTextsAndTables(player);

  Object& subject = Show(request.path);
  subject.SetActive(true);
  EnsureCamera();
  // Components start first, so that none of them takes the clip away again.
  engine.Step(0);
  const float clipLength = StartAnimation(subject, request, engine);
  // A given time wins. Otherwise one frame is drawn at 0, and several are spread over the clip, or
  // over one second if there is no length.
  const float seconds = request.seconds.value_or(request.frames == 1 ? 0 : clipLength > 0 ? clipLength : 1);

  // Six frames have five gaps, so a clip of 0.5 s gives 0.1 s. The max avoids a division by zero
  // for a single frame, whose interval is then the whole time.
  const float interval = seconds / static_cast<float>(std::max(request.frames - 1, 1));
  // Rounded up so that no step is longer than a clock frame. If that were 0.02 s, an interval of
  // 0.05 s would take 3 steps. An interval of 0 takes none.
  const int stepsPerInterval = static_cast<int>(std::ceil(interval / SteppedClock::kFrameSeconds));
  std::vector<DrawList> frames(request.frames);
  for (DrawList& frame : frames) {
    // The first of several frames shows time 0 and isn't stepped, but a single frame is stepped to
    // its time. With 2 seconds, three frames show 0, 1 and 2 s, and one frame shows 2 s.
    const bool showsStart = request.frames > 1 && &frame == &frames.front();
    for (int step = 0; step < stepsPerInterval && !showsStart; ++step) {
      headless.BeginFrame();
      engine.Step(interval / static_cast<float>(stepsPerInterval));
    }
    engine.Draw(frame);
  }

  Rect region = RegionAround(frames);
  // A given size keeps the centre of what was drawn and is held to the canvas, since DrawStrip
  // can't cut more than that out of a screenshot.
  if (!request.size.empty())
    region = Rect::Around(region.center(), {std::min<float>(request.size[0], kCanvasSize.x),
                                            std::min<float>(request.size[1], kCanvasSize.y)});
  Screenshots::SavePng(DrawStrip(headless.screenshots, frames, region, *ground), request.output);
  fmt::print("{}: {} frames {:.3f} s apart, x {} to {}, y {} to {}\n", request.output, request.frames, interval,
             region.min.x, region.max.x, region.min.y, region.max.y);
}

}  // namespace
}  // namespace ilyra

int main(int argc, char** argv) try {
  ilyra::Request request;
  auto& contentFolders = request.host.locations.contentFolders;
  CLI::App app("Draws a prepared object or a picture over a plain ground, as a strip of frames.");
  // One folder for each use of the option, so that it doesn't swallow the path and output that
  // follow.
  app.add_option("--content", contentFolders, "A folder to lay over the game's content")->allow_extra_args(false);
  app.add_option("--clip", request.clip, "The clip to play (default: the animator's own)");
  app.add_option("--trigger", request.trigger, "A trigger to set");
  // The lower bound matters beyond the message: DrawStrip divides by a column count that would be
  // 0 without frames.
  app.add_option("--frames", request.frames, "How many, from the start to the end")->check(CLI::Range(1, 200));
  app.add_option("--seconds", request.seconds,
                 "The time of the last frame (default: the clip's length; 0 for one frame)")
      ->check(CLI::Range(0.0f, 3600.0f));
  app.add_option("--size", request.size, "The width and height of a frame (default: all that is drawn)")
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::PositiveNumber);
  app.add_option("--ground", request.ground, "The colour behind it")->capture_default_str();
  app.add_option("--locale", request.host.locale, "The language of its texts")->capture_default_str();
  app.add_option("path", request.path, "A resource path: Battle/ilyra")->required();
  app.add_option("output", request.output, "The PNG file to write")->required();
  CLI11_PARSE(app, argc, argv);

  // The game's own folder goes first, beneath the folders given to lay over it.
  contentFolders.insert(contentFolders.begin(), ilyra::GameContentFolder());
  ilyra::Run(request);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
