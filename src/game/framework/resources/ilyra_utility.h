#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"

namespace ilyra {

class IlyraUtility {
 public:
  ILYRA_NESTED_ENUM(Platform, Linux, Windows, OSX, Android, iOS);

  // True only for null: an object that is about to be destroyed still counts as present.
  static bool IsNullOrDestroyed(const void* value) { return value == nullptr; }
  static void SetAllObjectLayer(Object* object, int layer);
  // Stops along a branch at a child that has no sprite.
  static void SetAllSpriteSortingOrder(Sprite* sprite, int order);
  // Where a platform's bundles are packed to.
  static std::string GetBundlePath(Platform platform) { return "build/bundles/" + EnumName(platform); }
};

}  // namespace ilyra
