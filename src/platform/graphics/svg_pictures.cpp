/*
 * Turns asset files into images in the store and counts their users, so that equal requests share
 * one image. The first `Open` for a content hash and part name adds a whole picture or one part of
 * a sheet, and later ones only raise the count. `Close` lowers it, and removes the image when it
 * reaches zero.
 */
#include "platform/graphics/svg_pictures.h"

#include "platform/graphics/picture_sources.h"

namespace ilyra {

std::optional<PictureInfo> SvgPictures::Open(const AssetFile& file, std::string_view part) {
  const Key key{std::hash<std::string>()(*file.bytes), part};
  auto found = open.find(key);
  if (found == open.end()) {
    const std::optional<PictureInfo> info = part.empty() ? AddWhole(file.bytes) : AddPart(file.bytes, key);
    // A failure is not kept in `open`, so the next call for the same file and part tries again.
    if (!info) return std::nullopt;
    found = open.emplace(key, OpenPicture{*info}).first;
    keys.emplace(info->image, key);
    if (preloader) preloader->Preload(info->image);
  }
  ++found->second.users;
  return found->second.info;
}

bool SvgPictures::IsReady(ImageId image) const { return !preloader || preloader->IsReady(image); }

void SvgPictures::Close(ImageId image) {
  const auto key = keys.find(image);
  if (key == keys.end() || --open.at(key->second).users > 0) return;
  // This has to come first, because `key->second` lives in the entry of `keys` that is erased
  // next.
  open.erase(key->second);
  keys.erase(key);
  images.Remove(image);
}

std::optional<PictureInfo> SvgPictures::AddWhole(const SharedBytes& bytes) {
  // Bytes that do not open as a PNG are tried as an SVG.
  if (const std::shared_ptr<PngSource> png = PngSource::Open(bytes)) return PictureInfo{images.Add(png), png->size};
  const std::shared_ptr<SvgDocument> svg = SvgDocument::Open(bytes);
  if (!svg) return std::nullopt;
  const ImageKind kind = svg->border == Insets{} ? ImageKind::Picture : ImageKind::SlicedPicture;
  return PictureInfo{images.Add(std::make_shared<SvgSource>(kind, svg, "", Rect{{0, 0}, svg->size})), svg->size,
                     svg->border};
}

std::optional<PictureInfo> SvgPictures::AddPart(const SharedBytes& bytes, const Key& key) {
  const auto& [hash, part] = key;
  Sheet& sheet = sheets[hash];
  // The document is held only weakly, so it is parsed again once nobody else holds it. The boxes
  // in `parts` belong to `measures` and outlast it.
  std::shared_ptr<SvgDocument> svg = sheet.document.lock();
  if (!svg) sheet.document = svg = SvgDocument::Open(bytes);
  if (!svg) return std::nullopt;
  if (!sheet.parts) sheet.parts = &measures.Of(bytes);

  const auto found = sheet.parts->find(part);
  if (found == sheet.parts->end()) return std::nullopt;
  const Rect& box = found->second;
  return PictureInfo{.image = images.Add(std::make_shared<SvgSource>(ImageKind::Picture, svg, part, box)),
                     .size = box.size(),
                     .sheetOffset = box.min};
}

}  // namespace ilyra
