#include "platform/online/local_ads.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace ilyra {
namespace {

using Kind = AdReport::Kind;

constexpr std::string_view kClipPath = "Ads/local_clip";
constexpr std::string_view kCloseButton = "btn_ad_close";
// As long as the clip's animation.
constexpr double kClipSeconds = 5;

}  // namespace

void LocalAds::SetListener(Listener newListener) {
  const std::lock_guard lock(listenerMutex);
  listener = std::move(newListener);
}

AdId LocalAds::Load(std::string_view /*unitId*/) {
  const AdId ad = ++adCount;
  const std::string behavior = config.Get("adBehavior");
  if (behavior == "fail") {
    Report({ad, Kind::FailedToLoad, "No fill"});
  } else if (behavior != "stall") {
    Assets::current().Load(kClipPath, {this, std::bind_front(&LocalAds::OnClipLoaded, this, ad)});
  }
  return ad;
}

void LocalAds::Report(const AdReport& report) {
  const std::lock_guard lock(listenerMutex);
  if (listener) listener(report);
}

void LocalAds::OnClipLoaded(AdId ad, const Asset& asset) {
  if (!asset.prefab()) return Report({ad, Kind::FailedToLoad, "The clip is missing"});
  StartRoutine(Hold(asset));
  Report({ad, Kind::Loaded});
}

Routine LocalAds::Play(AdId ad) {
  const Ref<Object> clip = &Object::Instantiate(Assets::current().Get(kClipPath).prefab()->root());
  clip->KeepAcrossScenes();
  bool isClosed = false;
  const Tracked showing;
  const Callback<> close{&showing, [&isClosed] { isClosed = true; }};
  Ref<Button>(Ref<Object>(clip->Find(kCloseButton))->GetComponent<Button>())->onClick.AddListener(close);
  Input::DivertBackKey(close);

  const double end = Time::realtime() + kClipSeconds;
  co_await Until([&] { return isClosed || Time::realtime() >= end; });
  if (clip) clip->Destroy();
  if (!isClosed) Report({ad, Kind::Rewarded, "reward", 1});
  Report({ad, Kind::Closed});
}

}  // namespace ilyra
