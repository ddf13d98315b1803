// The copy of the record that the cloud database answers with, as the settings screens check it before a restore.
#include "engine/core/strings.h"
#include "fuzz/fuzz_game.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_files.h"
#include "game/data/record/save_store.h"
#include "game/data/record/save_text.h"
#include "game/online/date_text.h"
#include "game/online/settings/cloud_restore.h"
#include "platform/common/json_settings.h"
#include "platform/common/untrusted_json.h"

using namespace ilyra;

namespace {

constexpr int64_t kNow = 1'799'236'800;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzGame::Get();
  const std::string_view text = fuzz::AsText(data, size);
  // The database answers with JSON, or with null for a user who has saved nothing.
  if (ParseUntrusted(text).is_discarded() || Trim(text) == "null") return 0;

  std::optional<PlayerRecord> cloud = ParseCloudRecord(text);
  if (!cloud) return 0;
  // The device's clock may be anywhere in the calendar.
  for (const int64_t now : {int64_t{0}, kNow, kLastUnixSecond}) {
    if (IsInLoadCooldown(*cloud, TicksFromUnixSeconds(now))) LoadCooldownText(*cloud);
  }

  // A copy that may be restored becomes the save, and the next start takes it as it is.
  cloud->LastLoadTime = TicksFromUnixSeconds(kNow);
  fuzz::MemoryFiles files;
  JsonSettings settings(files);
  SaveStore store(files, settings);
  fuzz::Expect(store.Restore(WriteSaveText(*cloud)), "a restorable copy is restored");
  fuzz::Expect(WriteSaveText(store.Load()) == WriteSaveText(*cloud), "the restored copy is what starts");
  return 0;
}
