// A table as the game loads it. The first line names the table, the rest is its text:
//   shop
//   {"1": {"id": "1", ...}}
#include "fuzz/fuzz_input.h"
#include "game/data/table_catalog.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/tables/localization_table.h"
#include "game/framework/tables/table_type.h"

using namespace ilyra;

namespace {

std::optional<TableType> TypeNamed(std::string_view name) {
  if (name == LocalizationTable::TABLE_NAME) return TableType::Of<LocalizationTable>();
  return FindTableType(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::optional<TableType> type = TypeNamed(input.substr(0, newline));
  if (!type) return 0;

  // A text id in a cell stands for a text of its own length, or for a format with a place for an argument.
  const Localizer localizer = [](const std::string& id) { return id.size() % 2 ? id : "{0} " + id; };
  std::unique_ptr<TableBase> table;
  try {
    table = type->Build(input.substr(newline + 1), localizer);
  } catch (const TableError&) {
    // A table is built whole or not at all.
    return 0;
  }

  // The screens fill the texts with numbers and names.
  if (const auto* texts = dynamic_cast<const LocalizationTable*>(table.get())) {
    for (const LocalizationData* row : texts->listTableData) {
      for (const std::string* text : {&row->english, &row->japanese, &row->spanish}) Format(*text, 12, "Mira", -3);
    }
  }
  return 0;
}
