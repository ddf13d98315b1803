/*
 * Fills one row of the ranking from an entry that Setup copies, and shows a tooltip for as long as
 * the power is held. Setup stores the rank in idx before it calls LoadTrophy, which reads nothing
 * else. The tooltip opens asynchronously, so press and release share isPressed and descriptionUI:
 * whichever of the release and the tooltip's arrival comes second closes the tooltip.
 */
#include "game/online/ranking/top/ranking_top_unit.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/screens/ui_manager.h"
#include "game/online/ranking/ranking_rules.h"
#include "game/widgets/icons/description_ui.h"

namespace ilyra {

ILYRA_DECLARE(RankingTopUnit) {
  FIELD(textName);
  FIELD(textPoint);
  FIELD(imgFlag);
  FIELD(textPower);
  FIELD(imgTrophy);
  FIELD(textRank);
  OPTIONAL_FIELD(ownMark);
  HANDLER(OnOpenDescriptionUI);
  HANDLER(OnCloseDescriptionUI);
}

void RankingTopUnit::Setup(int rank, const IlyraLoginManager::RankingUserData& entry, const std::string& flagPath) {
  idx = rank;
  data = entry;
  textName->richText = false;
  textName->text = entry.name;
  textPoint->text = std::to_string(entry.score);
  textPower->text = std::to_string(entry.power);
  imgFlag->color = palette::kWhite;
  LoadPicture(*imgFlag, flagPath);
  // The mark is an optional field, so a row without one skips this test.
  if (ownMark) ownMark->SetActive(entry.userId == IlyraPlayerData::instance().RankUid);
  LoadTrophy();
}

void RankingTopUnit::LoadTrophy() {
  // The picture goes by tier and the text by the rank itself: a tier of 2 loads
  // RankingIcon/RankingIcon2.
  LoadPicture(*imgTrophy, Format(ranking_icon_name, TrophyTier(idx)));
  textRank->text = std::to_string(idx);
}

void RankingTopUnit::OnOpenDescriptionUI() {
  isPressed = true;
  // Taken at the press and captured by value, as the callback runs later.
  const Vec2 at = textPower->object().WorldPosition();
  UIManager::instance().OpenUI<DescriptionUI>(DescriptionUI::PATH_ASSET, {this, [this, at](DescriptionUI* tooltip) {
                                                                            if (!tooltip) return;
                                                                            descriptionUI = tooltip;
                                                                            // Stored in descriptionUI first, because the close
                                                                            // two lines down finds the tooltip there.
                                                                            tooltip->Setup(L("UI_RANK_POWER_TITLE"),
                                                                                           L("UI_RANK_POWER_DESC"), at);
                                                                            // The finger was lifted while the tooltip was still
                                                                            // opening. That release found descriptionUI empty
                                                                            // and could close nothing, so it is made up for
                                                                            // here.
                                                                            if (!isPressed) OnCloseDescriptionUI();
                                                                          }});
}

void RankingTopUnit::OnCloseDescriptionUI() {
  isPressed = false;
  // The exchange empties descriptionUI before the close, so a second release finds nothing to
  // close.
  if (descriptionUI) UIManager::instance().CloseUI(&std::exchange(descriptionUI, nullptr)->object());
}

}  // namespace ilyra
