/*
 * Works out the order of the partner list, the attack shown, shortened texts and the split of a
 * reward, purely from what the caller passes in.
 */
#include "game/home/partners/partner_rules.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/core/strings.h"

namespace ilyra {

std::vector<const PartnerData*> SortPartners(std::vector<const PartnerData*> rows,
                                             const std::function<bool(int cardid)>& isOwned,
                                             const std::function<int(int cardid)>& cardCount) {
  // The group is worked out once per row, so the comparison makes no lookups. An owned partner
  // with `order` 9 still comes before an unowned one with `order` 1.
  for (const PartnerData* row : rows) {
    row->sortOrder = isOwned(row->cardid) ? 2 : cardCount(row->cardid) > 0 ? 1 : 0;
  }
  std::ranges::stable_sort(rows, [](const PartnerData* a, const PartnerData* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder > b->sortOrder;
    if (a->order != b->order) return a->order < b->order;
    return a->star < b->star;
  });
  return rows;
}

int ShownPartnerAtk(int rankAtk, float atkmod) { return Saturate<int>(static_cast<float>(rankAtk) * atkmod + 0.5f); }

std::string ShortDescription(std::string_view description) {
  std::u32string characters = DecodeUtf8(description);
  // The cut is made on decoded characters, so it cannot split a UTF-8 sequence. It comes before
  // the backslashes are removed, so they count towards the limit.
  if (characters.size() > kShortDescriptionLength) {
    characters.resize(kShortDescriptionLength);
    characters += U"...";
  }
  std::erase(characters, U'\\');
  return EncodeUtf8(characters);
}

std::vector<int> VioletShares(int amount, int coins) {
  // Both the division and `back()` need at least one coin. An amount of 10 among 3 coins gives 3,
  // 3 and 4.
  if (coins <= 0) return {};
  std::vector<int> shares(coins, amount / coins);
  shares.back() += amount % coins;
  return shares;
}

}  // namespace ilyra
