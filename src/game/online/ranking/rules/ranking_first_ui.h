#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// What the ranking is, shown before the first visit. The ranking waits for it, so only its own button closes it.
class RankingFirstUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingFirstUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingFirst";

  void Setup(Callback<> callback) { m_cb = std::move(callback); }
  void OnClickCloseBtn() override;

 private:
  void Awake() override;

  Callback<> m_cb;
};

}  // namespace ilyra
