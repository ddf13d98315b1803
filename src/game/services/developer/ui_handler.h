#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/host/cloud.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace ilyra {

// A developer's panel for trying the cloud's authentication by hand. Nothing in the game opens it: it works in a scene
// that holds it, as docs/services.md shows.
class UIHandler : public Component {
  ILYRA_COMPONENT(UIHandler, Component);

 public:
  static constexpr size_t kMaxLogSize = 16382;

  // The buttons.
  Routine CreateUser();
  Routine SignInAnonymously();
  Routine SignInWithEmail();
  Routine ReloadUser();
  Routine GetUserToken();
  Routine SignOut();
  Routine DeleteUser();
  Routine ShowProviders();
  Routine SendPasswordResetEmail();
  Routine FBLogin();

  void DebugLog(std::string_view line);

  // The colour of its background.
  Color panelSkin{0, 0, 0, 1};
  std::string email;
  std::string password;
  std::string displayName;
  std::string logText;
  bool UIEnabled = true;

 private:
  void Start() override;
  void Update() override;
  void OnDebugGui() override;
  void OnDestroy() override;

  Routine InitializeAuth();
  void AuthStateChanged();
  Routine UpdateUserProfile(std::string newDisplayName);
  // With the controls hidden meanwhile.
  Task<bool> SignIn(Credential credential, std::string operation);
  Task<std::optional<std::string>> FetchToken();
  template <class T>
  bool LogTaskCompletion(const Outcome<T>& outcome, std::string_view operation);
  void LogProfile();
  void DrawControls(DebugGui& gui);

  CloudAuth* auth = nullptr;
  std::optional<CloudUser> user;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool hasLogGrown = false;
};

}  // namespace ilyra
