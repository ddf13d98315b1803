#include "game/widgets/quit_question.h"

#include "engine/host/host.h"
#include "engine/scene/application.h"
#include "engine/scene/service.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/save_notice.h"

namespace ilyra {
namespace {

struct QuitQuestion : Service<QuitQuestion> {
  // A question that warns of lost progress is up, from the request until the player answers it without quitting.
  bool isWarning = false;
};

void Save() {
  IlyraPlayerData::SaveToStorage(false);
  host().settings.Save();
}

void Ask() {
  QuitQuestion& question = QuitQuestion::instance();
  question.isWarning = SaveNotice::IsFailing();
  const auto stay = Callback<>(&question, [&question] { question.isWarning = false; });
  OpenInfoDialog({.title = L("COMMONUI_QUIT"),
                  .desc = question.isWarning ? L("COMMONUI_QUIT_UNSAVED") : "",
                  .onYes = {&question, [] { Application::Quit(); }},
                  .onNo = stay,
                  .onDismissed = stay});
}

}  // namespace

void AskToQuit() {
  Save();
  Ask();
}

bool MayCloseWindow() {
  // Before the tables are loaded there is no record to lose, and no words to ask in. A second close while the player is
  // warned is the answer.
  if (QuitQuestion::instance().isWarning || !IlyraPlayerData::IsloadTableComplete()) return true;
  Save();
  if (!SaveNotice::IsFailing()) return true;
  Log::Warning("The window stays open: the latest progress can't be saved");
  Ask();
  return false;
}

}  // namespace ilyra
