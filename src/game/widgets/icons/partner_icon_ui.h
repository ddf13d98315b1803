#pragma once

#include <array>

#include "engine/render/image.h"
#include "game/data/tables/partner_table.h"
#include "game/widgets/icons/star_row.h"

namespace ilyra {

// A partner's face with their element and stars. It stretches over the object it is put under, and its face takes taps
// for whichever button is above it.
class PartnerIconUI : public Component {
  ILYRA_COMPONENT(PartnerIconUI, Component);

 public:
  static constexpr const char* PATH_ASSET = "PartnerIcon/pt_icon_ui";

  // A locked partner is dimmed. The icon may be set up again with another partner.
  void Setup(const PartnerData& partner, bool locked);

 private:
  // By element, and by the number of stars from one.
  std::array<PictureRef, 5> listElement;
  std::array<PictureRef, 5> listStar;
  Ref<Image> imageIcon;
  Ref<Image> imageFrame;
  Ref<Image> iamgeElement;
  Ref<StarRow> iamgeStar;
};

}  // namespace ilyra
