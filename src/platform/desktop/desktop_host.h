#pragma once

#include "engine/host/host.h"
#include "platform/common/common_facilities.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/dbus_notifications.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/movie/movie_screen.h"
#include "platform/desktop/secret_keyring.h"
#include "platform/desktop/system_clock.h"
#include "platform/graphics/imgui_panels.h"
#include "platform/graphics/pango_fonts.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/svg_pictures.h"
#include "platform/online/online_facilities.h"

namespace ilyra {

// The host that the player sees: a window, sound and the real clock.
struct DesktopHost {
  // Throws a `std::runtime_error` of one line when the game can't start. Without a display, with a content folder
  // missing or with another copy running, it does so before anything in the data folder has been touched.
  explicit DesktopHost(const Locations& locations);

  Host host();
  // Rasterising the icon would hold up the first frame, so the main loop asks for it once that has been shown.
  void ShowIcon();

  SdlVideo display;
  DataFolderLock lock;
  SystemClock clock;
  CommonFacilities common;
  SecretKeyring keyring;
  OnlineFacilities online;

  Window window;
  ImageStore images;
  Renderer renderer{window.renderer(), images};
  SvgPictures pictures{images, &renderer.preloader()};
  PangoFonts fonts{images};
  ImGuiPanels debugGui{images};
  std::jthread rigSurvey;

  MixerAudio audio;
  MovieScreen movie{window.renderer(), audio};
  DBusNotifications notifications;
  DesktopDevice device{window, common.config};

 private:
  bool isIconShown = false;
};

}  // namespace ilyra
