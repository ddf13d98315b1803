#include "game/online/ranking/top/ranking_top_ui.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(RankingTopUI) {}

void RankingTopUI::Setup(RankingCheckState) {}

}  // namespace ilyra
