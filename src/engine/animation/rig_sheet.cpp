/*
 * Turns an SVG sheet into the parts of a figure, with the top-level groups as parts and their
 * attributes as joints, parents and flags. The file is parsed first, and a palette then recolours
 * only the bytes that pictures are opened from. One pass over the groups collects parts with their
 * joints in sheet coordinates; a second resolves parent names and makes positions relative. Last
 * comes the parents-first order, which also exposes circular parents.
 */
#include "engine/animation/rig_sheet.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/scene/assets.h"
#include "engine/scene/parse_value.h"

namespace ilyra {
namespace {

// All swaps happen at once, so one's result is never another's source.
std::string Recolor(const std::string& svg, std::string_view palette) {
  constexpr size_t kColorLength = std::string_view("#RRGGBB").size();
  // Searching the untouched lowered copy while writing to `result` keeps swaps independent and
  // ignores case. Offsets agree in both strings because each replacement is as long as what it
  // replaces.
  const std::string lowered = ToLower(svg);
  std::string result = svg;
  for (const std::string_view swap : Words(palette)) {
    const auto colors = Split(swap, '=');
    if (colors.size() != 2 || colors[0].size() != kColorLength || colors[1].size() != kColorLength) {
      throw ContentError(fmt::format("expected #RRGGBB=#RRGGBB in the palette, not \"{}\"", swap));
    }
    const std::string from = ToLower(colors[0]);
    for (size_t at = lowered.find(from); at != std::string::npos; at = lowered.find(from, at + 1)) {
      result.replace(at, kColorLength, colors[1]);
    }
  }
  return result;
}

// SVG has y pointing down, so (3, 10) on the sheet becomes (3, -10) here.
Vec2 Upright(Vec2 svgPoint) { return {svgPoint.x, -svgPoint.y}; }

Vec2 ReadPoint(pugi::xml_attribute attribute, Vec2 fallback) {
  return attribute ? Upright(ParseValue<Vec2>(attribute.value())) : fallback;
}

size_t IndexOf(const std::vector<RigSheet::Part>& parts, std::string_view name) {
  const auto found = std::ranges::find(parts, name, &RigSheet::Part::name);
  if (found == parts.end()) throw ContentError(fmt::format("the sheet has no part \"{}\" to be a parent", name));
  return found - parts.begin();
}

// Goes depth first, so a part is listed before its children and siblings keep their sheet order.
// The first call passes no parent and so begins with the roots.
void AppendSubtrees(RigSheet& sheet, std::optional<size_t> parent) {
  for (size_t i = 0; i < sheet.parts.size(); ++i) {
    if (sheet.parts[i].parent != parent) continue;
    sheet.parentsFirst.push_back(i);
    AppendSubtrees(sheet, i);
  }
}

}  // namespace

RigSheet RigSheet::Load(std::string_view path, std::string_view palette) {
  auto file = host().assets.Read(path);
  pugi::xml_document document;
  // The order matters: `file` must be known to exist before its bytes are read.
  if (!file || !document.load_buffer(file->bytes->data(), file->bytes->size()) || !document.child("svg")) {
    throw ContentError(fmt::format("expected the path of an SVG sheet, not \"{}\"", path));
  }
  if (!palette.empty()) file->bytes = std::make_shared<const std::string>(Recolor(*file->bytes, palette));
  const Vec2 origin = ReadPoint(document.child("svg").attribute("data-origin"), {0, 0});

  RigSheet sheet;
  std::vector<Vec2> joints;
  // These views point into `document`, which has to outlive them.
  std::vector<std::string_view> parentNames;
  for (const pugi::xml_node group : document.child("svg").children("g")) {
    if (!group.attribute("id")) throw ContentError("each top-level group of a sheet needs an id");
    Part part{.name = group.attribute("id").value(),
              .skin = group.attribute("data-skin").value(),
              .isHidden = group.attribute("data-hidden").as_bool(),
              .isAdditive = std::string_view(group.attribute("data-blend").value()) == "add"};
    const Vec2 joint = ReadPoint(group.attribute("data-joint"), origin);
    if (group.first_child()) {
      // The palette is part of the key, so that one part in two colourings gets two keys.
      const std::string key = ToLower(fmt::format("{}#{}{}", path, part.name, palette));
      part.picture = Assets::current().OpenPicture(key, *file, part.name);
    }
    if (part.picture) {
      // With an offset of (10, 20), a size of (30, 40) and a joint at (25, -30), `topLeft` is
      // (-15, 10) and the box runs from (-15, -30) to (15, 10).
      const Vec2 topLeft = Upright(part.picture->sheetOffset) - joint;
      part.box = {topLeft - Vec2(0, part.picture->size.y), topLeft + Vec2(part.picture->size.x, 0)};
    }
    sheet.parts.push_back(std::move(part));
    joints.push_back(joint);
    parentNames.emplace_back(group.attribute("data-parent").value());
  }

  // Needs all parts collected, since a group may name a parent that comes later in the sheet.
  for (size_t i = 0; i < sheet.parts.size(); ++i) {
    Part& part = sheet.parts[i];
    if (!parentNames[i].empty()) part.parent = IndexOf(sheet.parts, parentNames[i]);
    part.position = joints[i] - (part.parent ? joints[*part.parent] : origin);
  }
  AppendSubtrees(sheet, std::nullopt);
  // Parts on a circle, or below one, cannot be reached from a root and are missing from the list.
  // A part that names itself is caught here too.
  if (sheet.parentsFirst.size() != sheet.parts.size()) throw ContentError("the sheet's parents go round in a circle");
  return sheet;
}

}  // namespace ilyra
