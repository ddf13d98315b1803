/*
 * Logs a table's size after Setup, counting distinct keys, not rows.
 */
#include "game/framework/tables/table_base.h"

#include "engine/core/log.h"

namespace ilyra {

void TableBase::LogCount(std::string_view logName, size_t count) {
  Log::Info("Setup: {} dicTableData.Count={}", logName, count);
}

}  // namespace ilyra
