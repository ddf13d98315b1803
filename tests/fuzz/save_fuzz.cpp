// The save file as the game reads it at start: parsed and mended, with the tables loaded.
#include "fuzz/fuzz_game.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_files.h"
#include "game/data/record/record_repair.h"
#include "game/data/record/save_store.h"
#include "game/data/record/save_text.h"
#include "platform/common/json_settings.h"

using namespace ilyra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzGame::Get();
  const std::string_view text = fuzz::AsText(data, size);

  // A damaged save is set aside and the game goes on with a record that can be played.
  fuzz::MemoryFiles files;
  files.files.emplace("game.sav", text);
  JsonSettings settings(files);
  PlayerRecord record = SaveStore(files, settings, RecordTables::Loaded()).Load();
  fuzz::Expect(!MendRecord(record, RecordTables::Loaded()), "a loaded record is mended");

  // What the game writes of it then reads back as the same record, with nothing left to mend.
  const std::string written = WriteSaveText(record);
  std::optional<ParsedSave> again = ParseSaveText(written);
  fuzz::Expect(again.has_value(), "a written save parses");
  fuzz::Expect(!again->wasMended, "a mended record reads back as it stands");
  fuzz::Expect(!MendRecord(again->record, RecordTables::Loaded()), "a mended record needs no more mending");
  fuzz::Expect(WriteSaveText(again->record) == written, "a save reads back as it was written");
  return 0;
}
