/*
 * Follows objects and components from markup to destruction: the order of their life-cycle calls,
 * look-ups, copies, scene changes, file inheritance and the errors that bad content gives. Probe
 * logs each of its calls, and SceneTree collects the log lines, so a test reads the order of
 * events with Heard. Destruction and scene loading are only requested at first and happen in the
 * next frame, which is why many checks come in pairs around RunFrames.
 */
#include <gmock/gmock.h>

#include "engine/render/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

class Probe : public Component {
  ILYRA_COMPONENT(Probe, Component);

 public:
  Ref<Object> other;
  int number = 0;

 private:
  void Note(const char* what) const { Log::Info("{} {}", object().name, what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  // An empty Ref counts as false, also once its object is gone, so the line tells whether the
  // target outlived this call.
  void OnDestroy() override { Note(other ? "destroy, other still there" : "destroy"); }
  void Add(int amount) { number += amount; }
};

ILYRA_DECLARE(Probe) {
  // Has no default, so content that leaves it out is refused, while number may be missing.
  FIELD(other);
  FIELD(number);
  HANDLER(Add);
}

class SceneTree : public EngineTest {
 protected:
  // Registers Probe, which lets markup name it as a tag.
  SceneTree() : EngineTest(RegistryOf<Probe>()) {}

  // Hands over the lines and empties the list, so each call returns only what was logged since the
  // last.
  std::vector<std::string> Heard() { return std::exchange(lines, {}); }

  // Declared before the listener that writes to it, so it exists as long as lines can arrive.
  std::vector<std::string> lines;
  LogListener listener{[this](LogKind, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(SceneTree, AComponentWakesAtOnceStartsWhenFirstActiveAndEndsWithTheFrame) {
  const Ref<Object> object =
      &Spawn(R"(<Object name="a" active="false"><Probe other="@b"/><Object name="b"/></Object>)");
  RunFrames(2);
  EXPECT_THAT(Heard(), ElementsAre("a awake"));
  object->SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("a enable"));
  RunFrames(2);
  object->Destroy();
  EXPECT_THAT(Heard(), ElementsAre("a start"));
  // The object is only marked so far: the reference still holds, but look-ups already pass over
  // its child.
  EXPECT_TRUE(object && !Object::FindActive("b"));
  RunFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("a disable", "a destroy, other still there"));
  EXPECT_FALSE(object);
}

TEST_F(SceneTree, LookUpsPassOverWhatIsInactiveOrDoomedAndADelayedEndWaitsItsTime) {
  Spawn(R"(<Object><Object name="a" tag="Foe"><Probe other="@."/></Object>
    <Object name="b" tag="Foe" active="false"><Probe other="@."/></Object>
    <Object name="c" tag="Foe"><Probe other="@."/></Object><Object name="d" tag="Foe"/></Object>)");
  RunFrames(1);
  Find("c").Destroy();
  // A delayed Destroy leaves the object in look-ups until its time: it is found after 0.4 seconds
  // and gone after 0.6.
  Find("d").Destroy(0.5f);
  std::vector<std::string> tagged, probed;
  for (const Object* object : Object::FindAllWithTag("Foe")) tagged.push_back(object->name);
  for (const Probe* probe : Object::FindAllComponents<Probe>()) probed.push_back(probe->object().name);
  EXPECT_THAT(tagged, ElementsAre("a", "d"));
  EXPECT_THAT(probed, ElementsAre("a"));
  EXPECT_EQ(&Object::FindComponent<Probe>()->object(), &Find("a"));
  EXPECT_FALSE(Object::FindActive("b"));
  RunSeconds(0.4);
  EXPECT_TRUE(Object::FindActive("d"));
  RunSeconds(0.2);
  EXPECT_FALSE(Object::FindActive("d"));
}

TEST_F(SceneTree, AComponentAddedInPlayWakesAtOnceAndStartsInTheSameFrame) {
  Object& object = Object::Create("late");
  RunFrames(1);
  // Throws away what was logged before the component is added.
  Heard();
  object.AddComponent<Probe>();
  EXPECT_THAT(Heard(), ElementsAre("late awake", "late enable"));
  // A component is also found under the name of its base class.
  EXPECT_EQ(object.GetComponent("Component"), object.GetComponent<Probe>());
  RunFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("late start"));
}

TEST_F(SceneTree, ACopyPointsIntoItselfButKeepsWhatLayOutside) {
  // The delimiter xml is needed because the handler's argument ends in a bracket and a quote,
  // which would close a plain raw string.
  Spawn(R"xml(<Object><Object name="outside"/>
    <Object name="row" size="50"><Probe other="@label"/><Button onClick="Probe.Add(3)"/>
      <Object name="label"><Probe other="@outside"/></Object></Object></Object>)xml");
  Find<Probe>("row").number = 10;
  Object& copy = Object::Instantiate(Find("row"));
  copy.GetComponent<Button>()->onClick.Invoke();
  // The copy takes over 10 and its own button adds 3. Had the handler still pointed at the
  // original, the row would have become 13 and the copy stayed at 10.
  EXPECT_EQ(copy.GetComponent<Probe>()->number, 13);
  EXPECT_EQ(Find<Probe>("row").number, 10);
  EXPECT_EQ(copy.GetComponent<Probe>()->other, copy.Find("label"));
  EXPECT_EQ(copy.Find("label")->GetComponent<Probe>()->other, &Find("outside"));
}

TEST_F(SceneTree, AChangeOfSceneSparesOnlyWhatIsKeptAndAnUnknownNameIsRefused) {
  AddFile("Scenes/Next.xml", R"(<Object name="next"/>)");
  const Ref<Object> kept = &Object::Create("kept"), passing = &Object::Create("passing");
  kept->KeepAcrossScenes();
  EXPECT_FALSE(Scenes::current().LoadAsync("Nowhere"));
  EXPECT_TRUE(log.TakeError("Nowhere"));
  // Scene names ignore case: "next" finds Next.xml. The old scene stays until the next frame.
  const auto load = Scenes::current().LoadAsync("next");
  EXPECT_FALSE(load->isDone);
  RunFrames(1);
  EXPECT_TRUE(load->isDone && kept && !passing && Object::FindActive("next"));
}

TEST_F(SceneTree, AFileOverridesItsBaseByNameAndFillsItsParameters) {
  // The parameter words must come from the user of the file, while tone falls back to gold. The
  // object "only" is dropped as soon as words is given.
  AddFile("Test/base.xml", R"(<Object params="words tone=gold" size="10"><Object name="frame">
    <Object name="title"><Text text="$words" color="$tone" fontSize="20"/></Object>
    <Object name="extra"/><Object name="only" without="words"/></Object></Object>)");
  Object& object = Spawn(R"(<Object use="test/BASE" words="hello" size="30">
    <Object name="frame/title"><Text fontSize="40"/></Object><Object name="frame/extra" remove="true"/></Object>)");
  const Text& title = Find<Text>("title");
  // The override names just the font size, so text and colour still come from the base.
  EXPECT_EQ(std::tuple(title.text, title.color, title.fontSize), std::tuple("hello", palette::kGold, 40));
  EXPECT_EQ(object.size, Vec2(30, 30));
  // With "extra" removed and "only" dropped, the title is the one child left.
  EXPECT_EQ(Find("frame").Children().size(), 1);
}

TEST_F(SceneTree, AMistakeInContentNamesItsFileItsLineAndWhatWasExpected) {
  const struct {
    const char *line, *error;
  } cases[] = {{"<Nothing/>", "unknown component Nothing"},
               {"<Probe/>", "needs its field \"other\""},
               {"<Probe other='@.' colour='red'/>", "no such field"},
               {"<Probe other='@.' number='1.5'/>", "expected an integer"},
               {"<Probe other='@ghost'/>", "no object \"ghost\""},
               {"<Probe other='@.'/><Button onClick='Probe.Sub'/>", "no handler Sub"},
               {"<Probe other='@.'/><Button onClick='Probe.Add(x)'/>", "can't take the argument"},
               {"<Image picture='Art/none'/>", "the path of a picture"},
               {"<Object use='Test/none'/>", "missing, broken or takes from itself"},
               {"<Object pos='1 2 3'/>", "one or two numbers"}};
  for (int number = 0; const auto& c : cases) {
    // Each case gets a path of its own, so its error can be matched to its file.
    const std::string path = fmt::format("Test/bad{}", number++);
    AddFile(path + ".xml", fmt::format("<Object>\n{}\n</Object>", c.line));
    Assets::current().Get(path);
    // The mistake stands on the second line of the file, below the opening tag. ElementsAre with a
    // single matcher also demands that one mistake gives exactly one error.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::AllOf(testing::StartsWith(path + ".xml:2: "), testing::HasSubstr(c.error))));
  }
}

}  // namespace
}  // namespace ilyra
