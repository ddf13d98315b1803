#include "game/widgets/icons/partner_icon_ui.h"

#include <span>

#include "engine/scene/declare.h"
#include "game/framework/resources/load_picture.h"

namespace ilyra {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

PictureRef PictureAt(std::span<const PictureRef> pictures, int index) {
  return index >= 0 && index < std::ssize(pictures) ? pictures[index] : nullptr;
}

}  // namespace

ILYRA_DECLARE(PartnerIconUI) {
  FIELD(listElement);
  FIELD(listStar);
  FIELD(imageIcon);
  FIELD(imageFrame);
  FIELD(iamgeElement);
  FIELD(iamgeStar);
}

void PartnerIconUI::Setup(const PartnerData& partner, bool locked) {
  iamgeElement->picture = PictureAt(listElement, static_cast<int>(partner.element));
  imageFrame->picture = PictureAt(listStar, partner.star - 1);
  iamgeStar->count = partner.star;
  LoadPicture(*imageIcon, "PartnerIcon/" + partner.icon);
  for (Graphic* part : object().GetComponentsInChildren<Graphic>(true)) {
    part->color = locked ? kLockedTint : palette::kWhite;
  }
}

}  // namespace ilyra
