/*
 * Runs the real main loop with SDL's offscreen display and dummy sound, and steers it from inside
 * through events pushed into SDL's queue. Each test builds a game with a single component type,
 * hands that component its window id through static members, creates the object and then calls
 * Run, which has to return by itself for the checks to be reached. The component's callbacks push
 * the next input and record what happened, so the statics must be set before Run.
 */
#include "platform/desktop/main_loop.h"

#include <gmock/gmock.h>

#include "engine/scene/declare.h"
#include "engine/scene/engine.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/desktop_host.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

constexpr int kFramesBeforeMinimising = 3;
constexpr Uint32 kCloseAfterMilliseconds = 600;

struct Seen {
  std::vector<std::string> events;
  int frames = 0;
  int framesWhileMinimised = 0;
  // Set at the first pause and never cleared, so each later update counts as a frame run while
  // minimised.
  bool isMinimised = false;
};

// The event is only queued. SDL doesn't change the window itself, so a pushed minimise or close
// shows how the loop answers the event.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

void Minimise(Uint32 window) {
  Push({.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_MINIMIZED}});
}

void CloseWindow(Uint32 window) {
  Push({.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_CLOSE}});
}

// An SDL timer callback, which SDL calls on a thread of its own; pushing an event is allowed from
// there. Returning 0 keeps the timer from being repeated.
Uint32 Close(Uint32 /*interval*/, void* window) {
  CloseWindow(*static_cast<const Uint32*>(window));
  return 0;
}

// A game in a window of SDL's offscreen display, with no sound, that runs only the component `T`.
template <class T>
struct DesktopGame {
  static Locations OffscreenIn(const TemporaryFolder& data) {
    // Both drivers must be chosen before the host starts SDL, which is why this runs within the
    // initialiser of `desktop`.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return {.contentFolders = {GameContentFolder()}, .dataFolder = data.path()};
  }
  static ComponentRegistry RegistryOfIt() {
    ComponentRegistry registry;
    registry.Add<T>();
    return registry;
  }
  Uint32 WindowId() const { return SDL_GetWindowID(SDL_RenderGetWindow(desktop.window.renderer())); }

  // The order of these members matters: `desktop` needs the folder in `data`, `host` comes from
  // `desktop`, and `engine` uses `host`. They are destroyed in reverse.
  const LogCapture log;
  const TemporaryFolder data;
  DesktopHost desktop{OffscreenIn(data)};
  Host host = desktop.host();
  Engine engine{host, RegistryOfIt(), 1};
};

// Tells what the game saw, and plays the player's part: Escape, then minimising after a few frames, however slow they
// are, then closing the window.
class Watcher : public Component {
  ILYRA_COMPONENT(Watcher, Component);

 public:
  static inline Seen* seen = nullptr;
  static inline Uint32 windowId = 0;

 private:
  void Start() override { Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}); }
  void Update() override {
    // Equality with the count after its increment makes this happen once, in the third update.
    if (++seen->frames == kFramesBeforeMinimising) Minimise(windowId);
    if (seen->isMinimised) ++seen->framesWhileMinimised;
    if (Input::WasBackPressed()) seen->events.emplace_back("back");
  }
  void OnApplicationPause(bool isPaused) override {
    seen->events.emplace_back(isPaused ? "pause" : "resume");
    // The exchange yields the old flag, so a second pause starts no second timer. Closing has to
    // come from a timer, since a minimised game is expected to run no update that could do it.
    if (isPaused && !std::exchange(seen->isMinimised, true)) SDL_AddTimer(kCloseAfterMilliseconds, Close, &windowId);
  }
  void OnApplicationQuit() override { seen->events.emplace_back("quit"); }
};

ILYRA_DECLARE(Watcher) {}

TEST(MainLoop, EscapeIsTheBackKeyAMinimisedGameRunsNoFrameAndClosingTheWindowQuitsInOrder) {
  DesktopGame<Watcher> game;
  Seen seen;
  Watcher::seen = &seen;
  Watcher::windowId = game.WindowId();
  Object::Create("watcher").AddComponent<Watcher>();
  MainLoop(game.desktop, game.engine).Run();

  EXPECT_THAT(seen.events, ElementsAre("back", "pause", "quit"));
  // A lower bound, since the third update itself asks for minimising.
  EXPECT_GE(seen.frames, kFramesBeforeMinimising);
  EXPECT_EQ(seen.framesWhileMinimised, 0);
}

// Closes the window as soon as it runs, which the game refuses, and a few frames later quits as on a signal.
class Closer : public Component {
  ILYRA_COMPONENT(Closer, Component);

 public:
  static inline int framesAfterRefusal = 0;
  static inline int asked = 0;
  static inline Uint32 windowId = 0;

 private:
  void Start() override { CloseWindow(windowId); }
  void Update() override {
    // Counting begins once `mayClose` has been asked, and the equality pushes a single quit event.
    if (asked == 1 && ++framesAfterRefusal == kFramesBeforeMinimising) Push({.quit = {.type = SDL_QUIT}});
  }
};

ILYRA_DECLARE(Closer) {}

TEST(MainLoop, AGameThatRefusesAWindowCloseRunsOnAndASignalQuitsAllTheSame) {
  DesktopGame<Closer> game;
  Application::current().mayClose = [] {
    ++Closer::asked;
    return false;
  };

  Closer::windowId = game.WindowId();
  Object::Create("closer").AddComponent<Closer>();
  MainLoop(game.desktop, game.engine).Run();

  // Still 1 after the quit event, so that way out did not ask for permission again.
  EXPECT_EQ(Closer::asked, 1);
  EXPECT_EQ(Closer::framesAfterRefusal, kFramesBeforeMinimising);
}

}  // namespace
}  // namespace ilyra
