// What an animator plays. It is read once for a prepared object and shared by all of its copies.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/scene/asset.h"

namespace ilyra {

struct FieldInfo;

// Names a state, a trigger or a flag (FNV-1a). A state's full path, "Base Layer.idle", gives the same as its name.
constexpr int StateHash(std::string_view name) {
  uint32_t hash = 2166136261U;
  for (const char c : name.substr(name.rfind('.') + 1)) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
  return static_cast<int>(hash);
}

// Any value that can be keyed: up to four numbers, a flag as 0 or 1, or the index of one of the set's pictures.
using KeyValue = glm::vec4;

// One property of one object that some clip keys.
struct Channel {
  enum class Kind : uint8_t { Move, Rotation, Scale, Size, Active, Float, Int, Vector, Tint, Flag, Picture };

  bool IsStepped() const { return kind == Kind::Active || kind == Kind::Flag || kind == Kind::Picture; }

  Kind kind = Kind::Move;
  // For a component's field.
  std::string_view className;
  const FieldInfo* field = nullptr;
  KeyValue rest{0};
};

struct Track {
  struct Key {
    float time = 0;
    // Shapes the way from the key before.
    Ease ease = Ease::linear;
    KeyValue value{0};
  };

  // The first key holds before its time, and the last after it.
  KeyValue ValueAt(float time) const;

  size_t channel = 0;
  // In order of time, and never empty.
  std::vector<Key> keys;
};

struct ClipEvent {
  float time = 0;
  std::string handler;
  std::string argument;
};

struct Clip {
  std::string name;
  int hash = 0;
  float length = 0;
  float blend = 0;
  bool loop = false;
  std::optional<int> next;
  // At most one for each channel.
  std::vector<Track> tracks;
  // In order of time.
  std::vector<ClipEvent> events;
};

struct Transition {
  // Empty for every state.
  std::vector<int> from;
  int to = 0;
  std::optional<int> trigger;
  std::optional<int> flag;
  bool flagValue = true;
};

struct ClipSet {
  const Clip* Find(int hash) const;

  std::vector<Channel> channels;
  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::vector<PictureRef> pictures;
};

}  // namespace ilyra
