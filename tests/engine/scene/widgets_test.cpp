/*
 * Plays taps, drags, wheel turns and typing against buttons, lists, sliders, drop-downs, fields,
 * cameras and layouts, and checks what the widgets report or where they end up. Input comes either
 * from Play, which runs a short script of steps, or from engine.input() directly when several
 * events must fall into one frame. Listen subscribes to a button and writes its press, release and
 * click to heard, so the order of events can be compared. Points are canvas positions with the
 * origin in the middle and y upwards.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

class Widgets : public EngineTest {
 protected:
  // Listens to the one button of that name that exists now, so a test that spawns its scene again
  // for each case must call this again too. The name is copied into the callback, as the argument
  // is gone by the time a line is written.
  void Listen(const std::string& name) {
    Button& button = Find<Button>(name);
    for (const auto& [action, what] :
         {std::pair(&button.onPress, " press"), {&button.onRelease, " release"}, {&button.onClick, " click"}}) {
      action->AddListener({&button, [this, line = name + what] { heard.push_back(line); }});
    }
  }

  std::vector<std::string> heard;
};

TEST_F(Widgets, ATapStopsAtWhateverTakesTapsEvenIfThatDoesNotAnswer) {
  const struct {
    const char* cover;
    bool reachesButton;
  } cases[] = {{"<Image solid='true'/>", true},
               {"<Image raycastTarget='true'/>", false},
               {"<Button interactable='false'/>", false},
               {"<Button/><CanvasGroup interactable='false'/>", false},
               {"<Button/><CanvasGroup blocksRaycasts='false'/>", true}};
  for (const auto& c : cases) {
    // The cover comes later in the tree and has the same size, so it lies on top of the button at
    // the tapped point.
    Object& scene = Spawn(fmt::format(
        "<Object><Object name='under' size='99'><Button/></Object><Object size='99'>{}</Object></Object>", c.cover));
    Listen("under");
    Play("tap 0 0");
    // The exchange also empties the list, so no case sees the taps of the one before.
    EXPECT_EQ(!std::exchange(heard, {}).empty(), c.reachesButton) << c.cover;
    scene.Destroy();
  }
}

// A button whose press tells why it can't act looks like a disabled one and still hears the press.
TEST_F(Widgets, AButtonGreysWhenDisabledOrWhenItOnlyLooksSoAndOnlyTheDisabledOneMissesTheTap) {
  const struct {
    const char* button;
    bool grey, heard;
  } cases[] = {{"", false, true},
               {"interactable='false'", true, false},
               {"looksDisabled='true'", true, true},
               {"looksDisabled='true' showsDisabled='false'", false, true}};
  // Look and hearing are checked apart: looksDisabled changes only the look, and
  // showsDisabled='false' takes that grey away again.
  for (const auto& c : cases) {
    Object& scene = Spawn(fmt::format(
        "<Object><Object name='b' size='99'><Image picture='Art/Kit/star'/><Button {}/></Object></Object>", c.button));
    Listen("b");
    RunFrames(1);
    DrawList list;
    engine.Draw(list);
    ASSERT_EQ(list.quads().size(), 1u) << c.button;
    EXPECT_EQ(list.quads()[0].paint.grey, c.grey) << c.button;
    Play("tap 0 0");
    EXPECT_EQ(!std::exchange(heard, {}).empty(), c.heard) << c.button;
    scene.Destroy();
  }
}

TEST_F(Widgets, DraggingAListReleasesItsButtonWithoutAClickAndTheListSettlesWithinItsEnds) {
  Object& list = Spawn(R"(<Object use="Widgets/list" size="300 300" padding="0" spacing="0"><Object name="content">
    <Object name="a" size="300 250"><Button/></Object><Object name="b" size="300 250"><Button/></Object></Object></Object>)");
  RunFrames(1);
  Listen("a");
  Listen("b");
  // The rows fill 500 in a view of 300. Row b lies between -100 and -350 but the view ends at
  // -150, so the first tap hits a part that is clipped away and nothing is heard. The drag starts
  // on a, which is released without a click as soon as the list takes over.
  Play("tap 0 -200\npress 0 0\nmove 0 100\nmove 0 400\nrelease\nwait 2");
  EXPECT_THAT(heard, ElementsAre("a press", "a release"));
  // The drag pulled 400, but the content is only 500 - 300 = 200 longer than the view, so the list
  // comes back to that end.
  EXPECT_NEAR(list.GetComponent<ScrollView>()->Offset().y, 200, 0.01);
  // Scrolled by 200, row b now reaches from 100 to -150 and lies under the middle.
  Play("tap 0 0");
  EXPECT_EQ(heard.back(), "b click");
}

TEST_F(Widgets, TwoFingersPressTwoButtonsAtOnceAndAFingerThatWobblesStillTaps) {
  Spawn(R"(<Object><Object name="left" pos="-200 0" size="99"><Button/></Object>
    <Object name="right" pos="200 0" size="99"><Button/></Object></Object>)");
  Listen("left");
  Listen("right");
  Input& input = engine.input();
  input.PointerDown({-200, 0}, 1);
  input.PointerDown({200, 0}, 2);
  RunFrames(1);
  EXPECT_EQ(Input::Touches().size(), 2u);
  // The finger moves by (8, 6), a distance of 10: still on the button, and too little to count as
  // a drag.
  input.PointerMove({-192, 6}, 1);
  // Lifting the second finger first shows that each finger keeps its own button: right finishes
  // while left is still held.
  input.PointerUp({200, 0}, 2);
  RunFrames(1);
  input.PointerUp({-192, 6}, 1);
  RunFrames(1);
  EXPECT_THAT(heard,
              ElementsAre("left press", "right press", "right release", "right click", "left release", "left click"));
}

TEST_F(Widgets, AfterAClickNoButtonTakesAnotherPressInThatFrameButTheNextFrameTapsAgain) {
  Spawn(R"(<Object><Object name="once" pos="-200 0" size="99"><Button/></Object>
    <Object name="other" pos="200 0" size="99"><Button/></Object></Object>)");
  Listen("once");
  Listen("other");
  Input& input = engine.input();
  // Taps twice with one finger and once with another, all before a frame runs, and the tap on the
  // other button follows in the same frame. Of these four taps only the first is heard.
  for (const auto& [point, finger] : {std::pair(Vec2(-200, 0), 1), {Vec2(-200, 0), 1}, {Vec2(-190, 0), 2}}) {
    input.PointerDown(point, finger);
    input.PointerUp(point, finger);
  }
  input.PointerDown({200, 0}, 3);
  input.PointerUp({200, 0}, 3);
  RunFrames(1);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("once press", "once release", "once click"));

  // A press held from an earlier frame still clicks after another button has.
  input.PointerDown({200, 0}, 4);
  // This frame takes the press on its own, so it is already held when the other finger clicks.
  RunFrames(1);
  input.PointerDown({-200, 0}, 5);
  input.PointerUp({-200, 0}, 5);
  input.PointerUp({200, 0}, 4);
  RunFrames(1);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre("other press", "once press", "once release", "once click", "other release", "other click"));

  player().TapTwiceInOneFrame({-200, 0});
  Play("tap -200 0");
  // Six entries are two whole taps: one of the pair within a single frame, and the one in a later
  // frame.
  EXPECT_THAT(heard,
              ElementsAre("once press", "once release", "once click", "once press", "once release", "once click"));
}

TEST_F(Widgets, AHeldButtonIsReleasedWhenTheGameIsPaused) {
  Spawn(R"(<Object name="hold" size="99"><Button/></Object>)");
  Listen("hold");
  // The pause itself releases the button and gives no click; the finger's own release after the
  // game resumes adds nothing.
  Play("press \"hold\"\npause\nresume\nrelease");
  EXPECT_THAT(heard, ElementsAre("hold press", "hold release"));
}

TEST_F(Widgets, ACameraMovesItsLayerForDrawingAndForTaps) {
  Spawn(R"(<Object><Object name="camera" pos="1440 0"><Camera layers="1"/></Object>
    <Object name="far" layer="1" pos="1540 50" size="40"><Button/></Object></Object>)");
  Listen("far");
  // The camera's position is taken off: (1540 - 1440, 50 - 0).
  EXPECT_EQ(Camera::CanvasPosition(Find("far")), Vec2(100, 50));
  Play("tap 100 50");
  Find("camera").SetActive(false);
  // Without its camera the layer is no longer moved to this point, so the tap adds nothing to
  // heard.
  Play("tap 100 50");
  EXPECT_THAT(heard, ElementsAre("far press", "far release", "far click"));
}

TEST_F(Widgets, CamerasGoByDepthAndALayerIsSeenThroughTheLowestThatShowsIt) {
  Spawn(R"(<Object><Object name="high" pos="300 0"><Camera layers="2" depth="2"/></Object>
    <Object name="low" pos="100 0"><Camera layers="1" depth="1"/></Object>
    <Object name="tie" pos="200 0"><Camera layers="2" depth="1"/></Object>
    <Object name="seen" layer="2" pos="250 0"/></Object>)");
  RunFrames(1);
  std::vector<std::string> order;
  for (const Camera* camera : Camera::All()) order.push_back(camera->object().name);
  // "high" comes first in the tree but has the greater depth. The two of equal depth keep the
  // tree's order.
  EXPECT_THAT(order, ElementsAre("low", "tie", "high"));
  // Both "tie" and "high" show layer 2, and the lower one counts: 250 - 200 = 50. With "tie" off,
  // "high" gives 250 - 300 = -50; "low" has a lower depth too but doesn't show this layer.
  EXPECT_EQ(Camera::CanvasPosition(Find("seen")), Vec2(50, 0));
  Find("tie").SetActive(false);
  EXPECT_EQ(Camera::CanvasPosition(Find("seen")), Vec2(-50, 0));
}

TEST_F(Widgets, ADropDownShowsTheChoiceThatContentGaveIt) {
  Spawn(R"(<Object name="choice" use="Widgets/dropdown"><Dropdown options="one;two words" value="1"/></Object>)");
  RunFrames(1);
  EXPECT_EQ(Find<Text>("caption").text, "two words");
}

// As a screen does that sets up a drop-down on a bar that is hidden until a tab shows it.
TEST_F(Widgets, ADropDownThatStartsLateKeepsTheCaptionItsScreenGaveIt) {
  Object& bar = Spawn(R"(<Object name="bar" active="false"><Object name="choice" use="Widgets/dropdown"/></Object>)");
  // The argument includes inactive objects; the whole bar is still switched off here.
  Dropdown& choice = *bar.GetComponentInChildren<Dropdown>(true);
  choice.SetOptions({"one", "two", "three"});
  choice.captionText->text = "three";
  RunFrames(1);
  bar.SetActive(true);
  RunFrames(1);
  // Value 0 stands for "one", so a drop-down that rewrote its caption when it starts would show
  // that instead.
  EXPECT_EQ(Find<Text>("caption").text, "three");
  EXPECT_EQ(choice.GetValue(), 0);
}

TEST_F(Widgets, SlidersDropDownsAndFieldsTakeTheirValuesFromThePlayer) {
  Spawn(
      R"(<Object><Object name="slider" use="Widgets/slider" pos="0 500"/><Object name="choice" use="Widgets/dropdown" pos="0 300"/>
    <Object name="field" use="Widgets/input" limit="3" pos="0 -300"/></Object>)");
  Find<Dropdown>("choice").SetOptions({"one", "two"});
  Play("tap 100 500\ntap \"choice\"\ntap text \"two\"\ntap \"field\"\ntype \"日本語です\"");
  // The tap lands 100 to the right of the slider's centre, a quarter of the range past its middle
  // value of 0.5.
  EXPECT_FLOAT_EQ(Find<Slider>("slider").GetValue(), 0.75f);
  EXPECT_EQ(Find<Dropdown>("choice").GetValue(), 1);
  // The limit of 3 counts characters, not bytes: these three take nine bytes in UTF-8, and the two
  // that follow are dropped.
  EXPECT_EQ(Find<InputField>("field").GetText(), "日本語");

  ASSERT_TRUE(headless.device.textInput) << "the input method is told where the field is";
  EXPECT_EQ(headless.device.textInput->center(), Vec2(0, -300));
  engine.input().Compose("ご");
  RunFrames(1);
  EXPECT_EQ(Find<Text>("typed").text, "日本語ご") << "what is being composed shows, but is not typed yet";
  EXPECT_EQ(Find<InputField>("field").GetText(), "日本語");
  // A line break ends the entry, after which the device no longer holds a place for text input.
  Play("type \"\\n\"");
  EXPECT_FALSE(headless.device.textInput);
}

TEST_F(Widgets, LayoutsPlaceTheActiveChildrenInOrderAndFitThemselvesAroundThem) {
  Spawn(R"(<Object>
    <Object name="column" size="200 0"><VerticalLayout padding="10" spacing="5" align="top-left" fitHeight="true"/>
      <Object name="c1" size="100 20"/><Object name="hidden" size="100 500" active="false"/><Object name="c2" size="50 30"/>
    </Object>
    <Object name="row" size="300 60"><HorizontalLayout spacing="10" align="left"/>
      <Object name="r1" size="100 20"/><Object name="r2" anchor="top-right" size="50 40"/>
    </Object>
    <Object name="grid" size="330 0"><GridLayout cellSize="100" spacing="10" fitHeight="true"/>
      <Object name="g1"/><Object name="g2"/><Object name="g3"/><Object name="g4"/><Object name="g5" size="7"/>
    </Object></Object>)");
  RunFrames(1);
  // Padding, first child, spacing, second child, padding: 75 in all. The hidden child adds neither
  // its 500 nor a gap.
  EXPECT_EQ(Find("column").size.y, 10 + 20 + 5 + 30 + 10);
  // Positions count from the parent's centre. The column's top left corner is (-100, 37.5), so c1
  // is at -100 + 10 + 50 = -40 and 37.5 - 10 - 10 = 17.5. In the row, r2 follows r1 at -150 + 100
  // + 10 + 25 = -15, whatever its own anchor says. The grid is 330 wide and fits three cells, 3 x
  // 100 + 2 x 10 = 320, so g5 is the second of the second row.
  const struct {
    const char* name;
    Vec2 position;
  } cases[] = {{"c1", {-40, 17.5f}}, {"c2", {-65, -12.5f}}, {"r1", {-100, 0}}, {"r2", {-15, 0}},
               {"g1", {-110, 55}},   {"g3", {110, 55}},     {"g5", {0, -55}}};
  for (const auto& c : cases) EXPECT_EQ(Find(c.name).LocalPosition(), c.position) << c.name;
  // The cell size replaces the child's own size of 7.
  EXPECT_EQ(Find("g5").rect().size(), Vec2(100, 100));
  // Two rows of 100 with a gap of 10.
  EXPECT_EQ(Find("grid").size.y, 210);
}

TEST_F(Widgets, AFlungListGlidesOnTheWheelStepsItAndWhatItClipsAwayTakesNoTaps) {
  Object& list = Spawn(R"(<Object use="Widgets/list" size="300 300" padding="0" spacing="0"><Object name="content">
    <Object name="row_0" size="300 100"><Button/></Object><Object size="300 900"/></Object></Object>)");
  ScrollView& view = *list.GetComponent<ScrollView>();
  RunFrames(1);
  // The finger is still moving when it lets go, which gives the list its speed.
  Play("press 0 0\nmove 0 40\nmove 0 80\nrelease");
  const float released = view.Offset().y;
  RunSeconds(2);
  EXPECT_GT(view.Offset().y, released + 100) << "it glides on";

  view.ScrollToTop();
  // A notch moves 96, and a negative one goes down the list. The content of 1000 in a view of 300
  // allows at most 700, so twenty notches stop there, and two back give 700 - 192 = 508.
  for (const auto& [notches, offset] : {std::pair(-1.0f, 96.0f), {-20, 700}, {2, 508}}) {
    engine.input().Wheel({0, notches});
    RunFrames(1);
    EXPECT_EQ(view.Offset().y, offset) << notches;
  }
  // At 508 the row, 100 high, lies wholly above the view, so the step finds nothing to tap and
  // fails. Back at the top the same step passes.
  EXPECT_THROW(Play(R"(tap "row_0")"), play::StepFailure);
  view.ScrollToTop();
  RunFrames(1);
  Play(R"(tap "row_0")");
}

TEST(Markup, KnownTagsGoAndEverythingElseStays) {
  // A known opening tag goes even when it isn't closed, but a closing tag without an opening one
  // stays, as do unknown names and colours that can't be read. Escaped text comes back unchanged,
  // and a byte that isn't UTF-8 turns into the replacement character.
  const std::pair<std::string, const char*> cases[] = {{"<color=#FF0000>é<i>b</color>c", "ébc"},
                                                       {"a < b <x> </i>", "a < b <x> </i>"},
                                                       {"<color=nonsense>a", "<color=nonsense>a"},
                                                       {EscapeMarkup("<i><lt>"), "<i><lt>"},
                                                       {"\xFF<", "\uFFFD<"}};
  for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
  const StyledText styled = ParseMarkup("日<color=gold>本</color>語");
  // The range counts characters of the plain text and leaves out its end: 本 is character 1,
  // although it starts at byte 3.
  EXPECT_EQ(std::pair(styled.colors.at(0).begin, styled.colors.at(0).end), std::pair(1, 2));
}

}  // namespace
}  // namespace ilyra
