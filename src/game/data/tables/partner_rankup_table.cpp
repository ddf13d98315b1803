/*
 * Reads the card costs and attack values of each rank, and answers lookups in two steps: the row
 * of the rank first, then the star's place in its array.
 */
#include "game/data/tables/partner_rankup_table.h"

namespace ilyra {
namespace {

// Stars count from 1 and the array from 0, so star 5 reads byStar[4], while 0 or 6 gives -1.
int ForStar(const std::array<int, 5>& byStar, int star) {
  return star >= 1 && star <= std::ssize(byStar) ? byStar[star - 1] : -1;
}

}  // namespace

void PartnerRankupData::Read(const TableRow& row) {
  row.Read(PartnerRankupTable::FIELD_RANK, rank);
  row.ReadNumbered(PartnerRankupTable::FIELD_CARD_STAR, card_star);
  row.ReadNumbered(PartnerRankupTable::FIELD_ATK_STAR, atk_star);
}

int PartnerRankupTable::GetPartnerAtk(int rank, int star) const {
  const PartnerRankupData* data = Find(rank);
  return data ? ForStar(data->atk_star, star) : -1;
}

int PartnerRankupTable::GetRankupCardCount(int rank, int star) const {
  const PartnerRankupData* data = Find(rank);
  return data ? ForStar(data->card_star, star) : -1;
}

}  // namespace ilyra
