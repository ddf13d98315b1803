#pragma once

#include <string_view>

namespace ilyra {

// How the desktop knows and shows the game.
inline constexpr char kApplicationId[] = "ilyra";
inline constexpr char kApplicationName[] = "Ilyra";
inline constexpr std::string_view kApplicationIcon = "Art/Logo/icon";

}  // namespace ilyra
