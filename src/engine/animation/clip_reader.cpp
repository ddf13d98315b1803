/*
 * Turns the content tree below an animator into a ClipSet, checking targets, properties and event
 * handlers against the loaded objects. Read collects the clip names and then walks the children;
 * ReadClip goes on down into tracks and events. Each track resolves to a channel, and `targets`
 * and `set.channels` share one index: entry i of both belongs to the same animated property.
 * Errors travel as ContentError from Fail or a parser up to ReadChildren, which reports them and
 * goes on with the next sibling.
 */
#include "engine/animation/clip_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"
#include "engine/scene/parse_value.h"

namespace ilyra {
namespace {

using Kind = Channel::Kind;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw ContentError(fmt::format(format, std::forward<Args>(args)...));
}

// The try block sits inside the loop, so an error costs one child and its siblings are still read.
// As ReadClip calls this for its own children, a bad Track is dropped while its Clip stays; an
// error in the clip's own attributes drops the whole Clip.
template <class Read>
void ReadChildren(const ContentNode& parent, Read read) {
  for (const ContentNode& node : parent.children) {
    try {
      read(node);
    } catch (const ContentError& error) {
      node.location.Report(fmt::format("{}: {}", node.name, error.what()));
    }
  }
}

void AllowOnly(const ContentNode& node, std::initializer_list<std::string_view> names) {
  for (const ContentAttribute& attribute : node.attributes) {
    if (!std::ranges::count(names, attribute.name)) Fail("unknown attribute \"{}\"", attribute.name);
  }
}

// Without a fallback the attribute is required.
template <class T>
T Attribute(const ContentNode& node, std::string_view name, std::optional<T> fallback = {}) {
  const ContentAttribute* attribute = node.Find(name);
  if (!attribute && !fallback) Fail("needs \"{}\"", name);
  // Adds the attribute's name and text to a parse error. The handler may use `attribute` because
  // ParseValue runs only when the attribute exists.
  try {
    return attribute ? ParseValue<T>(attribute->value) : *fallback;
  } catch (const ContentError& error) {
    Fail("{}=\"{}\": {}", name, attribute->value, error.what());
  }
}

KeyValue Pack(float number) { return {number, 0, 0, 0}; }
KeyValue Pack(Vec2 vector) { return {vector, 0, 0}; }
KeyValue Pack(const Color& color) { return {color.r, color.g, color.b, color.a}; }

class ClipReader {
 public:
  ClipReader(LoadContext& context, std::vector<Ref<Object>>& targets) : context(context), targets(targets) {}

  ClipSet Read(const ContentNode& animator) {
    // Names are gathered before anything is read, so that `next` and the transitions can refer to
    // clips further down.
    for (const ContentNode& node : animator.children) {
      if (node.name == "Clip") stateNames.push_back(node.Get("name"));
    }
    ReadChildren(animator, [&](const ContentNode& node) {
      if (node.name == "Clip") return ReadClip(node);
      if (node.name != "Transition") Fail("expected Clip or Transition");
      ReadTransition(node);
    });
    return std::move(set);
  }

 private:
  // Hashes only names found among the clips here, so a typo fails at load instead of becoming a
  // hash that matches nothing.
  int State(std::string_view name) const {
    if (!std::ranges::count(stateNames, name)) Fail("no clip \"{}\"", name);
    return StateHash(name);
  }

  void ReadClip(const ContentNode& node) {
    AllowOnly(node, {"name", "length", "loop", "next", "blend"});
    Clip clip{.name = Attribute<std::string>(node, "name"),
              .hash = StateHash(node.Get("name")),
              .length = Attribute<float>(node, "length"),
              .blend = Attribute<float>(node, "blend", 0.0f),
              .loop = Attribute<bool>(node, "loop", false)};
    if (node.Find("next")) clip.next = State(node.Get("next"));
    if (clip.length <= 0 && (clip.loop || clip.next)) Fail("a clip that loops or goes on needs a length above 0");

    ReadChildren(node, [&](const ContentNode& child) {
      if (child.name == "Event") return clip.events.push_back(ReadEvent(child, clip.length));
      if (child.name != "Track") Fail("expected Track or Event");
      Track track = ReadTrack(child);
      // A later track for the same channel replaces the earlier one, because a slot in Pose holds
      // just one track. ReadTrack has succeeded by now, so a faulty duplicate leaves the earlier
      // track alone.
      std::erase_if(clip.tracks, [&](const Track& earlier) { return earlier.channel == track.channel; });
      clip.tracks.push_back(std::move(track));
    });
    // Stable, so events with equal times keep the order in which the content lists them.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    std::erase_if(set.clips, [&](const Clip& earlier) { return earlier.hash == clip.hash; });
    set.clips.push_back(std::move(clip));
  }

  void ReadTransition(const ContentNode& node) {
    AllowOnly(node, {"from", "to", "trigger", "flag", "value"});
    Transition transition{.to = State(node.Get("to")), .flagValue = Attribute<bool>(node, "value", true)};
    for (const std::string_view name : Words(node.Get("from"))) transition.from.push_back(State(name));
    if (node.Find("trigger")) transition.trigger = StateHash(node.Get("trigger"));
    if (node.Find("flag")) transition.flag = StateHash(node.Get("flag"));
    if (!transition.trigger && !transition.flag) Fail("needs a trigger or a flag");
    set.transitions.push_back(std::move(transition));
  }

  ClipEvent ReadEvent(const ContentNode& node, float clipLength) const {
    AllowOnly(node, {"time", "call", "arg"});
    ClipEvent event{Attribute<float>(node, "time"), Attribute<std::string>(node, "call"), std::string(node.Get("arg"))};
    // Both ends count as inside: with a length of 0.5, an event at 0.5 passes and one at 0.6
    // fails.
    if (event.time < 0 || event.time > clipLength) Fail("its time lies outside the clip");
    bool isHandled = false;
    // Doesn't stop at the first match: at least one component must declare the handler, and every
    // one that does must accept the argument.
    for (const auto& component : context.object().components()) {
      const HandlerInfo* handler = component->type().FindHandler(event.handler);
      if (!handler) continue;
      if (!handler->accepts(event.argument)) Fail("{} can't take the argument \"{}\"", event.handler, event.argument);
      isHandled = true;
    }
    if (!isHandled) Fail("no component of \"{}\" declares the handler {}", context.object().name, event.handler);
    return event;
  }

  Track ReadTrack(const ContentNode& node) {
    AllowOnly(node, {"target", "property", "keys", "ease"});
    // The channel comes first because its kind decides how the key values are parsed.
    Track track{.channel = ChannelOf(FindTarget(node.Get("target")), node.Get("property"))};
    // Stays valid because nothing below adds a channel; a push_back could move the elements.
    const Channel& channel = set.channels[track.channel];
    const Ease usualEase = Attribute<Ease>(node, "ease", Ease::inOutSine);
    for (const std::string_view text : Split(node.Get("keys"), ';')) {
      if (Trim(text).empty()) continue;
      const auto halves = Split(text, ':');
      const auto head = Words(halves.front());
      if (halves.size() != 2 || head.empty() || head.size() > 2) Fail("expected \"time: value\", not \"{}\"", text);
      // With keys="0: 1; 0.5 linear: 3" the first key takes the track's ease, while the second has
      // two words before its colon and sets its own.
      const Ease ease = head.size() == 2 ? ParseValue<Ease>(head[1]) : usualEase;
      track.keys.push_back({ParseValue<float>(head[0]), channel.IsStepped() ? Ease::step : ease,
                            ReadValue(channel.kind, Trim(halves[1]))});
    }
    if (track.keys.empty()) Fail("needs keys");
    if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) Fail("its keys are out of order");
    return track;
  }

  Object& FindTarget(std::string_view name) const {
    if (name.empty()) return context.object();
    if (name.starts_with('@')) return context.FindObject(name);
    Object* target = context.object().Find(name);
    if (!target) Fail("no object \"{}\" below \"{}\"", name, context.object().name);
    return *target;
  }

  // Tracks of different clips that animate the same property of the same object share one channel.
  // `targets` must arrive empty, as `set.channels` does, because the loop takes its bound from one
  // and indexes both; new entries go into both together for the same reason.
  size_t ChannelOf(Object& target, std::string_view property) {
    const Channel channel = Describe(target, property);
    for (size_t i = 0; i < targets.size(); ++i) {
      if (targets[i] == &target && set.channels[i].kind == channel.kind && set.channels[i].field == channel.field) {
        return i;
      }
    }
    targets.emplace_back(&target);
    set.channels.push_back(channel);
    return targets.size() - 1;
  }

  // Takes the rest value from the object as it stands during loading. `move` packs none, being an
  // offset and not a position.
  Channel Describe(Object& target, std::string_view property) {
    if (property == "move") return {.kind = Kind::Move};
    if (property == "rotation") return {.kind = Kind::Rotation, .rest = Pack(target.rotation)};
    if (property == "scale") return {.kind = Kind::Scale, .rest = Pack(target.scale)};
    if (property == "size") return {.kind = Kind::Size, .rest = Pack(target.size)};
    if (property == "active") return {.kind = Kind::Active, .rest = Pack(target.IsActive())};

    const auto names = Split(property, '.');
    if (names.size() != 2) Fail("expected move, rotation, scale, size, active or Class.field, not \"{}\"", property);
    Component* component = target.GetComponent(names[0]);
    if (!component) Fail("\"{}\" has no {}", target.name, names[0]);
    const FieldInfo* field = component->type().FindField(names[1]);
    if (!field) Fail("{} declares no field {}", names[0], names[1]);

    // Pose::Bind uses the class name to find the component again on whichever object it is given,
    // so no pointer to this component is kept.
    const auto channel = [&](Kind kind, KeyValue rest) { return Channel{kind, component->type().name, field, rest}; };
    if (const auto* value = field->As<float>(*component)) return channel(Kind::Float, Pack(*value));
    // Whole numbers pass through a float, which holds them exactly up to 16,777,216.
    if (const auto* value = field->As<int>(*component)) return channel(Kind::Int, Pack(static_cast<float>(*value)));
    if (const auto* value = field->As<Vec2>(*component)) return channel(Kind::Vector, Pack(*value));
    if (const auto* value = field->As<Color>(*component)) return channel(Kind::Tint, Pack(*value));
    if (const auto* value = field->As<bool>(*component)) return channel(Kind::Flag, Pack(*value));
    if (const auto* value = field->As<PictureRef>(*component)) return channel(Kind::Picture, PackPicture(*value));
    Fail("{} is no number, vector, colour, flag or picture", property);
  }

  KeyValue ReadValue(Kind kind, std::string_view text) {
    switch (kind) {
      case Kind::Rotation:
      case Kind::Float:
      case Kind::Int:
        return Pack(ParseValue<float>(text));
      case Kind::Active:
      case Kind::Flag:
        return Pack(ParseValue<bool>(text));
      case Kind::Tint:
        return Pack(ParseValue<Color>(text));
      case Kind::Picture:
        return PackPicture(text.empty() ? nullptr : context.GetPicture(text));
      default:
        return Pack(ParseValue<Vec2>(text));
    }
  }

  // A key holds only numbers, so a picture is stored as its index in `set.pictures`. One already
  // listed gives its old index: A, B, A pack as 0, 1, 0. Pose::WriteField looks pictures up by
  // that index, so entries must not be moved or removed.
  KeyValue PackPicture(const PictureRef& picture) {
    const auto index = std::ranges::find(set.pictures, picture) - set.pictures.begin();
    if (index == std::ssize(set.pictures)) set.pictures.push_back(picture);
    return Pack(static_cast<float>(index));
  }

  LoadContext& context;
  std::vector<Ref<Object>>& targets;
  std::vector<std::string_view> stateNames;
  ClipSet set;
};

}  // namespace

ClipSet ReadClipSet(const ContentNode& animator, LoadContext& context, std::vector<Ref<Object>>& targets) {
  return ClipReader(context, targets).Read(animator);
}

}  // namespace ilyra
