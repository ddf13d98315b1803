#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// One rank, for partners of one to five stars.
struct PartnerRankupData {
  void Read(const TableRow& row);

  int rank = 0;
  std::array<int, 5> card_star{};  // The cards that the next rank costs; at rank 0, those that summon the partner.
  std::array<int, 5> atk_star{};
};

class PartnerRankupTable : public Table<PartnerRankupData, &PartnerRankupData::rank> {
 public:
  static constexpr std::string_view TABLE_NAME = "partner_rankup";

  PartnerRankupTable() : Table("PartnerRankupTable") {}

  // Both give -1 for a rank without a row or a star count outside 1 to 5.
  int GetPartnerAtk(int rank, int star) const;
  int GetRankupCardCount(int rank, int star) const;
};

}  // namespace ilyra
