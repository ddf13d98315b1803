#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// A message with Yes, and with Cancel if it is given a callback for that. At most one callback runs, once, after the
// dialog has left the screen stack; when it goes away unanswered, that is `onDismissed`. A question whose answers have
// all lost their owners (the battle it asked about is over) asks nothing any more, and goes away unanswered. See also
// dialogs.h.
class CommonInfoUI : public IlyraUIBase {
  ILYRA_COMPONENT(CommonInfoUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_commonInfo";
  using CommonUICallback = Callback<>;

  virtual void Setup(const std::string& title, const std::string& desc, CommonUICallback yesCb, CommonUICallback noCb);
  // Keeps the texts and buttons that the screen came with.
  void Setup(CommonUICallback yesCb, CommonUICallback noCb);
  void OnClickYesBtn() { Answer(SOUNDFX_BTN_SOUND_OPEN, YesBtnCb); }
  void OnClickNoBtn() { Answer(SOUNDFX_BTN_SOUND_CLICK, NoBtnCb); }

  Ref<Text> textTitle;
  Ref<Text> textDesc;
  Ref<Button> YesBtn;
  Ref<Button> NoBtn;
  bool playSound = true;

 protected:
  void Update() override;
  void SetupButtons(CommonUICallback yesCb, CommonUICallback noCb);
  // An empty text gives up its room.
  static void ShowText(Text& widget, const std::string& text);

 private:
  void Answer(std::string_view sound, const CommonUICallback& callback);

  CommonUICallback YesBtnCb;
  CommonUICallback NoBtnCb;
  bool isClick = false;
};

}  // namespace ilyra
