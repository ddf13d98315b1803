/*
 * Shows a Violet counter in answer to two events. Opening it takes the amount from the player's
 * record, while a gain is added to the number already on show. Both go through `Show`, which keeps
 * `shownAmount` and the text the same.
 */
#include "game/widgets/permanent_ui.h"

#include "engine/animation/tween.h"
#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {
namespace {

constexpr int kOpenState = StateHash("Base Layer.anim_ui_menu_group_violet_open");
constexpr int kCloseState = StateHash("Base Layer.anim_ui_menu_group_violet_close");
constexpr float kAutoCloseTime = 3;
constexpr Vec2 kPulseScale{1.2f, 1.2f};
constexpr float kPulseTime = 0.16f;

}  // namespace

ILYRA_DECLARE(PermanentUI) {
  FIELD(groupViolet);
  FIELD(textViolet);
}

void PermanentUI::Start() {
  events.Add(EventID::UpdateVioletAmountWindow, this, &PermanentUI::OnUpdateVioletAmountWindow);
  events.Add(EventID::UpdateVioletAmount, this, &PermanentUI::OnUpdateVioletAmount);
}

void PermanentUI::OnUpdateVioletAmountWindow(bool open, std::optional<bool> closesByItself) {
  // An earlier request's timer must not close a counter that a dialog has opened since.
  autoClose.Kill();
  if (!open) {
    // A counter that already rests in "closed" would otherwise slide out a second time.
    if (!groupViolet->IsPlaying("closed")) groupViolet->Play(kCloseState);
    return;
  }
  Show(IlyraPlayerData::instance().Violet);
  groupViolet->Restart(kOpenState);
  if (closesByItself.value_or(false)) autoClose = CallAfter(kAutoCloseTime, {this, &PermanentUI::AutoClose});
}

void PermanentUI::AutoClose() {
  // The counter leaves with the recorded amount, whatever the gains on screen added up to.
  Show(IlyraPlayerData::instance().Violet);
  groupViolet->Restart(kCloseState);
}

void PermanentUI::OnUpdateVioletAmount(int64_t gained) {
  Show(SaturatingAdd(shownAmount, gained));
  Tween::Scale(textViolet->object(), kPulseScale, kPulseTime).PingPong(1);
}

void PermanentUI::Show(int64_t amount) {
  shownAmount = amount;
  textViolet->text = std::to_string(amount);
  // A pulse that is still running would overwrite the scale set below.
  Tween::Cancel(textViolet->object());
  textViolet->object().scale = {1, 1};
}

}  // namespace ilyra
