#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/host/audio.h"
#include "engine/host/pictures.h"

namespace ilyra {

class Object;
struct Prefab;

struct Picture : PictureInfo {
  std::string path;
};

struct Sound {
  SoundId id{};
  std::string path;
};

// Assets are shared and never change. Each is freed with its last reference.
using PictureRef = std::shared_ptr<const Picture>;
using SoundRef = std::shared_ptr<const Sound>;
using PrefabRef = std::shared_ptr<const Prefab>;
using FileRef = std::shared_ptr<const AssetFile>;

// Whatever a resource path names, or nothing. Asking for the wrong kind gives null.
class Asset {
 public:
  Asset() = default;
  template <class T>
  explicit Asset(std::shared_ptr<const T> content) {
    if (content) value = std::move(content);
  }

  explicit operator bool() const { return !std::holds_alternative<std::monostate>(value); }
  PictureRef picture() const { return As<PictureRef>(); }
  SoundRef sound() const { return As<SoundRef>(); }
  PrefabRef prefab() const { return As<PrefabRef>(); }
  // A text or a movie.
  FileRef file() const { return As<FileRef>(); }
  const std::string* text() const { return file() ? file()->bytes.get() : nullptr; }

  // Whether the workers have finished with it and with all that it uses.
  bool IsReady() const;

 private:
  template <class T>
  T As() const {
    const T* content = std::get_if<T>(&value);
    return content ? *content : nullptr;
  }

  std::variant<std::monostate, PictureRef, SoundRef, PrefabRef, FileRef> value;
};

// A prepared object: a subtree outside the scene that never wakes and is there to be copied.
struct Prefab {
  Object& Instantiate(Object* parent = nullptr) const;

  std::shared_ptr<const Object> root;
  std::vector<Asset> dependencies;
};

}  // namespace ilyra
