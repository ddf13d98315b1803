/*
 * Turns one gain message into a localized text with an icon set at its marked place, shows the row
 * for five seconds, fades it and returns it to the pool. Setup stores the pool entry, and
 * activation starts the timer that leads through DisableItem to ReturnToPool. Deactivation cuts
 * this short and returns the entry itself.
 */
#include "game/combat/effects/gains/log_ui_item.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"

namespace ilyra {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kFadeSeconds = 0.3f;
// Outlasts the 0.3-second fade, so that the row is transparent before it goes back.
constexpr float kReturnSeconds = 0.35f;
constexpr char32_t kIconMark = U'\u3000';
constexpr float kIconOffset = 32;
constexpr Vec2 kIconSize{42, 42};

}  // namespace

ILYRA_DECLARE(LogUIItem) {
  FIELD(itemText);
  FIELD(canvasGroup);
  FIELD(zeroPoint);
}

void LogUIItem::Setup(ObjectPoolData& entry, const EventArgs& args) {
  // A reused row still carries the icon of its last message.
  if (tmpIcon) tmpIcon->Destroy();
  goData = &entry;
  const auto text = [&](size_t index) { return args.Get<std::string>(index); };
  const auto type = args.Get<LogUIItemType>(0);
  switch (type) {
    case LogUIItemType::SP:
      // The coin that the SP counter shows; the crystal picture is the Violet's.
      return Show(LFormat(LOGUI_MSG_EXP_SP, args.Get<int64_t>(1)), "ItemIcon/sp");
    case LogUIItemType::ITEM:
      return Show(LFormat(LOGUI_MSG_ITEM, text(1), args.Get<int64_t>(2)), "ItemIcon/" + text(3));
    case LogUIItemType::WEAPON:
      return Show(LFormat(LOGUI_MSG_WEAPON, text(1)), "WeaponIcon/" + text(2));
  }
  Log::Error("AddLog: error type, args[0]={}", EnumName(type));
}

void LogUIItem::Show(std::string text, const std::string& iconPath) {
  itemText->text = std::move(text);
  tmpIcon = &Object::Create("icon", &itemText->object());
  tmpIcon->position.x = GetTextWith(kIconOffset, *itemText);
  tmpIcon->size = kIconSize;
  LoadPicture(tmpIcon->AddComponent<Image>(), iconPath);
}

// Adds up the advances before the mark: two characters of 20 units give -216 + 32 + 40 = -144.
// Without a mark, the icon follows the whole text.
float LogUIItem::GetTextWith(float itemSize, const Text& text) const {
  float x = zeroPoint + itemSize;
  for (const char32_t character : DecodeUtf8(text.PlainText())) {
    if (character == kIconMark) break;
    x += text.Advance(character);
  }
  return x;
}

void LogUIItem::OnEnable() {
  // The previous use left the row transparent and the flag set.
  canvasGroup->alpha = 1;
  isProcessDisable = false;
  delayedFade = CallAfter(kShownSeconds, {this, &LogUIItem::DisableItem});
}

void LogUIItem::DisableItem() {
  // An early call and the timer may both arrive here; the second must not start another fade.
  if (std::exchange(isProcessDisable, true)) return;
  Tween::Alpha(*canvasGroup, 0, kFadeSeconds);
  fade = CallAfter(kReturnSeconds, {this, &LogUIItem::ReturnToPool});
}

void LogUIItem::OnDisable() {
  delayedFade.Kill();
  fade.Kill();
  ReturnToPool();
}

void LogUIItem::ReturnToPool() {
  // goData is emptied before the call, so a repeated return, such as one from OnDisable, finds
  // null and does nothing.
  if (const Ref<ObjectPoolData> entry = std::exchange(goData, nullptr))
    ObjectPoolManager::instance().DisableObject(*entry);
}

}  // namespace ilyra
