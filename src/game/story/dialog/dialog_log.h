#pragma once

#include <vector>

#include "engine/render/text.h"
#include "engine/ui/scroll_view.h"
#include "game/data/tables/dialog_table.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {

// One line in a dialog's log.
class DialogUItem : public Component {
  ILYRA_COMPONENT(DialogUItem, Component);

 public:
  // In the display language of the moment.
  void Setup(const DialogData& data, int dialogStep);
  // Shows the entry, as the line on screen or as one that has been read.
  void SetCurrentDialog(bool enable);

  // The log shows the speaker's own name also where the box above the line shows another.
  std::string GetLocalizationValue0(const DialogData& data) const;
  std::string GetLocalizationValue1(const DialogData& data) const;

  // The index of its row in the script.
  int dialogStep = 0;
  Language currentLanguage = Language::English;

 private:
  Ref<Text> textName;
  Ref<Text> textDialog;
};

// The panel that lists what has been said so far.
class DialogLog : public Component {
  ILYRA_COMPONENT(DialogLog, Component);

 public:
  // `language` is the dialog's, which decides what it would show.
  void Build(const DialogTable::Rows& script, Language language);
  void Toggle(int currentStep);

 private:
  Ref<Object> imageLogBg;
  Ref<ScrollView> scrollRectLog;
  Ref<Object> logContent;
  Ref<DialogUItem> itemDialog;
  std::vector<Ref<DialogUItem>> listDialogUIItem;
};

}  // namespace ilyra
