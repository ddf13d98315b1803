/*
 * Declares three components, of which only Config has a field and a handler, an empty one.
 */
#include "game/startup/placeholder_scenes.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(LoginScene) {}

ILYRA_DECLARE(ChangeScene) {}

ILYRA_DECLARE(Config) {
  FIELD(language);
  HANDLER(SetupLanguage);
}

}  // namespace ilyra
