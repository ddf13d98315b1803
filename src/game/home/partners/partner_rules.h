// The arithmetic of the partner screens, apart from the components that show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/partner_table.h"

namespace ilyra {

// Owned partners first, then those of whom a card is held, then the rest; within each by `order` and then by stars,
// and otherwise as the table lists them. Sets each row's `sortOrder`.
std::vector<const PartnerData*> SortPartners(std::vector<const PartnerData*> rows,
                                             const std::function<bool(int cardid)>& isOwned,
                                             const std::function<int(int cardid)>& cardCount);

// A partner's attack at a rank, as the detail window shows it: to the nearest whole number, halves up.
int ShownPartnerAtk(int rankAtk, float atkmod);

// The first `kShortDescriptionLength` characters and "..." for a longer text, without the backslashes of its line
// breaks.
inline constexpr size_t kShortDescriptionLength = 13;
std::string ShortDescription(std::string_view description);

// How a Violet reward is split among `coins` coins: evenly, the last one taking what is left over.
std::vector<int> VioletShares(int amount, int coins);

}  // namespace ilyra
