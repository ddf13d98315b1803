/*
 * Builds one small cut-out figure from an SVG sheet held in memory and checks the quads that the
 * engine draws for it. The tests spawn rigs from markup, change joints, skin or pose, and call
 * Drawn, which collects a fresh draw list, so a change shows without running a frame. Quads are
 * told apart by index alone, so the expected positions rest on the order of the parts in the
 * sheet.
 */
#include "engine/animation/rig.h"

#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

class RigTest : public EngineTest {
 protected:
  RigTest() {
    // Sheet y runs down and scene y runs up from data-origin, so the tail's centre (150, 150)
    // becomes (150 - 100, 200 - 150) = (50, 50).
    AddFile("Test/sheet.svg", R"(
        <svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200" data-origin="100 200">
          <g id="tail" data-parent="body" data-joint="120 150"><rect x="120" y="140" width="60" height="20"/></g>
          <g id="body" data-joint="100 150"><rect x="80" y="100" width="40" height="100" fill="#112233"/></g>
          <g id="hat" data-parent="body" data-skin="fire"><rect x="90" y="80" width="20" height="20"/></g>
        </svg>)");
  }

  std::vector<Quad> Drawn() {
    DrawList list;
    engine.Draw(list);
    return list.quads();
  }
  static Vec2 Center(const Quad& quad) { return (quad.corners[0].position + quad.corners[2].position) / 2.0f; }
};

TEST_F(RigTest, PartsAreDrawnInTheSheetsOrderAndFollowTheirJoints) {
  Rig& rig = *Spawn(R"(<Object><Rig sheet="Test/sheet"/></Object>)").GetComponent<Rig>();
  ASSERT_EQ(Drawn().size(), 2);
  EXPECT_LT(Length(Center(Drawn()[0]) - Vec2(50, 50)), 1);
  Find("body").rotation = 90;
  // The body's joint lies at (0, 50); a quarter turn about it carries the tail from 50 to the
  // right to 50 above, at (0, 100).
  EXPECT_LT(Length(Center(Drawn()[0]) - Vec2(0, 100)), 1);

  rig.skin = "fire";
  EXPECT_EQ(Drawn().size(), 3);
  // Tail and hat both hang from the body by data-parent, so switching it off empties the whole
  // figure.
  Find("body").SetActive(false);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(RigTest, OnlyRigsOfOnePaletteSharePictures) {
  Spawn(R"(<Object><Rig sheet="Test/sheet"/></Object>)");
  Spawn(R"(<Object><Rig sheet="Test/sheet"/></Object>)");
  Spawn(R"(<Object><Rig sheet="Test/sheet" palette="#112233=#445566"/></Object>)");
  const std::vector<Quad> quads = Drawn();
  // With two quads to a rig, indices 1, 3 and 5 are the three bodies, the part whose fill the
  // palette replaces.
  EXPECT_EQ(quads.at(1).paint.image, quads.at(3).paint.image);
  EXPECT_NE(quads.at(1).paint.image, quads.at(5).paint.image);
}

// A copy stands as the original's sheet draws it, in the original's skin and on its side, whatever pose the original
// is in, and in its own tint.
TEST_F(RigTest, ACopyWearsTheOriginalAtRestAndKeepsItsOwnTint) {
  Object& original = Spawn(R"(<Object><Rig sheet="Test/sheet" skin="fire" flipX="true"/></Object>)");
  Rig& copy = *Spawn(R"(<Object><Rig color="#000000"/></Object>)").GetComponent<Rig>();
  ASSERT_EQ(Drawn().size(), 3) << "a rig without a sheet draws nothing";
  original.Find("body")->rotation = 180;
  copy.CopyFigure(*original.GetComponent<Rig>());
  original.GetComponent<Rig>()->skin = "";

  const std::vector<Quad> quads = Drawn();
  // The original is back to two parts while the copy keeps its hat, so the copy's tail is at index
  // 2.
  ASSERT_EQ(quads.size(), 5);
  EXPECT_LT(Length(Center(quads[0]) - Vec2(50, 50)), 1) << "the original's tail, turned and flipped";
  EXPECT_LT(Length(Center(quads[2]) - Vec2(-50, 50)), 1) << "the copy's, at rest and flipped";
  EXPECT_EQ(quads[2].paint.image, quads[0].paint.image);
  EXPECT_EQ(quads[2].corners[0].color.r, 0);
  EXPECT_EQ(quads[2].corners[0].color.a, 1);

  // Asked to, it takes the pose that the original stands in, and keeps it when the original moves on.
  copy.CopyPose(*original.GetComponent<Rig>());
  original.Find("body")->rotation = 0;
  const std::vector<Quad> posed = Drawn();
  EXPECT_LT(Length(Center(posed[0]) - Vec2(-50, 50)), 1) << "the original's tail, back at rest";
  EXPECT_LT(Length(Center(posed[2]) - Vec2(50, 50)), 1) << "the copy's, turned as the original was";
}

}  // namespace
}  // namespace ilyra
