// A play script as data. docs/testing.md describes the steps.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace ilyra::play {

struct Target {
  enum class Kind { Name, Text, Handler, Point };

  Kind kind = Kind::Name;
  std::string text;
  Vec2 point{0, 0};
};

// `Ready` is visible, not covered and not disabled; `NotReady` is anything else. `Clear` is visible with nothing drawn
// over any part of it; `Hidden` is drawn over in every part by opaque images.
enum class Condition { Visible, Absent, Ready, NotReady, Clear, Hidden };

struct Step;
using Script = std::vector<Step>;

namespace step {

struct Wait {
  double seconds;
};
struct UntilLog {
  std::string text;
  double limit;
};
// `expect` is the same with a limit of 0.
struct Until {
  Target target;
  Condition condition;
  double limit;
};
struct Tap {
  Target target;
};
struct Press {
  Target target;
};
struct Move {
  Vec2 point;
};
struct Release {};
struct Type {
  std::string text;
};
struct Back {};
struct Pause {};
struct Resume {};
struct Quit {};
// The player closes the window; the game may ask first.
struct Close {};
// Quits, if the game runs, and opens it again on the same data folder.
struct Relaunch {};
struct ShiftClock {
  double seconds;
};
// Every write to the data folder fails from now on with the `errno` given, or works again when it is 0.
struct FailWrites {
  int error;
};
struct Texts {};
struct Controls {};
struct Shot {
  std::filesystem::path file;
};
struct Monkey {
  int count;
};
// An included file is repeated once. With `until`, the condition is asked before each round, and the rounds stop as
// soon as it holds; its limit is not used.
struct Repeat {
  int count;
  Script body;
  std::optional<std::variant<UntilLog, Until>> until;
};
// The body runs when the condition holds at that moment.
struct If {
  Target target;
  Condition condition;
  Script body;
};

using Action = std::variant<Wait, UntilLog, Until, Tap, Press, Move, Release, Type, Back, Pause, Resume, Quit, Close,
                            Relaunch, ShiftClock, FailWrites, Texts, Controls, Shot, Monkey, Repeat, If>;

}  // namespace step

struct Step {
  // File, line number and text.
  std::string source;
  step::Action action;
};

// A script that can't be read or understood; the message names the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `file` is for messages, and includes are looked for beside it.
Script ParseScript(std::string_view text, const std::filesystem::path& file);
Script LoadScript(const std::filesystem::path& file);

}  // namespace ilyra::play
