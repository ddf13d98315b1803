#pragma once

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/tables/table_manager.h"
#include "support/engine_test.h"

namespace ilyra {

// A running game whose tables the test writes itself.
class DataFixture : public EngineTest {
 protected:
  using Cells = std::map<std::string, nlohmann::json>;

  // Caches a table of those rows. Each of the `otherColumns` that a row leaves out holds 0.
  template <class T>
  const T& GivenTable(std::vector<Cells> rows, std::string_view otherColumns = {}) {
    nlohmann::ordered_json text = nlohmann::ordered_json::object();
    for (Cells& row : rows) {
      for (const std::string_view column : Words(otherColumns)) row.emplace(column, 0);
      text.emplace(std::to_string(text.size()), nlohmann::json(row));
    }
    TableManager::instance().Build(TableType::Of<T>(), text.dump());
    return *LoadedTable<T>();
  }

  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }
};

}  // namespace ilyra
