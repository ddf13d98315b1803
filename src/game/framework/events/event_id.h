#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

// Content names some of these, so members keep their names. An event's arguments are the parameters of its handlers.
ILYRA_ENUM(EventID, None, UpdateLocalizationText, SetControllerTarget, SetControllerColor, ShowEmotion, ShowAction,
           BattleMobHit, BattleMobDie, BattleMobBlockCheckDie, BattleCharacterDie, BattleCharacterContinue,
           BattleCharAnimEvent, BattleMobAnimEvent, MenuUiUpdateSp, MenuUiStopUpdateSp, BattlePauseEvent,
           BattleCameraBlur, BattleShakeCameraEvent, BattleGetExp, BattleTapAttack, BattleSkillStart, BattleSkillEnd,
           BattleBossAtk, BattleJumpToBossArea, RetireUiBossBtn, ContinueUiBossBtn, ContinueUiBossBtnAfterSeeAds,
           BattleFairyAttack, BattleFairyRecoverHp, BattleMobFleeTime, BattleMobFlee, BattleDropOutAdsSp,
           StartCountdownAdsChest, CharacterDodgeAtk, CharacterAutoRevrtTp, PartnerRankup, SetCurrentPartner,
           SetSkillRuneLock, UpdateSkillRune, UpdateSkillUnlock, MenuUiUpdateSkillCooldown, UpdateMaxTp, MenuUiUpdateTp,
           UpdateHpSlider, UpdateMobHpSlider, MenuUiUpdateMap, MenuUiClickSkillBtn, MenuUiEnableGroupSkillButton,
           MenuUiCriCooldownSkilll4Time, MenuUiCriSubCooldownTime, MenuUiEnableJumpToBossBtn, MenuUiEnableEventTouchUI,
           MenuUiClickEventTouchUI, LogUISetMessage, MenuUiEnableRetireBossBtn, MenuUiClickRetireBossBtn,
           MenuUiFadeinoutWhite, MenuUiFadeinoutBlack, MenuUiPartnerSkillBtn, MenuUiOpenEquipUI,
           MenuUiSetGroupCrystalUIManager, MenuUiCloseBlackBlock, MenuUiUpdateMapBtn, MenuUiOpenShop,
           MenuUiEnableAdsBtn, MenuUiEnableOfflineRewardBtn, MenuUiClickEscape, MenuUiCloseAllSub, MenuUiLockCloseState,
           MenuUiHomeTopOfflineRewardUpdateSp, GestureInput, BattleClickPartner, BattlePartnerAttackStart,
           BattlePartnerAttackEnd, BattleFadeInOutEffect, BattleCameraFocusNone, BattleCameraFocusIn,
           BattleCameraFocusOut, CharacterLevelup, UpdatePartnerSkillBuff, ChangeWeapon, EnhanceWeapon, EvoWeapon,
           UpdateCharacterData, ActiveWeaponUIInfoWindow, UI_OpenMissionUI, UI_StoryChapterTitleBar,
           UI_CharacterDragView, UI_StoryDragView, UI_Character_UpdateUI, UI_Character_AddPoint, PlayParticle,
           StopParticle, InstantiateParticle, DestroyParticle, ChangeTimeScale, UIManagerEnableBlocker, RealmCounter,
           RealmUIOpen, RealmUIClose, RealmClearTimeOver, BattleJumpToRealmArea, OnEnableRealmBtn, PlayOpeningMovie,
           EquipUiDragingStop, Reserved105, Reserved106, UpdateVioletAmountWindow, UpdateVioletAmount, SettingsVolume,
           SettingsEnableLunkpaw, SettingsGesture, CanvasMenuHomeTopVer, HomeTopChangeSetting, HomeTopRevertSetting,
           HomeTopUpdateBp, CloseBossSkillEffectUI, TutorialEvent, TipCharacter, TipPartner, TipWeapon, TipAds,
           TipRealm, TipHomeSetting, UpdateBag, AddSpace, BattleShowQuestClear, BattleShowQuestClearComplete,
           RankingUpdateClockTime);

}  // namespace ilyra
