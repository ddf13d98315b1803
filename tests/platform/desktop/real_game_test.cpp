/*
 * Starts the game's executable as a child process on an Xvfb display and judges it from outside,
 * by the pixels on the screen, its windows, its output and its exit status. The fixture first
 * learns the display's number from the server and opens an X connection of its own, over which the
 * helpers read the screen and send close requests. Nearly everything here runs at the pace of
 * other processes, so the tests poll with Eventually before they act. A game's picture has to be
 * up before it is clicked, closed or signalled.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <ranges>
#include <set>

#include "engine/core/geometry.h"
#include "engine/core/strings.h"
#include "platform/common/locations.h"
#include "platform/common/owned_handle.h"
#include "platform/desktop/child_process.h"
#include "platform/desktop/patience.h"

// Last, since these define macros with everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ilyra {
namespace {

using testing::HasSubstr;
using testing::Not;

// The game's own executable on a virtual display.
class RealGame : public testing::Test {
 protected:
  // With `-displayfd 1` the server picks a free display and writes its number to its standard
  // output, so that tests running side by side don't collide. A number such as 99 becomes the name
  // ":99".
  void SetUp() override {
    ASSERT_TRUE(Eventually([&] {
      const std::string output = server.Output();
      for (const std::string_view line : Split(output, '\n')) {
        // Output may arrive in pieces. Without the check for the final newline, the first digit of
        // 12 could be taken for display 1.
        if (output.ends_with('\n') && ParseNumber<int>(line)) displayName = ":" + std::string(line);
      }
      return !displayName.empty();
    })) << server.Output();
    display.reset(XOpenDisplay(displayName.c_str()));
    ASSERT_TRUE(display);
  }

  std::vector<std::string> Command(std::vector<std::string> options = {}) const {
    // `env -i` clears the inherited environment, so the game sees just the variables listed here
    // and the sanitizer ones below. With an empty `displayName` it gets an empty DISPLAY, which
    // the last test relies on.
    std::vector<std::string> command = {"env", "-i", "DISPLAY=" + displayName, "SDL_AUDIODRIVER=dummy",
                                        "HOME=" + home.path().string()};
    // A sanitized build is told which system libraries' leaks to pass over.
    for (const char* name : {"LSAN_OPTIONS", "ASAN_OPTIONS", "ASAN_SYMBOLIZER_PATH"}) {
      if (const char* value = std::getenv(name)) command.push_back(std::string(name) + "=" + value);
    }
    command.insert(command.end(), {ExecutableFolder() / "ilyra", "--data", data});
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  // More than a cleared window or a plain backdrop has.
  bool ShowsAPicture() const {
    constexpr size_t kEnoughColors = 50;
    // The root window's image holds whatever is on the screen, whichever process drew it.
    XImage* screen =
        XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::set<unsigned long> colors;
    // Every second pixel both ways, which is 120,000 samples of the 800 by 600 screen.
    for (int y = 0; y < kHeight; y += 2) {
      for (int x = 0; x < kWidth; x += 2) colors.insert(XGetPixel(screen, x, y));
    }
    XDestroyImage(screen);
    return colors.size() > kEnoughColors;
  }

  std::vector<::Window> TopWindows() const {
    ::Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    // X lists the children from the bottom of the stack to the top and allocates the array, which
    // the caller frees. It is copied first.
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &windows, &count);
    std::vector<::Window> found(windows, windows + count);
    XFree(windows);
    return found;
  }

  // What a window manager does when the close button is clicked.
  void Close(::Window window) const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    // Format 32 means that the data is read as longs, and the first of them names the protocol.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    // Xlib buffers requests, and without the flush this one could stay unsent while the test waits
    // for the game to end.
    XFlush(display.get());
  }
  void CloseWindow() const {
    for (const ::Window window : TopWindows()) Close(window);
  }

  // Where a point of the canvas is on the screen, in the one window there is.
  std::pair<int, int> OnScreen(Vec2 canvas) const {
    ::Window root = 0, parent = 0, *windows = nullptr;
    unsigned count = 0;
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &windows, &count);
    XWindowAttributes window{};
    // The last child is the topmost. With no window at all the size stays zero, and the result is
    // the point (0, 0).
    if (count > 0) XGetWindowAttributes(display.get(), windows[count - 1], &window);
    XFree(windows);
    // The smaller ratio fits the whole canvas in, and the corner below adds half of what is left
    // over as a margin. The canvas has its origin in the middle and y pointing up, while the
    // screen's y points down. For a canvas of 720 by 1280 in an 800 by 600 window at the screen's
    // corner, the scale is 0.46875 and the left margin 231.25, so (-200, 32) lands on (306, 285).
    const float scale = std::min(window.width / kCanvasSize.x, window.height / kCanvasSize.y);
    const Vec2 corner = Vec2(window.x, window.y) + (Vec2(window.width, window.height) - kCanvasSize * scale) / 2.0f;
    const Vec2 point = corner + Vec2(canvas.x + kCanvasSize.x / 2, kCanvasSize.y / 2 - canvas.y) * scale;
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
  }

  // The screen's colours over a box of the canvas, sampled.
  std::vector<unsigned long> Colours(const Rect& canvas) const {
    XImage* screen =
        XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::vector<unsigned long> colours;
    constexpr float kStep = 8;
    // The order of the samples depends on the box alone, so two calls with the same box can be
    // compared index by index while the window stays put.
    for (float y = canvas.min.y; y < canvas.max.y; y += kStep) {
      for (float x = canvas.min.x; x < canvas.max.x; x += kStep) {
        const auto [screenX, screenY] = OnScreen({x, y});
        colours.push_back(XGetPixel(screen, screenX, screenY));
      }
    }
    XDestroyImage(screen);
    return colours;
  }

  // Started from the desktop, where no terminal shows that line, it says the same in a box of its own, and ends once
  // the box is closed.
  void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason) const {
    // A first copy of the game may already have its window up, so the box is recognised as a
    // window that wasn't there before the launch.
    const std::vector<::Window> before = TopWindows();
    ChildProcess game(command);
    // Without a display there can be no box to wait for, and the process is expected to end
    // unaided.
    if (!displayName.empty()) {
      std::vector<::Window> boxes;
      ASSERT_TRUE(Eventually([&] {
        boxes = TopWindows();
        std::erase_if(boxes, [&](::Window window) { return std::ranges::find(before, window) != before.end(); });
        return !boxes.empty();
      })) << game.Output();
      for (const ::Window box : boxes) Close(box);
    }
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(reason));
    // One newline in all, so the reason is the whole of the output.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }

  // These must agree with the screen size given to the server below, since whole-screen images are
  // requested with them.
  static constexpr int kWidth = 800, kHeight = 600;
  ChildProcess server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"}};
  std::string displayName;
  OwnedHandle<Display, XCloseDisplay> display;
  TemporaryFolder home;
  // Initialised from `home`, so it has to stay declared after it.
  const std::filesystem::path data = home.path() / "data";
};

TEST_F(RealGame, DrawsRefusesASecondCopyAndClosesCleanly) {
  ChildProcess game(Command());
  ASSERT_TRUE(Eventually([&] { return ShowsAPicture(); })) << game.Output();
  // The same command gives the second copy the same data folder and display as the running one.
  ExpectRefusal(Command(), "already running");
  CloseWindow();
  EXPECT_EQ(game.Wait(), 0);
  // The newline put in front lets the pattern also match an error on the very first line.
  EXPECT_THAT("\n" + game.Output(), Not(HasSubstr("\nE ")));
}

TEST_F(RealGame, AClickInTheWindowReachesTheControlUnderIt) {
  // In the scene of the kit, a drop-down that unfolds its list over still pictures below it.
  constexpr Vec2 kDropDown{-200, 32};
  constexpr Rect kUnderIt{{-320, -400}, {-80, -40}};
  ChildProcess game(Command({"--content", std::filesystem::absolute("tests/play/kit")}));
  ASSERT_TRUE(Eventually([&] { return ShowsAPicture(); })) << game.Output();
  const std::vector<unsigned long> before = Colours(kUnderIt);
  const auto [x, y] = OnScreen(kDropDown);
  ChildProcess click(
      {"env", "DISPLAY=" + displayName, "xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
  ASSERT_EQ(click.Wait(), 0) << click.Output();
  // The box gives 30 by 45 samples, 1350 in all, of which at least 676 must change. A small
  // change, such as a highlight, is not enough to pass.
  EXPECT_TRUE(Eventually([&] {
    const std::vector<unsigned long> after = Colours(kUnderIt);
    return std::ranges::count_if(std::views::iota(size_t{0}, after.size()),
                                 [&](size_t i) { return after[i] != before[i]; }) > std::ssize(after) / 2;
  }));
  CloseWindow();
  EXPECT_EQ(game.Wait(), 0);
}

TEST_F(RealGame, QuitsInOrderOnASignal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // The last round's picture must be gone first. Otherwise it could pass for the new game's, and
    // the signal would be sent before that game is up.
    ASSERT_TRUE(Eventually([&] { return !ShowsAPicture(); }));
    ChildProcess game(Command());
    ASSERT_TRUE(Eventually([&] { return ShowsAPicture(); })) << game.Output();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
  }
}

TEST_F(RealGame, SaysInOneLineWhyItCannotStartAndTouchesNothing) {
  ExpectRefusal(Command({"--content", home.path() / "absent"}), "content folder");
  ExpectRefusal(Command({"--config", home.path() / "absent.json"}), "configuration");
  // This case comes last because it clears the name that the two before it need for their display.
  displayName = "";
  ExpectRefusal(Command(), "No display");
  // None of the three refusals may have created the data folder.
  EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
}  // namespace ilyra
