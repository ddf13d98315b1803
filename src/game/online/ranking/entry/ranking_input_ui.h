#pragma once

#include "engine/ui/input_field.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The name of the player's ranking entry. The first one is free and can't be skipped; a change costs Violet.
class RankingInputUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingInputUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingInput";
  static constexpr std::string_view UI_RANKING_NAME_CONFIRM = "UI_RANKING_NAME_CONFIRM";
  static constexpr std::string_view UI_RANKING_NAME_COST_CONFIRM = "UI_RANKING_NAME_COST_CONFIRM";
  static constexpr std::string_view UI_RANKING_DEFAULT_NAME = "UI_RANKING_DEFAULT_NAME";

  // `callback` hears true once a name has been confirmed.
  void Setup(Callback<bool> callback);
  void OnClickConfirmBtn();

  bool isFirstCreate = false;

 private:
  void Confirm(std::string name, int cost);

  Callback<bool> m_cb;
  Ref<Object> closeBtn;
  Ref<InputField> inputField;
};

// A name or other text from a player, to be shown inside markup exactly as it was typed.
std::string Quoted(std::string_view typed);

}  // namespace ilyra
