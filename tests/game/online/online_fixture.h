#pragma once

#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/screens/ui_manager.h"
#include "game/online/ranking/top/ranking_top_ui.h"
#include "support/game_test.h"

namespace ilyra {

// The game without a scene, with its services on loopback as a player meets them.
class OnlineTest : public GameTest, public Tracked {
 protected:
  // `seed` sets up the local services: rivals, bans and the faults to meet. `config` adds entries of the
  // configuration, such as the addresses of other services.
  explicit OnlineTest(std::string seed = "{}", std::vector<std::pair<std::string, std::string>> config = {}) {
    headless.common.config.Set("standInSeed", std::move(seed));
    for (auto& [key, value] : config) headless.common.config.Set(std::move(key), std::move(value));
    StartWithoutScene();
  }

  template <class T = IlyraUIBase>
  T& OpenScreen(std::string_view path) {
    T* opened = nullptr;
    UIManager::instance().OpenUI<T>(path, {this, [&opened](T* screen) { opened = screen; }});
    if (!RunUntil([&] { return opened != nullptr; }, 5)) throw std::runtime_error("the screen did not open");
    RunSeconds(0.5);
    return *opened;
  }

  // "row/label": the object of the last name below the active object of the first.
  template <class T = Object>
  static T& At(std::string_view path) {
    const size_t slash = path.find('/');
    Object& top = Find(path.substr(0, slash));
    Object* found = slash == path.npos ? &top : top.Find(path.substr(slash + 1));
    if (!found) throw std::runtime_error("nothing at " + std::string(path));
    if constexpr (std::is_same_v<T, Object>) {
      return *found;
    } else {
      return *found->GetComponent<T>();
    }
  }

  // A player with a ranking name and flag who has read its rules, so that the ranking goes straight to its set-up.
  static void JoinRanking() {
    player().RankId = "Ilyra";
    player().RankFlag = "2";
    host().settings.SetInt(RankingTopUI::KEY_READ_FIRST_RULE, 1);
  }
  // Opened and set up as the home screen's button does it.
  RankingTopUI& OpenRanking() {
    auto& ranking = OpenScreen<RankingTopUI>(RankingTopUI::PATH_ASSET);
    ranking.Setup(RankingTopUI::RankingCheckState::DayChangeCheck);
    return ranking;
  }

  static IlyraPlayerData& player() { return IlyraPlayerData::instance(); }
  static void SetLevel(int level) { player().GetCurrentCharacterData()->Level = level; }
  std::vector<std::string> Analytics(std::string_view event) const { return Asked("analytics " + std::string(event)); }
};

}  // namespace ilyra
