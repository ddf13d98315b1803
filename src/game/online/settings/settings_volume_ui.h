#pragma once

#include "engine/render/text.h"
#include "engine/ui/slider.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The music and effect volumes. The sound follows a slider at once; the volumes are stored when the screen goes.
class SettingsVolumeUI : public IlyraUIBase {
  ILYRA_COMPONENT(SettingsVolumeUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_settings_volume";
  static constexpr std::string_view SETTINGSUI_SOUND_VOLUME_BGM = "SETTINGSUI_SOUND_VOLUME_BGM";
  static constexpr std::string_view SETTINGSUI_SOUND_VOLUME_SOUND = "SETTINGSUI_SOUND_VOLUME_SOUND";

  // "Music 33 % ": what the player sees of a volume, truncated to a whole percent.
  static std::string VolumeText(std::string_view label, float volume, bool isMoved);

  void OnSliderChangeBgmVolume(float value);
  void OnSliderChangeSoundVolume(float value);
  void OnClickCloseBtn() override;

 private:
  void Start() override;
  void OnScreenDestroyed() override;
  void SendVolumes() const;

  Ref<Slider> sliderBgmVolume;
  Ref<Text> textBgmVolume;
  Ref<Slider> sliderSoundVolume;
  Ref<Text> textSoundVolume;
  float currentBgmVolume = 1;
  float currentSoundVolume = 0.5f;
};

}  // namespace ilyra
