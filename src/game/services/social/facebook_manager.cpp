/*
 * Initializes the social client, or just activates the app if that is already done, and stops game
 * time while the game is hidden.
 */
#include "game/services/social/facebook_manager.h"

#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(FacebookManager) {}

void FacebookManager::OnCreated() {
  if (host().social.IsInitialized()) return host().social.ActivateApp();
  host().social.Initialize({this, &FacebookManager::InitCallback}, {this, &FacebookManager::OnHideGame});
}

void FacebookManager::InitCallback() {
  // The callback carries no result, so success is read from the client.
  if (!host().social.IsInitialized()) return Log::Info("The social client failed to initialize");
  Log::Info("The social client is initialized");
  host().social.ActivateApp();
}

void FacebookManager::OnHideGame(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1 : 0); }

}  // namespace ilyra
