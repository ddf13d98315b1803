/*
 * Lets the player pick a flag from pages of cells and pays for the change. Setup starts
 * StartSetup, which loads the flag table, makes one set of cells and hands them to SetUnit;
 * SetUnit refills the same cells for each page. A tap on a cell goes through its callback to
 * OnClickFlagCB, which sets selectFlagData, and the confirm button turns that choice into a dialog
 * whose yes runs Confirm. The page buttons do nothing while isSetUnitRunning is set, so two fills
 * never write to the cells at once.
 */
#include "game/online/ranking/entry/ranking_flag_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

constexpr Vec2 outSidePos{10000, 10000};
constexpr float kFadeSeconds = 0.2f;
constexpr float kPageSettleSeconds = 0.2f;
// The flag of entries that have none; changing away from it is free.
constexpr std::string_view kNoFlag = "0";

}  // namespace

ILYRA_DECLARE(RankingFlagUnit) {
  FIELD(btn);
  FIELD(imgFlag);
  FIELD(imgFrame);
  HANDLER(OnClickFlagBtn);
}

void RankingFlagUnit::Setup(int index, PictureRef picture, const FlagData* flag, ClickFlagCallback callback) {
  // Cells are reused, so a fade from the former page may still be running; left alone it would
  // bring the alpha of an emptied cell back up.
  Tween::Cancel(imgFlag->object());
  idx = index;
  flagData = flag;
  // An earlier m_cb stays in place here; OnClickFlagBtn tests flagData before it calls.
  if (!flag) {
    btn->interactable = false;
    imgFlag->picture = {};
    imgFlag->color.a = 0;
    imgFrame->color.a = 0;
    return;
  }
  imgFlag->picture = std::move(picture);
  imgFlag->color.a = 0;
  Tween::Value(imgFlag->object(), 0, 1, kFadeSeconds, {this, [this](float alpha) {
                                                         imgFlag->color.a = alpha;
                                                         imgFrame->color.a = alpha;
                                                       }});
  btn->interactable = true;
  m_cb = std::move(callback);
}

void RankingFlagUnit::OnClickFlagBtn() {
  // The position goes along so that the screen can put its selection mark on this cell.
  if (flagData) m_cb(flagData, object().WorldPosition());
}

ILYRA_DECLARE(RankingFlagUI) {
  FIELD(textPage);
  FIELD(btnClose);
  FIELD(selectImg);
  FIELD(unit);
  FIELD(unitParent);
  HANDLER(OnClickConfirmBtn);
  HANDLER(OnClickBeforeBtn);
  HANDLER(OnClickNextBtn);
}

void RankingFlagUI::Setup(Callback<bool> callback) {
  m_cb = std::move(callback);
  // An empty RankFlag means that no flag was ever confirmed, which differs from the recorded value
  // "0".
  isFirstCreate = IlyraPlayerData::instance().RankFlag.empty();
  if (isFirstCreate) {
    btnClose->SetLocalPosition(outSidePos);
    CanReturnBtnClose = false;
  }
  screenRoutine = StartRoutine(StartSetup());
}

Routine RankingFlagUI::StartSetup() {
  co_await TableManager::instance().EnsureLoaded<FlagTable>();
  if (const auto* flags = LoadedTable<FlagTable>()) flagTable = flags->listTableData;
  // Rounds up: 25 flags give (25 + 11) / 12 = 3 pages, 24 give 2, and an empty or unloaded table
  // gives 0.
  maxPage = (static_cast<int>(flagTable.size()) + UNIT_COUNT_MAX - 1) / UNIT_COUNT_MAX;
  for (int k = 0; k < UNIT_COUNT_MAX; ++k) {
    RankingFlagUnit& cell = Instantiate(*unit, &*unitParent);
    cell.object().name += std::to_string(k + 1);
    cell.object().SetActive(true);
    units.emplace_back(&cell);
  }
  // The fill has its own handle because later page turns replace it, while OnDisable must be able
  // to stop whichever fill is current.
  pageRoutine = StartRoutine(SetUnit(0));
  co_await NextFrame();
}

// A picture that can't be loaded leaves its cell empty, so that the page still fills.
Routine RankingFlagUI::SetUnit(int page) {
  isSetUnitRunning = true;
  // The choice belongs to the page being left, so it goes before the cells change.
  ClearSelectFlag();
  // Wraps at both ends: with 3 pages, 3 becomes 0 and -1 becomes 2. Without flags it stays on page
  // 0, shown as 1/1.
  if (maxPage == 0 || page >= maxPage) {
    page = 0;
  } else if (page < 0) {
    page = maxPage - 1;
  }
  nowPage = page;
  textPage->text = Format(PAGE_STR, nowPage + 1, std::max(maxPage, 1));
  for (int k = 0; k < UNIT_COUNT_MAX; ++k) {
    const int i = nowPage * UNIT_COUNT_MAX + k;
    // The last page may be short: with 25 flags, page index 2 starts at flag 24 and its other
    // eleven cells are emptied.
    if (i >= static_cast<int>(flagTable.size())) {
      units[k]->Setup(i, nullptr, nullptr, {});
      continue;
    }
    const std::string path = std::string(FLAG_TITLE) + flagTable[i]->icon;
    const Asset picture = co_await ResourceManager::instance().StartLoad(path);
    // The cell may have been destroyed while its picture loaded.
    if (!units[k]) co_return;
    units[k]->Setup(i, picture.picture(), picture.picture() ? flagTable[i] : nullptr,
                    {this, &RankingFlagUI::OnClickFlagCB});
  }
  // As long as a cell's fade, so the last cell can finish appearing before the page may be turned.
  co_await Seconds(kPageSettleSeconds);
  isSetUnitRunning = false;
}

// The cells are made once the flag table has loaded; until then there is no page to turn.
void RankingFlagUI::OnClickBeforeBtn() {
  if (!isSetUnitRunning && !units.empty()) pageRoutine = StartRoutine(SetUnit(nowPage - 1));
}

void RankingFlagUI::OnClickNextBtn() {
  if (!isSetUnitRunning && !units.empty()) pageRoutine = StartRoutine(SetUnit(nowPage + 1));
}

void RankingFlagUI::OnClickFlagCB(const FlagData* flag, Vec2 position) {
  selectImg->SetWorldPosition(position);
  selectImg->rotation = 0;
  selectFlagData = flag;
}

void RankingFlagUI::ClearSelectFlag() {
  selectImg->SetLocalPosition(outSidePos);
  selectFlagData = nullptr;
}

void RankingFlagUI::OnClickConfirmBtn() {
  if (!selectFlagData) return;
  // Refers to the table's row and not to the member, so the dialog confirms the flag it was opened
  // for even if selectFlagData changes meanwhile.
  const FlagData& flag = *selectFlagData;
  const bool isFree = isFirstCreate || IlyraPlayerData::instance().RankFlag == kNoFlag;
  if (isFree) {
    OpenInfoDialog({.title = L(UI_RANKING_FLAG_CONFIRM),
                    .onYes = {this, [this, &flag] { Confirm(flag, 0); }},
                    .onNo = JustClose()});
    return;
  }
  // Read once and captured, so the price shown is also the price charged.
  const int cost = IlyraDefineAsset::instance().rankChangeFlagCost;
  OpenCostDialog({.title = LFormat(UI_RANKING_FLAG_COST_CONFIRM, cost),
                  .onYes = {this, [this, &flag, cost] { Confirm(flag, cost); }},
                  .onNo = JustClose(),
                  .canSayYes = IlyraPlayerData::instance().Violet >= cost});
}

void RankingFlagUI::Confirm(const FlagData& flag, int cost) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Checked again because the balance may have changed while the dialog was open.
  if (player.Violet < cost) return;
  player.RankFlag = flag.id;
  player.AddViolet(-cost);
  isAnswered = true;
  Base::OnClickCloseBtn();
  // Called last, so the listener already finds the new flag and balance in the player's record.
  m_cb(true);
}

void RankingFlagUI::OnDisable() {
  // Stops both routines, as a fill outlives the StartSetup that started it.
  screenRoutine.Kill();
  pageRoutine.Kill();
}

}  // namespace ilyra
