#pragma once

#include <string_view>
#include <system_error>

#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/scene/manager.h"

namespace ilyra {

// Tells the player, over whatever is open, when the record or the settings can't be written, and again once a write
// works. It says so once for a run of failures: every save point tries again, but only the first failure and the first
// write that works after it are told. It takes no taps, so play goes on beneath it.
class SaveNotice : public Manager<SaveNotice> {
  ILYRA_COMPONENT(SaveNotice, Component);

 public:
  static constexpr const char* PATH_ASSET = "Widgets/save_notice";
  static constexpr int kOrder = 310;

  // Why the save file or the settings could not be written the last time they were; empty when both were.
  static std::error_code CurrentWriteError();
  // The latest progress isn't on the disk.
  static bool IsFailing() { return static_cast<bool>(CurrentWriteError()); }
  // The text id that says the reason in plain words.
  static std::string_view ReasonTextId(std::error_code error);

  // What the notice showed last, for the log and for tests.
  const std::string& shownText() const { return shown; }

 private:
  void OnCreated() override;
  void Update() override;
  Routine Load();
  Routine Show();

  Ref<Object> notice;
  Ref<Animator> animator;
  Ref<Text> textMessage;
  bool isFailing = false;
  bool isLoading = false;
  std::string shown;
  RoutineHandle showing;
};

}  // namespace ilyra
