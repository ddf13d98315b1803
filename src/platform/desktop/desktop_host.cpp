/*
 * Builds the desktop's facilities and hands them to the engine as one `Host`. Members are
 * constructed in the order the header declares them, whatever the list here says: the display
 * first, then the checks and the lock, and only then what uses the data folder. Moving a member
 * there can break this, as later ones are built from earlier ones.
 */
#include "platform/desktop/desktop_host.h"

#include <utility>

#include "platform/desktop/application.h"
#include "platform/desktop/rig_survey.h"

namespace ilyra {
namespace {

namespace fs = std::filesystem;

// Left to itself, SDL would fall back on a driver that shows nothing.
const char* DisplayDrivers() {
  // A driver named in the environment wins, and an empty name counts as none. Wayland is offered
  // only in a Wayland session, and after X11.
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return chosen;
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Taking the lock makes the data folder, so what else could stop the game is looked at first.
const fs::path& DataFolderOnceChecked(const Locations& locations) {
  for (const fs::path& folder : locations.contentFolders) {
    if (std::error_code error; !fs::is_directory(folder, error)) {
      throw StartupError("The content folder " + folder.string() + " is missing");
    }
  }
  // Read here and dropped, so that a file that makes this throw does so before the lock is taken.
  [[maybe_unused]] const Configuration readable(locations.configFile);
  return locations.dataFolder;
}

std::string FindIconFile(const Locations& locations) {
  std::error_code error;
  for (const fs::path& folder : locations.contentFolders) {
    // `concat` lengthens the last name rather than adding a folder, which gives Art/Logo/icon.svg.
    const fs::path file = fs::absolute(folder / kApplicationIcon, error).concat(".svg");
    if (fs::exists(file, error)) return file;
  }
  return "";
}

}  // namespace

DesktopHost::DesktopHost(const Locations& locations)
    : display(DisplayDrivers()),
      lock(DataFolderOnceChecked(locations)),
      common(locations, clock),
      online(common.config, locations.dataFolder, clock, keyring),
      rigSurvey(StartRigSurvey(locations.contentFolders, pictures.sheetMeasures())),
      notifications(FindIconFile(locations)) {
  renderer.SetOutputSize(window.SizeInPixels());
}

void DesktopHost::ShowIcon() {
  // The flag is set before the icon is read, so a missing one is not looked for again.
  if (std::exchange(isIconShown, true)) return;
  if (const std::optional<AssetFile> icon = common.assets.Read(kApplicationIcon)) window.SetIcon(*icon);
}

Host DesktopHost::host() {
  // Designated initialisers must stand in the order in which `Host` declares its members.
  return {.queue = common.queue,
          .clock = clock,
          .files = common.files,
          .settings = common.settings,
          .assets = common.assets,
          .bundles = common.bundles,
          .pictures = pictures,
          .fonts = fonts,
          .audio = audio,
          .video = movie,
          .web = common.web,
          .notifications = notifications,
          .device = device,
          .debugGui = debugGui,
          .analytics = common.analytics,
          .ads = online.ads,
          .directory = online.directory,
          .signIn = online.signIn,
          .cloudAuth = online.cloudAuth,
          .cloudDatabase = online.cloudDatabase,
          .social = online.social};
}

}  // namespace ilyra
