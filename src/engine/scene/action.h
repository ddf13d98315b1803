#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace ilyra {

// The handlers that content has bound to one event of a control: "Class.Handler; Class.Handler(argument)".
class BoundHandlers {
 public:
  // "Class.Handler" for each, under the class that the content named.
  std::vector<std::string> HandlerNames() const;

  void Read(std::string_view text, bool eventHasValue, LoadContext& context);
  void CopyFrom(const BoundHandlers& source, const CopyMap& map);

 protected:
  // A handler without an argument of its own gets the event's value.
  void InvokeHandlers(const std::string& value) const;
  static std::string ToText(bool value) { return value ? "true" : "false"; }
  static std::string ToText(int value);
  static std::string ToText(float value);
  static const std::string& ToText(const std::string& value) { return value; }

 private:
  struct Binding {
    Ref<Component> target;
    std::string className;
    const HandlerInfo* handler;
    std::string argument;
  };

  std::vector<Binding> bindings;
};

// An event of a control, with at most one value. It calls the handlers bound in content, which copies keep, and then
// the listeners added by code, which they don't.
template <class... Value>
class Action : public BoundHandlers {
 public:
  static constexpr bool kHasValue = sizeof...(Value) > 0;

  void AddListener(Callback<Value...> listener) { listeners.push_back(std::move(listener)); }
  void RemoveListener(const Callback<Value...>& listener) { std::erase(listeners, listener); }
  void RemoveAllListeners() { listeners.clear(); }

  void Invoke(Value... value) const {
    // Those that were listening when it happened hear it, whatever the handlers do to the list.
    const auto listening = listeners;
    InvokeHandlers(std::string(ToText(value)...));
    for (const auto& listener : listening) listener(value...);
  }

 private:
  std::vector<Callback<Value...>> listeners;
};

}  // namespace ilyra
