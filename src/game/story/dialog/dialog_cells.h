// Reads the cells of a dialog script. The cell "0" is empty everywhere, and so is one that doesn't parse.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "game/data/tables/dialog_table.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra::cell {

inline bool IsEmpty(std::string_view cell) { return cell == TableBase::FIELD_EMPTY; }
// 0 for an empty cell.
float Number(std::string_view cell);
bool Flag(std::string_view cell);
// The entries between commas.
std::vector<std::string> List(std::string_view cell);
// "x,y", or "x,y,z" with a depth that is ignored.
std::optional<Vec2> Position(std::string_view cell);
// "r,g,b,a"
std::optional<Color> Tint(std::string_view cell);

// In the words that address all five portrait slots, the cell of one of them.
const std::string& OfSlot(const DialogData& row, size_t slot);

// The name over the message box and in the log, both in the language's own column.
std::string Speaker(const DialogData& row, Language language);
// With its line breaks.
std::string Line(const DialogData& row, Language language);

}  // namespace ilyra::cell
