/*
 * Takes the name of the player's ranking entry and stores it after a dialog. Setup decides from
 * the stored RankId whether this is the first name, and isFirstCreate then chooses between the
 * free dialog and the one with a price. Both lead to Confirm, which writes the record, closes the
 * screen and calls back.
 */
#include "game/online/ranking/entry/ranking_input_ui.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/markup.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

constexpr int kDefaultNumbers = 10000;
// Out of sight: the first name has to be confirmed.
constexpr Vec2 outSidePos{10000, 10000};

}  // namespace

ILYRA_DECLARE(RankingInputUI) {
  FIELD(closeBtn);
  FIELD(inputField);
  HANDLER(OnClickConfirmBtn);
}

// Escapes first and adds the colour tags afterwards, so a typed "<b>" shows as text while the
// colour still works.
std::string Quoted(std::string_view typed) { return "<color=#FFE27C>" + EscapeMarkup(typed) + "</color>"; }

void RankingInputUI::Setup(Callback<bool> callback) {
  m_cb = std::move(callback);
  const std::string& name = IlyraPlayerData::instance().RankId;
  isFirstCreate = name.empty();
  if (!isFirstCreate) return inputField->SetText(name);
  closeBtn->SetLocalPosition(outSidePos);
  CanReturnBtnClose = false;
  // The number is padded to four digits: 37 is appended as 0037.
  inputField->SetText(fmt::format("{}{:04}", L(UI_RANKING_DEFAULT_NAME), Random::Range(0, kDefaultNumbers)));
}

void RankingInputUI::OnClickConfirmBtn() {
  std::string name = inputField->GetText();
  // An empty RankId stands for having no name yet, so an empty one must not be stored.
  if (name.empty()) return;
  if (isFirstCreate) {
    // The dialog keeps its own copy of the name; later typing in the field doesn't change what is
    // confirmed.
    OpenInfoDialog({.title = Quoted(name) + "\n" + L(UI_RANKING_NAME_CONFIRM),
                    .onYes = {this, [this, name] { Confirm(name, 0); }},
                    .onNo = JustClose()});
    return;
  }
  const int cost = IlyraDefineAsset::instance().rankChangeNameCost;
  OpenCostDialog({.title = Quoted(name) + "\n" + LFormat(UI_RANKING_NAME_COST_CONFIRM, cost),
                  .onYes = {this, [this, name, cost] { Confirm(name, cost); }},
                  .onNo = JustClose(),
                  .canSayYes = IlyraPlayerData::instance().Violet >= cost});
}

// The name is kept and sent as typed.
void RankingInputUI::Confirm(std::string name, int cost) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // The balance may have fallen since canSayYes was worked out.
  if (player.Violet < cost) return;
  player.RankId = std::move(name);
  player.AddViolet(-cost);
  isAnswered = true;
  Base::OnClickCloseBtn();
  m_cb(true);
}

}  // namespace ilyra
