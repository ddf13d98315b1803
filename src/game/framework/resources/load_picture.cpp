/*
 * Loads a picture into an image by path, and keeps the latest path beside the image so that a late
 * answer to an earlier request is ignored.
 */
#include "game/framework/resources/load_picture.h"

#include "engine/scene/declare.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {
namespace {

// Remembers, beside an image, the path that was last asked for.
class PictureRequest : public Component {
  ILYRA_COMPONENT(PictureRequest, Component);

 public:
  std::string path;
};

ILYRA_DECLARE(PictureRequest) {}

}  // namespace

void LoadPicture(Image& image, std::string_view path) {
  const Ref<PictureRequest> request = &image.object().GetOrAddComponent<PictureRequest>();
  request->path = path;
  image.picture = nullptr;
  // The empty path is already stored, so a load still under way no longer matches.
  if (path.empty()) return;
  const auto show = [&image, request, wanted = request->path](const Asset& asset) {
    if (!asset.picture()) Log::Error("LoadPicture: load error, path={}", wanted);
    // If "a" and then "b" were asked for, the answer for "a" finds "b" here and changes nothing.
    if (request->path == wanted) image.picture = asset.picture();
  };
  ResourceManager::instance().Load(path, {&image, show});
}

}  // namespace ilyra
