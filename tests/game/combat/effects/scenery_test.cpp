/*
 * Lets battle backgrounds scroll for a while and reads back where their layers stop. RunFor starts
 * a scroll, lets game time pass and stops it, and the end positions must not depend on how long it
 * ran. The climbing background is spawned as a DynamicBackground_2 but driven through
 * DynamicBackground.
 */
#include "game/combat/effects/scenery/dynamic_background_2.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

class SceneryTest : public EngineTest {
 protected:
  SceneryTest() : EngineTest(RegistryOf<DynamicBackground, DynamicBackground_2>()) {}

  void RunFor(DynamicBackground& background, double seconds, int toPosition) {
    background.EnableScroll(true, toPosition);
    RunSeconds(seconds);
    background.EnableScroll(false, 0);
  }
};

TEST_F(SceneryTest, ARunOfAnyLengthMovesEachLayerByTwoSecondsOfItsSpeed) {
  // After 0.5, 2 and 3 seconds alike, mid stops at 900 - 720 = 180 and far at 1260 - 720 = 540.
  for (const double seconds : {0.5, 2.0, 3.0}) {
    Object& scenery = SpawnPrefab("BattleBG/bg_meadow");
    RunFor(*scenery.GetComponent<DynamicBackground>(), seconds, 1);
    EXPECT_EQ(scenery.Find("near")->position.x, 0);
    EXPECT_EQ(scenery.Find("mid")->position.x, 2 * 450 - 720);
    EXPECT_EQ(scenery.Find("far")->position.x, 2 * 630 - 720);
  }
}

TEST_F(SceneryTest, TheClimbingBackgroundStacksItsPiecesAndStopsOnWholeSteps) {
  auto& tower = *Spawn(R"(<Object>
      <DynamicBackground_2 bg_1="@stair" bg_2="@wall" offsetBg_1="@stairs" offsetBg_2="@walls" scrollDownSpeed="-100"/>
      <Object name="walls"><Object name="wall"/></Object><Object name="stairs"><Object name="stair"/></Object>
    </Object>)")
                     .GetComponent<DynamicBackground>();
  tower.SetBgWidth(1012, 3);
  ASSERT_EQ(Find("stairs").Children().size(), 6);
  EXPECT_EQ(Find("stairs").Children().back()->position, Vec2(3240, -243));
  EXPECT_EQ(Find("walls").Children().back()->position, Vec2(3240, 292));

  tower.SetOffsetY(2);
  RunFor(tower, 1.7, 3);
  // 1.7 seconds is no whole number of steps, yet the stop lands on a multiple of the 100 in
  // scrollDownSpeed.
  EXPECT_EQ(Find("stairs").position.y, -600);
  tower.RevertOffsetY();
  EXPECT_EQ(Find("walls").position.y, -200);
}

}  // namespace
}  // namespace ilyra
