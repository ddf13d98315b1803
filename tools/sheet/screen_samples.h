// What it takes to open each of the game's screens as the game would: which need a button of the home screen, and
// the sample rows that a screen shows nothing without. The contact sheet and the tests of every screen share it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"

namespace ilyra {

class IlyraUIBase;

// The screens that need what their button gives them, by that button: the menu bar's panels, which their buttons also
// close, and the home screen's destinations.
struct OpenedByButton {
  std::string_view path, button;
  bool togglesIt;
};
inline constexpr OpenedByButton kOpenedByButton[] = {{"UI/ui_character", "btn_menu_character", true},
                                                     {"UI/ui_partner", "btn_menu_partner", true},
                                                     {"UI/ui_equip", "btn_menu_equip", true},
                                                     {"UI/ui_mainStory", "btn_main_quest", false},
                                                     {"UI/ui_field_of_god", "btn_field_of_god", false},
                                                     {"UI/ui_index_set", "btn_look", false},
                                                     {"UI/ui_trade", "btn_trade", false},
                                                     {"UI/ui_story_review", "btn_review_story", false},
                                                     {"UI/ui_rankingTop", "btn_ranking", false}};

// Sample content for the screens that show nothing until they are given it, as the screens that open them would.
void GiveSample(IlyraUIBase& screen);

// The files under UI/ that can be shown alone, by whether they are screens; those of `kOpenedByButton` are left out.
std::vector<std::string> ShownFiles(HeadlessHost& headless, bool screens);

}  // namespace ilyra
