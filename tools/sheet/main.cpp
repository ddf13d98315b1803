#include <CLI/CLI.hpp>
#include <filesystem>
#include <regex>

#include "engine/render/text.h"
#include "game/battle/screens/ilyra_skill_cutin_ui.h"
#include "game/combat/bosses/boss_skill_effect_ui.h"
#include "game/combat/bosses/break_shield_ui.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/data/tables/tutorial_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/character/skill_unlock_ui.h"
#include "game/home/partners/partner_info_ui.h"
#include "game/home/realms/god_realm_ui.h"
#include "game/online/ranking/entry/ranking_flag_ui.h"
#include "game/online/ranking/rewards/ranking_reward_ui.h"
#include "game/online/ranking/rules/ranking_rule_ui.h"
#include "game/online/ranking/trial/ranking_score_ui.h"
#include "game/startup/game.h"
#include "game/story/replay/end_popup_ui.h"
#include "game/story/tutorial/tutorial_state.h"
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

// The screens that need what the screen before them hands over, reached as a player reaches them: by the taps of a
// script from home, which leave them open for the shot. After it, what was opened over home is closed, and `leave`
// closes what the manager of screens doesn't hold, such as the menu bar's panels, which their buttons toggle.
struct OpenedByTaps {
  std::string_view path, taps, leave;
};
constexpr std::string_view kNoLeave = "wait 0.5";
constexpr OpenedByTaps kOpenedByTaps[] = {
    {"UI/ui_character", "tap \"btn_menu_character\"\nwait 1.5", "tap \"btn_menu_character\"\nwait 1"},
    {"UI/ui_skill_info_v2",
     "tap \"btn_menu_character\"\nuntil ready \"btn_skills\" 5\ntap \"btn_skills\"\n"
     "until ready \"ui_skill_info_v2/header/btn_close\" 5\nwait 1.5",
     "tap \"btn_menu_character\"\nwait 1"},
    {"UI/ui_partner", "tap \"btn_menu_partner\"\nwait 1.5", "tap \"btn_menu_partner\"\nwait 1"},
    {"UI/ui_equip", "tap \"btn_menu_equip\"\nwait 1.5", "tap \"btn_menu_equip\"\nwait 1"},
    {"UI/ui_weapon",
     "tap \"btn_menu_equip\"\nuntil ready \"ui_equip/card/footer\" 5\nwait 1\ntap \"slot_0\"\n"
     "until ready \"btn_enhance\" 5\nwait 1.5",
     "tap \"btn_menu_equip\"\nwait 1"},
    {"UI/ui_weaponchange",
     "tap \"btn_menu_equip\"\nuntil ready \"ui_equip/card/footer\" 5\nwait 1\ntap \"slot_3\"\n"
     "until ready \"ui_weaponchange/frame/btn_close\" 5\nwait 1.5",
     "tap \"btn_menu_equip\"\nwait 1"},
    {"UI/ui_bag", "tap \"btn_menu_bag\"\nuntil ready \"ui_bag/header/btn_close\" 5\nwait 1.5", kNoLeave},
    {"UI/ui_weapon_item_info",
     "tap \"btn_menu_bag\"\nuntil ready \"ui_bag/header/btn_close\" 5\nwait 1\ntap \"item_3\"\nwait 1.5", kNoLeave},
    {"UI/ui_dismantling",
     "tap \"btn_menu_bag\"\nuntil ready \"ui_bag/header/btn_close\" 5\ntap \"tab_destroy\"\nwait 1\n"
     "tap \"item_0\"\nuntil ready \"btn_dismantle\" 5\ntap \"btn_dismantle\"\nuntil ready \"btn_yes\" 3\n"
     "tap \"btn_yes\"\nuntil ready \"ui_dismantling/frame/btn_ok\" 5\nwait 1.5",
     kNoLeave},
    {"UI/ui_shop_pack_window",
     "tap \"btn_menu_shop\"\nuntil ready \"ui_shop/header/btn_close\" 5\ntap \"banner_0\"\n"
     "until ready \"btn_buy\" 5\nwait 1.5",
     kNoLeave},
    {"UI/ui_chestProportion",
     "tap \"btn_menu_shop\"\nuntil ready \"ui_shop/header/btn_close\" 5\ntap \"banner_0\"\n"
     "until ready \"btn_buy\" 5\ntap \"btn_rates\"\nwait 1.5",
     kNoLeave},
    {"UI/ui_mainStory", "tap \"btn_main_quest\"\nwait 1.5", kNoLeave},
    {"UI/ui_field_of_god", "tap \"btn_field_of_god\"\nwait 1.5", kNoLeave},
    {"UI/ui_commonCostInfo_bp_ads",
     "tap \"btn_field_of_god\"\nuntil \"god_unit00\" 5\ntap \"god_unit00\"\nuntil ready \"btn_challenge\" 5\n"
     "tap \"btn_challenge\"\nwait 1.5",
     kNoLeave},
    {"UI/ui_commonCostInfo",
     "tap \"btn_settings\"\nuntil ready \"item_recover_bp\" 5\ntap \"item_recover_bp\"\nwait 1.5", kNoLeave},
    {"UI/ui_index_set", "tap \"btn_look\"\nwait 1.5", kNoLeave},
    {"UI/ui_trade", "tap \"btn_trade\"\nwait 1.5", kNoLeave},
    {"UI/ui_story_review", "tap \"btn_review_story\"\nwait 1.5", kNoLeave},
    {"UI/ui_story_review_sub",
     "tap \"btn_review_story\"\nuntil ready \"chapter_1\" 5\ntap \"chapter_1\"\nuntil ready \"section_1\" 5\nwait 1.5",
     kNoLeave},
    {"UI/ui_rankingTop", "tap \"btn_ranking\"\nwait 1.5", kNoLeave}};

// Likewise in battle, after the battle's own shot.
constexpr OpenedByTaps kOpenedInBattle[] = {
    {"UI/ui_realm", "tap \"btn_realm\"\nuntil ready \"btn_challenge_now\" 5\nwait 1.5", kNoLeave}};

// The screens that only a battle opens, shown over one, each after the time that shows it at its most: the veil that
// hides the battle's cameras is shot halfway in.
struct OpenedInBattle {
  std::string_view path;
  double seconds;
};
constexpr std::string_view kGalleryScene = "Gallery", kGalleryList = "UI/ui_gallery_list";

constexpr OpenedInBattle kBattleScreens[] = {
    {"UI/ui_boss_skill_effect", 1.5}, {"UI/ui_breakShield", 1.5}, {"UI/ui_camera_fade", 0.15}};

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

// A player some hours in, at the second map: a few weapons in the bag and three worn, ores, shards and tokens, three
// partners, two realms found and the first chapter read. It is made by the record's own code, as play would make it,
// and written where the game keeps its save.
void WriteSampleSave(const Request& request) {
  HeadlessHost headless(request.host);
  Game game(headless.host(), /*seed=*/1, /*firstScene=*/"");
  play::Player player(headless, game.engine());
  play::LoadTextsAndTables(player);
  IlyraPlayerData& record = IlyraPlayerData::instance();
  record.isClearPrologue = true;
  record.AddSP(5000);
  record.AddViolet(300);
  record.UpdateBP(-record.BP);  // Spent: a god realm offers more.
  record.CurrentAreaID = record.LastAreaID = record.ClearAreaMaxId = 12;
  record.SaveClearMap(1);
  for (const TUTORIAL_STATE done :
       {TUTORIAL_STATE::ATTACK, TUTORIAL_STATE::PROGRESS, TUTORIAL_STATE::CHARACTER_LV_UP, TUTORIAL_STATE::SKILL_BTN,
        TUTORIAL_STATE::BOSS_BATTLE, TUTORIAL_STATE::SKILL_BREAK, TUTORIAL_STATE::HOME_TOP_QUEST,
        TUTORIAL_STATE::GOD_REALM, TUTORIAL_STATE::WEAPON_LV_UP, TUTORIAL_STATE::RETURN_BATTLE,
        TUTORIAL_STATE::SUMMON_PARTNER, TUTORIAL_STATE::SKILL_RUNE, TUTORIAL_STATE::FREE_CHEST, TUTORIAL_STATE::REALM})
    record.ListTutorialFlag.push_back(static_cast<int>(done));
  for (const std::string_view story : {"main_1_1", "main_1_2", "main_1_3", "main_2_1", "verindra_1"})
    record.ListReadedStoryID.emplace_back(story);

  IlyraCharacterData& ilyra = *record.GetCharacterData(CharacterID::Ilyra);
  ilyra.Level = 9;
  ilyra.CurrentSkillRuneList = {1, 0, 0, 0};
  ilyra.CurrentSkillRuneUnlockList = {8, 0, 0, 0};
  // Worn first, with their levels, then the bag's.
  constexpr std::pair<int, int> kWeapons[] = {{1011, 6}, {1020, 4}, {1031, 3}, {1010, 1}, {1012, 2},
                                              {1030, 1}, {1040, 2}, {1050, 1}, {1041, 1}};
  for (int slot = 0; const auto& [id, level] : kWeapons) {
    const int64_t uid = record.AddWeapon(id);
    record.FindWeapon(uid)->level = level;
    if (slot < 3) ilyra.SetEquip(slot++, uid);
  }
  for (const auto& [id, count] : {std::pair{101, 40},
                                  {102, 18},
                                  {103, 6},
                                  {104, 2},
                                  {105, 25},
                                  {111, 5},
                                  {112, 3},
                                  {113, 4},
                                  {120, 1},
                                  {200, 4},
                                  {201, 2},
                                  {202, 3},
                                  {703, 1}})
    record.AddItemCount(id, count);
  for (const int partner : {701, 703, 702}) record.UnlockPartner(partner);
  record.GetUnlockPartnerData(701)->rank = 3;
  record.CurrentPartnerID = 701;
  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  for (const auto& [realm, minutes] : {std::pair{1, 18}, {3, 26}}) {
    record.ListRealmId.push_back(realm);
    record.ListRealmRemainTime.push_back(now + minutes * 60);
  }
  IlyraPlayerData::SaveToStorage(false);
  std::filesystem::create_directories(request.save.parent_path());
  std::filesystem::copy_file(headless.dataFolder / IlyraPlayerData::PATH_SAVEFILE, request.save,
                             std::filesystem::copy_options::overwrite_existing);
  player.Quit();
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
    // Twenty hits to break it, eight of them landed.
    shield->Setup(5);
    shield->ActiveUI(20);
    shield->OnUpdateShieldValue(12);
  } else if (auto* partner = dynamic_cast<PartnerInfoUI*>(&screen)) {
    if (const PartnerData* row = FindRow<PartnerTable>(713)) partner->Setup(row, nullptr);
  } else if (auto* unlock = dynamic_cast<SkillUnlockUI*>(&screen)) {
    if (const PartnerData* row = FindRow<PartnerTable>(713)) unlock->Setup(*row, true);
  } else if (auto* god = dynamic_cast<GodRealmUI*>(&screen)) {
    if (const GodRealmData* row = FirstRow<GodRealmTable>()) god->Setup(*row, {});
  } else if (auto* tutorial = dynamic_cast<TutorialUI*>(&screen)) {
    // The first step of the tutorial that the home screen starts.
    const TutorialData* row = FindRow<TutorialTable>(static_cast<int>(TUTORIAL_STEP::STEP_HOME_TOP_QUEST_1));
    if (!row) row = FirstRow<TutorialTable>();
    if (row) tutorial->Setup(row, false, {});
  } else if (auto* rank = dynamic_cast<RankingRankRewardUI*>(&screen)) {
    if (const RankRewardData* row = FirstRow<RankRewardTable>()) rank->Setup(1, *row);
  } else if (auto* trial = dynamic_cast<RankingRewardUI*>(&screen)) {
    if (const PlatinumTrialRewardData* row = FirstRow<PlatinumTrialRewardTable>()) trial->Setup(*row);
  } else if (auto* score = dynamic_cast<RankingScoreUI*>(&screen)) {
    score->Setup(2480, /*isNew=*/true, /*isClear=*/false);
  } else if (auto* rules = dynamic_cast<RankingRuleUI*>(&screen)) {
    rules->Setup();
  } else if (auto* trialRules = dynamic_cast<RankingTrialRuleUI*>(&screen)) {
    trialRules->Setup();
  } else if (auto* flags = dynamic_cast<RankingFlagUI*>(&screen)) {
    flags->Setup({flags, [](bool) {}});
  } else if (auto* banner = dynamic_cast<BossSkillEffectUI*>(&screen)) {
    banner->Setup(L("BOSS_STATE_MSG_SHIELD"), {});
  } else if (auto* fade = dynamic_cast<CameraFadeUI*>(&screen)) {
    fade->Setup(/*enableAllCamera=*/false, /*fadeEffect=*/true, {});
  }
}

bool IsShotElsewhere(std::string_view path) {
  const auto in = [path](const auto& list, auto projection) {
    return std::ranges::find(list, path, projection) != std::end(list);
  };
  return in(kOpenedByTaps, &OpenedByTaps::path) || in(kOpenedInBattle, &OpenedByTaps::path) ||
         in(kBattleScreens, &OpenedInBattle::path) || path == kGalleryList;
}

// The files under UI/ that can be shown alone, by whether they are screens. A piece that another file uses is seen
// there, with what that file gives it.
std::vector<std::string> ShownFiles(HeadlessHost& headless, bool screens) {
  const std::vector<std::string> all = headless.host().assets.List();
  std::string used;
  for (const std::string& path : all) {
    if (path.starts_with("UI/")) used += *headless.host().assets.Read(path).value().bytes;
  }
  std::vector<std::string> paths;
  for (const std::string& path : all) {
    if (!path.starts_with("UI/") || IsShotElsewhere(path)) continue;
    if (!screens && used.find(fmt::format("use=\"{}\"", path)) != std::string::npos) continue;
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
  Object& owner = Object::Create("sheet");

  UIManager& screens = UIManager::instance();
  const size_t openAtHome = screens.UiDataList().size();
  // By the back key, as a player leaves them, so that each screen puts back what it changed; what won't go is closed.
  const auto closeOpened = [&] {
    for (size_t open = screens.UiDataList().size(); open > openAtHome;) {
      driver.Run(play::ParseScript("back\nwait 0.4", "closing"));
      if (std::exchange(open, screens.UiDataList().size()) == open) break;
    }
    while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
  };
  const auto shootTapped = [&](const OpenedByTaps& opened) {
    try {
      driver.Run(play::ParseScript(opened.taps, opened.path));
      cells.push_back({std::string(opened.path.substr(3)), Shoot(headless, engine)});
      closeOpened();
      driver.Run(play::ParseScript(opened.leave, opened.path));
    } catch (const play::StepFailure& failure) {
      fmt::print(stderr, "warning: {}\n", failure.what());
      closeOpened();
    }
  };
  const auto shootOpened = [&](const std::string& path, std::vector<Cell>& to, double seconds = 1.5) {
    screens.OpenUI<IlyraUIBase>(path,
                                {&owner,
                                 [](IlyraUIBase* screen) {
                                   if (screen) GiveSample(*screen);
                                 }},
                                TransferEffect::NONE);
    player.RunSeconds(seconds);
    to.push_back({path.substr(3), Shoot(headless, engine)});
    while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
    player.RunSeconds(0.3);
  };
  for (const OpenedByTaps& opened : kOpenedByTaps) shootTapped(opened);

  std::vector<Cell> opened;
  for (const std::string& path : ShownFiles(headless, true)) shootOpened(path, opened);

  driver.Run(
      play::ParseScript("tap \"btn_return_battle\"\nuntil log \"State_ShowNextPhaseMob\" 40\nwait 1.5", "battle"));
  cells.push_back({"Battle", Shoot(headless, engine)});
  for (const OpenedByTaps& inBattle : kOpenedInBattle) shootTapped(inBattle);
  for (const auto& [path, seconds] : kBattleScreens) shootOpened(std::string(path), cells, seconds);
  player.Quit();
  std::ranges::move(opened, std::back_inserter(cells));
}

// The developer's gallery of screens, whose list screen is filled by its button there.
void ShootGallery(const Request& request, std::vector<Cell>& cells) {
  const LogListener warnings(PrintWarning);
  HeadlessHost headless(request.host);
  play::Transcript transcript;
  Game game(headless.host(), /*seed=*/1, /*firstScene=*/"");
  play::Player player(headless, game.engine());
  play::LoadTextsAndTables(player);
  SceneManager::instance().ChangeScene(kGalleryScene);
  play::Driver driver(player, transcript, /*seed=*/1);
  try {
    driver.Run(play::ParseScript("until ready \"btn_list\" 30\ntap \"btn_list\"\nwait 1.5", "gallery"));
    cells.push_back({std::string(kGalleryList.substr(3)), Shoot(headless, game.engine())});
  } catch (const play::StepFailure& failure) {
    fmt::print(stderr, "warning: {}\n", failure.what());
  }
  player.Quit();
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

int main(int argc, char** argv) try {
  ilyra::Request request;
  auto& contentFolders = request.host.locations.contentFolders;
  CLI::App app("Draws every screen of the game, and the home and battle scenes, on pages of a contact sheet.");
  app.add_option("--content", contentFolders, "A folder to lay over the game's content")->allow_extra_args(false);
  app.add_option("--locale", request.host.locale, "The language of its texts")->capture_default_str();
  app.add_option("--save", request.save, "The save that the scenes are played from; without it, a sample save is made")
      ->check(CLI::ExistingFile);
  app.add_option("output", request.output, "The pages' path without the page number and .png")->required();
  CLI11_PARSE(app, argc, argv);

  contentFolders.insert(contentFolders.begin(), ilyra::GameContentFolder());
  if (request.save.empty()) {
    request.save = request.output.string() + "-sample.sav";
    ilyra::WriteSampleSave(request);
  }
  std::vector<ilyra::Cell> cells;
  ilyra::ShootGame(request, cells);
  ilyra::ShootGallery(request, cells);
  ilyra::ShootPieces(request, cells);
  ilyra::WritePages(request, cells);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
