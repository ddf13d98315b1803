// The short way to the two common dialogs:
//   OpenInfoDialog({.title = L("QUIT_ASK"), .onYes = {this, &HomeTopUI::Quit}, .onNo = {this, &HomeTopUI::Resume}});
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace ilyra {

struct DialogRequest {
  std::string title;
  std::string desc;
  Callback<> onYes;
  // Without it the dialog has no Cancel button. For a Cancel that only closes the dialog, give `JustClose()`.
  Callback<> onNo;
  // The dialog went away unanswered, as by the back key, or could not be opened.
  Callback<> onDismissed;
  // The buttons' own words, in place of Yes and Cancel.
  std::string yesText;
  std::string noText;
  bool canSayYes = true;
  bool playSound = true;
};

void OpenInfoDialog(DialogRequest request);
// Its texts may hold a cost icon; see `CommonCostInfoUI`.
void OpenCostDialog(DialogRequest request);
Callback<> JustClose();

}  // namespace ilyra
