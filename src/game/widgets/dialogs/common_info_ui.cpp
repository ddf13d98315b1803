#include "game/widgets/dialogs/common_info_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/framework_hooks.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(CommonInfoUI) {
  FIELD(textTitle);
  FIELD(textDesc);
  FIELD(YesBtn);
  FIELD(NoBtn);
  FIELD(playSound);
  HANDLER(OnClickYesBtn);
  HANDLER(OnClickNoBtn);
}

void CommonInfoUI::Setup(const std::string& title, const std::string& desc, CommonUICallback yesCb,
                         CommonUICallback noCb) {
  SetupButtons(std::move(yesCb), std::move(noCb));
  ShowText(*textTitle, title);
  ShowText(*textDesc, desc);
  if (FrameworkHooks::instance().isDoingTutorial()) NoBtn->interactable = false;
}

void CommonInfoUI::Setup(CommonUICallback yesCb, CommonUICallback noCb) {
  YesBtnCb = std::move(yesCb);
  NoBtnCb = std::move(noCb);
  isClick = false;
}

void CommonInfoUI::SetupButtons(CommonUICallback yesCb, CommonUICallback noCb) {
  YesBtn->object().GetComponentInChildren<Text>()->text = L("COMMON_MSG_YES");
  NoBtn->object().GetComponentInChildren<Text>()->text = L("COMMON_MSG_CANCEL");
  NoBtn->object().SetActive(noCb.HasOwner());
  Setup(std::move(yesCb), std::move(noCb));
}

void CommonInfoUI::Update() {
  const bool asks = YesBtnCb.HasOwner() || NoBtnCb.HasOwner();
  if (isClick || !asks || YesBtnCb || NoBtnCb) return;
  isClick = true;
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE);
}

void CommonInfoUI::ShowText(Text& widget, const std::string& text) {
  widget.text = text;
  widget.object().SetActive(!text.empty());
}

void CommonInfoUI::Answer(std::string_view sound, const CommonUICallback& callback) {
  if (std::exchange(isClick, true)) return;
  isAnswered = true;
  if (playSound) PlaySound(sound);
  UIManager::instance().CloseUI(&object(), callback, TransferEffect::FADE);
}

}  // namespace ilyra
