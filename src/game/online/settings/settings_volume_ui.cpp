/*
 * Loads two stored volumes into sliders and labels, then keeps the pair in two members while the
 * player drags. Each slider handler updates its own member and label, then sends both volumes in
 * one event. The settings are written just once, from those same members, when the screen is
 * destroyed.
 */
#include "game/online/settings/settings_volume_ui.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/online/settings/settings_keys.h"

namespace ilyra {

ILYRA_DECLARE(SettingsVolumeUI) {
  FIELD(sliderBgmVolume);
  FIELD(textBgmVolume);
  FIELD(sliderSoundVolume);
  FIELD(textSoundVolume);
  HANDLER(OnSliderChangeBgmVolume);
  HANDLER(OnSliderChangeSoundVolume);
}

// The first text has no blank before the number; once a slider has moved it has one.
std::string SettingsVolumeUI::VolumeText(std::string_view label, float volume, bool isMoved) {
  // The cast drops the fraction: 0.339 shows as 33, and 0.999 still shows as 99.
  const int percent = static_cast<int>(volume * 100);
  return isMoved ? fmt::format("{} {} % ", L(label), percent) : fmt::format("{}{} % ", L(label), percent);
}

void SettingsVolumeUI::Start() {
  currentBgmVolume = host().settings.GetFloat(settings_keys::KEY_SETTINGS_VOLUME_BGM, settings_keys::kDefaultBgmVolume);
  currentSoundVolume =
      host().settings.GetFloat(settings_keys::KEY_SETTINGS_VOLUME_SOUND, settings_keys::kDefaultSoundVolume);
  // Set without notifying, so that merely opening the screen does not run the handlers and send a
  // volume event.
  sliderBgmVolume->SetValueWithoutNotify(currentBgmVolume);
  sliderSoundVolume->SetValueWithoutNotify(currentSoundVolume);
  textBgmVolume->text = VolumeText(SETTINGSUI_SOUND_VOLUME_BGM, currentBgmVolume, false);
  textSoundVolume->text = VolumeText(SETTINGSUI_SOUND_VOLUME_SOUND, currentSoundVolume, false);
}

void SettingsVolumeUI::OnSliderChangeBgmVolume(float value) {
  // Must come before SendVolumes, which takes no argument and reads the members; otherwise the
  // event would carry the previous volume.
  currentBgmVolume = value;
  textBgmVolume->text = VolumeText(SETTINGSUI_SOUND_VOLUME_BGM, value, true);
  SendVolumes();
}

void SettingsVolumeUI::OnSliderChangeSoundVolume(float value) {
  currentSoundVolume = value;
  textSoundVolume->text = VolumeText(SETTINGSUI_SOUND_VOLUME_SOUND, value, true);
  SendVolumes();
}

void SettingsVolumeUI::SendVolumes() const { SendEvent(EventID::SettingsVolume, currentBgmVolume, currentSoundVolume); }

void SettingsVolumeUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

// However the screen goes, by its button or the back key, what the player heard is what is kept.
void SettingsVolumeUI::OnScreenDestroyed() {
  Base::OnScreenDestroyed();
  // Uses the same keys that Start reads, so the next opening begins with these values.
  host().settings.SetFloat(settings_keys::KEY_SETTINGS_VOLUME_BGM, currentBgmVolume);
  host().settings.SetFloat(settings_keys::KEY_SETTINGS_VOLUME_SOUND, currentSoundVolume);
}

}  // namespace ilyra
