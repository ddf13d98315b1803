// The offer of more bag space for Violet that the home screen and the realm window make in place of an action that
// would fill the full bag further. The Violet counter is open while the offer is up, however it goes away.
#pragma once

#include <string_view>

namespace ilyra {

void OfferBagSpace(std::string_view offerTextId = "UI_BAG_SPACE_ADD_MSG1");

}  // namespace ilyra
