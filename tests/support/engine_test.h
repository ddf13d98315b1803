#pragma once

#include "support/headless_test.h"

namespace ilyra {

template <class... Components>
ComponentRegistry RegistryOf() {
  ComponentRegistry registry;
  registry.Add<Components...>();
  return registry;
}

// A running engine with an empty scene. Content may name the engine's components and those of the registry.
class EngineTest : public HeadlessTest {
 protected:
  explicit EngineTest(ComponentRegistry registry = {}, HeadlessOptions options = {})
      : HeadlessTest(std::move(options)), engine(headless.host(), std::move(registry), kSeed) {
    Attach(engine);
  }

  Engine engine;
};

}  // namespace ilyra
