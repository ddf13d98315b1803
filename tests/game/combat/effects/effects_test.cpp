/*
 * Sends the events that start effects and checks what appears, how long it stays and whether it is
 * handed back. Particle effects live as children of one field object, so counting its children
 * shows whether copies are reused. Damage numbers and element marks come from the shared object
 * pool and must free their own entries. The remaining tests cover the gain log, camera shake,
 * trails and root motion, each on a small scene of its own.
 */
#include "game/combat/effects/battle_damage_effect.h"
#include "game/combat/effects/battle_element_inhabit_effect.h"
#include "game/combat/effects/gains/log_ui.h"
#include "game/combat/effects/gains/sp_trail_motion.h"
#include "game/combat/effects/particles/battle_effect.h"
#include "game/data/shake_camera_param.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

class EffectsTest : public GameTest {
 protected:
  EffectsTest() {
    StartWithoutScene();
    field = &Spawn(R"(<Object name="field"><BattleEffect/></Object>)");
    RunFrames();
  }

  // Counts idle copies too, unlike Showing, which counts the active ones. A reused effect leaves
  // this number unchanged.
  size_t Copies() const { return field->Children().size(); }
  auto Showing() const { return std::ranges::count_if(field->Children(), &Object::IsActive); }
  void Send(EventID event, const char* name, double thenSeconds = 0.1) {
    SendEvent(event, name);
    RunSeconds(thenSeconds);
  }

  Ref<Object> field;
};

TEST_F(EffectsTest, ALoopRunsUntilItsStopAndGoesBackHalfASecondLater) {
  Send(EventID::PlayParticle, "weapon_upgrade", 5);
  Send(EventID::StopParticle, "weapon_upgrade");
  Send(EventID::PlayParticle, "weapon_upgrade");
  EXPECT_EQ(Showing(), 2);
  RunSeconds(0.4);
  EXPECT_EQ(Showing(), 1);
}

TEST_F(EffectsTest, ALoopThatIsStoppedWhileItLoadsNeverShows) {
  // Sent without running a frame, so that the stop arrives while the loop is still loading. The
  // second that follows would reveal a loop that shows up late.
  SendEvent(EventID::PlayParticle, "weapon_upgrade");
  Send(EventID::StopParticle, "weapon_upgrade", 1);
  EXPECT_EQ(Showing(), 0);
}

// Three rounds of three loadable effects would make nine copies without reuse, so 3 proves that
// each is used again. The effect without its data component logs an error and is still reused, and
// the missing one adds no copy.
TEST_F(EffectsTest, EffectsThatHaveEndedAreUsedAgain) {
  AddFile("BattleEffect/bare.xml", R"(<Object name="bare"><ParticleSystem/></Object>)");
  for (int round = 0; round < 3; ++round) {
    Send(EventID::InstantiateParticle, "fx_slash_fire");
    Send(EventID::InstantiateParticle, "bare");
    Send(EventID::InstantiateParticle, "missing");
    Send(EventID::PlayParticle, "charaLvUp", 2);
  }
  EXPECT_EQ(Copies(), 3);
  EXPECT_TRUE(log.TakeError("bare has no BattleEffectData"));
  EXPECT_TRUE(log.TakeError("BattleEffect/missing"));
}

TEST_F(EffectsTest, NumbersAndMarksGiveThemselvesBack) {
  using enum IlyraElement;
  auto& pool = ObjectPoolManager::instance();
  const Object& number = SpawnPrefab("Battle/Parts/damage_number", field);
  // The mark's picture follows the element factor and carries the attacker's name: weak for 1.5
  // and reduce for 0.5. At a factor of 1 there is nothing to show, and the mark must free its
  // entry at once instead of after its display time.
  const Object& mark = SpawnPrefab("Battle/Parts/element_mark", field);
  const struct {
    IlyraElement attacker, mob;
    std::string_view picture;
  } cases[] = {{fire, wind, "#weak_fire"},
               {wind, fire, "#reduce_wind"},
               {dark, holy, "#weak_dark"},
               {ice, ice, ""},
               {none, fire, ""}};
  for (const auto& c : cases) {
    ObjectPoolData& numberEntry = pool.EnableObject("number", number);
    ObjectPoolData& markEntry = pool.EnableObject("mark", mark);
    numberEntry.go->GetComponent<BattleDamageEffect>()->Setup(numberEntry, 0, c.mob == fire, c.attacker);
    markEntry.go->GetComponent<BattleElementInhabitEffect>()->Setup(markEntry, c.attacker, c.mob);
    RunFrames();
    Play(R"(expect text "0")");
    ASSERT_EQ(markEntry.isUsed, !c.picture.empty());
    if (markEntry.isUsed) EXPECT_TRUE(Find<Image>("mark").picture->path.ends_with(c.picture));
    RunSeconds(1);
    EXPECT_FALSE(numberEntry.isUsed || markEntry.isUsed);
  }
}

TEST_F(EffectsTest, TheGainLogKeepsTheLastThreeForFiveSeconds) {
  Object& gainLog = SpawnPrefab("Battle/Parts/gain_log");
  const auto rows = [&] {
    std::map<float, std::string> byHeight;
    for (const Text* text : gainLog.GetComponentsInChildren<Text>()) {
      // Drops the text up to the first space and keeps the gain itself. Appending means that two
      // rows at the same height run together and fail the comparison instead of hiding one
      // another.
      byHeight[text->object().WorldPosition().y] += text->text.substr(text->text.find(' ') + 1);
    }
    return byHeight;
  };
  SendEvent(EventID::LogUISetMessage, LogUIItemType::SP, 1);
  SendEvent(EventID::LogUISetMessage, LogUIItemType::SP, 2);
  SendEvent(EventID::LogUISetMessage, LogUIItemType::ITEM, "Ore", 3, "ore_gold");
  SendEvent(EventID::LogUISetMessage, LogUIItemType::SP, 4);
  RunSeconds(4.9);
  // Four gains were sent, so the first has been pushed out. The newest stands at height 0 and
  // older ones 45 higher each. All are still there at 4.9 seconds and gone at 5.5.
  EXPECT_EQ(rows(), (std::map<float, std::string>{{0, "4 SP"}, {45, "Ore ×3"}, {90, "2 SP"}}));
  RunSeconds(0.6);
  EXPECT_TRUE(rows().empty());
}

// The second shake begins while the first has moved the camera. If it took that place as its home,
// the camera would not settle exactly at 3 4.
TEST_F(EffectsTest, OverlappingShakesEndWhereTheyBegan) {
  const Object& camera = Spawn(R"(<Object pos="3 4"><ShakeCameraEventReceiver/></Object>)");
  RunFrames();
  SendEvent(EventID::BattleShakeCameraEvent, ShakeCameraParam::Low);
  RunFrames();
  SendEvent(EventID::BattleShakeCameraEvent, ShakeCameraParam::High);
  EXPECT_NE(camera.position, Vec2(3, 4));
  RunSeconds(1);
  EXPECT_EQ(camera.position, Vec2(3, 4));
}

// The goal is 500 units away, less than a second at a speed of 600. The slow trail runs out of
// flying time, logs an error and is switched off, yet it still reports its experience, so two
// arrivals are expected.
TEST_F(EffectsTest, ATrailTurnsRoundToItsTargetOrGivesUp) {
  Spawn(R"(<Object><Object name="goal" pos="300 -400"/>
             <Object name="fast"><SpTrailMotion targetPosition="@goal" laserSpeed="600"/></Object>
             <Object name="slow"><SpTrailMotion targetPosition="@goal"/></Object>
           </Object>)");
  int arrivals = 0;
  EventSubscriptions subscriptions;
  subscriptions.Add(EventID::BattleGetExp, {field.get(), [&](const EventArgs&) { ++arrivals; }});
  RunSeconds(4);
  EXPECT_EQ(arrivals, 2);
  EXPECT_LE(Length(Find("fast").position - Vec2(300, -400)), 50);
  EXPECT_FALSE(Object::FindActive("slow"));
  EXPECT_TRUE(log.TakeError("maxFlyingTime"));
}

// The clip moves 100 units in the parent's space: 10 + 100 = 110. Measured in world units, the
// parent's scale of 2 would halve the step and end at 60. Running two seconds also shows that the
// one-second clip adds its movement once.
TEST_F(EffectsTest, RootMotionMovesAnObjectInTheUnitsOfItsCanvas) {
  Spawn(R"(<Object scale="2"><Object name="walker" pos="10 0"><RootMotionScript/>
             <Animator default="walk">
               <Clip name="walk" length="1"><Track property="move" keys="0: 0 0; 1: 100 0"/></Clip>
             </Animator>
           </Object></Object>)");
  RunSeconds(2);
  EXPECT_EQ(Find("walker").position, Vec2(110, 0));
}

}  // namespace
}  // namespace ilyra
