// Lays out every text that the content names, in every language and with the real fonts, and reports what spills out
// of its box, runs into something else drawn beside it, or has a character that no font can draw.
#include <fmt/format.h>

#include <gmock/gmock.h>

#include <regex>
#include <utility>

#include "engine/render/image.h"
#include "engine/ui/button.h"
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
  // For a text that the code fills: the start of the ids of the rows it may show.
  std::string_view rows = {}, names = {};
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

// Where two pieces of one screen are drawn over each other.
//
// A text runs into a neighbour when the box of its lines as laid out in a language overlaps by more than `kTouch` in
// both directions the rectangle of another piece of the same file that is drawn: a text, by the box of its lines, or an
// opaque image, one with a picture or a solid colour at least half opaque. A text that the code fills is measured with
// what the content leaves in it, or, where `kFilledByCode` names it, with the widest row that the code may put there.
// These are not neighbours:
// - an ancestor or a descendant of the text: the button or the plate that a label lies on, a badge on an icon;
// - a piece of the same button: its face, icon, plate and word are drawn as one;
// - a piece whose rectangle holds the text's whole rectangle: a panel, a plate or a backdrop behind it. The text must
//   keep off the plate's rounded ends, though: its lines reach at most halfway into the picture's side borders. A
//   title on a ribbon, its parent, keeps a step clear of the ribbon's folds;
// - a larger piece that holds the centre of the text's rectangle, such as a card's frame that a ribbon crosses, and
//   whatever lies outside the plate that the text's lines are on and is drawn before it, so that the plate covers it;
// - a piece in another stack: the nearest object above each that sets its own `order` or `layer` differs, as between a
//   screen and the overlay or the other screen over it;
// - a piece that doesn't show together with the text: on the way down from the deepest object that holds both to either
//   of them an object is inactive, so the code turns the two on apart, or one is behind every camera (`kHiddenZ`);
// - sprites and faint images (rays, glows, veils), which belong to figures and effects rather than to the layout.
constexpr float kTouch = 2;
constexpr float kStep = 8;

struct Piece {
  Object* object;
  Rect bounds;
};

// The pieces of a screen that are drawn, with their rectangles on the canvas. Texts are left out: they are measured
// in each language.
bool Draws(const Image& image) {
  if (dynamic_cast<const Sprite*>(&image)) return false;
  if (image.picture &&
      (image.picture->path.find("rays") != std::string::npos || image.picture->path.find("glow") != std::string::npos))
    return false;
  return image.color.a >= 0.5f && !image.additive && (image.picture || image.solid);
}

bool OutOfSight(const Object& object, const Object& root) {
  for (const Object* step = &object; step && step != root.parent(); step = step->parent()) {
    if (step->z <= Placement::kHiddenZ) return true;
  }
  return false;
}

// Whether nothing between the deepest object that holds both and either of them is switched off.
bool ShowTogether(const Object& a, const Object& b) {
  const auto path = [](const Object& object) {
    std::vector<const Object*> up;
    for (const Object* step = &object; step; step = step->parent()) up.push_back(step);
    return up;
  };
  const std::vector<const Object*> upA = path(a), upB = path(b);
  const Object* common = nullptr;
  for (auto itA = upA.rbegin(), itB = upB.rbegin(); itA != upA.rend() && itB != upB.rend() && *itA == *itB;
       ++itA, ++itB)
    common = *itA;
  for (const auto& up : {upA, upB}) {
    for (const Object* step : up) {
      if (step == common) break;
      if (!step->IsActive()) return false;
    }
  }
  return true;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x + kTouch && outer.min.y <= inner.min.y + kTouch &&
         outer.max.x >= inner.max.x - kTouch && outer.max.y >= inner.max.y - kTouch;
}

const Object* Stack(const Object& object) {
  const Object* step = &object;
  while (step->parent() && !step->order && !step->layer) step = step->parent();
  return step;
}

// The nearest object above a text, within its screen, that draws a plate holding the text's lines.
const Object* Plate(const Text& text, const Rect& drawn, const Object& root) {
  for (const Object* step = text.object().parent(); step && step != root.parent(); step = step->parent()) {
    const Image* image = step->GetComponent<Image>();
    if (image && Draws(*image) && Holds(step->WorldTransform().Bounds(step->rect()), drawn)) return step;
  }
  return nullptr;
}

// Whether `later` is drawn after `earlier` within one stack: it comes later in the tree, going down from the deepest
// object that holds both.
bool DrawnAfter(const Object& later, const Object& earlier) {
  const auto path = [](const Object& object) {
    std::vector<const Object*> up;
    for (const Object* step = &object; step; step = step->parent()) up.push_back(step);
    std::ranges::reverse(up);
    return up;
  };
  const std::vector<const Object*> a = path(later), b = path(earlier);
  size_t depth = 0;
  while (depth < a.size() && depth < b.size() && a[depth] == b[depth]) ++depth;
  if (depth == a.size()) return false;
  if (depth == b.size()) return true;
  return a[depth]->SiblingIndex() > b[depth]->SiblingIndex();
}

const Object* OwnButton(const Object& object) {
  const Button* button = object.GetComponentInParents<Button>();
  return button ? &button->object() : nullptr;
}

// Texts that the code fills from rows of the table, by the end of their path and the start of the rows' ids, with the
// rows that it puts in place of a row's {0}.
struct Filled {
  std::string_view path, rows, names = {};
};
constexpr Filled kFilledByCode[] = {
    {"area/area_name", "WORLD_AREA_"},
    {"ui_skillunlock/card/ribbon/title", "UNLOCK_", "WORLD_SKILL_"},
};

// Pairs of a text and a piece that the screen never shows at once, though nothing in the content says so.
struct Apart {
  std::string_view file, text, other;
};
constexpr Apart kApart[] = {
    // The clip fades the line before the movie out before it fades the one after it in.
    {"UI/ui_movieplayer.xml", "ui_movieplayer/before", "ui_movieplayer/after"},
};

bool KeptApart(std::string_view file, std::string_view text, std::string_view other) {
  return std::ranges::any_of(
      kApart, [&](const Apart& apart) { return apart.file == file && apart.text == text && apart.other == other; });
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
    std::vector<std::string> crossings;
    int measured = 0;
    std::map<std::string_view, int> overflowing;
  };

  // Every prepared object of the content whose path starts so, laid out in each language.
  Findings Measure(std::string_view prefix = {}) {
    struct Screen {
      std::string file;
      Object* root;
      std::vector<Shown> texts;
      // Every text, named or filled by the code, and every image that is drawn.
      std::vector<Text*> allTexts;
      mutable std::vector<Piece> images;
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
      Screen screen{file.name, &root, ShownTexts(root)};
      for (Text* text : root.GetComponentsInChildren<Text>(true)) {
        if (OutOfSight(text->object(), root)) continue;
        const std::string path = PathOf(text->object(), root);
        for (const Filled& filled : kFilledByCode) {
          if (path.ends_with(filled.path)) screen.texts.push_back({text, {}, false, filled.rows, filled.names});
        }
        screen.allTexts.push_back(text);
      }
      if (screen.allTexts.empty()) continue;
      for (Image* image : root.GetComponentsInChildren<Image>(true)) {
        Object& object = image->object();
        if (Draws(*image) && !OutOfSight(object, root)) screen.images.push_back({&object, {}});
      }
      screens.push_back(std::move(screen));
    }

    Findings findings;
    for (const auto& [language, locale] : kLanguages) {
      LocalizationManager::instance().SetLanguage(language);
      int& overflowing = findings.overflowing[locale];
      for (Screen& screen : screens) {
        for (Shown& shown : screen.texts) {
          if (shown.rows.empty()) {
            shown.widget->text = L(shown.id, shown.formatted);
          } else {
            std::tie(shown.id, shown.widget->text) = WidestFill(*shown.widget, shown.rows, shown.names);
          }
        }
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
        for (Piece& image : screen.images) image.bounds = image.object->WorldTransform().Bounds(image.object->rect());
        FindCrossings(screen.file, *screen.root, screen.texts, screen.allTexts, screen.images, locale,
                      locale == kLanguages[0].second, findings.crossings);
      }
    }
    return findings;
  }

  // Adds where a text of the screen runs into a neighbour. Texts that the code fills look the same in every language,
  // so what lies between them and images is told in the first language only.
  static void FindCrossings(std::string_view file, Object& root, const std::vector<Shown>& shown,
                            const std::vector<Text*>& texts, const std::vector<Piece>& images, std::string_view locale,
                            bool first, std::vector<std::string>& crossings) {
    std::map<const Text*, std::string_view> ids;
    for (const Shown& one : shown) ids[one.widget] = one.id;
    const auto extent = [&](const Text& text) {
      const Object& object = text.object();
      return object.WorldTransform().Bounds(text.TextBox());
    };
    // A title on a ribbon keeps a step clear of the ribbon's folds, its side borders.
    const auto onRibbon = [&](const Text& text) {
      const Object* ribbon = text.object().parent();
      const Image* image = ribbon ? ribbon->GetComponent<Image>() : nullptr;
      if (!image || !image->picture || !image->picture->path.ends_with("kit/ribbon")) return;
      const Rect bounds = ribbon->WorldTransform().Bounds(ribbon->rect()), drawn = extent(text);
      const float fit = std::min(1.0f, bounds.size().y / image->picture->size.y);
      const float left = bounds.min.x + image->picture->border.left * fit + kStep;
      const float right = bounds.max.x - image->picture->border.right * fit - kStep;
      if (drawn.IsEmpty() || (drawn.min.x >= left - kTouch && drawn.max.x <= right + kTouch)) return;
      crossings.push_back(fmt::format("{}: {}: {} in {} runs into the folds of {} by {:.0f}", file,
                                      PathOf(text.object(), root), ids.at(&text), locale, PathOf(*ribbon, root),
                                      std::max(left - drawn.min.x, drawn.max.x - right)));
    };
    const auto check = [&](const Text& text, const Piece& other, bool named) {
      if (!first && !named) return;
      Object& object = text.object();
      if (other.object == &object || object.IsInside(*other.object) || other.object->IsInside(object)) return;
      if (!ShowTogether(object, *other.object)) return;
      if (Stack(object) != Stack(*other.object)) return;
      const Rect drawn = extent(text);
      const std::string path = PathOf(object, root), otherPath = PathOf(*other.object, root);
      const Rect box = object.WorldTransform().Bounds(object.rect());
      if (!Holds(other.bounds, box)) {
        if (const Object* button = OwnButton(object); button && button == OwnButton(*other.object)) return;
        if (const Object* plate = Plate(text, drawn, root);
            plate && !other.object->IsInside(*plate) && !DrawnAfter(*other.object, *plate))
          return;
      }
      if (!Holds(other.bounds, box) && other.bounds.Contains(box.center()) && other.bounds.size().x > box.size().x &&
          other.bounds.size().y > box.size().y)
        return;
      if (Holds(other.bounds, box)) {
        const Image* plate = other.object->GetComponent<Image>();
        if (!plate || !plate->picture || !ids.contains(&text) || KeptApart(file, path, otherPath)) return;
        // Borders shrink together when the plate is smaller than its picture, as they are drawn.
        const Insets& border = plate->picture->border;
        const Vec2 size = other.bounds.size(), total = border.total();
        const float fit = std::min({1.0f, total.x > 0 ? size.x / total.x : 1, total.y > 0 ? size.y / total.y : 1});
        const float left = other.bounds.min.x + border.left * fit / 2;
        const float right = other.bounds.max.x - border.right * fit / 2;
        if (drawn.min.x >= left - kTouch && drawn.max.x <= right + kTouch) return;
        crossings.push_back(fmt::format("{}: {}: {} in {} runs over the ends of {} by {:.0f}", file, path,
                                        ids.at(&text), locale, otherPath,
                                        std::max(left - drawn.min.x, drawn.max.x - right)));
        return;
      }
      // A text's rectangle that holds the other piece is a plate too, unless its lines run over the piece.
      if (!ids.contains(&text) && Holds(drawn, other.bounds)) return;
      const Rect overlap = drawn.Intersect(other.bounds).Intersect(kCanvasRect);
      if (overlap.size().x <= kTouch || overlap.size().y <= kTouch) return;
      if (KeptApart(file, path, otherPath)) return;
      const auto id = ids.find(&text);
      crossings.push_back(fmt::format("{}: {}: {} in {} runs into {} by {:.0f} x {:.0f}", file, path,
                                      id == ids.end() ? std::string_view("the code's text") : id->second, locale,
                                      otherPath, overlap.size().x, overlap.size().y));
    };
    for (const Text* text : texts) {
      const bool named = ids.contains(text);
      if (named) onRibbon(*text);
      for (const Piece& image : images) check(*text, image, named);
      for (const Text* other : texts) {
        if (other <= text) continue;
        const bool otherNamed = ids.contains(other);
        check(*text, {&other->object(), extent(*other)}, named || otherNamed);
      }
    }
  }

  // The row of that start that is widest in the text's font now, with its {0} filled by the widest of the names, and
  // how it reads.
  static std::pair<std::string, std::string> WidestFill(const Text& text, std::string_view rows,
                                                        std::string_view names) {
    std::vector<std::string> fills{""};
    for (const LocalizationData* row : LoadedTable<LocalizationTable>()->listTableData) {
      // Names only: the start followed by a number.
      if (names.empty() || !row->id.starts_with(names)) continue;
      const std::string_view rest = std::string_view(row->id).substr(names.size());
      if (!rest.empty() && std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; }))
        fills.push_back(L(row->id, false));
    }
    std::pair<std::string, std::string> widest;
    float width = -1;
    for (const LocalizationData* row : LoadedTable<LocalizationTable>()->listTableData) {
      if (!row->id.starts_with(rows)) continue;
      const std::string pattern = L(row->id, false);
      for (const std::string& fill : fills) {
        std::string shown = pattern;
        if (const size_t at = shown.find("{0}"); at != std::string::npos && !fill.empty()) shown.replace(at, 3, fill);
        if (const float now = text.PreferredWidth(shown); now > width) {
          width = now;
          widest = {row->id, shown};
        }
      }
    }
    return widest;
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

TEST_F(TextFit, NoTextOfTheContentRunsIntoItsNeighboursInAnyLanguage) {
  const Findings findings = Measure();
  EXPECT_TRUE(findings.crossings.empty())
      << fmt::format("{}\n{} in all", fmt::join(findings.crossings, "\n"), findings.crossings.size());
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

// A word in a wide box, left-aligned, whose lines reach the icon to its right in Spanish and Japanese only; the same
// beside a switched-off icon, a faint glow and a plate behind it; a word in a group that is switched on as one with the
// icon it reaches; a word on a pill that only just holds it; a word on a tag that a badge drawn after it covers, while
// a mark drawn before the tag lies under it; and a title that reaches the folds of its ribbon.
TEST_F(TextFit, ReportsATextThatRunsIntoWhatIsDrawnBesideIt) {
  AddFile("UI/crowded.xml", R"(<Object name="crowded" size="720 1280">
    <Object name="word" use="Widgets/label" pos="0 400" size="300 48" label="COMMON_MSG_CANCEL" align="left"/>
    <Object name="icon" pos="-30 400" size="40"><Image solid="true" color="gold"/></Object>
    <Object name="plain" use="Widgets/label" pos="0 200" size="300 48" label="COMMON_MSG_CANCEL" align="left"/>
    <Object name="off" pos="-110 200" size="40" active="false"><Image solid="true" color="gold"/></Object>
    <Object name="glow" pos="-110 200" size="40"><Image solid="true" color="gold/0.3"/></Object>
    <Object name="back" pos="0 200" size="320 64"><Image solid="true" color="ink"/></Object>
    <Object name="group" pos="0 0" size="400 100" active="false">
      <Object name="word" use="Widgets/label" size="300 48" label="COMMON_MSG_CANCEL" align="left"/>
      <Object name="icon" pos="-110 0" size="40"><Image solid="true" color="gold"/></Object>
    </Object>
    <Object name="pill" pos="0 -200" size="96 30"><Image picture="Art/Kit/pill"/></Object>
    <Object name="on_pill" use="Widgets/label" pos="0 -200" size="94 30" label="COMMON_MSG_CANCEL" kind="caption"/>
    <Object name="mark" pos="0 -280" size="24"><Image solid="true" color="gold"/></Object>
    <Object name="tag" pos="0 -280" size="200 40"><Image picture="Art/Kit/pill"/>
      <Object name="word" use="Widgets/label" anchor="fill" label="COMMON_MSG_CANCEL" kind="caption"/>
    </Object>
    <Object name="badge" pos="0 -280" size="24"><Image solid="true" color="danger"/></Object>
    <Object name="ribbon" pos="0 -400" size="200 80"><Image picture="Art/Kit/ribbon"/>
      <Object name="title" use="Widgets/label" anchor="fill" size="-40 0" label="COMMON_MSG_CANCEL"/>
    </Object>
  </Object>)");
  const std::vector<std::string> crossings = Measure("UI/crowded").crossings;
  const auto at = [&](std::string_view start) {
    return std::ranges::count_if(crossings, [&](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_EQ(at("UI/crowded.xml: crowded/word: COMMON_MSG_CANCEL in es_ES runs into crowded/icon by "), 1);
  EXPECT_EQ(at("UI/crowded.xml: crowded/word: COMMON_MSG_CANCEL in ja_JP runs into crowded/icon by "), 1);
  EXPECT_EQ(at("UI/crowded.xml: crowded/word: COMMON_MSG_CANCEL in en_US"), 0);
  EXPECT_EQ(at("UI/crowded.xml: crowded/plain"), 0);
  EXPECT_EQ(at("UI/crowded.xml: crowded/group/word: COMMON_MSG_CANCEL in en_US runs into crowded/group/icon by "), 1);
  EXPECT_EQ(at("UI/crowded.xml: crowded/on_pill: COMMON_MSG_CANCEL in es_ES runs over the ends of crowded/pill by "),
            1);
  EXPECT_EQ(at("UI/crowded.xml: crowded/on_pill: COMMON_MSG_CANCEL in zh_CN"), 0);
  EXPECT_EQ(at("UI/crowded.xml: crowded/tag/word: COMMON_MSG_CANCEL in en_US runs into crowded/badge by "), 1);
  EXPECT_EQ(at("UI/crowded.xml: crowded/tag/word: COMMON_MSG_CANCEL in en_US runs into crowded/mark"), 0);
  EXPECT_EQ(
      at("UI/crowded.xml: crowded/ribbon/title: COMMON_MSG_CANCEL in en_US runs into the folds of crowded/ribbon by "),
      1);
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
