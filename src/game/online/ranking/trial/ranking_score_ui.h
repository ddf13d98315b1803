#pragma once

#include <string>

#include "engine/render/text.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The result of a trial. Its button is the only way on, so it ignores the back key.
class RankingScoreUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingScoreUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingScore";

  void Setup(int score, bool isNew, bool isClear);
  void OnClickCloseBtn() override;

 private:
  Routine StartChangeScene(std::string sceneName);

  Ref<Text> textScore;
  Ref<Text> textScoreEft;
  Ref<Object> imageScore;
  Ref<Object> imageNewScore;
  bool isClear = false;
};

}  // namespace ilyra
