#pragma once

#include <functional>
#include <string>

#include "engine/scene/service.h"

namespace ilyra {

// What the framework needs of the layers above it. Start-up fills these; until then they do nothing.
struct FrameworkHooks : Service<FrameworkHooks> {
  // Whether a tutorial step other than the rating prompt is running.
  std::function<bool()> isDoingTutorial = [] { return false; };
  // The back key is ignored during a story scene, too: the scene is no screen, so the key would otherwise ask to leave
  // the battle in the middle of it.
  std::function<bool()> isDialogPlaying = [] { return false; };
  // Writes the player record to the save file, without its backup.
  std::function<void()> saveRecord = [] {};
  // A scene that could not be loaded: the player is told and offered a way on, as the loading screen would otherwise
  // stay up for ever.
  std::function<void(const std::string& sceneName)> onSceneFailed = [](const std::string&) {};
};

}  // namespace ilyra
