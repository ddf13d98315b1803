#include "game/data/tables/partner_rankup_table.h"

namespace ilyra {
namespace {

int ForStar(const std::array<int, 5>& byStar, int star) {
  return star >= 1 && star <= std::ssize(byStar) ? byStar[star - 1] : -1;
}

}  // namespace

void PartnerRankupData::Read(const TableRow& row) {
  row.Read("rank", rank);
  row.ReadNumbered("card_star", card_star);
  row.ReadNumbered("atk_star", atk_star);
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
