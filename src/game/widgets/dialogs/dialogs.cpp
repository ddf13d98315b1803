#include "game/widgets/dialogs/dialogs.h"

#include "game/framework/screens/ui_manager.h"
#include "game/widgets/able_button.h"
#include "game/widgets/dialogs/common_cost_info_ui.h"

namespace ilyra {
namespace {

Routine OpenDialog(std::string path, DialogRequest request) {
  const Ref<CommonInfoUI> dialog = co_await Open<CommonInfoUI>(path);
  if (!dialog) co_return request.onDismissed();
  dialog->playSound = request.playSound;
  dialog->onDismissed = request.onDismissed;
  dialog->Setup(request.title, request.desc, request.onYes, request.onNo);
  dialog->YesBtn->interactable = request.canSayYes;
  if (!request.yesText.empty()) dialog->YesBtn->object().GetComponentInChildren<Text>()->text = request.yesText;
  if (!request.noText.empty()) dialog->NoBtn->object().GetComponentInChildren<Text>()->text = request.noText;
  // A cost dialog names what is missing on the Yes button it shuts; the Violet counter beside it shows the balance.
  Object& yes = dialog->YesBtn->object();
  Object* ownWords = yes.Find("label");
  if (Object* missingWords = yes.Find("out_of_violet"); ownWords && missingWords) {
    ShowWhetherAble(*dialog->YesBtn, request.canSayYes, *ownWords, *missingWords);
  }
}

}  // namespace

void OpenInfoDialog(DialogRequest request) { StartRoutine(OpenDialog(CommonInfoUI::PATH_ASSET, std::move(request))); }

void OpenCostDialog(DialogRequest request) {
  StartRoutine(OpenDialog(CommonCostInfoUI::_PATH_ASSET, std::move(request)));
}

Callback<> JustClose() {
  return {&UIManager::instance(), [] {}};
}

}  // namespace ilyra
