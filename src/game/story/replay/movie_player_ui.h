#pragma once

#include "engine/host/device.h"
#include "engine/host/video.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Plays its movie over the whole window on `EventID::PlayOpeningMovie`. One that is missing or broken is logged and
// skipped.
class MoviePlayer : public Component {
  ILYRA_COMPONENT(MoviePlayer, Component);

 private:
  void Start() override;
  void OnPlayOpeningMovie();

  std::string streamingAssetsVideoPath = "/Video/Thalven_Determination_1minver.mp4";
  Color bgColor = palette::kBlack;
  MovieScaling fullScreenMovieScalingMode = MovieScaling::AspectFit;
  EventSubscriptions events;
};

// Covers everything for a few seconds before and after the opening movie, and then closes itself.
class MoviePlayerUI : public IlyraUIBase {
  ILYRA_COMPONENT(MoviePlayerUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_movieplayer";

  // The callback runs just before the screen starts to close.
  void Setup(Callback<> onFinished);

 private:
  Routine PlayMovie(Callback<> onFinishedCallback);
  void RestoreOrientation();
  void OnScreenDestroyed() override;

  ScreenOrientation movieScreenOrientation = ScreenOrientation::Landscape;
  std::optional<ScreenOrientation> currentScreenOrientation;
};

}  // namespace ilyra
