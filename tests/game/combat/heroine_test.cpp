/*
 * Checks the numbers behind the heroine and the fairy in battle: first the plain functions that
 * sum up weapon and partner skills, then live objects spawned from prefabs. The live tests change
 * a field or send an event, let time run and read the result from fields or from the events they
 * heard. Timing matters in them, since effects start, overlap and end at set moments.
 */
#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "engine/core/time.h"
#include "game/combat/allies/fairy_anim_controller.h"
#include "game/combat/heroine/character_controller_base.h"

namespace ilyra {
namespace {

using namespace testing;

TEST(HeroineStats, OnlySkillsOfTheFirstWeaponsElementCount) {
  using enum WeaponSkillType;
  const WeaponData first{.element = IlyraElement::ice,
                         .skill1type = WpnIceAtkElement,
                         .skill1value = 0.2f,
                         .skill2type = WpnIceDouble,
                         .skill2value = 0.25f};
  const WeaponData might{
      .skill1type = WpnIceAtkMight, .skill1value = 0.1f, .skill2type = WpnIceAtkMight, .skill2value = 9};
  const WeaponData fire{.skill1type = WpnFireAtkMight, .skill1value = 9, .skill2type = WpnFireDouble, .skill2value = 9};
  const WeaponData twice{.skill1type = WpnIceDouble, .skill1value = 0.5f};
  const EquippedWeapon set[] = {{}, {&first}, {&might}, {&fire}, {&twice}};

  // The ice weapon now stands first. Its 0.2 and the 0.1 of the next weapon multiply, 1.2 * 1.1 =
  // 1.32, while the double chances add up, 0.25 + 0.5 = 0.75. A 9 that slipped in, from the fire
  // weapon or from the second slot of might, would show at once.
  const auto buff = WeaponElementBuff::Of(std::span(set).subspan(1));
  EXPECT_FLOAT_EQ(buff.damageFactor, 1.32f);
  EXPECT_EQ(buff.doubleAtkChance, 0.75f);
  // With the empty weapon in front there is no element, whatever the later weapons are.
  EXPECT_EQ(WeaponElementBuff::Of(set).element, IlyraElement::none);

  PartnerSkillBuff partners;
  partners.Add(PartnerSkillType::PartnerIceAtk, 0.5f, IlyraElement::ice);
  partners.Add(PartnerSkillType::PartnerFireAtk, 9, IlyraElement::ice);
  partners.Add(PartnerSkillType::PartnerFireAtk, 9, IlyraElement::none);
  EXPECT_EQ(partners.damageFactor, 1.5f);
}

TEST(HeroineStats, AttackIsCutPerWeaponCriticalChanceOnceAndHpIsRounded) {
  const WeaponData weapon{.atkMod = 1.09f};
  const WeaponStatData stat{.atk = 10};
  // 10 * 1.09 is cut to 10 for each weapon, which makes 20. Cutting only the sum, 21.8, would make
  // 21.
  EXPECT_EQ(WeaponTotalAtk(std::vector<EquippedWeapon>(2, {&weapon, &stat})), 20);
  // 3.5 and 2.9 are added to 6.4 before the fraction goes. Cut one by one they would make 5, and
  // the result would be one lower.
  EXPECT_EQ(CriticalChance({.currentWeaponSkillCri = 3.5f}, {.currentPartnerCri = 2.9f}, 0), 11);
  // The two rates are added first, 1000 * 1.15 = 1150. Multiplied with each other they would give
  // 1155.
  EXPECT_EQ(MaxHp(1000, {.currentWeaponSkillHP = 0.1f}, {.currentPartnerHP = 0.05f}), 1150);
}

class HeroineTest : public CombatTest {
 protected:
  CharacterControllerBase& Heroine() {
    auto& heroine = *SpawnPrefab("Battle/Parts/heroine").GetComponent<CharacterControllerBase>();
    // characterData is set some time after the spawn, so the tests must wait for it before they
    // touch her. EXPECT is used because ASSERT can't stand in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return heroine.characterData; }, 1));
    heroine.RevertHP(CharacterControllerBase::kFullHeal);
    return heroine;
  }
};

TEST_F(HeroineTest, ADodgeTakesOneHitAndADefenseLastsTwoSecondsFromItsFirst) {
  CharacterControllerBase& heroine = Heroine();
  const SkillData defense{.rune_value = 0.3f, .rune_effect_type = RuneEffectType::defense};
  heroine.AddSkillData(defense);
  heroine.AddSkillData(defense);
  // An unused defense doesn't run out: its two seconds begin only with a hit, so it still works
  // after these 30.
  RunSeconds(30);
  heroine.AddSkillData({.rune_value = 3, .rune_effect_type = RuneEffectType::dodge_add_damage});
  heroine.FairyDef(0.25f);
  EXPECT_EQ(heroine.CalculateDamage(100), 0);
  // The dodge is spent on the first hit. This one is reduced by the rune and the fairy, 100 * 0.7
  // * 0.75 = 52.5, cut to 52. Two stacked defenses would have left 36.
  EXPECT_EQ(heroine.CalculateDamage(100), 52);
  RunSeconds(2.1);
  // The rune's two seconds are over and the fairy's quarter still holds. It is gone by the last
  // check, 10.1 seconds after the hits.
  EXPECT_EQ(heroine.CalculateDamage(100), 75);
  RunSeconds(8);
  EXPECT_EQ(heroine.CalculateDamage(100), 100);
}

TEST_F(HeroineTest, SheRegeneratesWithinHerLimitsButNotWhenFallen) {
  record().GetCurrentCharacterData()->Level = 30;
  CharacterControllerBase& heroine = Heroine();
  const Heard<int> tp(EventID::MenuUiUpdateTp);
  heroine.battleHP = 1;
  heroine.FairyRevertTp(6);
  RunSeconds(5.5);
  EXPECT_EQ(heroine.battleHP, 1 + heroine.battleHPMax / 100);
  heroine.battleHP = 0;
  RunSeconds(10);
  EXPECT_EQ(heroine.battleHP, 0);
  // TP climbs by 6 and stops at her limit, 18 + 6 giving 20 and not 24. The event goes on being
  // sent when the value no longer changes.
  EXPECT_THAT(tp.values, ElementsAre(6, 12, 18, 20, 20, 20, 20, 20, 20, 20));
}

TEST_F(HeroineTest, ANewLevelCountsAtOnceButHealsOnlyWithANewPartner) {
  CharacterControllerBase& heroine = Heroine();
  const int atk = heroine.battleAtk, hp = heroine.battleHP;
  record().GetCurrentCharacterData()->Level = 30;
  SendEvent(EventID::CharacterLevelup);
  EXPECT_GT(heroine.battleAtk, atk);
  // Heroine() healed her fully, so hp is also the old maximum, and the level alone leaves that
  // maximum as it was.
  EXPECT_EQ(heroine.battleHPMax, hp);
  SendEvent(EventID::UpdatePartnerSkillBuff);
  EXPECT_GT(heroine.battleHP, hp);
}

TEST_F(HeroineTest, AHitStopEndsInRealTimeEvenWithoutItsScene) {
  Object& counter = Spawn("<Object><FPSCounter/></Object>");
  // A request is a scale and a duration. These lack the duration, have no number for the scale, or
  // would never end.
  for (const char* request : {"0.1", "slow;1", "0.1;inf"}) {
    SendEvent(EventID::ChangeTimeScale, request);
    EXPECT_TRUE(log.TakeError("OnChangeTimeScale"));
  }
  SendEvent(EventID::ChangeTimeScale, "0.1;0.15");
  counter.Destroy();
  RunSeconds(0.1);
  // 0.15 seconds are counted in real time. In slowed time they would last 1.5 seconds, and the
  // scale would still be 0.1 at the last check. The counter is destroyed before the end to show
  // that the reset doesn't depend on it.
  EXPECT_EQ(Time::timeScale(), 0.1f);
  RunSeconds(0.1);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HeroineTest, TheFairyKeepsToOneCycleThroughShowsAttacksAndSkills) {
  // Ranges with equal ends leave chance no room, so the waits below can be exact.
  AddFile("IlyraDefineAsset.json", R"({"fairyRandomHideTime": [6, 6], "fairyRandomAppearTime": [20, 20]})");
  StartWithoutScene();
  auto& fairy = *SpawnPrefab("Battle/fairy").GetComponent<FairyAnimController>();
  const Heard<> heals(EventID::BattleFairyRecoverHp);
  fairy.ShowFairy();
  RunSeconds(4);
  // Showing her again in the middle of a cycle must not start a second one beside the first.
  fairy.ShowFairy();
  RunSeconds(7.5);
  EXPECT_FALSE(fairy.Attack());
  Play(R"(until ready "btn_fairy" 1)");
  EXPECT_TRUE(fairy.Attack());
  // The stay that the attack cut short doesn't end the next one.
  RunSeconds(28);
  Play(R"(expect "btn_fairy")");

  StartRoutine(fairy.StartSkill("anim_fairy_skill"));
  RunSeconds(8);
  EXPECT_THAT(heals.values, SizeIs(1));
  Play("expect no \"btn_fairy\"\nuntil \"btn_fairy\" 2");
  fairy.HideFairy();
  // 15 seconds is well past the hide time of 6, so a cycle that was still running would have
  // brought her back.
  RunSeconds(15);
  EXPECT_FALSE(fairy.Attack());
}

}  // namespace

}  // namespace ilyra
