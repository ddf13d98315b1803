/*
 * Builds a tree of joint objects from a rig sheet and draws the sheet's parts where those joints
 * stand. OnLoaded or CopyFigure makes the joints, clips or CopyPose move them, and Draw has
 * PlaceParts work out their transforms before it paints. `joints`, `places` and the sheet's parts
 * share one index.
 */
#include "engine/animation/rig.h"

#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Rig) {
  FIELD(sheet);
  FIELD(palette);
  FIELD(skin);
  FIELD(alpha);
  FIELD(flash);
  FIELD(flipX);
  FIELD(grey);
  COPIED_FIELD(figure);
  COPIED_FIELD(joints);
}

void Rig::OnLoaded(LoadContext& context) {
  // A rig without a sheet draws nothing until it copies one.
  if (sheet.empty()) return;
  figure = std::make_shared<const RigSheet>(RigSheet::Load(sheet, palette));
  joints.resize(figure->parts.size());
  // MakeJoint hangs a joint below its parent's, which therefore has to exist already.
  for (const size_t index : figure->parentsFirst) {
    MakeJoint(index).SetActive(!figure->parts[index].isHidden);
    if (figure->parts[index].picture) context.DependOn(Asset(figure->parts[index].picture));
  }
}

Object& Rig::MakeJoint(size_t index) {
  const RigSheet::Part& part = figure->parts[index];
  Object& joint = Object::Create(part.name, part.parent ? joints[*part.parent].get() : &object());
  joint.anchorMin = joint.anchorMax = joint.parent()->pivot;
  joint.position = part.position;
  joints[index] = &joint;
  return joint;
}

void Rig::CopyFigure(const Rig& source) {
  for (size_t index = 0; figure && index < joints.size(); ++index) {
    // Goes by the old figure, so it must run before `figure` is replaced. Only joints without a
    // parent part are destroyed directly, as the others were made below them.
    if (joints[index] && !figure->parts[index].parent) joints[index]->Destroy();
  }
  sheet = source.sheet;
  palette = source.palette;
  skin = source.skin;
  flipX = source.flipX;
  figure = source.figure;
  joints.assign(figure ? figure->parts.size() : 0, nullptr);
  if (!figure) return;
  for (const size_t index : figure->parentsFirst) MakeJoint(index).SetActive(!figure->parts[index].isHidden);
}

void Rig::CopyPose(const Rig& source) {
  // The same shared sheet means the same parts at the same indices, which the loop relies on.
  if (!figure || figure != source.figure) return;
  for (size_t index = 0; index < joints.size(); ++index) {
    Object* joint = joints[index];
    const Object* original = source.joints[index];
    if (!joint || !original) continue;
    joint->position = original->position;
    joint->rotation = original->rotation;
    joint->scale = original->scale;
    joint->SetActive(original->IsActive());
  }
}

void Rig::PlaceParts(const Affine& root) const {
  places.assign(joints.size(), std::nullopt);
  for (const size_t index : figure->parentsFirst) {
    const auto parent = figure->parts[index].parent;
    const Object* joint = joints[index];
    // An unplaced parent leaves its children unplaced too, so one inactive joint hides the whole
    // limb. Parents come first so that their place is settled by now.
    if (!joint || !joint->IsActive() || (parent && !places[*parent])) continue;
    places[index] = (parent ? *places[*parent] : root) * Affine::From(joint->position, joint->rotation, joint->scale);
  }
}

void Rig::Draw(DrawList& list, const Appearance& appearance) const {
  const Color tint = (color * appearance.tint).Faded(Clamp01(alpha));
  if (!figure || tint.a <= 0) return;
  PlaceParts(appearance.transform * Affine::From({0, 0}, 0, {flipX ? -1 : 1, 1}));

  // A flash adds each part to itself; more than once, so that middle tones get close to white.
  constexpr int kFlashPasses = 2;
  // Includes the tint's alpha, so the flash fades along with the figure.
  const Color glare = Color().WithAlpha(tint.a * Clamp01(flash));
  // Paints by part index, unlike the parents-first order used for placing.
  for (size_t i = 0; i < places.size(); ++i) {
    const RigSheet::Part& part = figure->parts[i];
    // A part without a skin name shows under every skin, a named one only when it equals `skin`.
    if (!places[i] || !part.picture || (!part.skin.empty() && part.skin != skin)) continue;
    Paint paint{part.picture->image, part.isAdditive ? Blend::Add : Blend::Normal, grey || appearance.grey};
    list.AddRect(*places[i], part.box, paint, tint);
    paint.blend = Blend::Add;
    for (int pass = 0; pass < kFlashPasses && glare.a > 0; ++pass) list.AddRect(*places[i], part.box, paint, glare);
  }
}

}  // namespace ilyra
