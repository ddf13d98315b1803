#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/object.h"
#include "play/driver.h"
#include "support/log_capture.h"

namespace ilyra {

// What `EngineTest` and `GameTest` share: a headless host over the game's content, with a temporary data folder.
class HeadlessTest : public testing::Test {
 protected:
  static constexpr uint64_t kSeed = 1;

  // The options' content folders lie over the game's own.
  explicit HeadlessTest(HeadlessOptions options);

  // Lays a file over the content: AddFile("Table/mob.json", "[...]"). What has been loaded already stays as it is.
  void AddFile(std::string name, std::string text);
  // A copy of a prepared object in the scene; it starts with the next frame. Both throw when it can't be loaded.
  Object& SpawnPrefab(std::string_view path, Object* parent = nullptr);
  Object& Spawn(std::string xml, Object* parent = nullptr);
  // The active object of that name, or its component. They throw when there is none.
  static Object& Find(std::string_view name);
  template <class T>
  static T& Find(std::string_view name) {
    T* component = Find(name).GetComponent<T>();
    if (!component) ThrowNullReference(typeid(T*));
    return *component;
  }

  void RunFrames(int count = 1) { player().RunFrames(count); }
  void RunSeconds(double seconds) { player().RunSeconds(seconds); }
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60) {
    return player().RunUntil(condition, limitSeconds);
  }
  // Carries out steps of a play script, one a line. A step that fails throws, which ends and fails the test.
  void Play(std::string_view steps) { driver.value().Run(play::ParseScript(steps, "steps")); }
  // For what steps don't offer: `player().Look().Texts()`, `player().Tap(point)`.
  play::Player& player() { return attachedPlayer.value(); }

  // The lines asked of the host that start with the text: Asked("sound ") might give {"sound btn_click"}.
  std::vector<std::string> Asked(std::string_view start = {}) const;
  void ForgetAsked() { asked.clear(); }

  // For the fixture that owns the engine.
  void Attach(Engine& engine);

  LogCapture log;
  play::Transcript transcript;
  HeadlessHost headless;

 private:
  std::optional<play::Player> attachedPlayer;
  std::optional<play::Driver> driver;
  std::vector<std::string> asked;
  int spawnedCount = 0;
};

}  // namespace ilyra
