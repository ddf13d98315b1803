#pragma once

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace ilyra {

// A list screen keeps one hidden row as its model and fills itself with copies of it. A copy is named after the model
// with its place in two digits ("unit03"), which is how scripts and the tutorial find it.
template <class T>
T& AddRow(const T& model, Object* parent, int index) {
  T& row = Instantiate(model, parent);
  row.object().name = fmt::format("{}{:02}", model.object().name, index);
  row.object().SetActive(true);
  return row;
}

// Destroys the rows a list made, those that are still there, and forgets them all.
template <class List>
void DestroyRows(List& rows) {
  for (const auto& row : rows) {
    if (row) row->object().Destroy();
  }
  rows.clear();
}

}  // namespace ilyra
