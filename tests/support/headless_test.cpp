/*
 * Sets up the headless host over the game's content and gives tests their shortcuts for content,
 * objects and host requests. Spawned XML takes the way of any other asset: it is mounted as a
 * file, loaded by its path and instantiated. `Attach` has to run before anything that uses the
 * player or the driver.
 */
#include "support/headless_test.h"

#include <cstdlib>

namespace ilyra {
namespace {

HeadlessOptions OverGameContent(HeadlessOptions options) {
  auto& folders = options.locations.contentFolders;
  // Put in front, so that the folders of the options lie over the game's own.
  folders.insert(folders.begin(), GameContentFolder());
  return options;
}

void PrintWhenAsked(std::string_view line) {
  if (std::getenv("ILYRA_TEST_LOG")) fmt::print("{}\n", line);
}

}  // namespace

HeadlessTest::HeadlessTest(HeadlessOptions options)
    : transcript(PrintWhenAsked), headless(OverGameContent(std::move(options))) {
  headless.recorder.listener = [this](std::string_view line) {
    asked.emplace_back(line);
    transcript.Add('H', line);
  };
}

void HeadlessTest::AddFile(std::string name, std::string text) {
  headless.common.assets.Mount("(test)", {{std::move(name), std::make_shared<const std::string>(std::move(text))}});
}

Object& HeadlessTest::SpawnPrefab(std::string_view path, Object* parent) {
  const PrefabRef prefab = Assets::current().Get(path).prefab();
  if (!prefab) throw std::runtime_error(fmt::format("{} is no prepared object", path));
  return prefab->Instantiate(parent);
}

Object& HeadlessTest::Spawn(std::string xml, Object* parent) {
  // A file that has been loaded stays as it is, so each spawn needs a path of its own.
  const std::string path = fmt::format("Test/spawned_{}", ++spawnedCount);
  AddFile(path + ".xml", std::move(xml));
  return SpawnPrefab(path, parent);
}

Object& HeadlessTest::Find(std::string_view name) {
  Object* object = Object::FindActive(name);
  if (!object) throw std::runtime_error(fmt::format("No active object is named {}", name));
  return *object;
}

std::vector<std::string> HeadlessTest::Asked(std::string_view start) const {
  std::vector<std::string> lines = asked;
  std::erase_if(lines, [start](const std::string& line) { return !line.starts_with(start); });
  return lines;
}

void HeadlessTest::Attach(Engine& engine) {
  // The player is made first, as the driver is built on it. Attaching again replaces both.
  driver.emplace(attachedPlayer.emplace(headless, engine), transcript, kSeed);
}

}  // namespace ilyra
