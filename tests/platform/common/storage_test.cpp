/*
 * Checks how saves, settings, analytics and layered assets behave in a real temporary folder that
 * each test gets anew. Disk failures are played by file operations that count their calls and fail
 * the chosen one, so a test can break a replacement at each of its steps in turn. The other tests
 * arrange files, modes and links, let the game's classes work on them, and then look at the names,
 * modes and bytes left behind and at the errors logged.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "platform/common/common_facilities.h"
#include "platform/common/temporary_folder.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Fails the operation of the given number, and if asked all that follow. Writes are short, as they may be.
class FaultyOperations : public FileOperations {
 public:
  int Open(const fs::path& path, int flags) override { return Fails() ? -1 : FileOperations::Open(path, flags); }
  // Takes at most four bytes a call, so the 14 bytes of "the new record" need four writes, of 4,
  // 4, 4 and 2 bytes. A caller has to go on until everything is written, and each piece is an
  // operation that can fail by itself.
  ssize_t Write(int file, std::string_view bytes) override {
    return Fails() ? -1 : FileOperations::Write(file, bytes.substr(0, 4));
  }
  // Nothing is really synced. Just the outcome of the latest sync is kept, for Rename to look at.
  int Sync(int /*file*/) override {
    isSynced = !Fails();
    return isSynced ? 0 : -1;
  }
  // The file is really closed even when a failure is played, so no descriptor is leaked.
  int Close(int file) override { return FileOperations::Close(file) != 0 || Fails() ? -1 : 0; }
  int Rename(const fs::path& from, const fs::path& to) override {
    // A file renamed before its bytes are synced can be found empty under its final name after a
    // power cut.
    wasSyncedAtRename = isSynced;
    return Fails() ? -1 : FileOperations::Rename(from, to);
  }

  // Counted from 1. As count is raised before it is compared, 0 matches no operation, and without
  // keepsFailing nothing fails.
  int failing = 0;
  bool keepsFailing = false;
  int count = 0;
  bool wasSyncedAtRename = false;

 private:
  bool Fails() {
    // Set on every call, as errno has a meaning only after a call that returned -1. It is the
    // source of the "No space" the test looks for in the log.
    errno = ENOSPC;
    ++count;
    return count == failing || (keepsFailing && count > failing);
  }

  bool isSynced = false;
};

class Storage : public testing::Test {
 protected:
  // The order of the names is unspecified, and folders are listed but not entered.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    return names;
  }
  void Write(const std::string& name, std::string_view text) { ASSERT_FALSE(ReplaceFile(folder.path() / name, text)); }

  LogCapture log;
  TemporaryFolder folder;
  DiskFiles files{folder.path()};
};

TEST_F(Storage, WhicheverOperationFailsAFileIsWhollyOldOrWhollyNewAndTheAnswerSaysWhich) {
  // A run without failures counts the operations a replacement takes, and that count bounds the
  // loop below, so a step added later is covered too.
  FaultyOperations sound;
  ASSERT_TRUE(DiskFiles(folder.path(), sound).Replace("game.sav", "the new record"));
  EXPECT_TRUE(sound.wasSyncedAtRename);

  // First a single operation fails and the cleaning up after it can succeed; then everything after
  // it fails as well, as on a disk that stays full.
  for (const bool keepsFailing : {false, true}) {
    for (int failing = 1; failing <= sound.count; ++failing) {
      SCOPED_TRACE(failing);
      Write("game.sav", "the old record");
      FaultyOperations faulty;
      faulty.failing = failing;
      faulty.keepsFailing = keepsFailing;

      const bool replaced = DiskFiles(folder.path(), faulty).Replace("game.sav", "the new record");

      // Only the three operations that sync the folder come too late to matter.
      EXPECT_EQ(replaced, failing > sound.count - 3);
      EXPECT_EQ(files.Read("game.sav"), replaced ? "the new record" : "the old record");
      EXPECT_EQ(log.TakeError("Can't write game.sav: No space"), !replaced);
      // No temporary file may stay behind, even when every later operation fails.
      EXPECT_THAT(FileNames(), ElementsAre("game.sav"));
    }
  }
}

TEST_F(Storage, CopiesSetAsideNeverReplaceEachOtherAndAreDeletedTogether) {
  EXPECT_EQ(files.SetAside("game.sav"), std::nullopt);
  Write("game.sav", "first");
  EXPECT_EQ(files.SetAside("game.sav"), "game.sav.kept-1");
  // The bytes are the same as in the first copy, so that copy is named again and no second one is
  // made.
  EXPECT_EQ(files.SetAside("game.sav"), "game.sav.kept-1");

  Write("game.sav", "second");
  FaultyOperations fullDisk;
  // One failing operation on the way doesn't prevent the copy: it still gets the next free number
  // and holds all its bytes.
  fullDisk.failing = 2;
  EXPECT_EQ(DiskFiles(folder.path(), fullDisk).SetAside("game.sav"), "game.sav.kept-2");
  EXPECT_EQ(files.Read("game.sav.kept-1"), "first");
  EXPECT_EQ(files.Read("game.sav.kept-2"), "second");

  Write("game.sav", "third");
  files.DeleteSetAside("game.sav");
  EXPECT_THAT(FileNames(), ElementsAre("game.sav"));
}

// Other users of the machine can't read the save, the settings, the kept copies or the analytics, even where an earlier
// version left them open to all.
TEST_F(Storage, WhatTheGameWritesIsItsUsersAlone) {
  // The mask drops the set-ID and sticky bits, so that just the nine read, write and execute bits
  // are compared.
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  constexpr fs::perms kFile = fs::perms::owner_read | fs::perms::owner_write;
  const fs::path data = folder.path() / "new" / "data";
  DiskFiles newFiles(data);
  ASSERT_TRUE(newFiles.Replace("game.sav", "record"));
  EXPECT_EQ(mode(data), fs::perms::owner_all);
  EXPECT_EQ(mode(data / "game.sav"), kFile);

  Write("settings.json", "{}");
  // The original is at 0744 and its copy has to be at 0600, so the mode is not simply carried
  // over.
  fs::permissions(folder.path() / "settings.json",
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(files.SetAside("settings.json"), "settings.json.kept-1");
  EXPECT_EQ(mode(folder.path() / "settings.json.kept-1"), kFile);
  Write("settings.json", "{\"a\": 1}");
  EXPECT_EQ(mode(folder.path() / "settings.json"), kFile);

  struct : Clock {
    Ticks UtcNow() const override { return 0; }
    Ticks LocalOffset() const override { return 0; }
  } clock;
  FileAnalytics(data / "logs", clock).LogEvent("first", {});
  EXPECT_EQ(mode(data / "logs"), fs::perms::owner_all);
  EXPECT_EQ(mode(data / "logs" / "analytics.log"), kFile);

  // What an earlier version left open is closed when it is first read or added to, before it is written again.
  constexpr fs::perms kOpenToAll = kFile | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(folder.path() / "settings.json", kOpenToAll);
  EXPECT_EQ(files.Read("settings.json"), "{\"a\": 1}");
  EXPECT_EQ(mode(folder.path() / "settings.json"), kFile);
  fs::permissions(data / "logs" / "analytics.log", kOpenToAll);
  // A new object each time, as after a restart, so the mode has to be put right on a file that
  // already exists.
  FileAnalytics(data / "logs", clock).LogCrash("second");
  FileAnalytics(data / "logs", clock).LogEvent("third", {});
  EXPECT_EQ(mode(data / "logs" / "analytics.log"), kFile);
  EXPECT_EQ(mode(data / "logs" / "crashes.log"), kFile);

  // What a write cut short left behind, open to all or leading elsewhere, is not written into.
  std::ofstream(folder.path() / "game.sav.tmp") << "half a record";
  // Had the leftover been opened and filled, the save would have taken over its mode 0704 with the
  // rename.
  fs::permissions(folder.path() / "game.sav.tmp", fs::perms::owner_all | fs::perms::others_read);
  ASSERT_TRUE(files.Replace("game.sav", "record"));
  EXPECT_EQ(mode(folder.path() / "game.sav"), kFile);
  std::ofstream(folder.path() / "elsewhere") << "not the game's";
  // Writing through this link would change the file elsewhere, and renaming the link would make
  // the settings a link.
  fs::create_symlink(folder.path() / "elsewhere", folder.path() / "settings.json.tmp");
  ASSERT_TRUE(files.Replace("settings.json", "{}"));
  EXPECT_EQ(files.Read("elsewhere"), "not the game's");
  EXPECT_EQ(files.Read("settings.json"), "{}");
}

// A symbolic link in the data folder, which the game never makes, may lead to any file of the machine. Whatever the
// game reads, keeps or writes by that name, what the link leads to keeps its mode and its bytes.
TEST_F(Storage, ALinkInTheDataFolderLeadsTheGameNowhere) {
  struct : Clock {
    Ticks UtcNow() const override { return 0; }
    Ticks LocalOffset() const override { return 0; }
  } clock;
  const fs::path data = folder.path() / "data";
  DiskFiles dataFiles(data);
  const struct {
    const char* name;
    std::function<void()> use;
    // Whether the game says that it won't follow the link, and whether the link stays where a write would have put a
    // file of the game's own.
    bool isRefused, isLeft;
    // A second name of the file elsewhere (a hard link) in place of a symbolic link.
    bool isSecondName = false;
  } cases[] = {
      {"game.sav", [&] { EXPECT_EQ(dataFiles.Read("game.sav"), std::nullopt); }, true, true},
      {"game.sav", [&] { EXPECT_EQ(dataFiles.SetAside("game.sav"), std::nullopt); }, true, true},
      {"game.sav", [&] { EXPECT_TRUE(dataFiles.Replace("game.sav", "record")); }, false, false},
      {"settings.json",
       [&] {
         // Where the backup of the record is kept too.
         JsonSettings settings(dataFiles);
         // Reading the settings refuses the link, which is logged; saving them then puts a file of
         // the game's own in its place. Hence refused, but not left.
         settings.SetString("backup", "record");
         settings.Save();
       },
       true, false},
      {"game.sav.kept-1",
       [&] {
         // The save gets the very bytes that the link kept-1 leads to. If the link were followed,
         // it would pass for a copy already made, and the answer would be kept-1 instead of
         // kept-2.
         ASSERT_TRUE(dataFiles.Replace("game.sav", "not the game's"));
         EXPECT_EQ(dataFiles.SetAside("game.sav"), "game.sav.kept-2");
       },
       false, true},
      {"analytics.log", [&] { FileAnalytics(data, clock).LogEvent("event", {}); }, false, false},
      {"crashes.log", [&] { FileAnalytics(data, clock).LogCrash("report"); }, false, false},
      {"analytics.log", [&] { FileAnalytics(data, clock).LogEvent("event", {}); }, false, false, true},
      {"crashes.log", [&] { FileAnalytics(data, clock).LogCrash("report"); }, false, false, true},
      {"services.json", [&] { EXPECT_FALSE(ReplaceFile(data / "services.json", "{}")); }, false, false},
  };
  constexpr fs::perms kOpenToAll =
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  const fs::path elsewhere = folder.path() / "elsewhere";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes links themselves, not what they lead to, so each case starts with an empty data
    // folder.
    fs::remove_all(data);
    fs::create_directory(data);
    std::ofstream(elsewhere) << "not the game's";
    fs::permissions(elsewhere, kOpenToAll);
    if (c.isSecondName) {
      // Both names now stand for one file, so a mode set or a byte added under this name would
      // show up elsewhere.
      fs::create_hard_link(elsewhere, data / c.name);
    } else {
      fs::create_symlink(elsewhere, data / c.name);
    }

    c.use();

    EXPECT_EQ(fs::status(elsewhere).permissions() & fs::perms::all, kOpenToAll);
    EXPECT_EQ(ReadFile(elsewhere), "not the game's");
    EXPECT_EQ(log.TakeError("symbolic link"), c.isRefused);
    // symlink_status looks at the link itself, where status would look at its target.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(data / c.name)), c.isLeft);
    // Still shared with elsewhere, the file would count 2 names; 1 means that the game has put its
    // own file there.
    if (c.isSecondName) EXPECT_EQ(fs::hard_link_count(data / c.name), 1U);
  }
}

// A pipe or a socket in the save's place holds no bytes, so a second name of it is no copy.
TEST_F(Storage, NoCopyIsClaimedOfAFileThatIsNoRegularFile) {
  // Opening a pipe to read normally blocks until a writer comes, so a careless copy would hang
  // here rather than fail.
  ASSERT_EQ(mkfifo((folder.path() / "game.sav").c_str(), 0644), 0);
  EXPECT_EQ(files.SetAside("game.sav"), std::nullopt);
  log.TakeError("game.sav");
}

TEST_F(Storage, AFileNameCannotLeaveTheDataFolder) {
  // One level below the fixture's folder, so that a file written to "../outside" would turn up in
  // FileNames. The list stays empty, so the refused names don't even cause the data folder to be
  // made.
  DiskFiles inner(folder.path() / "data");
  for (const std::string& name : {std::string("../outside"), (folder.path() / "outside").string(), std::string("..")}) {
    EXPECT_FALSE(inner.Replace(name, "x"));
    EXPECT_TRUE(log.TakeError("not a plain file name"));
  }
  EXPECT_THAT(FileNames(), ElementsAre());
}

TEST_F(Storage, SettingsKeepTheirTypesAcrossARestartAndAFailedSaveIsTriedAgain) {
  FaultyOperations faulty;
  // Just the very first operation fails. The count runs on across both saves, so the second one
  // goes through.
  faulty.failing = 1;
  DiskFiles faultyFiles(folder.path(), faulty);
  JsonSettings settings(faultyFiles);
  settings.SetInt("int", -7);
  settings.SetFloat("whole", 1);
  settings.SetFloat("tenth", 0.1f);
  settings.SetString("text", "1");
  settings.Save();
  EXPECT_TRUE(log.TakeError("settings.json"));
  settings.Save();

  const JsonSettings again(files);
  EXPECT_EQ(again.GetInt("int"), -7);
  EXPECT_EQ(again.GetFloat("whole"), 1);
  EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(again.GetString("text"), "1");
  // A value is given back only as the type it was stored with: the float 1 is no int, and neither
  // is the text "1", so the default 9 is returned.
  EXPECT_EQ(again.GetInt("whole", 9), 9);
  EXPECT_EQ(again.GetInt("text", 9), 9);
}

TEST_F(Storage, DamagedSettingsAreSetAsideAndWhatIsReadableIsKept) {
  const struct {
    const char* text;
    int good;
  } cases[] = {{"", 0}, {R"({"good": 1, "cut)", 0}, {"[1]", 0}, {R"({"good": 1, "bad": [], "wide": 4294967296})", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Write("settings.json", c.text);
    const JsonSettings settings(files);
    EXPECT_EQ(settings.GetInt("good"), c.good);
    EXPECT_FALSE(settings.HasKey("wide"));
    EXPECT_EQ(files.Read("settings.json.kept-1"), c.text);
    // Without this the next case's copy would be numbered kept-2.
    files.DeleteSetAside("settings.json");
  }
}

TEST_F(Storage, LaterContentLiesOverEarlierInAnyLetterCaseAndNoPathLeavesIt) {
  Write("base/UI/ui_bag.xml", "base");
  Write("base/Art/Star.svg", "star");
  Write("base/Art/.Star.svg.swp", "an editor's");
  Write("over/art/star.png", "other star");
  Write("secret.txt", "secret");
  const LayeredAssets assets({folder.path() / "base", folder.path() / "over/"});

  // The later star replaces the earlier one although its letter case and its extension differ.
  // Names are listed without extension, and the editor's hidden file is left out.
  EXPECT_THAT(assets.List(), ElementsAre("UI/ui_bag", "art/star"));
  EXPECT_EQ(assets.Read("ui/UI_BAG")->name, "UI/ui_bag.xml");
  EXPECT_EQ(*assets.Read("Art/Star")->bytes, "other star");
  // Two paths climb out, the second by way of a real folder; the others give an extension, a
  // folder and nothing at all.
  for (const char* path : {"../secret", "UI/../../secret", "UI/ui_bag.xml", "UI", ""})
    EXPECT_FALSE(assets.Read(path)) << path;
  EXPECT_THROW(LayeredAssets({folder.path() / "missing"}), StartupError);
}

TEST_F(Storage, AnalyticsFilesStayBoundedAndKeepTheNewestEvents) {
  struct : Clock {
    Ticks UtcNow() const override { return TicksFromUnixSeconds(5); }
    Ticks LocalOffset() const override { return 0; }
  } clock;
  FileAnalytics analytics(folder.path(), clock);
  // More than a million bytes in all, enough for a full log to be moved to the .old name.
  for (int i = 0; i < 1000; ++i) analytics.LogEvent("filler", {{"text", std::string(1000, 'x')}});
  analytics.SetCurrentScreen("Shop");
  analytics.LogEvent("last", {{"level", 7}});

  EXPECT_THAT(FileNames(), UnorderedElementsAre("analytics.log", "analytics.log.old"));
  // The bound holds for the old file as well as for the current one, so together they take at most
  // twice kMaxFileBytes.
  for (const std::string& name : FileNames()) EXPECT_LE(files.Read(name)->size(), FileAnalytics::kMaxFileBytes);
  EXPECT_THAT(*files.Read("analytics.log"),
              HasSubstr(R"({"event":"last","parameters":{"level":7},"screen":"Shop","time":5})"));
}

}  // namespace
}  // namespace ilyra
