#pragma once

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/service.h"

namespace ilyra {

// The base of a singleton component: made on first use unless a scene brings it, on an object named after the class
// that survives scene changes. A second copy logs that and destroys itself without starting.
template <class T>
class Manager : public Component {
 public:
  static T& instance() {
    if (T* existing = Slot::instance().manager) return *existing;
    return Object::Create(std::string(T::Type().name)).template AddComponent<T>();
  }

  // A manager may hide this with its own.
  static constexpr LogKind kSecondCopyLogKind = LogKind::Error;

 protected:
  // `Awake` for the one copy that stays.
  virtual void OnCreated() {}

 private:
  struct Slot : Service<Slot> {
    Ref<T> manager;
  };

  void Awake() final {
    if (Slot::instance().manager) {
      Log::Write(T::kSecondCopyLogKind, std::string(T::Type().name) + " has been instantiated.");
      object().Destroy();
      return;
    }
    Slot::instance().manager = static_cast<T*>(this);
    object().name = T::Type().name;
    object().KeepAcrossScenes();
    OnCreated();
  }
};

}  // namespace ilyra
