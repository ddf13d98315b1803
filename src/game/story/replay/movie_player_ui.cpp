/*
 * Plays the opening movie with two components that are joined only by an event. MoviePlayerUI
 * turns the screen, waits, and sends PlayOpeningMovie; MoviePlayer, which subscribes when it
 * starts, finds the movie and plays it. The earlier orientation comes back at the end of the
 * routine, and again when the screen is destroyed, which covers a screen that goes away halfway.
 */
#include "game/story/replay/movie_player_ui.h"

#include "engine/host/host.h"
#include "engine/scene/assets.h"
#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {
namespace {

// Game time stands still while the movie runs, so the second wait begins at its end.
constexpr float kSecondsBeforeMovie = 4;
constexpr float kSecondsAfterMovie = 3;

// "/Video/opening.mp4" names the resource "Video/opening".
std::string ResourcePath(std::string_view file) {
  while (file.starts_with('/')) file.remove_prefix(1);
  // A dot counts as the start of an extension only in the last part of the path: "Video.d/opening"
  // stays whole, as a slash follows its dot.
  const size_t dot = file.rfind('.');
  if (dot != file.npos && file.find('/', dot) == file.npos) file = file.substr(0, dot);
  return std::string(file);
}

}  // namespace

ILYRA_DECLARE(MoviePlayer) {
  FIELD(streamingAssetsVideoPath);
  FIELD(bgColor);
  FIELD(fullScreenMovieScalingMode);
}

void MoviePlayer::Start() { events.Add(EventID::PlayOpeningMovie, this, &MoviePlayer::OnPlayOpeningMovie); }

void MoviePlayer::OnPlayOpeningMovie() {
  const std::string path = ResourcePath(streamingAssetsVideoPath);
  const FileRef movie = Assets::current().Get(path).file();
  if (!movie) return Log::Error("{} is skipped, as there is no such movie", streamingAssetsVideoPath);
  host().video.PlayFullScreen(*movie, {.bgColor = bgColor, .scaling = fullScreenMovieScalingMode});
}

ILYRA_DECLARE(MoviePlayerUI) { FIELD(movieScreenOrientation); }

void MoviePlayerUI::Setup(Callback<> onFinished) {
  object().SetParent(&UIManager::instance().object());
  StartRoutine(PlayMovie(std::move(onFinished)));
}

Routine MoviePlayerUI::PlayMovie(Callback<> onFinishedCallback) {
  currentScreenOrientation = host().device.GetOrientation();
  host().device.SetOrientation(movieScreenOrientation);
  co_await Seconds(kSecondsBeforeMovie);
  SendEvent(EventID::PlayOpeningMovie);
  co_await Seconds(kSecondsAfterMovie);
  // Done before the callback, so that whatever it opens begins in the restored orientation.
  RestoreOrientation();
  onFinishedCallback();
  UIManager::instance().CloseUI(&object());
}

void MoviePlayerUI::RestoreOrientation() {
  // Empty until PlayMovie has read the orientation, so a screen destroyed before that changes
  // nothing.
  if (currentScreenOrientation) host().device.SetOrientation(*currentScreenOrientation);
}

void MoviePlayerUI::OnScreenDestroyed() {
  RestoreOrientation();
  IlyraUIBase::OnScreenDestroyed();
}

}  // namespace ilyra
