#include "game/widgets/icons/description_ui.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {
namespace {

constexpr float kFurthestFromCenter = 0.21f * DescriptionUI::kUnit;
constexpr Vec2 kOffsetFromIcon{0.2f * DescriptionUI::kUnit, 0};
// Enough for the box to clear the icon and the finger on it.
constexpr float kClearance = 64;

}  // namespace

ILYRA_DECLARE(DescriptionUI) {
  FIELD(fullInfoBg);
  FIELD(textName);
  FIELD(textDes);
}

void DescriptionUI::Setup(const WeaponData& weaponData, Vec2 position) {
  Setup(weaponData.name, L(COMMON_MSG_WEAPON), position);
}

void DescriptionUI::Setup(const std::string& name, const std::string& desc, Vec2 position) {
  textName->text = name;
  textDes->text = desc;
  fullInfoBg->size = BoxSize(*textDes);
  const bool fitsAbove = position.y + kClearance + fullInfoBg->size.y <= kCanvasRect.max.y;
  const float rise = (kClearance + fullInfoBg->size.y / 2) * (fitsAbove ? 1.0f : -1.0f);
  fullInfoBg->SetWorldPosition(UpdatePositionIfOver(position) + Vec2(0, rise));
}

Vec2 DescriptionUI::UpdatePositionIfOver(Vec2 position) {
  return {std::clamp(position.x, -kFurthestFromCenter, kFurthestFromCenter), position.y};
}

int DescriptionUI::GetTextHeight(const Text& text) {
  float width = 0;
  for (const char32_t character : DecodeUtf8(text.text)) width += text.Advance(character);
  return static_cast<int>(std::floor(width / DESC_HEIGHT_CUT + 0.5f));
}

Vec2 DescriptionUI::BoxSize(const Text& text, float width) {
  return {width, static_cast<float>(GetTextHeight(text)) * DESC_HEIGHT_ADD + DESC_HEIGHT};
}

void HeldTooltip::Press(const Object& icon, std::string name, std::string desc) {
  isPressed = true;
  UIManager& screens = UIManager::instance();
  // The screen manager owns the callback, so that a tooltip whose icon has gone meanwhile is still closed.
  const auto show = [self = Ref<HeldTooltip>(this), name = std::move(name), desc = std::move(desc),
                     position = Camera::CanvasPosition(icon) + kOffsetFromIcon](DescriptionUI* tooltip) {
    if (!tooltip) return;
    if (!self || !self->isPressed) return tooltip->OnClickCloseBtn();
    self->DestroyDescriptionUI();
    self->descriptionUI = tooltip;
    tooltip->Setup(name, desc, position);
  };
  screens.OpenUI<DescriptionUI>(DescriptionUI::PATH_ASSET, {&screens, show});
}

void HeldTooltip::Release() {
  isPressed = false;
  DestroyDescriptionUI();
}

void HeldTooltip::DestroyDescriptionUI() {
  if (const Ref<DescriptionUI> open = std::exchange(descriptionUI, nullptr)) open->OnClickCloseBtn();
}

}  // namespace ilyra
