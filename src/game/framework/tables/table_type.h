#pragma once

#include <memory>
#include <string>

#include "game/framework/tables/table_base.h"

namespace ilyra {

// A table class with the resource that it is built from, for code that goes through lists of tables.
struct TableType {
  template <class T>
  static TableType Of(std::string_view tableName = T::TABLE_NAME) {
    return {std::string(tableName), []() -> std::unique_ptr<TableBase> { return std::make_unique<T>(); }};
  }

  std::string ResourcePath() const { return "Table/" + name; }

  // Throws a `TableError`; a table is built whole or not at all.
  std::unique_ptr<TableBase> Build(std::string_view text, const Localizer& localizer) const {
    std::unique_ptr<TableBase> table = create();
    table->Setup(ParseTableRows(text, localizer));
    return table;
  }

  std::string name;
  std::unique_ptr<TableBase> (*create)() = nullptr;
};

}  // namespace ilyra
