#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/host/pictures.h"
#include "platform/graphics/image_store.h"
#include "platform/graphics/sheet_measures.h"

namespace ilyra {

class SvgDocument;

// SVG and PNG pictures. Files with the same bytes share one image, which lasts until every `Open` has had its `Close`.
class SvgPictures : public Pictures {
 public:
  // Without a preloader every picture counts as ready, and none is rasterised until a renderer draws it.
  explicit SvgPictures(ImageStore& images, ImagePreloader* preloader = nullptr)
      : images(images), preloader(preloader) {}

  std::optional<PictureInfo> Open(const AssetFile& file, std::string_view part) override;
  bool IsReady(ImageId image) const override;
  void Close(ImageId image) override;

  SheetMeasures& sheetMeasures() { return measures; }

 private:
  using ContentHash = size_t;
  using Key = std::pair<ContentHash, std::string>;
  struct OpenPicture {
    PictureInfo info;
    int users = 0;
  };
  struct Sheet {
    std::weak_ptr<SvgDocument> document;
    const PartBounds* parts = nullptr;
  };

  std::optional<PictureInfo> AddWhole(const SharedBytes& bytes);
  std::optional<PictureInfo> AddPart(const SharedBytes& bytes, const Key& key);

  ImageStore& images;
  ImagePreloader* preloader;
  std::map<Key, OpenPicture> open;
  std::unordered_map<ImageId, Key> keys;
  std::unordered_map<ContentHash, Sheet> sheets;
  SheetMeasures measures;
};

}  // namespace ilyra
