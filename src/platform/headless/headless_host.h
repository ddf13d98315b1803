#pragma once

#include <cerrno>

#include "engine/host/host.h"
#include "platform/common/common_facilities.h"
#include "platform/common/temporary_folder.h"
#include "platform/graphics/imgui_panels.h"
#include "platform/graphics/pango_fonts.h"
#include "platform/graphics/screenshots.h"
#include "platform/graphics/svg_pictures.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_services.h"
#include "platform/online/online_facilities.h"

namespace ilyra {

struct HeadlessOptions {
  // Without a data folder a temporary one is used.
  Locations locations;
  // Noon on a Wednesday, well away from the turn of a day or a week.
  int64_t unixSeconds = 1'799'236'800;
  std::string locale = "en_US";
  // Of the users that the local services make.
  uint64_t seed = 1;
};

// A host with no window, sound or real time, on which a run repeats exactly. Files, web requests, the measures of
// pictures and the layout of text are the real ones; what would reach the player is recorded instead.
class HeadlessHost {
 public:
  // Throws `StartupError`.
  explicit HeadlessHost(const HeadlessOptions& options);

  Host& host() { return facilities; }
  // Call before each frame; returns the frame's seconds. It waits for background work, so that whatever was asked for
  // in one frame is answered in the next. Only a web request that has taken 2 real seconds is left open.
  float BeginFrame();
  // From now on every write to the data folder fails with this `errno`, as on a full disk; 0 lets them work again.
  void FailWrites(int error) { unsynced.failure = error; }

 private:
  // A scripted run need not outlast a loss of power, and syncing would take much of its time.
  struct UnsyncedOperations : FileOperations {
    int Sync(int /*descriptor*/) override { return 0; }
    ssize_t Write(int descriptor, std::string_view bytes) override {
      if (failure == 0) return FileOperations::Write(descriptor, bytes);
      errno = failure;
      return -1;
    }
    int failure = 0;
  };

  std::unique_ptr<TemporaryFolder> temporaryData;
  UnsyncedOperations unsynced;

 public:
  const std::filesystem::path dataFolder;
  HostRecorder recorder;
  SteppedClock clock;
  CommonFacilities common;
  MemoryKeyring keyring;
  OnlineFacilities online;

  ImageStore images;
  SvgPictures pictures{images};
  PangoFonts fonts{images};
  ImGuiPanels debugGui{images};
  Screenshots screenshots{images};

  RecordingAudio audio{recorder, clock};
  RecordingVideo video{recorder};
  RecordingNotifications notifications{recorder};
  RecordingAnalytics analytics{recorder, common.analytics};
  RecordingDevice device;

 private:
  Host facilities;
};

}  // namespace ilyra
