/*
 * Builds a set of services, gathers them in `facilities`, and moves their clock on by one step per
 * frame, so that game time does not depend on how long a frame really takes.
 */
#include "platform/headless/headless_host.h"

namespace ilyra {

// Without a data folder in the options, a temporary one takes its place. Members are initialised
// in the order of their declaration, so `temporaryData` has to come before `dataFolder`, and both
// `dataFolder` and `clock` before `common` and `online`, which are built from them.
HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : temporaryData(options.locations.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      dataFolder(temporaryData ? temporaryData->path() : options.locations.dataFolder),
      clock(TicksFromUnixSeconds(options.unixSeconds)),
      common({options.locations.contentFolders, dataFolder, options.locations.configFile}, clock, unsynced),
      online(common.config, dataFolder, clock, keyring, options.seed),
      device(recorder, common.config, options.locale),
      facilities{.queue = common.queue,
                 .clock = clock,
                 .files = common.files,
                 .settings = common.settings,
                 .assets = common.assets,
                 .bundles = common.bundles,
                 .pictures = pictures,
                 .fonts = fonts,
                 .audio = audio,
                 .video = video,
                 .web = common.web,
                 .notifications = notifications,
                 .device = device,
                 .debugGui = debugGui,
                 .analytics = analytics,
                 .ads = online.ads,
                 .directory = online.directory,
                 .signIn = online.signIn,
                 .cloudAuth = online.cloudAuth,
                 .cloudDatabase = online.cloudDatabase,
                 .social = online.social} {}

float HeadlessHost::BeginFrame() {
  // Jobs are settled before the clock steps, and the same length is returned on every call.
  common.jobs.Settle();
  clock.Step();
  return SteppedClock::kFrameSeconds;
}

}  // namespace ilyra
