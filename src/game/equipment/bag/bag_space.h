// Buying room in the bag for Violet. The bag offers it from its add button and its locked cells; the home screen and
// the realm window offer it when the bag is full and the player is about to fight.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace ilyra {

struct BagSpaceOffer {
  std::string_view offerText;  // A text id whose {0} is the price.
  // Whether the offer says so when the bag can't grow any more; elsewhere it is not made then.
  bool showsMaximum = false;
  Callback<> onBought;
};

// Asks in the cost dialog, with the Violet counter shown while it is up. Yes is disabled while the price can't be paid.
void OfferBagSpace(BagSpaceOffer offer);
// Pays and adds the room, then tells the player how much there is now.
void BuyBagSpace();

}  // namespace ilyra
