// How the home screen opens what its buttons lead to.
#pragma once

#include <functional>
#include <string>

#include "game/framework/screens/ui_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"

namespace ilyra {

template <class T>
struct HomeScreenRequest {
  std::string path;
  // Logged in the group "Front" once the screen is open.
  std::string clickEvent;
  std::function<void(T&)> setup;
  // Some screens let the home answer again before they are set up.
  bool releaseFirst = false;
  // Clears the click guard. It runs once the screen is set up, and also when the screen could not be opened.
  Callback<> release;
  Callback<> onFailed;
};

template <class T>
Routine OpenHomeScreen(HomeScreenRequest<T> request) {
  const Ref<T> screen = co_await Open<T>(request.path);
  if (!screen) {
    request.onFailed();
    request.release();
    co_return;
  }
  if (!request.clickEvent.empty()) IlyraAnalyticsManager::LogAdEvent("Front", request.clickEvent);
  if (request.releaseFirst) request.release();
  if (request.setup) request.setup(*screen);
  if (!request.releaseFirst) request.release();
}

}  // namespace ilyra
