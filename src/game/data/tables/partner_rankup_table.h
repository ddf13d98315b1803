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
  // FIELD_CARD_STAR and FIELD_ATK_STAR also begin the numbered columns card_star1 to card_star5 and atk_star1 to
  // atk_star5.
  static constexpr std::string_view FIELD_RANK = "rank";
  static constexpr std::string_view FIELD_CARD_STAR = "card_star";
  static constexpr std::string_view FIELD_ATK_STAR = "atk_star";

  PartnerRankupTable() : Table("PartnerRankupTable") {}

  // Both give -1 for a rank without a row or a star count outside 1 to 5.
  int GetPartnerAtk(int rank, int star) const;
  int GetRankupCardCount(int rank, int star) const;
};

}  // namespace ilyra
