// The player's settings in the key-value store, with their defaults.
#pragma once

#include <string_view>

namespace ilyra::settings_keys {

inline constexpr std::string_view KEY_SETTINGS_VOLUME_BGM = "ilyra_settings_volume_bgm";
inline constexpr std::string_view KEY_SETTINGS_VOLUME_SOUND = "ilyra_settings_volume_sound";
inline constexpr std::string_view KEY_SETTINGS_LUNKPAW = "ilyra_settings_lunkpaw";
inline constexpr std::string_view KEY_SETTINGS_NOTIFICATION = "ilyra_settings_notification";
inline constexpr std::string_view KEY_SETTINGS_GESTURE = "ilyra_settings_gesture";

inline constexpr float kDefaultBgmVolume = 1.0f;
inline constexpr float kDefaultSoundVolume = 0.5f;
// The three switches are on until the player turns them off.
inline constexpr int kDefaultSwitch = 1;

}  // namespace ilyra::settings_keys
