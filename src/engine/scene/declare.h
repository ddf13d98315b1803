// The one declaration that serves loading, copying and checking. It stands in the component's source file:
//
//   ILYRA_DECLARE(CommonInfoUI) {
//     FIELD(textTitle);
//     OPTIONAL_FIELD(textDescription);
//     HANDLER(OnClickYesBtn);
//   }
//
// A field is a plain value (parse_value.h), a `Ref` to an object or component, a `PictureRef`, `SoundRef` or
// `PrefabRef`, an `Action`, or a `std::vector` or `std::array` of these. Content must set a FIELD that is a reference
// or an array of them; any other keeps its default. A handler takes nothing or one plain value.
#pragma once

#include <array>

#include "engine/core/strings.h"
#include "engine/scene/action.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"
#include "engine/scene/parse_value.h"

// The description is built on the first call of `Type`, not at program start, so the order in
// which source files are initialised doesn't matter. The braces after the macro become the body of
// `Declare`, where `type` is the description being filled.
#define ILYRA_DECLARE(Class)                                                                                  \
  const ::ilyra::ComponentType& Class::Type() {                                                               \
    static const ::ilyra::ComponentType type = ::ilyra::detail::DescribeClass<Class>(#Class, Class::Declare); \
    return type;                                                                                              \
  }                                                                                                           \
  void Class::Declare([[maybe_unused]] ::ilyra::ComponentType& type)

// Needs `Self` to be the declaring class. The member is a template argument, so the functions made
// from it need no captured state and fit into plain function pointers.
#define ILYRA_FIELD(name, use) \
  type.fields.push_back(::ilyra::detail::DescribeField<&Self::name>(#name, ::ilyra::FieldUse::use))
#define FIELD(name) ILYRA_FIELD(name, Required)
#define OPTIONAL_FIELD(name) ILYRA_FIELD(name, Optional)
// Of any copyable type; carried into copies, but not read from content.
#define COPIED_FIELD(name) ILYRA_FIELD(name, CopiedOnly)
#define HANDLER(name) type.handlers.push_back(::ilyra::detail::DescribeHandler<&Self::name>(#name))
// Names a method `void (const ContentNode&, LoadContext&)` that reads the child elements of the component's element.
#define BODY(name)                                                                                                \
  type.readBody = [](::ilyra::Component& self, const ::ilyra::ContentNode& node, ::ilyra::LoadContext& context) { \
    static_cast<Self&>(self).name(node, context);                                                                 \
  }

namespace ilyra::detail {

// The default for all codecs; the others replace just the parts that differ.
template <class T>
struct ValueCodec {
  static constexpr bool kIsLink = false;
  static void Read(T& value, std::string_view text, LoadContext&) {
    // A type without a `ParseValue` still compiles and fails only when it is read, which is what
    // lets COPIED_FIELD take any copyable type.
    if constexpr (requires { ParseValue(text, value); }) {
      ParseValue(text, value);
    } else {
      throw ContentError("a field of this type can't be set from content");
    }
  }
  static void Copy(T& to, const T& from, const CopyMap&) { to = from; }
  // A plain value can't be told from its default, so it never counts as unset, even in a FIELD.
  static bool IsUnset(const T&) { return false; }
};

template <class T>
struct Codec : ValueCodec<T> {};

template <class T, T (LoadContext::*Get)(std::string_view)>
struct AssetCodec : ValueCodec<T> {
  static void Read(T& value, std::string_view text, LoadContext& context) {
    // Empty text clears the field, which then counts as unset.
    value = text.empty() ? nullptr : (context.*Get)(text);
  }
  static bool IsUnset(const T& value) { return !value; }
};

template <>
struct Codec<PictureRef> : AssetCodec<PictureRef, &LoadContext::GetPicture> {};
template <>
struct Codec<SoundRef> : AssetCodec<SoundRef, &LoadContext::GetSound> {};
template <>
struct Codec<PrefabRef> : AssetCodec<PrefabRef, &LoadContext::GetPrefab> {};

template <class T>
struct Codec<Ref<T>> {
  // The target may stand later in the file, so it can be looked up only once the objects and
  // components exist.
  static constexpr bool kIsLink = true;
  static void Read(Ref<T>& value, std::string_view text, LoadContext& context) {
    // Leaves the reference as it was; `IsUnset` then tells whether it still points nowhere.
    if (text.empty()) return;
    Object& object = context.FindObject(text);
    if constexpr (std::is_same_v<T, Object>) {
      value = &object;
    } else {
      value = object.GetComponent<T>();
      if (!value) throw ContentError("\"" + object.name + "\" has no " + std::string(T::Type().name));
    }
  }
  // If a button and its label are copied together, the new button refers to the new label. A label
  // outside the copied subtree stays shared.
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) { to = map(from.get()); }
  static bool IsUnset(const Ref<T>& value) { return !value; }
};

template <class... Value>
struct Codec<Action<Value...>> : ValueCodec<Action<Value...>> {
  // Read last like a `Ref`. `IsUnset` stays that of a plain value, so an action never counts as
  // unset.
  static constexpr bool kIsLink = true;
  static void Read(Action<Value...>& action, std::string_view text, LoadContext& context) {
    action.Read(text, Action<Value...>::kHasValue, context);
  }
  static void Copy(BoundHandlers& to, const BoundHandlers& from, const CopyMap& map) { to.CopyFrom(from, map); }
};

// Entries are separated by spaces, or by semicolons where an entry holds spaces itself.
template <class List>
struct ListCodec {
  using Entry = Codec<typename List::value_type>;
  static constexpr bool kIsLink = Entry::kIsLink;
  // True for a vector, which takes its size from the content, and false for an array, whose size
  // is fixed.
  static constexpr bool kIsResizable = requires(List list) { list.resize(0); };

  static void Read(List& list, std::string_view text, LoadContext& context) {
    // "a b c" gives three entries; "1 2;3 4" gives the two entries "1 2" and "3 4".
    const auto entries = text.find(';') == text.npos ? Words(text) : Split(text, ';');
    if constexpr (kIsResizable) list.resize(entries.size());
    // Only an array can fail here: three elements and two entries throw "expected 3 entries".
    if (entries.size() != list.size()) throw ContentError("expected " + std::to_string(list.size()) + " entries");
    for (size_t i = 0; i < list.size(); ++i) Entry::Read(list[i], Trim(entries[i]), context);
  }
  static void Copy(List& to, const List& from, const CopyMap& map) {
    if constexpr (kIsResizable) to.resize(from.size());
    for (size_t i = 0; i < to.size(); ++i) Entry::Copy(to[i], from[i], map);
  }
  // One unset entry makes the whole list unset, but an empty vector isn't.
  static bool IsUnset(const List& list) { return std::any_of(list.begin(), list.end(), Entry::IsUnset); }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

// One instance per field type, with the type erased to `void*`. The casts are right only for a
// pointer to exactly that type, which is why `FieldInfo::As` compares `type` first.
template <class T>
inline const FieldCodec kFieldCodec{typeid(T), Codec<T>::kIsLink,
                                    [](void* value, std::string_view text, LoadContext& context) {
                                      Codec<T>::Read(*static_cast<T*>(value), text, context);
                                    },
                                    [](void* to, const void* from, const CopyMap& map) {
                                      Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
                                    },
                                    [](const void* value) { return Codec<T>::IsUnset(*static_cast<const T*>(value)); }};

template <class Member>
struct MemberTraits;
// C is the class that declares the member. For an inherited member that is a base of `Self`, and
// the cast in `DescribeField` follows it.
template <class C, class T>
struct MemberTraits<T C::*> {
  using Class = C;
  using Type = T;
};

template <auto Member>
FieldInfo DescribeField(std::string_view name, FieldUse use) {
  using Traits = MemberTraits<decltype(Member)>;
  // The component must be of the class that the description belongs to, since the cast isn't
  // checked.
  return {name, use, &kFieldCodec<typename Traits::Type>,
          [](Component& self) -> void* { return &(static_cast<typename Traits::Class&>(self).*Member); }};
}

template <class Method>
struct HandlerTraits;
template <class C, class... Argument>
struct HandlerTraits<void (C::*)(Argument...)> {
  static_assert(sizeof...(Argument) <= 1, "a handler takes at most one argument");

  template <auto Method>
  static HandlerInfo Describe(std::string_view name) {
    // The text is parsed anew on each call, and a text that `Accepts` refuses may throw here. A
    // `const std::string&` parameter is parsed as a `std::string` that lives until the call
    // returns. Without a parameter the text is ignored.
    return {name, Accepts, [](Component& self, [[maybe_unused]] std::string_view text) {
              (static_cast<C&>(self).*Method)(ParseValue<std::remove_cvref_t<Argument>>(text)...);
            }};
  }
  static bool Accepts(std::string_view text) {
    try {
      (ParseValue<std::remove_cvref_t<Argument>>(text), ...);
      // With one parameter, getting here means that the text was parsed. With none, nothing was
      // parsed and only empty text will do.
      return sizeof...(Argument) == 1 || text.empty();
    } catch (const ContentError&) {
      return false;
    }
  }
};
// A const method has a different type but is described and called in the same way.
template <class C, class... Argument>
struct HandlerTraits<void (C::*)(Argument...) const> : HandlerTraits<void (C::*)(Argument...)> {};

template <auto Method>
HandlerInfo DescribeHandler(std::string_view name) {
  return HandlerTraits<decltype(Method)>::template Describe<Method>(name);
}

template <class Class>
ComponentType DescribeClass(std::string_view name, void (*declare)(ComponentType&)) {
  // Starts as a copy of the base's description, which brings its fields, handlers and `readBody`.
  // `declare` must run after this, so that the class's own entries land behind the inherited ones,
  // where the search from the back meets them first.
  ComponentType type = Class::Base::Type();
  type.name = name;
  type.base = &Class::Base::Type();
  // Without this an abstract class would inherit the function that creates its concrete base.
  type.create = nullptr;
  if constexpr (!std::is_abstract_v<Class>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); };
  }
  declare(type);
  return type;
}

}  // namespace ilyra::detail
