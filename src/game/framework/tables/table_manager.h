// Loads the tables and keeps them.
//
// A table is built once, in one step, when its text arrives. One that fails is logged and not cached, so every getter
// here can answer null. A reload puts a new table in the cache but frees nothing: whoever holds the old table or one of
// its rows may go on using it, in the old language.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/routine/routine.h"
#include "engine/scene/service.h"
#include "game/framework/tables/table_type.h"

namespace ilyra {

class TableManager : public Service<TableManager> {
 public:
  // The table is null when it failed to load.
  template <class T>
  using LoadComplete = Callback<const std::string& /*tableName*/, const T* /*tableObj*/>;

  // Answers within the call when the table is cached.
  template <class T>
  void LoadTable(std::string_view tableName = T::TABLE_NAME, LoadComplete<T> onComplete = {}) {
    Load(TableType::Of<T>(tableName), [name = std::string(tableName), onComplete](const TableBase* table) {
      onComplete(name, dynamic_cast<const T*>(table));
    });
  }

  // Ends when the table is loaded or has failed. Warns about a table that is cached already.
  Routine StartLoadTable(TableType type);
  template <class T>
  Routine StartLoadTable(std::string_view tableName = T::TABLE_NAME) {
    return StartLoadTable(TableType::Of<T>(tableName));
  }

  // The same without the warning, for screens that need a table whether or not it has been loaded before.
  Routine EnsureLoaded(TableType type);
  template <class T>
  Routine EnsureLoaded() {
    return EnsureLoaded(TableType::Of<T>());
  }

  Routine StartReloadTable(TableType type);
  template <class T>
  Routine StartReloadTable(std::string_view tableName = T::TABLE_NAME) {
    return StartReloadTable(TableType::Of<T>(tableName));
  }

  bool IsLoaded(std::string_view tableName) const { return m_dicTableCache.contains(tableName); }

  // Logs an error when no table of that name is cached.
  template <class T>
  const T* GetLoadedTable(std::string_view tableName = T::TABLE_NAME) const {
    return dynamic_cast<const T*>(GetCached(tableName));
  }

  // Builds a table from a text that is at hand and caches it. Logs the fault and gives null when the text is bad.
  const TableBase* Build(const TableType& type, std::string_view text);

 private:
  void Load(const TableType& type, std::function<void(const TableBase*)> onComplete);
  const TableBase* GetCached(std::string_view tableName) const;

  std::map<std::string, const TableBase*, std::less<>> m_dicTableCache;
  std::vector<std::unique_ptr<TableBase>> everBuilt;
};

template <class T>
const T* LoadedTable() {
  return TableManager::instance().GetLoadedTable<T>();
}

// `FindRow<MobTable>(id)` is null when the row or the whole table is missing.
template <class T>
const typename T::Row* FindRow(typename T::Key key) {
  const T* table = LoadedTable<T>();
  return table ? table->Find(key) : nullptr;
}

}  // namespace ilyra
