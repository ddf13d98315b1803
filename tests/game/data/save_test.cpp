/*
 * Checks how the player's record gets to disk and back, whatever state the file or the disk is in.
 * The text tests cover the format by itself: ParseSaveText turns text into a record and
 * WriteSaveText does the reverse. The Store tests run SaveStore on a real temporary folder with
 * game.sav, a backup inside the settings and numbered copies of files that were set aside.
 * SaveUnderFailures then spoils each disk call of a step in turn and starts again on what is left.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/data/record/record_repair.h"
#include "game/data/record/save_store.h"
#include "game/data/record/save_text.h"
#include "platform/common/disk_files.h"
#include "platform/common/json_settings.h"
#include "platform/common/temporary_folder.h"
#include "support/failing_disk.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

// value() throws if the text can't be read, so this is for texts that must give a record.
PlayerRecord Parsed(std::string_view text) { return ParseSaveText(text).value().record; }

// SP serves as a mark that tells one saved record from another.
PlayerRecord RecordWithSp(int64_t sp) { return {.SP = sp}; }

// Pins the names, order and number format of the keys. The round trip below would not notice a
// renamed key, since reader and writer would change together, but files already on disk would lose
// that value.
TEST(SaveText, AFreshRecordIsWrittenKeyForKey) {
  const std::string character =
      R"({"Level":1,"Exp":0,"CurrentEquipListIndex":0,"equipListSet":[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
      R"([0,0,0,0,0]],"CurrentSkillRuneList":[0,0,0,0],"CurrentSkillRuneUnlockList":[0,0,0,0],)"
      R"("CurrentEquipList":[0,0,0,0,0]})";
  const std::string text = WriteSaveText({});
  EXPECT_THAT(text, StartsWith(R"({"version":1,"PlayerID":"","SP":0,"BP":5,"BP_MAX":5,"BpRecoverTime":0,"Violet":0,)"
                               R"("isClearPrologue":false,"DicCharacterData":{"Ilyra":)" +
                               character + R"(,"Verindra":)"));
  EXPECT_THAT(text,
              HasSubstr(R"("CurrentIntervalInfo":[-1,-1,-1],"characterAutoRevertTp":0,"fairyHideTimeFactor":1.0,)"));
  EXPECT_THAT(text, EndsWith(R"("AlreadyUseAdsResurrection":false,"score":0})"));
}

TEST(SaveText, APlayedRecordComesBackExactly) {
  // These values break easily on the way. The uids have 18 digits, so passing through a double,
  // exact only to about 9 * 10^15, would change the last one. Others sit at or near the limits of
  // 64 bits, and the strings hold quotes, brackets, a line break and letters beyond ASCII. The
  // realm lists differ in length, and parsing must leave that alone.
  PlayerRecord record{.SP = std::numeric_limits<int64_t>::max(),
                      .ListReadedStoryID = {"main_1_1", "[{"},
                      .ListEquipData = {{639'000'000'000'000'001, 1010, 3, 7}},
                      .DicItemData = {{7, 3}, {101, 1}},
                      .ClearMap = std::numeric_limits<int64_t>::min() + 1,
                      .CurrentPartnerID = 701,
                      .ListPartnerData = {{701, 2}},
                      .ListRealmId = {4, 5},
                      .ListRealmRemainTime = {1'800'000'000},
                      .CurrentIntervalInfo = {2, 10, 30},
                      .fairyHideTimeFactor = 0.1f,
                      .chestCountList = {{1, 19}},
                      .RankId = "\"灯\"\n\\"};
  record.DicCharacterData[CharacterID::Darro].CurrentEquipListIndex = 4;
  record.DicCharacterData[CharacterID::Darro].equipListSet[4][1] = 639'000'000'000'000'001;

  const auto save = ParseSaveText(WriteSaveText(record));
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->record == record);
  EXPECT_FALSE(save->wasMended);
}

TEST(SaveText, WhatIsMissingNullShortOrUnknownLeavesTheFreshValues) {
  // A short array fills only the places it has, and a null in a list adds no entry.
  // CurrentEquipList is ignored when read, so its nines don't reach the sets.
  for (const char* text :
       {"{}", R"({"newKey":[1]})", R"({"ListEquipData":null,"DicCharacterData":null,"RankId":null})",
        R"({"CurrentIntervalInfo":[-1],"RankingScores":[],"ListPartnerData":[null]})",
        R"({"DicCharacterData":{"Ilyra":{"equipListSet":[[0],null],"CurrentEquipList":[9,9,9,9,9]}}})"}) {
    EXPECT_TRUE(Parsed(text) == PlayerRecord()) << text;
  }
}

TEST(SaveText, NonsenseIsMendedAndTheRestIsKept) {
  auto save = ParseSaveText(R"({
    "SP": 1e30, "Violet": 77, "BP": -4, "bagSpace": "many", "CurrentCharacterID": 9, "CurrentPartnerID": 3,
    "LastOfflineRewardTime": -9223372036854775808, "DicItemData": {"7": 2, "8": -1, "x": 1},
    "DicCharacterData": {"Ilyra": {"Level": 12, "CurrentEquipListIndex": 5}},
    "ListEquipData": [{"uid": 1, "id": 10, "level": 0}, {"uid": 1, "id": 11, "level": 2}, 4],
    "ListPartnerData": [{"id": 701, "rank": 2}, {"id": 701, "rank": 1}],
    "ListRealmId": [1, 2, 3, 4], "ListRealmRemainTime": [50], "SelectRealmIdx": 2})");
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->wasMended);
  // Parsing takes what can be read, and MendRecord then makes the values fit one another. It
  // returns true because there was still something to change.
  EXPECT_TRUE(MendRecord(save->record, {}));

  // The second weapon with uid 1 moves on to 2, and level 0 becomes 1. Of two partners with one id
  // the first stays. Only one realm has a remaining time, so the other three go, and with them the
  // selection at index 2. Set 5 doesn't exist, as the sets run from 0 to 4, so the index returns
  // to 0.
  PlayerRecord expected{.SP = std::numeric_limits<int64_t>::max(),
                        .BP = 0,
                        .Violet = 77,
                        .ListEquipData = {{1, 10, 1, 0}, {2, 11, 2, 0}},
                        .DicItemData = {{7, 2}},
                        .ListPartnerData = {{701, 2}},
                        .ListRealmId = {1},
                        .ListRealmRemainTime = {50}};
  expected.DicCharacterData[CharacterID::Ilyra].Level = 12;
  EXPECT_EQ(WriteSaveText(save->record), WriteSaveText(expected));
}

class Store : public testing::Test {
 protected:
  struct Disk : FileOperations {
    ssize_t Write(int file, std::string_view bytes) override {
      // Set before the call, so a -1 from here reads as a full disk.
      errno = ENOSPC;
      return isFull ? -1 : FileOperations::Write(file, bytes);
    }
    // Reports success without waiting for the disk. What these tests read back doesn't depend on
    // it.
    int Sync(int /*file*/) override { return 0; }

    bool isFull = false;
  };

  LogCapture log;
  TemporaryFolder folder;
  Disk disk;
  // Members are built in the order they are declared and each takes the ones above it: files needs
  // the folder and the disk, settings needs files, and store needs both. Moving one up would hand
  // it an object that isn't built yet.
  DiskFiles files{folder.path(), disk};
  JsonSettings settings{files};
  SaveStore store{files, settings};
};

TEST_F(Store, AMissingFileStartsANewGameWhateverTheBackupHolds) {
  const std::string text = store.Save(RecordWithSp(9), true);
  EXPECT_EQ(files.Read("game.sav"), text);
  // A new JsonSettings reads the file again, which proves that the backup reached the disk and
  // isn't just held by settings.
  EXPECT_EQ(JsonSettings(files).GetString("IlyraPlayerDataKey"), text);

  files.Delete("game.sav");
  // The backup still holds 9. A missing file counts as a new game and not as damage, and the fresh
  // record is written at once.
  EXPECT_EQ(store.Load().SP, 0);
  EXPECT_EQ(files.Read("game.sav"), WriteSaveText({}));
}

TEST_F(Store, ADamagedFileIsKeptAndGivesWayToTheBackup) {
  const std::string good = store.Save(RecordWithSp(9), true);
  int copies = 0;
  for (const std::string& damaged :
       {std::string(), good.substr(0, 99), std::string("null"), std::string(R"({"version":[]})")}) {
    files.Replace("game.sav", damaged);
    EXPECT_EQ(store.Load().SP, 9) << damaged;
    // Copies from earlier passes stay, so the number rises from 1 to 4 and none is overwritten.
    const std::string copy = fmt::format("game.sav.kept-{}", ++copies);
    EXPECT_EQ(files.Read(copy), damaged);
    EXPECT_TRUE(log.Has(copy));
    // The backup is written back as game.sav, so the next start no longer needs it.
    EXPECT_EQ(files.Read("game.sav"), good);
  }
}

TEST_F(Store, WithoutABackupADamagedFileGivesANewGameAndOnlyAResetRemovesItsCopy) {
  files.Replace("game.sav", "{");
  EXPECT_TRUE(store.Load() == PlayerRecord());
  // With no backup to fall back on, the failed parse is reported as an error.
  EXPECT_TRUE(log.TakeError("Parse save text failed"));
  EXPECT_TRUE(files.Exists("game.sav.kept-1"));

  store.EraseEverything();
  EXPECT_FALSE(files.Exists("game.sav"));
  EXPECT_FALSE(files.Exists("game.sav.kept-1"));
}

TEST_F(Store, AnotherVersionEmptiesTheSettingsButIsKept) {
  settings.SetInt("volume", 1);
  files.Replace("game.sav", R"({"version":2,"SP":9})");
  EXPECT_EQ(store.Load().SP, 0);
  // A record of another version isn't converted: play starts anew, the settings are emptied and
  // the old file lives on only as the copy.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("m_instance.version=2; SAVEDATA_VERSION=1"));
  EXPECT_FALSE(settings.HasKey("volume"));
  EXPECT_FALSE(files.Exists("game.sav"));
  EXPECT_TRUE(files.Exists("game.sav.kept-1"));
}

TEST_F(Store, AFailedWriteOrABadRestoreLeavesTheOldRecord) {
  store.Save(RecordWithSp(9), false);
  // Text that is no save, or one of another version, is refused before anything is written. The
  // disk still has room here, so it is the text alone that is turned down.
  EXPECT_FALSE(store.Restore("<html>"));
  EXPECT_FALSE(store.Restore(R"({"version":2})"));
  disk.isFull = true;
  store.Save(RecordWithSp(10), true);
  // This text is good, so now it is the full disk that makes Restore fail.
  EXPECT_FALSE(store.Restore(WriteSaveText({})));
  EXPECT_FALSE(log.TakeErrors().empty());
  // The disk is still full, yet the old record can be read, as the failed writes never touched it.
  EXPECT_EQ(store.Load().SP, 9);
}

// Settings that a full disk refused wait for no save with a backup: the first save point once there is room keeps them.
TEST_F(Store, SettingsThatAFullDiskRefusedAreWrittenAtTheNextSavePoint) {
  log.Allow("Can't write");
  log.Allow("could not be written");
  disk.isFull = true;
  // The value is now in memory only. The save that follows fails as well, so settings.json keeps
  // its write error.
  settings.SetFloat("volume", 0.25f);
  settings.Save();
  store.Save(RecordWithSp(9), false);
  EXPECT_TRUE(files.WriteError("settings.json"));
  disk.isFull = false;
  // No backup is asked for, so the settings have no change of their own to write. They are written
  // because the earlier failure is still open.
  store.Save(RecordWithSp(10), false);
  EXPECT_FALSE(files.WriteError("settings.json"));
  EXPECT_EQ(JsonSettings(files).GetFloat("volume"), 0.25f);
}

// A save, or the keeping of a copy, on a disk that spoils one of its calls in one way; and what the next start finds.
class SaveUnderFailures : public testing::Test {
 protected:
  // What a start finds after a spoiled step. In backupSp and volume, -1 means that the backup or
  // the setting is gone, which the checks tell apart from an old value.
  struct Found {
    int64_t sp = 0;
    int64_t backupSp = 0;
    float volume = 0;
  };

  SaveUnderFailures() {
    // Which of these messages appears depends on the call that fails, so they are allowed and not
    // demanded.
    log.Allow("Can't write");
    log.Allow("could not be written");
    log.Allow("no copy of it could be kept");
    log.Allow("Can't keep a copy");
    log.Allow("Parse save text failed");
  }

  // A start on the folder as it is, with sound calls.
  Found NextStart() const {
    FailingDisk sound;
    DiskFiles files(folder->path(), sound);
    JsonSettings settings(files);
    SaveStore store(files, settings);
    // Read before Load, so that nothing Load writes while it repairs the save can show up in the
    // backup.
    const std::optional<std::string> backup = store.BackupText();
    return {store.Load().SP, backup ? Parsed(*backup).SP : -1, settings.GetFloat("volume", -1)};
  }

  // Runs the step on a store over the disk, to its end or to the death of the process.
  void Run(FileOperations& disk, const std::function<void(SaveStore&, Settings&, Files&)>& step) const {
    DiskFiles files(folder->path(), disk);
    JsonSettings settings(files);
    SaveStore store(files, settings);
    // Only the step is covered. A death is the expected end of a run and what it left on disk is
    // the result, so it is swallowed here and judged by NextStart.
    try {
      step(store, settings, files);
    } catch (const FailingDisk::Death&) {
    }
  }

  // Each call of the step on a sound disk, the step again on a fresh folder for each of them and each failure, and
  // the check of what the next start finds.
  void SpoilEachCall(const std::function<void(SaveStore&, Settings&, Files&)>& prepare,
                     const std::function<void(SaveStore&, Settings&, Files&)>& step,
                     const std::function<void(const Found&, FailingDisk::Failure)>& check) {
    // emplace removes the old folder and makes an empty one.
    folder.emplace();
    FailingDisk sound;
    Run(sound, prepare);
    // This run fails nowhere and just lists the calls that the step makes. The list tells how many
    // runs are needed and names the spoiled call in the trace.
    FailingDisk counting;
    counting.canLink = canLink;
    Run(counting, step);
    const std::vector<std::string>& calls = counting.calls;
    // Without any calls the loops below would do nothing and the test would pass without having
    // tried a failure.
    ASSERT_FALSE(calls.empty());
    for (const FailingDisk::Failure failure : FailingDisk::kFailures) {
      // Counted from 1, so the name of the call is at failing - 1.
      for (size_t failing = 1; failing <= calls.size(); ++failing) {
        SCOPED_TRACE(fmt::format("{} at {}", NameOf(failure), calls[failing - 1]));
        // Each pass starts from the prepared state alone, as leftovers of the previous failure
        // would blur the result.
        folder.emplace();
        FailingDisk sound;
        Run(sound, prepare);
        FailingDisk disk(static_cast<int>(failing), failure);
        // Must be as in the counting run. Otherwise the step could make other calls, and the
        // number would point to a different one.
        disk.canLink = canLink;
        Run(disk, step);
        // The check looks at a fresh start with sound calls, so it sees what is on the disk and
        // nothing that the failed run still had in memory.
        check(NextStart(), failure);
      }
    }
  }

  LogCapture log;
  std::optional<TemporaryFolder> folder;
  bool canLink = true;
};

TEST_F(SaveUnderFailures, WhicheverCallOfASaveGoesWrongTheNextStartHasTheOldRecordOrTheNewOne) {
  SpoilEachCall(
      [](SaveStore& store, Settings& settings, Files&) {
        settings.SetFloat("volume", 0.25f);
        store.Save(RecordWithSp(9), true);
      },
      [](SaveStore& store, Settings& settings, Files&) {
        settings.SetFloat("volume", 0.75f);
        store.Save(RecordWithSp(10), true);
      },
      [](const Found& found, FailingDisk::Failure failure) {
        // The three are checked one by one, since the spoiled call may fall between two files. A
        // new record beside an old backup is fine, but a 0 or a -1 would mean that something was
        // lost.
        EXPECT_THAT(found.sp, AnyOf(9, 10));
        EXPECT_THAT(found.backupSp, AnyOf(9, 10));
        EXPECT_THAT(found.volume, AnyOf(0.25f, 0.75f));
        // A short write is no failure.
        if (failure == FailingDisk::Failure::kShortWrite) EXPECT_EQ(found.sp, 10);
      });
}

TEST_F(SaveUnderFailures, ACopyKeptOnAFailingDiskNeverTakesTheRecordAwayFromTheNextStart) {
  // Cut off after the key, as by a write that never finished, so it can't be parsed.
  constexpr std::string_view kDamaged = R"({"SP":)";
  const struct {
    const char* name;
    std::function<void(SaveStore&, Settings&, Files&)> step;
  } steps[] = {
      {"a damaged save gives way to its backup", [](SaveStore& store, Settings&, Files&) { store.Load(); }},
      {"a save that the tables don't fit is kept as it was",
       [](SaveStore& store, Settings&, Files&) { store.KeepCopy("names things that the tables don't have"); }},
  };
  for (const auto& [name, step] : steps) {
    // Where links can't be made, the copy has to come about in another way, with other calls that
    // can fail.
    for (const bool hasLinks : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", name, hasLinks ? "with links" : "with no links"));
      canLink = hasLinks;
      // This compares pointers, not texts. It works because name is bound to the array element
      // itself, so it equals steps[0].name in the first pass only.
      const bool isDamaged = name == steps[0].name;
      SpoilEachCall(
          [&](SaveStore& store, Settings&, Files& files) {
            // Saved with a backup, so 9 can still be found after game.sav is damaged.
            store.Save(RecordWithSp(9), true);
            // A failed ASSERT leaves only this lambda, not the whole test.
            if (isDamaged) ASSERT_TRUE(files.Replace("game.sav", kDamaged));
          },
          step,
          [&](const Found& found, FailingDisk::Failure) {
            EXPECT_EQ(found.sp, 9);
            // Nor is the file lost: it is still there, or a copy of it is.
            DiskFiles files(folder->path());
            const std::string kept = isDamaged ? std::string(kDamaged) : WriteSaveText(RecordWithSp(9));
            // Either place will do. A failure before the copy exists must leave the file where it
            // is.
            EXPECT_TRUE(files.Read("game.sav") == kept || files.Read("game.sav.kept-1") == kept);
          });
    }
  }
}

TEST_F(Store, ARecordThatPlayLeftOutOfRangeIsReportedAndMendedByTheNextLoad) {
  PlayerRecord record = RecordWithSp(-5);
  record.Violet = 7;
  record.DicItemData = {{101, -2}, {102, 3}};
  record.ListRealmId = {4};
  record.ListRealmRemainTime = {1'800'000'000};
  record.SelectRealmIdx = 3;
  // Saving doesn't change the record. It writes the values as they are and names the fields that
  // are wrong, so that the error shows up where it arose and not at some later start.
  const std::string text = store.Save(record, false);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("The record to save holds values that make no sense: DicItemData, SP, SelectRealmIdx"));
  EXPECT_EQ(files.Read("game.sav"), text);

  const PlayerRecord loaded = store.Load();
  EXPECT_EQ(loaded.SP, 0);
  EXPECT_EQ(loaded.Violet, 7);
  // Only the entry below zero goes. The selection returns to -1, as index 3 lies past the single
  // realm.
  EXPECT_EQ(loaded.DicItemData, (std::map<int, int>{{102, 3}}));
  EXPECT_EQ(loaded.SelectRealmIdx, -1);
  EXPECT_EQ(files.Read("game.sav.kept-1"), text);
}

// What play leaves in a record is saved and loaded as it stands, with no word and no copy.
TEST_F(Store, WhatPlayLeavesComesBackAsItStands) {
  // Both cases look odd but are valid. Treating them as damage would write a copy after ordinary
  // play.
  const struct {
    const char* name;
    std::function<void(PlayerRecord&)> change;
  } cases[] = {
      {"a dismantled weapon's uid in the sets of the current character and another",
       [](PlayerRecord& record) {
         // Only uid 20 is owned. 10 belongs to a weapon that is gone, and its slots must survive
         // the load.
         record.ListEquipData = {{.uid = 20, .id = 1010, .level = 1}};
         record.DicCharacterData[CharacterID::Ilyra].equipListSet[0] = {10, 20, 0, 0, 0};
         record.DicCharacterData[CharacterID::Darro].equipListSet[3][4] = 10;
       }},
      {"a bar filled past what any level costs",
       [](PlayerRecord& record) { record.DicCharacterData[CharacterID::Ilyra].Exp = std::numeric_limits<int>::max(); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    PlayerRecord record = RecordWithSp(9);
    change(record);
    const std::string text = store.Save(record, false);
    // Comparing with the saved text shows that the load changed nothing at all.
    EXPECT_EQ(WriteSaveText(store.Load()), text);
    EXPECT_FALSE(files.Exists("game.sav.kept-1"));
  }
}

// A number that can't be taken as it stands is changed as little as it can be, and the file is kept as it was. So is
// a null, which the game never writes, in place of any value, and a key that the game doesn't know where it writes a
// fixed set, as one of its own that is damaged would be.
TEST_F(Store, ANumberOutOfItsRangeOrWithAFractionIsKeptInACopy) {
  // Returns a copy, and at() throws if the load dropped the character.
  const auto ilyra = [](const PlayerRecord& r) { return r.DicCharacterData.at(CharacterID::Ilyra); };
  // isKept tells whether the load must set the file aside. 18446744073709551615 ends at the 64-bit
  // maximum, while 9223372036854775807 is that maximum and fits. 3.5 becomes 3 with a copy, but
  // 3.0 loses nothing and needs none. 4294967316 is 2^32 + 20, so cutting it to 32 bits would give
  // 20. It is held to 1'000'000'000 instead.
  const struct {
    const char* text;
    std::function<void(const PlayerRecord&)> check;
    bool isKept;
  } cases[] = {
      {R"({"SP":1e30})", [](const PlayerRecord& r) { EXPECT_EQ(r.SP, kMost); }, true},
      {R"({"SP":18446744073709551615})", [](const PlayerRecord& r) { EXPECT_EQ(r.SP, kMost); }, true},
      {R"({"SP":-1e19})", [](const PlayerRecord& r) { EXPECT_EQ(r.SP, 0); }, true},
      {R"({"Violet":9223372036854775807})", [](const PlayerRecord& r) { EXPECT_EQ(r.Violet, kMost); }, false},
      {R"({"BP":3.5})", [](const PlayerRecord& r) { EXPECT_EQ(r.BP, 3); }, true},
      {R"({"BP":3.0})", [](const PlayerRecord& r) { EXPECT_EQ(r.BP, 3); }, false},
      {R"({"bagSpace":4294967316})", [](const PlayerRecord& r) { EXPECT_EQ(r.bagSpace, 1'000'000'000); }, true},
      {R"({"ListNoFirstDropMobID":[7,2147483648]})",
       [](const PlayerRecord& r) { EXPECT_THAT(r.ListNoFirstDropMobID, ElementsAre(7, 2147483647)); }, true},
      {R"({"ListEquipData":[{"uid":12.75,"id":1010,"level":2,"exp":0}]})",
       [](const PlayerRecord& r) { EXPECT_EQ(r.ListEquipData.at(0).uid, 12); }, true},
      {R"({"Violet":"7"})", [](const PlayerRecord& r) { EXPECT_EQ(r.Violet, 0); }, true},
      {R"({"Violet":null})", [](const PlayerRecord& r) { EXPECT_EQ(r.Violet, 0); }, true},
      {R"({"BP":null,"isClearPrologue":null,"RankId":null,"fairyHideTimeFactor":null})",
       [](const PlayerRecord& r) { EXPECT_EQ(WriteSaveText(r), WriteSaveText({})); }, true},
      {R"({"DicCharacterData":{"Ilyra":{"equipListSet":[[null,0,0,0,0]]}}})",
       [&](const PlayerRecord& r) { EXPECT_EQ(ilyra(r).equipListSet[0][0], 0); }, true},
      {R"({"DicCharacterData":{"Ilyra":{"equipListSet":[null]}}})",
       [&](const PlayerRecord& r) { EXPECT_EQ(ilyra(r).equipListSet[0], IlyraCharacterData::EquipSet{}); }, true},
      {R"({"DicCharacterData":{"Ilyra":null}})",
       [&](const PlayerRecord& r) { EXPECT_EQ(ilyra(r), IlyraCharacterData()); }, true},
      {R"({"ListNoFirstDropMobID":[7,null],"DicItemData":{"5":null}})",
       [](const PlayerRecord& r) {
         // The null is left out, and the 7 beside it stays.
         EXPECT_THAT(r.ListNoFirstDropMobID, ElementsAre(7));
         EXPECT_TRUE(r.DicItemData.empty());
       },
       true},
      {R"({"ListEquipData":null,"ListPartnerData":[null]})",
       [](const PlayerRecord& r) { EXPECT_TRUE(r.ListEquipData.empty() && r.ListPartnerData.empty()); }, true},
      {R"({"ListEquip@ata":[{"uid":1,"id":1010,"level":2,"exp":0}]})",
       [&](const PlayerRecord& r) {
         // One wrong letter in the key and the weapons aren't found. The record goes on without
         // them, so the copy is the only place that still has them.
         EXPECT_TRUE(r.ListEquipData.empty());
         EXPECT_TRUE(log.Has(R"(game.sav holds keys that the game doesn't know: "ListEquip@ata")"));
       },
       true},
      {R"({"ListEquipData":[{"uid":1,"id":1010,"levem":2,"exp":0}],"ListPartnerData":[{"id":701,"rabk":2}]})",
       [&](const PlayerRecord& r) {
         // The weapon itself is kept. Only the misspelt level is lost, and the log names the keys
         // from both lists together.
         EXPECT_EQ(r.ListEquipData.at(0).id, 1010);
         EXPECT_TRUE(log.Has(R"("levem", "rabk")"));
       },
       true},
      {R"({"DicCharacterData":{"Ilyra":{"Levem":12},"Ilyrq":{"Level":12}},"chestCountList":[{"grouq":1}]})",
       [&](const PlayerRecord& r) {
         // Neither the level under the wrong key nor the one under the wrong name reaches her.
         EXPECT_EQ(ilyra(r), IlyraCharacterData());
         EXPECT_TRUE(log.Has(R"("Levem", "Ilyrq", "grouq")"));
       },
       true},
      // Written but never read, as it follows from the others.
      {R"({"DicCharacterData":{"Ilyra":{"CurrentEquipList":[0,0,0,0,0]}}})", [](const PlayerRecord&) {}, false},
  };
  for (const auto& [text, check, isKept] : cases) {
    SCOPED_TRACE(text);
    // All cases share one store. Removing earlier copies makes the next one kept-1 again, and its
    // absence can then be trusted.
    files.DeleteSetAside("game.sav");
    files.Replace("game.sav", text);
    // Runs before the log is cleared, as some checks look for what this load reported.
    check(store.Load());
    // Read gives no value for a file that isn't there, so one comparison covers both outcomes.
    EXPECT_EQ(files.Read("game.sav.kept-1"), isKept ? std::optional<std::string>(text) : std::nullopt);
    EXPECT_EQ(log.Has("a copy is kept as game.sav.kept-1"), isKept);
    // Words left from this case would otherwise satisfy or spoil the log check of the next.
    log.Clear();
  }
}

}  // namespace
}  // namespace ilyra
