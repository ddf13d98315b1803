// Drawing a row by weight: every row holds as many tickets as it weighs, numbered from 1 in the order of the list.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace ilyra {

template <class Row>
int TotalWeight(const std::vector<const Row*>& rows, int Row::*weight) {
  int total = 0;
  for (const Row* row : rows) total = SaturatingAdd(total, row->*weight);
  return total;
}

// With no weight at all the ticket is 1, which no row holds.
inline int DrawTicket(int totalWeight) { return totalWeight > 0 ? Random::Range(0, totalWeight) + 1 : 1; }

template <class Row>
const Row* RowAtTicket(const std::vector<const Row*>& rows, int Row::*weight, int ticket) {
  int reached = 0;
  for (const Row* row : rows) {
    reached = SaturatingAdd(reached, row->*weight);
    if (reached >= ticket) return row;
  }
  return nullptr;
}

// `DrawByWeight(rows, &ChestData::weight)` is null when no row has any weight.
template <class Row>
const Row* DrawByWeight(const std::vector<const Row*>& rows, int Row::*weight) {
  return RowAtTicket(rows, weight, DrawTicket(TotalWeight(rows, weight)));
}

}  // namespace ilyra
