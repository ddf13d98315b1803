/*
 * Adds the component classes of the widgets to the registry it is given, grouped by use. Some of
 * them, such as `RankingRewardUnit`, are known here through the header of the widget that uses
 * them. `IInfiniteScrollSetup` isn't listed, since it is an interface and can't be made by itself.
 */
#include "game/widgets/widgets_components.h"

#include "game/widgets/developer/screen_gallery.h"
#include "game/widgets/dialogs/common_cost_info_ui.h"
#include "game/widgets/dialogs/inter_conect_ui.h"
#include "game/widgets/dialogs/language_ui.h"
#include "game/widgets/icons/description_icons.h"
#include "game/widgets/icons/partner_icon_ui.h"
#include "game/widgets/icons/star_row.h"
#include "game/widgets/ilyra_infinite_scroll.h"
#include "game/widgets/permanent_ui.h"
#include "game/widgets/rewards/get_reward_ui.h"
#include "game/widgets/save_notice.h"
#include "game/widgets/speech/character_tachie_controller.h"
#include "game/widgets/speech/ilyra_typewriter_effect.h"
#include "game/widgets/speech/text_gradient.h"

namespace ilyra {

void RegisterWidgetsComponents(ComponentRegistry& registry) {
  registry.Add<CommonInfoUI, CommonCostInfoUI>();
  registry.Add<InterConectUI, LanguageUI, IlyraInfiniteScroll, PermanentUI, SaveNotice>();
  registry.Add<ItemIconUI, WeaponIconUI, PartnerIconUI, StarRow>();
  registry.Add<DescriptionUI, DescriptionItemIconUI, DescriptionWeaponIconUI>();
  registry.Add<GetRewardUI, RankingRewardUnit>();
  // `TextReveal` isn't among them: it is a plain value inside the typewriter, not a component.
  registry.Add<CharacterTachieController, IlyraTypewriterEffect, TextGradient>();
  registry.Add<ScreenGallery>();
}

}  // namespace ilyra
