// A prepared object's document, with what it takes from the content's own files, built and woken in the game's scene.
#include "engine/scene/assets.h"
#include "fuzz/fuzz_game.h"
#include "fuzz/fuzz_input.h"

using namespace ilyra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
  game.SetFile("Fuzz/input.xml", fuzz::AsText(data, size));
  // The loader keeps what it has parsed, and would otherwise give the last input again.
  Assets::current().FreeUnused();
  const PrefabRef prefab = Assets::current().Get("Fuzz/input").prefab();
  if (!prefab) return 0;
  const Ref<Object> object(&prefab->Instantiate());
  game.RunFrames(1);
  // It may have destroyed itself.
  if (object) object->Destroy();
  game.RunFrames(1);
  return 0;
}
