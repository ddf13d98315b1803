/*
 * Loads table texts through the resource manager, builds each into a table and caches it by name.
 * The routines wrap the callback of Load in a wait, and Load answers from the cache or hands the
 * arrived text to Build. Ownership lies with everBuilt, while the cache holds plain pointers into
 * it.
 */
#include "game/framework/tables/table_manager.h"

#include "engine/core/log.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {

Routine TableManager::StartLoadTable(TableType type) {
  if (IsLoaded(type.name)) Log::Warning("StartLoadTable: table has loaded to cache, tableName={}", type.name);
  co_await EnsureLoaded(std::move(type));
}

Routine TableManager::StartReloadTable(TableType type) {
  // Without this the cached table would answer at once and nothing would be loaded. Until the new
  // one is built, getters find no table of this name.
  m_dicTableCache.erase(type.name);
  co_await EnsureLoaded(std::move(type));
}

Routine TableManager::EnsureLoaded(TableType type) {
  // Load may answer within the call or frames later. The callback shares ownership of the flag, so
  // it can set it even if this routine is gone.
  const auto isDone = std::make_shared<bool>(false);
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda, not a coroutine
  Load(type, [isDone, name = type.name](const TableBase* table) {
    if (!table) Log::Error("StartLoadTable: load table failed, tableName_0={}", name);
    *isDone = true;
  });
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda, not a coroutine
  co_await Until([isDone] { return *isDone; });
}

const TableBase* TableManager::Build(const TableType& type, std::string_view text) {
  const Localizer localizer = [](const std::string& id) {
    return LocalizationManager::instance().GetString(id, false);
  };
  try {
    everBuilt.push_back(type.Build(text, localizer));
  } catch (const TableError& error) {
    Log::Error("LoadTable<T>: json parse error");
    Log::Error("{}: {}", type.ResourcePath(), error.what());
    return nullptr;
  }
  // A rebuild only redirects the cache entry. The old table stays in everBuilt, and growth of that
  // vector moves the owning pointers, not the tables.
  return m_dicTableCache[type.name] = everBuilt.back().get();
}

void TableManager::Load(const TableType& type, std::function<void(const TableBase*)> onComplete) {
  if (IsLoaded(type.name)) return onComplete(GetCached(type.name));

  const auto onLoaded = [this, type, onComplete](const Asset& asset) {
    const std::string* text = asset.text();
    if (!text) Log::Error("LoadTable<T>: load error, tableName={}", type.name);
    onComplete(text ? Build(type, *text) : nullptr);
  };
  ResourceManager::instance().Load(type.ResourcePath(), {this, onLoaded});
}

const TableBase* TableManager::GetCached(std::string_view tableName) const {
  const auto found = m_dicTableCache.find(tableName);
  if (found != m_dicTableCache.end()) return found->second;
  Log::Error("GetLoadedTable<T>: can't get table in cache, tableName={}", tableName);
  return nullptr;
}

}  // namespace ilyra
