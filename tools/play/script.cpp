/*
 * Turns script text into a tree of steps. `ReadBlock` goes through the lines and `ReadAction`
 * reads nested blocks for `repeat`, `if` and `include`, leaving other steps to the free functions.
 * Those take words off a `ScriptLine` from left to right, so each must take just its own part;
 * `ReadBlock` refuses what is left over. `Fail` ends several functions that return a value, so it
 * must not return.
 */
#include "play/script.h"

#include <fmt/core.h>

#include <cerrno>
#include <fstream>

#include "engine/core/strings.h"
#include "platform/common/file_operations.h"
#include "play/script_line.h"

namespace ilyra::play {
namespace {

namespace fs = std::filesystem;

constexpr double kDefaultLimitSeconds = 60;
constexpr double kMaxSeconds = 1e10;
constexpr double kMaxCoordinate = 1e6;
constexpr int kMaxDepth = 64;

double ReadSeconds(ScriptLine& line) { return line.Number("a number of seconds", 0, kMaxSeconds); }
double ReadLimit(ScriptLine& line) { return line.AtEnd() ? kDefaultLimitSeconds : ReadSeconds(line); }
fs::path ReadPath(ScriptLine& line) { return line.AtQuote() ? line.Quoted() : std::string(line.Word("a file")); }

Vec2 ReadPoint(ScriptLine& line, std::string_view expected) {
  const double x = line.Number(expected, -kMaxCoordinate, kMaxCoordinate);
  return {x, line.Number(expected, -kMaxCoordinate, kMaxCoordinate)};
}

Target ReadTarget(ScriptLine& line) {
  if (line.AtQuote()) return {Target::Kind::Name, line.Quoted()};
  if (line.Accept("text")) return {Target::Kind::Text, line.Quoted()};
  if (line.Accept("on")) return {Target::Kind::Handler, line.Quoted()};
  // Whatever is left has to be a point, so this error text names the other forms of a target as
  // well.
  return {.kind = Target::Kind::Point,
          .point = ReadPoint(line, R"(a target: "name", text "text", on "Handler" or X Y)")};
}

Condition ReadConditionKind(ScriptLine& line) {
  // `no` comes first and has two uses: `no "Shop"` gives `Absent` and `no ready "Shop"` gives
  // `NotReady`.
  const bool negated = line.Accept("no");
  if (line.Accept("clear")) {
    if (negated) line.Fail("\"no clear\" is no condition: say what should be drawn over it");
    return Condition::Clear;
  }
  if (line.Accept("hidden")) {
    if (negated) line.Fail("\"no hidden\" is no condition: say \"clear\" or name what shows");
    return Condition::Hidden;
  }
  const bool ready = line.Accept("ready");
  return ready ? (negated ? Condition::NotReady : Condition::Ready)
               : (negated ? Condition::Absent : Condition::Visible);
}

step::Action ReadCondition(ScriptLine& line, bool waits) {
  // Braces evaluate from left to right, so the text is read before the limit. A call with
  // parentheses would leave that order open.
  if (waits && line.Accept("log")) return step::UntilLog{line.Quoted(), ReadLimit(line)};
  const Condition condition = ReadConditionKind(line);
  // The order matters here too: `until 10 20 5` takes 10 and 20 as the point and 5 as the limit.
  // The limit of 0 for `expect` makes the driver check once without running a frame.
  return step::Until{ReadTarget(line), condition, waits ? ReadLimit(line) : 0};
}

std::variant<step::UntilLog, step::Until> ReadRoundCondition(ScriptLine& line) {
  if (line.Accept("log")) return step::UntilLog{line.Quoted(), 0};
  // Without waiting, `ReadCondition` can only give a `step::Until`, so the `get` can't throw.
  return std::get<step::Until>(ReadCondition(line, /*waits=*/false));
}

step::Action ReadClockShift(ScriptLine& line) {
  // The sign is required because the step shifts the clock and doesn't set it: `clock 3600` is
  // refused, `clock +3600` moves it an hour on.
  if (line.PeekWord().find_first_of("+-") != 0) line.Fail("expected +SECONDS or -SECONDS");
  return step::ShiftClock{line.Number("+SECONDS or -SECONDS", -kMaxSeconds, kMaxSeconds)};
}

// The failures that a full, locked or read-only disk gives.
step::Action ReadDiskState(ScriptLine& line) {
  const std::string_view state = line.Word("full, too-large, locked, read-only, over-quota or fine");
  if (state == "full") return step::FailWrites{ENOSPC};
  if (state == "too-large") return step::FailWrites{EFBIG};
  if (state == "locked") return step::FailWrites{EACCES};
  if (state == "read-only") return step::FailWrites{EROFS};
  if (state == "over-quota") return step::FailWrites{EDQUOT};
  if (state == "failing") return step::FailWrites{EIO};
  if (state == "fine") return step::FailWrites{0};
  line.Fail("expected full, too-large, locked, read-only, over-quota, failing or fine");
}

step::Action ReadSimpleAction(ScriptLine& line) {
  const std::string_view name = line.Word("a step");
  if (name == "wait") return step::Wait{ReadSeconds(line)};
  if (name == "until") return ReadCondition(line, /*waits=*/true);
  if (name == "expect") return ReadCondition(line, /*waits=*/false);
  if (name == "tap") return step::Tap{ReadTarget(line)};
  if (name == "press") return step::Press{ReadTarget(line)};
  if (name == "move") return step::Move{ReadPoint(line, "X Y")};
  if (name == "release") return step::Release{};
  if (name == "type") return step::Type{line.Quoted()};
  if (name == "back") return step::Back{};
  if (name == "pause") return step::Pause{};
  if (name == "resume") return step::Resume{};
  if (name == "quit") return step::Quit{};
  if (name == "close") return step::Close{};
  if (name == "relaunch") return step::Relaunch{};
  if (name == "clock") return ReadClockShift(line);
  if (name == "disk") return ReadDiskState(line);
  if (name == "texts") return step::Texts{};
  if (name == "controls") return step::Controls{};
  if (name == "shot") return step::Shot{ReadPath(line)};
  if (name == "monkey") return step::Monkey{line.Count()};
  line.Fail("there is no such step");
}

// Reads one text. An included file gets a parser of its own, so its `end` can't close a block of
// the file that includes it.
class Parser {
 public:
  Parser(std::string_view text, fs::path file) : lines(Split(text, '\n')), file(std::move(file)) {}

  // Reads to the end of the file, or to the `end` of the given `repeat` or `if`.
  Script ReadBlock(int depth, const ScriptLine* repeat = nullptr) {
    Script block;
    while (next < lines.size()) {
      ScriptLine line(fmt::format("{}:{}", file.string(), next + 1), lines[next]);
      // Moves on before the line is read, since a `repeat` or `if` reads its block from `next` and
      // leaves `next` after its `end`.
      ++next;
      if (line.AtEnd()) continue;
      const bool isEnd = line.Accept("end");
      if (isEnd && !repeat) line.Fail("there is no repeat or if to end");
      if (!isEnd) block.push_back({line.source(), ReadAction(line, depth)});
      if (!line.AtEnd()) line.Fail("the line should have ended");
      if (isEnd) return block;
    }
    // Blames the line that opened the block, as the end of the file would not tell which one is
    // open.
    if (repeat) repeat->Fail("its end is missing");
    return block;
  }

 private:
  step::Action ReadAction(ScriptLine& line, int depth) {
    // The depth is handed on to the parser of an included file, so a file that includes itself
    // fails at depth 65 instead of using up the stack.
    if (depth > kMaxDepth) line.Fail("nested too deeply; does a file include itself?");
    if (line.Accept("repeat")) {
      const int count = line.Count();
      std::optional<std::variant<step::UntilLog, step::Until>> until;
      if (line.Accept("until")) until = ReadRoundCondition(line);
      // `ReadBlock` checks this too, but only after the whole nested block; here the error comes
      // before any from inside it.
      if (!line.AtEnd()) line.Fail("the line should have ended");
      return step::Repeat{count, ReadBlock(depth + 1, &line), std::move(until)};
    }
    if (line.Accept("if")) {
      const Condition condition = ReadConditionKind(line);
      Target target = ReadTarget(line);
      return step::If{std::move(target), condition, ReadBlock(depth + 1, &line)};
    }
    if (!line.Accept("include")) return ReadSimpleAction(line);

    const fs::path name = ReadPath(line);
    // From `a/main.txt`, `include b.txt` tries `a/b.txt` first and then `b.txt` in the working
    // directory.
    for (const fs::path& included : {file.parent_path() / name, name}) {
      // An include becomes a block of one round. Its steps keep their own file and line as source,
      // so a failure points into the included file.
      if (const auto text = ReadFile(included)) return step::Repeat{1, Parser(*text, included).ReadBlock(depth + 1)};
    }
    line.Fail("the file can't be read");
  }

  // Views into the text given to the constructor, which must outlive the parser.
  std::vector<std::string_view> lines;
  size_t next = 0;
  fs::path file;
};

}  // namespace

// The file is not opened here. Its name serves messages and includes, so a name such as `stdin`
// will do; includes are then sought in the working directory.
Script ParseScript(std::string_view text, const fs::path& file) { return Parser(text, file).ReadBlock(0); }

Script LoadScript(const fs::path& file) {
  // As a stream, since it may be a pipe.
  std::ifstream stream(file);
  // On Linux a directory can be opened as a stream and fails only when read, so it would pass for
  // an empty script.
  if (!stream || fs::is_directory(file)) throw ScriptError(fmt::format("Can't read the script {}", file.string()));
  return ParseScript(std::string(std::istreambuf_iterator(stream), {}), file);
}

}  // namespace ilyra::play
