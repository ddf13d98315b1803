#include <gmock/gmock.h>

#include "engine/render/camera.h"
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
    Object& scene = Spawn(fmt::format(
        "<Object><Object name='under' size='99'><Button/></Object><Object size='99'>{}</Object></Object>", c.cover));
    Listen("under");
    Play("tap 0 0");
    EXPECT_EQ(!std::exchange(heard, {}).empty(), c.reachesButton) << c.cover;
    scene.Destroy();
  }
}

TEST_F(Widgets, DraggingAListReleasesItsButtonWithoutAClickAndTheListSettlesWithinItsEnds) {
  Object& list = Spawn(R"(<Object use="Widgets/list" size="300 300" padding="0" spacing="0"><Object name="content">
    <Object name="a" size="300 250"><Button/></Object><Object name="b" size="300 250"><Button/></Object></Object></Object>)");
  RunFrames(1);
  Listen("a");
  Listen("b");
  Play("tap 0 -200\npress 0 0\nmove 0 100\nmove 0 400\nrelease\nwait 2");
  EXPECT_THAT(heard, ElementsAre("a press", "a release"));
  EXPECT_NEAR(list.GetComponent<ScrollView>()->Offset().y, 200, 0.01);
  Play("tap 0 0");
  EXPECT_EQ(heard.back(), "b click");
}

TEST_F(Widgets, AHeldButtonIsReleasedWhenTheGameIsPaused) {
  Spawn(R"(<Object name="hold" size="99"><Button/></Object>)");
  Listen("hold");
  Play("press \"hold\"\npause\nresume\nrelease");
  EXPECT_THAT(heard, ElementsAre("hold press", "hold release"));
}

TEST_F(Widgets, ACameraMovesItsLayerForDrawingAndForTaps) {
  Spawn(R"(<Object><Object name="camera" pos="1440 0"><Camera layers="1"/></Object>
    <Object name="far" layer="1" pos="1540 50" size="40"><Button/></Object></Object>)");
  Listen("far");
  EXPECT_EQ(Camera::CanvasPosition(Find("far")), Vec2(100, 50));
  Play("tap 100 50");
  Find("camera").SetActive(false);
  Play("tap 100 50");
  EXPECT_THAT(heard, ElementsAre("far press", "far release", "far click"));
}

TEST_F(Widgets, ADropDownShowsTheChoiceThatContentGaveIt) {
  Spawn(R"(<Object name="choice" use="Widgets/dropdown"><Dropdown options="one;two words" value="1"/></Object>)");
  RunFrames(1);
  EXPECT_EQ(Find<Text>("caption").text, "two words");
}

TEST_F(Widgets, SlidersDropDownsAndFieldsTakeTheirValuesFromThePlayer) {
  Spawn(
      R"(<Object><Object name="slider" use="Widgets/slider" pos="0 500"/><Object name="choice" use="Widgets/dropdown" pos="0 300"/>
    <Object name="field" use="Widgets/input" limit="3" pos="0 -300"/></Object>)");
  Find<Dropdown>("choice").SetOptions({"one", "two"});
  Play("tap 100 500\ntap \"choice\"\ntap text \"two\"\ntap \"field\"\ntype \"日本語です\"");
  EXPECT_FLOAT_EQ(Find<Slider>("slider").GetValue(), 0.75f);
  EXPECT_EQ(Find<Dropdown>("choice").GetValue(), 1);
  EXPECT_EQ(Find<InputField>("field").GetText(), "日本語");
}

TEST(Markup, KnownTagsGoAndEverythingElseStays) {
  const std::pair<std::string, const char*> cases[] = {{"<color=#FF0000>é<i>b</color>c", "ébc"},
                                                       {"a < b <x> </i>", "a < b <x> </i>"},
                                                       {"<color=nonsense>a", "<color=nonsense>a"},
                                                       {EscapeMarkup("<i><lt>"), "<i><lt>"},
                                                       {"\xFF<", "\uFFFD<"}};
  for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
  const StyledText styled = ParseMarkup("日<color=gold>本</color>語");
  EXPECT_EQ(std::pair(styled.colors.at(0).begin, styled.colors.at(0).end), std::pair(1, 2));
}

}  // namespace
}  // namespace ilyra
