// Lays out every text that the content names, in every language and with the real fonts, and reports what spills out
// of its box or has a character that no font can draw.
#include <fmt/format.h>

#include <gmock/gmock.h>

#include <regex>
#include <utility>

#include "game/data/tables/tutorial_table.h"
#include "game/framework/localization/localized_widgets.h"
#include "game/framework/tables/localization_table.h"
#include "game/framework/tables/table_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// Best fit may shrink a text, but not below what a player can read on a phone.
constexpr float kSmallestReadable = 22;

// Whether the text fits only at a size below that. Its own size may be smaller, as a caption's is.
bool ShrinksTooFar(Text& text) {
  if (!text.bestFit || text.fontSize < kSmallestReadable || text.minFontSize >= kSmallestReadable) return false;
  const float smallest = std::exchange(text.minFontSize, kSmallestReadable);
  const bool overflows = text.IsOverflowing();
  text.minFontSize = smallest;
  return overflows;
}

constexpr std::pair<Language, std::string_view> kLanguages[] = {
    {Language::English, "en_US"}, {Language::Spanish, "es_ES"},    {Language::Japanese, "ja_JP"},
    {Language::Korean, "ko_KR"},  {Language::Chinese_CN, "zh_CN"}, {Language::Chinese_TW, "zh_TW"}};

// True if the root element declares a parameter without a default: such a piece is measured where it is used.
bool NeedsParameters(const std::string& text) {
  static const std::regex kRootParams(R"re(^(?:\s|<!--[\s\S]*?-->|<\?[^>]*\?>)*<\w+[^>]*\sparams="([^"]*)")re");
  std::smatch match;
  if (!std::regex_search(text, match, kRootParams)) return false;
  static const std::regex kWithoutDefault(R"((^|\s)[\w]+(\s|$))");
  return std::regex_search(match[1].str(), kWithoutDefault);
}

std::string PathOf(const Object& object, const Object& root) {
  if (&object == &root || !object.parent()) return object.name;
  return PathOf(*object.parent(), root) + '/' + object.name;
}

// A text of a prepared object that shows a text of the table.
struct Shown {
  Text* widget;
  std::string id;
  bool formatted;
};

std::vector<Shown> ShownTexts(Object& root) {
  std::vector<Shown> shown;
  for (LocalizationText* own : root.GetComponentsInChildren<LocalizationText>(true)) {
    if (!own->localizationID.empty()) shown.push_back({own, own->localizationID, own->formatText});
  }
  for (IlyraLocalizationText* other : root.GetComponentsInChildren<IlyraLocalizationText>(true)) {
    if (other->text && !other->localizationID.empty())
      shown.push_back({other->text.get(), other->localizationID, false});
  }
  return shown;
}

// Layout runs only through active objects, so each inactive part is arranged as if it were shown.
void ArrangeAll(Object& object);
void ArrangeHidden(Object& object) {
  for (Object* child : object.Children()) child->IsActive() ? ArrangeHidden(*child) : ArrangeAll(*child);
}
void ArrangeAll(Object& object) {
  object.ArrangeNow();
  ArrangeHidden(object);
}

Routine LoadTutorialInto(const TutorialTable** out) {
  co_await TableManager::instance().EnsureLoaded<TutorialTable>();
  *out = LoadedTable<TutorialTable>();
}

class TextFit : public GameTest {
 protected:
  TextFit() {
    StartWithoutScene();
    // Copies of the screens lie under a holder that spans the canvas and never wakes, so that none of their code runs.
    holder = &Object::Create("holder");
    holder->anchorMin = {0, 0};
    holder->anchorMax = {1, 1};
    holder->SetActive(false);
  }

  struct Findings {
    std::vector<std::string> misfits;
    int measured = 0;
    std::map<std::string_view, int> overflowing;
  };

  // Every prepared object of the content whose path starts so, laid out in each language.
  Findings Measure(std::string_view prefix = {}) {
    struct Screen {
      std::string file;
      Object* root;
      std::vector<Shown> texts;
    };
    std::vector<Screen> screens;
    std::vector<Asset> loaded;
    for (const std::string& path : host().assets.List()) {
      if (!path.starts_with(prefix)) continue;
      const AssetFile file = host().assets.Read(path).value();
      if (NeedsParameters(*file.bytes) || file.bytes->find("<Fragment") != std::string::npos) continue;
      const Asset& asset = loaded.emplace_back(Assets::current().Get(path));
      if (!asset.prefab()) continue;
      Object& root = asset.prefab()->Instantiate(holder);
      if (std::vector<Shown> texts = ShownTexts(root); !texts.empty()) screens.push_back({file.name, &root, texts});
    }

    Findings findings;
    for (const auto& [language, locale] : kLanguages) {
      LocalizationManager::instance().SetLanguage(language);
      int& overflowing = findings.overflowing[locale];
      for (const Screen& screen : screens) {
        for (const Shown& shown : screen.texts) shown.widget->text = L(shown.id, shown.formatted);
        ArrangeAll(*screen.root);
        for (const Shown& shown : screen.texts) {
          ++findings.measured;
          Text& text = *shown.widget;
          const std::string where =
              fmt::format("{}: {}: {} in {}", screen.file, PathOf(text.object(), *screen.root), shown.id, locale);
          if (text.HasMissingGlyph()) findings.misfits.push_back(where + " has a character that no font can draw");
          if (!text.IsOverflowing()) {
            if (ShrinksTooFar(text)) {
              ++overflowing;
              findings.misfits.push_back(fmt::format("{} fits only below {} px", where, kSmallestReadable));
            }
            continue;
          }
          ++overflowing;
          const Vec2 room = text.object().rect().size(), needed = text.TextBox().size();
          findings.misfits.push_back(fmt::format("{} needs {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}", where,
                                                 needed.x, needed.y, room.x, room.y));
        }
      }
    }
    return findings;
  }

  Object* holder;
};

TEST_F(TextFit, EveryTextOfTheContentFitsItsBoxAndHasItsGlyphsInEveryLanguage) {
  const Findings findings = Measure();
  for (const auto& [locale, count] : findings.overflowing)
    fmt::print("{}: {} texts too large for their boxes\n", locale, count);
  fmt::print("{} texts measured\n", findings.measured);
  EXPECT_GT(findings.measured, 1000);
  EXPECT_TRUE(findings.misfits.empty()) << fmt::format("{}", fmt::join(findings.misfits, "\n"));
}

// A sentence in a small box, a word in one of the same size, a word that fits only when it shrinks to 12 px, and a
// label with a character of no script.
TEST_F(TextFit, ReportsWhereAndByHowMuch) {
  AddFile("UI/tight.xml", R"(<Object name="tight" size="400 400">
    <Object name="long" use="Widgets/label" size="120 48" label="SETTINGSUI_LOGIN_DESC"/>
    <Object name="short" use="Widgets/label" size="120 48" label="COMMON_MSG_YES"/>
    <Object name="squeezed" size="60 40"><LocalizationText localizationID="COMMON_MSG_CANCEL" fontSize="28" minFontSize="12"/></Object>
    <Object name="note" size="400 100"><LocalizationText localizationID="NOTE_)"
                          "\u0378"
                          R"("/></Object>
  </Object>)");
  const std::vector<std::string> tight = Measure("UI/tight").misfits;
  for (const std::string_view locale : {"en_US", "es_ES", "ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
    EXPECT_THAT(
        tight,
        testing::Contains(testing::AllOf(
            testing::StartsWith(fmt::format("UI/tight.xml: tight/long: SETTINGSUI_LOGIN_DESC in {} needs ", locale)),
            testing::EndsWith(" in a box of 120 x 48"))));
    EXPECT_THAT(tight,
                testing::Contains(fmt::format(
                    "UI/tight.xml: tight/note: NOTE_\u0378 in {} has a character that no font can draw", locale)));
  }
  EXPECT_THAT(tight,
              testing::Contains("UI/tight.xml: tight/squeezed: COMMON_MSG_CANCEL in en_US fits only below 22 px"));
  EXPECT_THAT(tight, testing::Not(testing::Contains(testing::HasSubstr("COMMON_MSG_YES"))));
  EXPECT_EQ(
      std::ranges::count_if(tight, [](const std::string& line) { return line.find("squeezed") == std::string::npos; }),
      12)
      << fmt::format("{}", fmt::join(tight, "\n"));
}

// Pim's window grows with its text, so a step's text fits when the window it makes stays on the canvas where the step
// puts it.
TEST_F(TextFit, EveryTutorialStepKeepsPimsWindowOnTheCanvasInEveryLanguage) {
  constexpr float kEdge = 8;
  const TutorialTable* steps = nullptr;
  StartRoutine(LoadTutorialInto(&steps));
  ASSERT_TRUE(RunUntil([&steps] { return steps != nullptr; }, 5));
  const Asset asset = Assets::current().Get("UI/ui_tutorial");
  Object& overlay = asset.prefab()->Instantiate(holder);
  Text& advice = *overlay.Find("step/window/bubble/advice")->GetComponent<Text>();
  // The bubble is drawn at the size of its margins, and the text adds to it.
  const Vec2 margins = overlay.Find("step/window/bubble")->size;
  std::vector<std::string> misfits;
  for (const auto& [language, locale] : kLanguages) {
    LocalizationManager::instance().SetLanguage(language);
    for (const TutorialData* step : steps->listTableData) {
      advice.text = L(fmt::format("TUTO_{}", step->id), true);
      advice.object().size.x = std::ceil(advice.PreferredWidth());
      const Vec2 window = Vec2(advice.object().size.x, advice.PreferredHeight()) + margins;
      const Vec2 reach = Vec2(std::abs(step->windowsPosition.x), std::abs(step->windowsPosition.y)) + window / 2.0f;
      if (reach.x > kCanvasSize.x / 2 - kEdge || reach.y > kCanvasSize.y / 2 - kEdge) {
        misfits.push_back(fmt::format("step {} in {}: a window of {:.0f} x {:.0f} at {:.0f} {:.0f}", step->id, locale,
                                      window.x, window.y, step->windowsPosition.x, step->windowsPosition.y));
      }
    }
  }
  EXPECT_TRUE(misfits.empty()) << fmt::format("{}", fmt::join(misfits, "\n"));
}

// Texts that code puts on screen are not named by the content, so every row is drawn in its own language's fonts.
TEST_F(TextFit, EveryRowOfTheTableCanBeDrawnInItsLanguage) {
  Object& line = Object::Create("line", holder);
  line.size = {2000, 2000};
  Text& text = line.AddComponent<Text>();
  std::vector<std::string> missing;
  for (const auto& [language, locale] : kLanguages) {
    LocalizationManager::instance().SetLanguage(language);
    for (const LocalizationData* row : LoadedTable<LocalizationTable>()->listTableData) {
      text.text = L(row->id, true);
      if (text.HasMissingGlyph()) missing.push_back(fmt::format("{} in {}: {}", row->id, locale, text.text));
    }
  }
  EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, "\n"));
}

}  // namespace
}  // namespace ilyra
