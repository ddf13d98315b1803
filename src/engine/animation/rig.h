#pragma once

#include <memory>

#include "engine/animation/rig_sheet.h"
#include "engine/render/graphic.h"

namespace ilyra {

// A cut-out figure. Each part of its sheet becomes an object below the rig's, for clips to move; the rig draws them all
// itself, because their order from back to front is not the order of their joints.
class Rig : public Graphic {
  ILYRA_COMPONENT(Rig, Graphic);

 public:
  void Draw(DrawList& list, const Appearance& appearance) const override;
  // Wears the figure of another rig at rest, as its sheet draws it: the sheet, colours, skin and side, whatever pose
  // the other rig is in. Its own tint, alpha and flash stay.
  void CopyFigure(const Rig& source);
  // Stands as the other rig stands now, joint for joint, and stays so. Only a rig of the same figure, such as one that
  // has copied it, is followed; any other leaves this one as it is.
  void CopyPose(const Rig& source);

  std::string skin;
  // Fades the figure, whatever its colour.
  float alpha = 1;
  // Lights it up, from 0 to 1.
  float flash = 0;
  bool flipX = false;
  bool grey = false;

 private:
  void OnLoaded(LoadContext& context) override;
  void PlaceParts(const Affine& root) const;
  Object& MakeJoint(size_t index);

  std::string sheet;
  std::string palette;
  std::shared_ptr<const RigSheet> figure;
  // These two go by the index of the part. A part that isn't shown has no place.
  std::vector<Ref<Object>> joints;
  mutable std::vector<std::optional<Affine>> places;
};

}  // namespace ilyra
