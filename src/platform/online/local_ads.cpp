/*
 * Plays the part of an ad service with a routine for each ad, which loads the clip, reports it,
 * waits for `Show` and then plays it. `adCount` and `adToShow` steer these routines: a newer
 * `Load` ends the wait of an older ad. Results reach the game through the listener.
 */
#include "platform/online/local_ads.h"

#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace ilyra {
namespace {

using Kind = AdReport::Kind;

// Its one button closes it.
constexpr std::string_view kClipPath = "Ads/local_clip";
// As long as the clip's animation.
constexpr double kClipSeconds = 5;
// How late a slow service's video comes.
constexpr float kSlowLoadSeconds = 3;

}  // namespace

void LocalAds::SetListener(Listener newListener) {
  const std::lock_guard lock(listenerMutex);
  listener = std::move(newListener);
}

AdId LocalAds::Load(std::string_view /*unitId*/) {
  const AdId ad = ++adCount;
  const std::string behavior = config.Get("adBehavior");
  if (behavior == "fail") {
    // This report arrives before `Load` has returned the ad's id.
    Report({ad, Kind::FailedToLoad, "No fill"});
  } else if (behavior != "stall") {
    StartRoutine(Offer(ad, behavior == "slow"));
  }
  return ad;
}

void LocalAds::Report(const AdReport& report) {
  // The listener runs with the lock held, so it must not call `SetListener` or `Report` itself.
  const std::lock_guard lock(listenerMutex);
  if (listener) listener(report);
}

Routine LocalAds::Offer(AdId ad, bool isSlow) {
  if (isSlow) co_await RealSeconds(kSlowLoadSeconds);
  Pending<Asset> loading;
  Assets::current().Load(kClipPath, loading.Setter());
  const PrefabRef prefab = (co_await loading).prefab();
  if (!prefab) co_return Report({ad, Kind::FailedToLoad, "The clip is missing"});
  Report({ad, Kind::Loaded});

  // If ad 1 is waiting and another `Load` hands out 2, the routine of ad 1 ends without a report,
  // and showing 1 afterwards does nothing.
  co_await Until([this, ad] { return adToShow == ad || adCount != ad; });
  if (adToShow != ad) co_return;
  if (co_await Play(prefab)) Report({ad, Kind::Rewarded, "reward", 1});
  Report({ad, Kind::Closed});
}

Task<bool> LocalAds::Play(PrefabRef prefab) {
  const Ref<Object> clip = &prefab->Instantiate();
  clip->KeepAcrossScenes();
  bool isClosed = false;
  // Declared after `isClosed`, so it is destroyed before the flag that the callback bound to it
  // writes.
  const Tracked showing;
  const Callback<> close{&showing, [&isClosed] { isClosed = true; }};
  if (Button* button = clip->GetComponentInChildren<Button>()) button->onClick.AddListener(close);
  Input::DivertBackKey(close);
  const float timeScale = Time::timeScale();
  if (pausesGame) Time::SetTimeScale(0);

  // Real time, because a time scale of 0 would hold up game time.
  const double end = Time::realtime() + kClipSeconds;
  co_await Until([&] { return isClosed || Time::realtime() >= end; });

  // A speed that the game has set meanwhile stays.
  if (pausesGame && Time::timeScale() == 0) Time::SetTimeScale(timeScale);
  clip->Destroy();
  co_return !isClosed;
}

}  // namespace ilyra
