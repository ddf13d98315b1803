// The game's tables by name. A new table joins `AllTables`, and the other lists if it belongs there.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/framework/tables/table_type.h"

namespace ilyra {

// Every table but the localization table, which the framework loads by itself.
std::vector<TableType> AllTables();
// Those that are loaded before the first scene, in the order of loading.
std::vector<TableType> StartupTables();
// Those whose rows hold localized text, which are built again after a change of language.
std::vector<TableType> LocalizedTables();

std::optional<TableType> FindTableType(std::string_view tableName);

}  // namespace ilyra
