#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ilyra {

class Component;
class CopyMap;
class LoadContext;
struct ContentNode;

// How values of one C++ type are read from content and copied.
struct FieldCodec {
  const std::type_info& type;
  // Whether the value points at objects of the same file, and so is read last.
  bool isLink;
  // Throws a `ContentError` that says what was expected.
  void (*read)(void* value, std::string_view text, LoadContext& context);
  void (*copy)(void* to, const void* from, const CopyMap& map);
  bool (*isUnset)(const void* value);
};

enum class FieldUse { Required, Optional, CopiedOnly };

struct FieldInfo {
  std::string_view name;
  FieldUse use;
  const FieldCodec* codec;
  void* (*address)(Component&);

  // The field of that component, or null if it isn't a T.
  template <class T>
  T* As(Component& component) const {
    return codec->type == typeid(T) ? static_cast<T*>(address(component)) : nullptr;
  }
};

// A method that controls and clips can call by name, with at most one argument, which is given as text.
struct HandlerInfo {
  std::string_view name;
  bool (*accepts)(std::string_view argument);
  void (*invoke)(Component&, std::string_view argument);
};

// What a component class declares. It includes the fields and handlers of its bases.
struct ComponentType {
  std::string_view name;
  const ComponentType* base = nullptr;
  // Null for an abstract class.
  std::unique_ptr<Component> (*create)() = nullptr;
  // Reads the child elements of the component's element; null if it takes none.
  void (*readBody)(Component&, const ContentNode&, LoadContext&) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const HandlerInfo* FindHandler(std::string_view handlerName) const;
  // Whether this class or one of its bases has that name.
  bool IsA(std::string_view className) const;
};

// The classes that content may name. Each folder adds its own.
class ComponentRegistry {
 public:
  template <class... T>
  void Add() {
    (Add(T::Type()), ...);
  }
  void Add(const ComponentType& type) { types[type.name] = &type; }
  const ComponentType* Find(std::string_view name) const;

 private:
  std::map<std::string_view, const ComponentType*> types;
};

}  // namespace ilyra
