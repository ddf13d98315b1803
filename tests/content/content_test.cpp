// Loads all that the game could load. The loader reports mistakes as errors, and any error fails a test.
#include <regex>

#include "engine/core/strings.h"
#include "game/framework/localization/localized_widgets.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/framework/tables/localization_table.h"
#include "game/framework/tables/table_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

class Content : public GameTest {
 protected:
  Content() { StartWithoutScene(); }

  static void ExpectKnownTextIds(const Object& object, const std::string& path) {
    const auto* own = object.GetComponent<LocalizationText>();
    const auto* other = object.GetComponent<IlyraLocalizationText>();
    for (const std::string* id : {own ? &own->localizationID : nullptr, other ? &other->localizationID : nullptr}) {
      EXPECT_TRUE(!id || FindRow<LocalizationTable>(*id))
          << path << ": " << object.name << " names the text \"" << *id << '"';
    }
    for (const Object* child : object.Children()) ExpectKnownTextIds(*child, path);
  }
};

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+[^}]*\}|\[#\w+)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

// True if the root element declares a parameter without a default, as in params="who label=none".
bool NeedsParameters(const std::string& text) {
  static const std::regex kRootParams(R"re(^(?:\s|<!--[\s\S]*?-->|<\?[^>]*\?>)*<\w+[^>]*\sparams="([^"]*)")re");
  std::smatch match;
  if (!std::regex_search(text, match, kRootParams)) return false;
  const std::string declarations = match[1].str();
  for (const std::string_view declaration : Words(declarations)) {
    if (declaration.find('=') == std::string_view::npos) return true;
  }
  return false;
}

TEST_F(Content, EveryFileLoadsAndNamesOnlyTextsThatExist) {
  // Kept, so that what the files share is loaded once.
  std::vector<Asset> loaded;
  for (const std::string& path : host().assets.List()) {
    const AssetFile file = host().assets.Read(path).value();
    const bool isFragment = file.bytes->find("<Fragment") != std::string::npos;
    // A piece that needs values for its parameters is checked where it is used, with them.
    if (NeedsParameters(*file.bytes)) continue;
    const Asset& asset = loaded.emplace_back(Assets::current().Get(path));
    EXPECT_TRUE(asset || isFragment) << file.name;
    if (asset.prefab()) ExpectKnownTextIds(*asset.prefab()->root, path);
  }
}

TEST_F(Content, EveryTextIsTranslatedWithTheSamePlaceholders) {
  for (const LocalizationData* row : LoadedTable<LocalizationTable>()->listTableData) {
    for (const std::string* text :
         {&row->english, &row->spanish, &row->japanese, &row->korean, &row->chinese_cn, &row->chinese_tw}) {
      EXPECT_FALSE(Trim(*text).empty()) << row->id;
      EXPECT_EQ(Placeholders(*text), Placeholders(row->english)) << row->id;
    }
  }
}

// A button that opens a screen by its path fails only when it is tapped, so every such path is tried here.
TEST_F(Content, EveryPathThatAButtonOpensIsAScreen) {
  static const std::regex kOpened(R"(OnClickOpenUI\(([^$)][^)]*)\))");
  for (const std::string& path : host().assets.List()) {
    const AssetFile file = host().assets.Read(path).value();
    if (!file.name.ends_with(".xml")) continue;
    const std::string& text = *file.bytes;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kOpened); match != std::sregex_iterator();
         ++match) {
      const std::string opened = (*match)[1].str();
      const Asset screen = Assets::current().Get(opened);
      EXPECT_TRUE(screen.prefab() && screen.prefab()->root->GetComponent<IlyraUIBase>()) << path << " opens " << opened;
    }
  }
}

}  // namespace
}  // namespace ilyra
