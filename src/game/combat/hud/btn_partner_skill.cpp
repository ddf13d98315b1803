/*
 * Keeps a button in step with the current partner and its cooldown. A change of partner looks up
 * the partner's row, sets the rune and starts a routine that loads the face; the end of a
 * partner's attack starts another that drains the mask. Each routine has a handle, so a new run
 * can stop the one before it.
 */
#include "game/combat/hud/btn_partner_skill.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {

ILYRA_DECLARE(BtnPartnerSkill) {
  FIELD(m_CD);
  FIELD(button);
  FIELD(imgCooldownMask);
  FIELD(m_rune);
  FIELD(runeSprites);
  HANDLER(OnClickSkillBtn);
}

void BtnPartnerSkill::Start() {
  events.Add(EventID::SetCurrentPartner, this, &Self::OnSetCurrentPartner);
  events.Add(EventID::BattlePartnerAttackEnd, this, &Self::OnStartCooldown);
  // Called by hand because the partner may have been set before this began to listen.
  OnSetCurrentPartner();
}

void BtnPartnerSkill::OnSetCurrentPartner() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  Setup(player.CurrentPartnerID == 0 ? nullptr : player.GetUnlockPartnerData(player.CurrentPartnerID));
}

void BtnPartnerSkill::Setup(const IlyraPartnerData* partner) {
  // Stopped first, or a slower load for the previous partner could still add its face beside the
  // new one.
  iconLoad.Kill();
  if (m_iconObj) m_iconObj->Destroy();
  m_partnerData = partner ? FindRow<PartnerTable>(partner->id) : nullptr;
  const bool hasRune = m_partnerData && m_partnerData->element != IlyraElement::none;
  m_rune->object().SetActive(hasRune);
  if (!m_partnerData) return;

  // The rank is stored in the row, so the row that a click sends carries it.
  m_partnerData->battleRank = partner->rank;
  if (hasRune) m_rune->picture = runeSprites.at(static_cast<int>(m_partnerData->element));
  iconLoad = StartRoutine(LoadIcon("PartnerIcon/" + m_partnerData->icon));
}

// The partner's face is a picture of its own, put under the button, which the cooldown mask copies.
Routine BtnPartnerSkill::LoadIcon(std::string path) {
  const Asset asset = co_await ResourceManager::instance().StartLoad(path);
  if (!asset.picture()) co_return Log::Error("LoadIcon: load error, path={}", path);
  Object& face = Object::Create("face", &button->object());
  face.SetAsFirstSibling();
  face.size = button->object().size;
  Image& icon = face.AddComponent<Image>();
  icon.picture = asset.picture();
  icon.preserveAspect = true;
  icon.raycastTarget = true;
  m_iconObj = &face;
  imgCooldownMask->picture = icon.picture;
}

void BtnPartnerSkill::OnClickSkillBtn() {
  if (m_partnerData) SendEvent(EventID::BattleClickPartner, m_partnerData);
}

void BtnPartnerSkill::OnStartCooldown() {
  cooldown.Kill();
  cooldown = StartRoutine(Cooldown());
}

Routine BtnPartnerSkill::Cooldown() {
  const auto seconds = static_cast<float>(m_CD);
  button->interactable = false;
  for (float waitTime = seconds; waitTime > 0; waitTime -= Time::deltaTime()) {
    // With 60 seconds in all and 45 left, the mask is 0.75 full. A cooldown of 0 skips the loop,
    // so nothing is divided by 0.
    imgCooldownMask->fillAmount = waitTime / seconds;
    co_await NextFrame();
  }
  imgCooldownMask->fillAmount = 0;
  button->interactable = true;
}

}  // namespace ilyra
