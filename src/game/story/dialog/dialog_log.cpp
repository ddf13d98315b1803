/*
 * Builds a dialog's log in advance, one hidden entry for each spoken row, and reveals the entries
 * as the script reaches them. Build has to run before Toggle can show anything. Each entry keeps
 * the index of its row in the script, and Toggle compares that index with the current step when
 * the panel opens.
 */
#include "game/story/dialog/dialog_log.h"

#include "engine/scene/declare.h"
#include "game/story/dialog/dialog_cells.h"

namespace ilyra {
namespace {

constexpr float kEntryMargin = 10;
constexpr Color kCurrentColor{1, 0.945f, 0.745f, 1};
constexpr Color kCurrentOutline{0.2941f, 0.0313f, 0, 1};
constexpr Color kReadOutline{0.0039f, 0.1098f, 0.2196f, 1};

// A row with only a speaker or only a line is still logged. It is left out when both are empty in
// the dialog's language.
bool IsLogged(const DialogData& row, Language language) {
  const bool isSpeech = row.type == "SHOW_TEXT" || row.type == "SHOW_TEXT_2" || row.type == "SHOW_TEXT_CG" ||
                        row.type == "SHOW_TEXT_BLACK";
  return isSpeech && !(cell::Speaker(row, language).empty() && cell::Line(row, language).empty());
}

// Sets the height as well as returning it. An empty text takes no room, so an entry without a
// speaker closes up: heights of 0 and 60 make an entry 70 high with the margin.
float FitHeight(Text& text) { return text.object().size.y = text.text.empty() ? 0 : text.PreferredHeight(); }

}  // namespace

ILYRA_DECLARE(DialogUItem) {
  FIELD(textName);
  FIELD(textDialog);
}

void DialogUItem::Setup(const DialogData& data, int step) {
  dialogStep = step;
  currentLanguage = LocalizationManager::instance().CurrentLanguage;
  textName->text = GetLocalizationValue0(data);
  textDialog->text = GetLocalizationValue1(data);
  object().size.y = FitHeight(*textName) + FitHeight(*textDialog) + kEntryMargin;
}

std::string DialogUItem::GetLocalizationValue0(const DialogData& data) const {
  return cell::Speaker(data, currentLanguage);
}

std::string DialogUItem::GetLocalizationValue1(const DialogData& data) const {
  return cell::Line(data, currentLanguage);
}

void DialogUItem::SetCurrentDialog(bool enable) {
  object().SetActive(true);
  textDialog->color = enable ? kCurrentColor : palette::kWhite;
  textDialog->outlineColor = enable ? kCurrentOutline : kReadOutline;
}

ILYRA_DECLARE(DialogLog) {
  FIELD(imageLogBg);
  FIELD(scrollRectLog);
  FIELD(logContent);
  FIELD(itemDialog);
}

void DialogLog::Build(const DialogTable::Rows& script, Language language) {
  for (int step = 0; step < std::ssize(script); ++step) {
    if (!IsLogged(*script[step], language)) continue;
    DialogUItem& entry = Instantiate(*itemDialog, logContent);
    entry.Setup(*script[step], step);
    entry.object().SetActive(false);
    listDialogUIItem.emplace_back(&entry);
  }
}

void DialogLog::Toggle(int currentStep) {
  imageLogBg->SetActive(!imageLogBg->IsActive());
  if (!imageLogBg->IsActive()) return;
  for (DialogUItem* entry : listDialogUIItem) {
    // At step 4, the entries of rows 1 and 3 show as read, that of row 4 as current, and that of
    // row 6 stays hidden. If row 4 is not a logged one, no entry is highlighted.
    if (entry->dialogStep <= currentStep) entry->SetCurrentDialog(entry->dialogStep == currentStep);
  }
  // The entries just shown must be laid out first, so that the scroll goes to the end of the new
  // content.
  imageLogBg->ArrangeNow();
  scrollRectLog->ScrollToEnd();
}

}  // namespace ilyra
