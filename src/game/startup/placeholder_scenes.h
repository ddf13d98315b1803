// Scene components without behaviour, which content may name.
#pragma once

#include "game/framework/localization/localization_manager.h"

namespace ilyra {

class LoginScene : public Component {
  ILYRA_COMPONENT(LoginScene, Component);
};

class ChangeScene : public Component {
  ILYRA_COMPONENT(ChangeScene, Component);
};

class Config : public Component {
  ILYRA_COMPONENT(Config, Component);

 public:
  void SetupLanguage(int /*uselanguage*/) {}

  Language language = Language::Default;
};

}  // namespace ilyra
