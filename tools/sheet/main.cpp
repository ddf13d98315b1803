#include <CLI/CLI.hpp>
#include <filesystem>
#include <regex>

#include "engine/render/text.h"
#include "game/combat/bosses/break_shield_ui.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/data/tables/tutorial_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/character/skill_unlock_ui.h"
#include "game/home/partners/partner_info_ui.h"
#include "game/home/realms/god_realm_ui.h"
#include "game/online/ranking/rewards/ranking_reward_ui.h"
#include "game/startup/game.h"
#include "game/story/replay/end_popup_ui.h"
#include "game/story/tutorial/tutorial_ui.h"
#include "game/widgets/dialogs/common_info_ui.h"
#include "game/widgets/icons/description_ui.h"
#include "game/widgets/rewards/get_reward_ui.h"
#include "play/bare_game.h"
#include "play/driver.h"
#include "strip/strip.h"

namespace ilyra {
namespace {

// Each screen at half its size, six to a row and two rows to a page.
constexpr int kShrink = 2;
constexpr int kColumns = 6;
constexpr int kRowsPerPage = 2;
constexpr int kCaptionHeight = 64;
constexpr int kGap = 24;
constexpr Color kGround = palette::kInk;

// The screens that need what their button gives them, by that button: the menu bar's panels, which their buttons also
// close, and the home screen's destinations.
struct OpenedByButton {
  std::string_view path, button;
  bool togglesIt;
};
constexpr OpenedByButton kOpenedByButton[] = {{"UI/ui_character", "btn_menu_character", true},
                                              {"UI/ui_partner", "btn_menu_partner", true},
                                              {"UI/ui_equip", "btn_menu_equip", true},
                                              {"UI/ui_mainStory", "btn_main_quest", false},
                                              {"UI/ui_field_of_god", "btn_field_of_god", false},
                                              {"UI/ui_index_set", "btn_look", false},
                                              {"UI/ui_trade", "btn_trade", false},
                                              {"UI/ui_story_review", "btn_review_story", false},
                                              {"UI/ui_rankingTop", "btn_ranking", false}};

struct Request {
  HeadlessOptions host;
  std::filesystem::path save, output;
};

struct Cell {
  std::string name;
  Bitmap picture;
};

// The sheet is drawn whatever the content's mistakes, so they all count as warnings.
void PrintWarning(LogKind kind, std::string_view message) {
  if (kind != LogKind::Info) fmt::print(stderr, "warning: {}\n", message);
}

Bitmap Shoot(HeadlessHost& headless, Engine& engine) {
  DrawList list;
  engine.Draw(list);
  return headless.screenshots.Take(list);
}

// A piece whose root declares a parameter without a default is part of a screen, and is seen there.
bool NeedsParameters(const std::string& text) {
  static const std::regex kRootParams(R"re(^(?:\s|<!--[\s\S]*?-->|<\?[^>]*\?>)*<\w+[^>]*\sparams="([^"]*)")re");
  static const std::regex kWithoutDefault(R"((^|\s)\w+(\s|$))");
  std::smatch match;
  return std::regex_search(text, match, kRootParams) && std::regex_search(match[1].str(), kWithoutDefault);
}

// The first row of a table, or null when the table is not loaded or empty.
template <class Table>
auto FirstRow() -> std::remove_cvref_t<decltype(LoadedTable<Table>()->listTableData.front())> {
  const Table* table = LoadedTable<Table>();
  return table && !table->listTableData.empty() ? table->listTableData.front() : nullptr;
}

// Sample content for the screens that show nothing until they are given it, as the screens that open them would.
void GiveSample(IlyraUIBase& screen) {
  const ItemData* ore = FindRow<ItemTable>(104);
  if (auto* rewards = dynamic_cast<GetRewardUI*>(&screen)) {
    std::vector<const WeaponData*> weapons;
    for (const int id : {1011, 1043}) {
      if (const WeaponData* weapon = FindRow<WeaponTable>(id)) weapons.push_back(weapon);
    }
    std::vector<RewardItemData> items;
    for (const auto& [id, count] : {std::pair{104, 12}, {201, 3}, {701, 1}}) {
      if (const ItemData* item = FindRow<ItemTable>(id)) items.emplace_back(*item, count);
    }
    rewards->Setup(weapons, items);
  } else if (auto* dialog = dynamic_cast<CommonInfoUI*>(&screen)) {
    dialog->Setup(L("SETTINGSUI_LOGIN_TITLE"), L("SETTINGSUI_LOGIN_DESC", true), {}, {});
  } else if (auto* ending = dynamic_cast<EndPopupUI*>(&screen)) {
    ending->Setup(EndPopupUI::Page::CLEAR_STAGE);
  } else if (auto* description = dynamic_cast<DescriptionUI*>(&screen); description && ore) {
    description->Setup(*ore, {0, 0});
  } else if (auto* shield = dynamic_cast<BreakShieldUI*>(&screen)) {
    shield->Setup(5);
  } else if (auto* partner = dynamic_cast<PartnerInfoUI*>(&screen)) {
    if (const PartnerData* row = FindRow<PartnerTable>(713)) partner->Setup(row, nullptr);
  } else if (auto* unlock = dynamic_cast<SkillUnlockUI*>(&screen)) {
    if (const PartnerData* row = FindRow<PartnerTable>(713)) unlock->Setup(*row, true);
  } else if (auto* god = dynamic_cast<GodRealmUI*>(&screen)) {
    if (const GodRealmData* row = FirstRow<GodRealmTable>()) god->Setup(*row, {});
  } else if (auto* tutorial = dynamic_cast<TutorialUI*>(&screen)) {
    if (const TutorialData* row = FirstRow<TutorialTable>()) tutorial->Setup(row, false, {});
  } else if (auto* rank = dynamic_cast<RankingRankRewardUI*>(&screen)) {
    if (const RankRewardData* row = FirstRow<RankRewardTable>()) rank->Setup(1, *row);
  } else if (auto* trial = dynamic_cast<RankingRewardUI*>(&screen)) {
    if (const PlatinumTrialRewardData* row = FirstRow<PlatinumTrialRewardTable>()) trial->Setup(*row);
  }
}

// The files under UI/ that can be shown alone, by whether they are screens.
std::vector<std::string> ShownFiles(HeadlessHost& headless, bool screens) {
  std::vector<std::string> paths;
  for (const std::string& path : headless.host().assets.List()) {
    if (!path.starts_with("UI/")) continue;
    if (std::ranges::find(kOpenedByButton, path, &OpenedByButton::path) != std::end(kOpenedByButton)) continue;
    if (NeedsParameters(*headless.host().assets.Read(path).value().bytes)) continue;
    const Asset asset = Assets::current().Get(path);
    if (asset.prefab() && (asset.prefab()->root->GetComponent<IlyraUIBase>() != nullptr) == screens)
      paths.push_back(path);
  }
  return paths;
}

// The game as a player reaches it from the sample save: the home scene, every screen opened over it by the manager of
// screens, and then the battle that the gold button leads to.
void ShootGame(const Request& request, std::vector<Cell>& cells) {
  const LogListener warnings(PrintWarning);
  HeadlessHost headless(request.host);
  std::filesystem::copy_file(request.save, headless.dataFolder / "game.sav");
  play::Transcript transcript;
  Game game(headless.host(), /*seed=*/1);
  Engine& engine = game.engine();
  play::Player player(headless, engine);
  play::Driver driver(player, transcript, /*seed=*/1);
  driver.Run(play::ParseScript("until ready \"btn_main_quest\" 30\nwait 3", "home"));
  cells.push_back({"HomeTop", Shoot(headless, engine)});

  UIManager& screens = UIManager::instance();
  const size_t openAtHome = screens.UiDataList().size();
  for (const auto& [path, button, togglesIt] : kOpenedByButton) {
    try {
      driver.Run(play::ParseScript(fmt::format("tap \"{}\"\nwait 1.5", button), path));
      cells.push_back({std::string(path.substr(3)), Shoot(headless, engine)});
      driver.Run(play::ParseScript(togglesIt ? fmt::format("tap \"{}\"\nwait 1", button) : "back\nwait 1", path));
    } catch (const play::StepFailure& failure) {
      fmt::print(stderr, "warning: {}\n", failure.what());
    }
    while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
  }

  Object& owner = Object::Create("sheet");
  std::vector<Cell> opened;
  for (const std::string& path : ShownFiles(headless, true)) {
    screens.OpenUI<IlyraUIBase>(path,
                                {&owner,
                                 [](IlyraUIBase* screen) {
                                   if (screen) GiveSample(*screen);
                                 }},
                                TransferEffect::NONE);
    player.RunSeconds(1.5);
    opened.push_back({path.substr(3), Shoot(headless, engine)});
    while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
    player.RunSeconds(0.3);
  }

  driver.Run(
      play::ParseScript("tap \"btn_return_battle\"\nuntil log \"State_ShowNextPhaseMob\" 40\nwait 1.5", "battle"));
  cells.push_back({"Battle", Shoot(headless, engine)});
  player.Quit();
  std::ranges::move(opened, std::back_inserter(cells));
}

// The other pieces under UI/, each alone on the canvas.
void ShootPieces(const Request& request, std::vector<Cell>& cells) {
  const LogListener warnings(PrintWarning);
  HeadlessHost headless(request.host);
  Game game(headless.host(), /*seed=*/1, /*firstScene=*/"");
  Engine& engine = game.engine();
  play::Player player(headless, engine);
  play::LoadTextsAndTables(player);
  EnsureCamera();
  for (const std::string& path : ShownFiles(headless, false)) {
    Object& piece = Show(path);
    player.RunSeconds(0.5);
    // What is small is shown at twice its size, which is its own size on the sheet.
    DrawList drawn;
    engine.Draw(drawn);
    if (const Vec2 size = RegionAround({&drawn, 1}).size();
        size.x * kShrink <= kCanvasSize.x && size.y * kShrink <= kCanvasSize.y) {
      piece.scale = {kShrink, kShrink};
      player.RunSeconds(0.1);
    }
    cells.push_back({path.substr(3), Shoot(headless, engine)});
    piece.Destroy();
    player.RunSeconds(0.2);
  }
}

// Half the size, each pixel the mean of four.
Bitmap Shrunk(const Bitmap& from) {
  Bitmap to(from.size / kShrink);
  for (int y = 0; y < to.size.y; ++y) {
    for (int x = 0; x < to.size.x; ++x) {
      uint32_t channels[4] = {};
      for (int dy = 0; dy < kShrink; ++dy) {
        for (int dx = 0; dx < kShrink; ++dx) {
          const uint32_t pixel = from.At(x * kShrink + dx, y * kShrink + dy);
          for (int c = 0; c < 4; ++c) channels[c] += (pixel >> (8 * c)) & 0xFF;
        }
      }
      uint32_t mean = 0;
      for (int c = 0; c < 4; ++c) mean |= (channels[c] / (kShrink * kShrink)) << (8 * c);
      to.pixels[static_cast<size_t>(y) * to.size.x + x] = mean;
    }
  }
  return to;
}

void Paste(const Bitmap& from, Bitmap& to, PixelSize corner, int skipRows = 0, int rows = -1) {
  if (rows < 0) rows = from.size.y - skipRows;
  for (int y = 0; y < rows; ++y) {
    std::copy_n(&from.pixels[static_cast<size_t>(skipRows + y) * from.size.x], from.size.x,
                &to.pixels[static_cast<size_t>(corner.y + y) * to.size.x + corner.x]);
  }
}

// The name under a screen, drawn at full size in the middle of the canvas; returns the canvas.
Bitmap Caption(Screenshots& screenshots, Text& label, const std::string& name) {
  label.text = name;
  const Rect box = Rect::Around({0, 0}, {kCanvasSize.x, kCaptionHeight * kShrink});
  DrawList list;
  list.AddRect({}, kCanvasRect, {}, kGround);
  label.Draw(list, {.rect = box, .tint = palette::kWhite});
  return screenshots.Take(list);
}

void WritePages(const Request& request, const std::vector<Cell>& cells) {
  HeadlessHost headless(request.host);
  Game game(headless.host(), /*seed=*/1, /*firstScene=*/"");
  play::Player player(headless, game.engine());
  Object& holder = Object::Create("caption");
  holder.size = {kCanvasSize.x, kCaptionHeight * kShrink};
  Text& label = holder.AddComponent<Text>();
  label.fontSize = 44;
  label.bold = true;
  label.wrap = false;

  const PixelSize cell = PixelSize(kCanvasSize) / kShrink + PixelSize(0, kCaptionHeight);
  const int perPage = kColumns * kRowsPerPage;
  std::filesystem::create_directories(request.output.parent_path());
  for (size_t first = 0, page = 1; first < cells.size(); first += perPage, ++page) {
    const int count = static_cast<int>(std::min<size_t>(perPage, cells.size() - first));
    const int rows = (count + kColumns - 1) / kColumns;
    Bitmap sheet(PixelSize(kColumns, rows) * (cell + kGap) + kGap);
    std::fill(sheet.pixels.begin(), sheet.pixels.end(), 0xFF000000u | 0x1B1430u);
    for (int i = 0; i < count; ++i) {
      const Cell& shown = cells[first + i];
      const PixelSize corner = PixelSize(i % kColumns, i / kColumns) * (cell + kGap) + kGap;
      Paste(Shrunk(shown.picture), sheet, corner);
      const Bitmap caption = Shrunk(Caption(headless.screenshots, label, shown.name));
      Paste(caption, sheet, corner + PixelSize(0, cell.y - kCaptionHeight), (caption.size.y - kCaptionHeight) / 2,
            kCaptionHeight);
    }
    const std::filesystem::path file = fmt::format("{}-{}.png", request.output.string(), page);
    Screenshots::SavePng(std::move(sheet), file);
    fmt::print("{}: {} screens\n", file.string(), count);
  }
}

}  // namespace
}  // namespace ilyra

int main(int argc, char** argv) {
  ilyra::Request request;
  auto& contentFolders = request.host.locations.contentFolders;
  CLI::App app("Draws every screen of the game, and the home and battle scenes, on pages of a contact sheet.");
  app.add_option("--content", contentFolders, "A folder to lay over the game's content")->allow_extra_args(false);
  app.add_option("--locale", request.host.locale, "The language of its texts")->capture_default_str();
  app.add_option("--save", request.save, "The save that the scenes are played from")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("output", request.output, "The pages' path without the page number and .png")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    contentFolders.insert(contentFolders.begin(), ilyra::GameContentFolder());
    std::vector<ilyra::Cell> cells;
    ilyra::ShootGame(request, cells);
    ilyra::ShootPieces(request, cells);
    ilyra::WritePages(request, cells);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
