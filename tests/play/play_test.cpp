// Runs the driver's real executable.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/common/file_operations.h"
#include "platform/common/temporary_folder.h"

namespace ilyra {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;

  // The last 8000 bytes at most, for failure messages: of 10000 bytes it skips 2000, and shorter
  // output is given whole, as `min` keeps the subtraction from wrapping. The view points into
  // `output`, so the Outcome must outlive it.
  std::string_view Ending() const {
    constexpr size_t kLength = 8000;
    return std::string_view(output).substr(output.size() - std::min(output.size(), kLength));
  }
};

// Runs a command line with the driver's path in $ILYRA_PLAY. The parentheses make the redirection
// cover the whole command, so both streams of all its parts end up in one file.
Outcome Shell(std::string_view command) {
  const TemporaryFolder folder;
  const std::string output = folder.path() / "output";
  const int status =
      std::system(fmt::format("export ILYRA_PLAY='{}'; ({}) >'{}' 2>&1", ILYRA_PLAY, command, output).c_str());
  // -1 stands for a shell that was ended by a signal or could not be started. The output is read
  // before `folder` goes out of scope.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(output).value_or("")};
}

Outcome Drive(std::string_view steps, std::string_view options = "") {
  // printf takes the steps as its format and turns each `\n` into a line break, so they can hold
  // neither a single quote nor a plain percent sign. The status of a pipe is that of its last
  // command, here the driver.
  return Shell(fmt::format(R"(printf '{}' | "$ILYRA_PLAY" {} -)", steps, options));
}

class PlayScript : public testing::TestWithParam<std::string_view> {};

// Under a heavily loaded machine the leak checker's own thread now and then crashes as the driver exits, after every
// step has passed. That says nothing of the game, so the script is run once more; a leak it finds still fails.
bool LeakCheckerBroke(const Outcome& outcome) {
  return outcome.status != 0 && outcome.output.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}

TEST_P(PlayScript, Passes) {
  // The paths are relative, so the tests must be run from the top of the repository.
  const std::string command = fmt::format("tools/play.sh 'tests/play/{}'", GetParam());
  Outcome outcome = Shell(command);
  if (LeakCheckerBroke(outcome)) {
    std::cerr << "The leak checker broke down at the end of the run; running it again\n";
    // There is no third run: if the checker breaks down again, the test fails.
    outcome = Shell(command);
  }
  EXPECT_EQ(outcome.status, 0) << outcome.Ending();
}

INSTANTIATE_TEST_SUITE_P(All, PlayScript, testing::ValuesIn(Words(ILYRA_PLAY_SCRIPTS)), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so "first-run.play" becomes
  // "first_run". Scripts that differ only in other characters would get the same name, which
  // GoogleTest refuses.
  std::string name(info.param.substr(0, info.param.rfind('.')));
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
});

TEST(PlayScripts, FailOnAFailedStepAndOnAnErrorThatTheyDoNotAllow) {
  const TemporaryFolder folder;
  // The two files differ only in their extension and so share a resource path, which is logged as
  // an error. The step `wait 0` passes, so the status 1 of the second case comes from that error
  // alone, and the third case allows it.
  ASSERT_FALSE(ReplaceFile(folder.path() / "clash/a.json", ""));
  ASSERT_FALSE(ReplaceFile(folder.path() / "clash/a.txt", ""));
  const struct {
    const char* script;
    int status;
  } cases[] = {{"tap \"nothing\"", 1},
               {"# content: clash\nwait 0", 1},
               {"# content: clash\n# allow: share a resource path\nwait 0", 0}};
  for (const auto& c : cases) {
    const std::string script = folder.path() / "case.play";
    ASSERT_FALSE(ReplaceFile(script, c.script));
    EXPECT_EQ(Shell(fmt::format("tools/play.sh '{}'", script)).status, c.status) << c.script;
  }
}

TEST(IlyraPlay, TellsAFailedStepFromBadUsage) {
  const Outcome failed = Drive(R"(until "ui_firstloading"\ntap "nothing")");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.output,
              AllOf(HasSubstr("stdin:2"), HasSubstr("open screens: ui_firstloading"), HasSubstr("visible texts:")));

  // A mistake in the script counts as bad usage, with status 2, while a step that fails gives 1.
  EXPECT_EQ(Drive("jump").status, 2);
  for (const char* options : {"--speed 2", "--seed x", "--content missing", "--config missing.json"}) {
    EXPECT_EQ(Drive("wait 0", options).status, 2) << options;
  }
}

TEST(IlyraPlay, TheSameScriptAndSeedGiveTheSameOutput) {
  constexpr std::string_view kSteps = R"(wait 15\nrepeat 10\nmonkey 20\ntexts\ncontrols\nend)";
  const Outcome first = Drive(kSteps, "--seed 7");
  ASSERT_EQ(first.status, 0) << first.Ending();
  // Shows that the run got as far as playing a sound, so that the comparison below has something
  // to compare.
  EXPECT_THAT(first.output, HasSubstr("H sound "));
  EXPECT_EQ(Drive(kSteps, "--seed 7").output, first.output);
}

TEST(IlyraPlay, ARelaunchOpensTheGameAgainAndOnlyLinesAfterItAnswerAWait) {
  constexpr std::string_view kArrived = "ChangeScene: sceneName=Battle";
  const Outcome outcome = Drive(fmt::format(R"(until log "{0}" 30\nquit\nrelaunch\nuntil log "{0}" 30\n)"
                                            R"(relaunch\nuntil log "{0}" 0)",
                                            kArrived));
  // The last wait has no time for a new line and fails, although the output already holds two that
  // would match.
  EXPECT_EQ(outcome.status, 1) << outcome.Ending();
  EXPECT_THAT(outcome.output, HasSubstr("stdin:6: until log"));
  // The line breaks and the "I " make this match whole log lines only, not the text of the failed
  // step, which quotes the same words.
  const std::string logged = fmt::format("\nI {}\n", kArrived);
  size_t arrivals = 0;
  for (size_t at = outcome.output.find(logged); at != std::string::npos; at = outcome.output.find(logged, at + 1))
    ++arrivals;
  EXPECT_EQ(arrivals, 2u);
}

// A save is larger than the limit. It fails as on a full disk, leaves the old file and nothing half written, and play
// goes on.
TEST(IlyraPlay, ALimitOnTheSizeOfFilesFailsTheSaveButNotTheGame) {
  // Past the limit the system sends SIGXFSZ, which ends a process by default; a write reports
  // "File too large" only where that signal is ignored or handled. The status of the whole command
  // is that of grep, so the driver's own is echoed and looked for in the output.
  const TemporaryFolder folder;
  ASSERT_FALSE(ReplaceFile(folder.path() / "game.sav", "{}"));
  // The output goes through a pipe, to which the limit does not apply.
  const Outcome outcome = Shell(fmt::format(
      R"({{ printf '{}' | prlimit --fsize=1024 "$ILYRA_PLAY" --data '{}' - 2>&1; echo "ended with $?"; }} | grep -v '^[IH] ')",
      R"(until ready "btn_touch_prompt" 30\ntap "btn_touch_prompt"\nuntil log "write game.sav" 10\nwait 2)",
      folder.path().string()));
  EXPECT_THAT(outcome.output, AllOf(HasSubstr("E Can't write game.sav: File too large"), HasSubstr("ended with 0")));
  EXPECT_EQ(ReadFile(folder.path() / "game.sav"), "{}");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "game.sav.tmp"));
}

// Drawing a frame needs the GL driver, which would otherwise keep compiled shaders under the home folder.
TEST(IlyraPlay, DrawingWritesNothingOutsideTheDataFolder) {
  const TemporaryFolder folder;
  const std::filesystem::path home = folder.path() / "home", data = folder.path() / "data";
  ASSERT_FALSE(CreatePrivateFolder(home));
  // The variables that turn Mesa's shader cache off are removed, so the test can't pass just
  // because the machine sets them. The home folder starts empty, and anything written there shows
  // at the end.
  const Outcome outcome = Shell(fmt::format(
      R"(printf 'wait 1\nshot {}\n' | env -u MESA_SHADER_CACHE_DISABLE -u MESA_GLSL_CACHE_DISABLE HOME='{}' )"
      R"(XDG_CACHE_HOME='{}/.cache' "$ILYRA_PLAY" --data '{}' -)",
      (data / "shot.png").string(), home.string(), home.string(), data.string()));
  ASSERT_EQ(outcome.status, 0) << outcome.Ending();
  EXPECT_TRUE(std::filesystem::exists(data / "shot.png"));
  EXPECT_TRUE(std::filesystem::is_empty(home));
}

TEST(IlyraPlay, TheSameScriptAndSeedDrawTheSamePicture) {
  // Every widget, a rig and particles, after the monkey has been at them.
  const TemporaryFolder folder;
  // Returns the output along with the picture's bytes. The two runs write to different file names
  // and are compared as a whole, so the output must not name the picture's file.
  const auto shoot = [&](const char* name) {
    const std::string shot = folder.path() / name;
    const Outcome outcome =
        Drive(fmt::format(R"(repeat 5\nmonkey 20\ntexts\nend\nshot {})", shot), "--seed 3 --content tests/play/kit");
    EXPECT_EQ(outcome.status, 0) << outcome.Ending();
    return std::pair(outcome.output, ReadFile(shot).value_or(""));
  };
  const auto first = shoot("first.png");
  // A missing picture reads as empty, and two missing ones would be equal.
  EXPECT_FALSE(first.second.empty());
  EXPECT_EQ(shoot("second.png"), first);
}

}  // namespace
}  // namespace ilyra
