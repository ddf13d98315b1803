#include "game/widgets/dialogs/language_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"

namespace ilyra {

ILYRA_DECLARE(LanguageUI) {
  FIELD(btnList);
  HANDLER(OnClickLanguageBtn);
}

void LanguageUI::Start() {
  nowLanguage = LocalizationManager::instance().CurrentLanguage;
  RefreshButtons();
}

void LanguageUI::RefreshButtons() {
  const Language current = LocalizationManager::instance().CurrentLanguage;
  const int chosen = static_cast<int>(current == Language::Default ? Language::English : current);
  for (int i = 0; i < kLanguageCount; ++i) {
    btnList[i]->interactable = i != chosen;
    if (Object* mark = btnList[i]->object().Find("chosen")) mark->SetActive(i == chosen);
  }
}

void LanguageUI::OnClickLanguageBtn(int index) {
  if (index >= 0 && index < kLanguageCount) {
    const auto language = static_cast<Language>(index);
    LocalizationManager::instance().SetLanguage(language);
    IlyraAnalyticsManager::LogAdEvent("Language", EnumName(language));
  } else {
    Log::Error("OnClickLanguageBtn: error index={}", index);
  }
  RefreshButtons();
}

void LanguageUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
  if (LocalizationManager::instance().CurrentLanguage == nowLanguage) return;
  UIManager& screens = UIManager::instance();
  if (!screens.UiDataList().empty()) screens.CloseUI(0, {}, TransferEffect::FADE);
  StartRoutine(SceneManager::instance().CoverAndChangeScene("Switch"));
}

}  // namespace ilyra
