/*
 * Builds the rates window of a chest as one long column of rows, each cloned from a template into
 * a grid. Setup stores the group and starts a routine that waits for the tables, then adds three
 * sections in order: the share of each rank, the draw count with the protected rewards, and the
 * chance of every listed reward. Rows are only ever appended, so the order of the calls is the
 * order on screen. The language is read once, before the first row, because font sizes and the
 * layout of the rank rows depend on it.
 */
#include "game/equipment/chests/chest_proportion_ui.h"

#include "engine/core/strings.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/chest_table.h"
#include "game/data/tables/item_table.h"
#include "game/equipment/chests/chest_draw.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

// Sets both which ranks are listed and their order, highest first; a rank that is not here gets no
// line in either rank loop.
constexpr std::array kRanks{5, 4, 3, 2};
constexpr float kTitleSize = 26;

bool IsChinese(Language language) { return language == Language::Chinese_TW || language == Language::Chinese_CN; }

// Falls back to the id in digits, so a reward without an item row still gets a readable line.
std::string ItemName(int itemId) {
  const ItemData* item = FindRow<ItemTable>(itemId);
  return item ? item->name : std::to_string(itemId);
}

}  // namespace

ILYRA_DECLARE(ChestProportionUIItem) {
  FIELD(textTitle);
  FIELD(textItemName);
  FIELD(textPercent);
  FIELD(imgGlowBg);
}

void ChestProportionUIItem::SetTitleText(const std::string& text, bool activeGlow) {
  textTitle->fontSize = kTitleSize;
  textTitle->text = text;
  textTitle->object().SetActive(true);
  if (!activeGlow) return;
  imgGlowBg->SetActive(true);
  // The glow is measured from the text, so the text has to be set first.
  imgGlowBg->size = {GetTextWith(*textTitle), GLOW_BG_HEIGHT};
}

void ChestProportionUIItem::SetTitleTextSmall(const std::string& text, float size) {
  textTitle->bestFit = false;
  textTitle->wrap = false;
  textTitle->fontSize = size;
  textTitle->text = text;
  textTitle->object().SetActive(true);
}

void ChestProportionUIItem::SetupDoubleText(const std::string& left, const std::string& right) {
  textItemName->object().position = {-122, 0};
  textItemName->text = left;
  textPercent->object().position = {8, 0};
  textPercent->text = right;
  textItemName->object().SetActive(true);
  textPercent->object().SetActive(true);
}

// Turns best fit off on both texts so that the given size is the one used, and sets the columns
// further apart than SetupDoubleText does, which leaves room for long item names.
void ChestProportionUIItem::SetupDoubleText2(const std::string& left, const std::string& right, float size) {
  textItemName->bestFit = false;
  textItemName->wrap = false;
  textPercent->bestFit = false;
  textItemName->fontSize = size;
  textPercent->fontSize = size;
  textItemName->object().position = {-190, 0};
  textItemName->text = left;
  textPercent->object().position = {90, 0};
  textPercent->text = right;
  textItemName->object().SetActive(true);
  textPercent->object().SetActive(true);
}

// Starts from 150 units of margin and adds the advance of each character at the title size: ten
// characters of 20 units give 350. The text is decoded from UTF-8 first, so a character of several
// bytes counts once.
float ChestProportionUIItem::GetTextWith(const Text& text) const {
  float width = 150;
  for (const char32_t c : DecodeUtf8(text.text)) width += text.Advance(c, kTitleSize);
  return width;
}

ILYRA_DECLARE(ChestProportionUI) {
  FIELD(grid);
  FIELD(uiItem);
  FIELD(uiItemline);
}

void ChestProportionUI::Setup(int group) {
  groupId = group;
  StartRoutine(StartSetup());
}

void ChestProportionUI::AddUnitText(TextType type, const std::vector<std::string>& texts, bool activeGlow) {
  ChestProportionUIItem& row = Instantiate(*uiItem, grid.get());
  row.object().SetActive(true);
  // A text missing from the list reads as empty, so a caller may pass fewer than the row type
  // shows.
  const auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  switch (type) {
    case TextType::TITLE:
      return row.SetTitleText(text(0), activeGlow);
    case TextType::SMALL:
      return row.SetTitleTextSmall(text(0), IsChinese(nowLanguage) ? 22 : 18);
    case TextType::DOUBLE_TYPE_A:
      return row.SetupDoubleText(text(0), text(1));
    case TextType::DOUBLE_TYPE_B:
      return row.SetupDoubleText2(text(0), text(1), nowLanguage == Language::Spanish ? 17 : 22);
  }
}

void ChestProportionUI::AddUnitLine() { Object::Instantiate(*uiItemline, grid.get()).SetActive(true); }

Routine ChestProportionUI::StartSetup() {
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<ChestTable>();
  co_await tables.EnsureLoaded<ItemTable>();
  const ChestTable* chests = LoadedTable<ChestTable>();
  // Without chest rows there is nothing to list and the window stays empty. The item table needs
  // no such check, since ItemName copes with a missing row.
  if (!chests) co_return;
  nowLanguage = LocalizationManager::instance().CurrentLanguage;
  // The whole group, kept for both rate calculations below, so that all chances share one total.
  const ChestTable::Rows rows = chests->GetChestGroupList(groupId);

  AddUnitText(
      TextType::TITLE,
      {L(chests->IsLimitChestGroup(groupId) ? "PROPORTION_LIMIT_CHEST_RATE_TITLE" : "PROPORTION_CHEST_RATE_TITLE")},
      true);
  AddUnitLine();
  for (const int rank : kRanks) {
    const int rate = ChestRankRate(rows, rank);
    const std::string card = Format(L("PROPORTION_CARD_TITLE"), rank);
    // Chinese puts the rank and its rate in two columns; other languages join them into one title
    // line.
    if (IsChinese(nowLanguage)) {
      AddUnitText(TextType::DOUBLE_TYPE_A, {card, Format("{0}％", rate)}, false);
    } else {
      AddUnitText(TextType::TITLE, {card + Format(" {0}％", rate)}, false);
    }
  }
  AddUnitText(TextType::TITLE, {""}, false);
  AddUnitText(TextType::TITLE, {""}, false);
  // The pauses between sections, and after each rank further down, spread the cloning of rows over
  // several frames.
  co_await NextFrame();

  AddUnitText(TextType::TITLE, {L("PROPORTION_RECORD_TITLE")}, true);
  AddUnitText(TextType::SMALL,
              {Format(L("PROPORTION_RECORD_COUNT"), IlyraPlayerData::instance().GetChestConutByGroup(groupId))}, false);
  AddUnitLine();
  for (const ChestData* row : chests->GetChestGroupProtectList(groupId)) {
    AddUnitText(TextType::TITLE, {ItemName(row->itemId)}, false);
  }
  AddUnitText(TextType::TITLE, {""}, false);
  AddUnitText(TextType::TITLE, {""}, false);
  co_await NextFrame();

  AddUnitText(TextType::TITLE, {L("PROPORTION_RARE_LIST_TITLE")}, true);
  AddUnitLine();
  for (const int rank : kRanks) {
    bool isFirst = true;
    for (const ChestData* row : chests->GetChestListByRank(groupId, rank)) {
      // The rank's heading is added with its first reward, so a rank without rewards gets no
      // heading, only the blank row after the loop.
      if (std::exchange(isFirst, false)) {
        AddUnitText(TextType::DOUBLE_TYPE_B, {Format(L("PROPORTION_CARD_TITLE"), rank), ""}, false);
      }
      // The chance is taken against the whole group, not the rank: a weight of 5 in a total of
      // 2000 shows as 0.250％.
      AddUnitText(TextType::DOUBLE_TYPE_B, {ItemName(row->itemId), fmt::format("{:.3f}％", ChestRowRate(rows, *row))},
                  false);
    }
    AddUnitText(TextType::TITLE, {""}, false);
    co_await NextFrame();
  }
}

}  // namespace ilyra
