#pragma once

#include "engine/host/analytics.h"
#include "engine/host/asset_source.h"
#include "engine/host/audio.h"
#include "engine/host/clock.h"
#include "engine/host/cloud.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/host/notifications.h"
#include "engine/host/rewarded_ads.h"
#include "engine/host/service_directory.h"
#include "engine/host/settings.h"
#include "engine/host/sign_in.h"
#include "engine/host/social.h"
#include "engine/host/video.h"
#include "engine/host/web.h"

namespace ilyra {

class DebugGui;
class Fonts;
class MainLoopQueue;
class Pictures;

// All that the game can reach of the world outside it. The platform owns the facilities, and they outlive the engine.
struct Host {
  MainLoopQueue& queue;
  Clock& clock;
  Files& files;
  Settings& settings;
  AssetSource& assets;
  Bundles& bundles;
  Pictures& pictures;
  Fonts& fonts;
  Audio& audio;
  Video& video;
  Web& web;
  Notifications& notifications;
  Device& device;
  DebugGui& debugGui;
  Analytics& analytics;
  RewardedAds& ads;
  ServiceDirectory& directory;
  SignInProvider& signIn;
  CloudAuth& cloudAuth;
  CloudDatabase& cloudDatabase;
  Social& social;
};

// The host of the running game.
Host& host();

}  // namespace ilyra
