// A developer panel that a scene may carry while the game is being built: it opens each common screen with sample
// content, so that they can be looked at, and played through by scripts, before the screens that use them exist.
#pragma once

#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "game/widgets/icons/description_icons.h"
#include "game/widgets/speech/ilyra_typewriter_effect.h"

namespace ilyra {

class ScreenGallery : public Component {
  ILYRA_COMPONENT(ScreenGallery, Component);

 public:
  static constexpr const char* kListScreen = "UI/ui_gallery_list";
  static constexpr int kListRows = 100;
  static constexpr int kTypewriterSpeed = 24;

 private:
  void Start() override;
  // Takes away the loading screen once the scene change that led here has ended.
  Routine Uncover();

  void OnClickInfo();
  void OnClickCost();
  void OnClickRewards();
  void OnClickTypewriter();
  void OnClickList();
  void OnClickLanguage();
  void Heard(std::string_view answer);
  void FillRow(int index, Object& row);

  Ref<DescriptionItemIconUI> itemIcon;
  Ref<DescriptionWeaponIconUI> weaponIcon;
  Ref<IlyraTypewriterEffect> typewriter;
};

}  // namespace ilyra
