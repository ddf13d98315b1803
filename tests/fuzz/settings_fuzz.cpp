// The key-value store of the data folder, read from a settings.json that may have been edited or damaged.
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_files.h"
#include "platform/common/json_settings.h"

using namespace ilyra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MemoryFiles files;
  files.files.emplace(JsonSettings::kFileName, fuzz::AsText(data, size));
  {
    JsonSettings settings(files);
    settings.SetInt("fuzz.int", 7);
    settings.SetString("fuzz.text", "\xe5\x90\x8d");
    settings.Save();
  }
  // Whatever was kept of the damaged file, what the game wrote afterwards reads back.
  JsonSettings again(files);
  fuzz::Expect(again.GetInt("fuzz.int") == 7, "a saved number reads back");
  fuzz::Expect(again.GetString("fuzz.text") == "\xe5\x90\x8d", "a saved text reads back");
  again.SetInt("fuzz.int", 8);
  again.Save();
  JsonSettings third(files);
  fuzz::Expect(third.GetInt("fuzz.int") == 8, "a changed number reads back");
  return 0;
}
