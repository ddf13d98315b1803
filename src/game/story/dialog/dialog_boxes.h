#pragma once

#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "game/data/tables/dialog_table.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {

class DialogPortraits;
class IlyraTypewriterEffect;

// One of a dialog's message boxes.
class MessageBox : public Component {
  ILYRA_COMPONENT(MessageBox, Component);

 public:
  // Tells whether there is anything to read.
  bool Write(const std::string& speaker, const std::string& line);
  // Shows the box, fading it in unless it is fully there.
  void Appear();
  void Fade(float to, float seconds);

  Ref<CanvasGroup> group;
  Ref<IlyraTypewriterEffect> typewriter;
  // Shown while the line waits for its tap.
  Ref<Object> nextMark;

 private:
  Ref<Text> textMessage;
  Ref<Text> textName;
  // Shown only with a name.
  Ref<Object> namePlate;
};

// Types a dialog's lines into its four boxes, and holds the script at each until the player taps. In a text row,
// value0 is the speaker and value1 the line, each in the columns of the display language.
class DialogBoxes : public Component {
  ILYRA_COMPONENT(DialogBoxes, Component);

 public:
  // Besides the main one: for the words that go with a picture, for voices in the dark, and for narration.
  enum class Box { Caption, Dark, Centre };

  // In the main box, with the speaker's portrait; see `DialogPortraits::BeginSpeech`.
  Routine Say(const DialogData* row, bool tweenColor);
  // value0: the position; value1: seconds, or -1 to fade the box in and -2 to fade it out.
  Routine MoveMainBox(const DialogData* row);
  // For the centre box, value2 is the characters per second.
  Routine Show(const DialogData* row, Box box);
  // Without typing or waiting.
  void Write(const DialogData* row, Box box) { WriteInto(Get(box), *row); }
  void Hide(const DialogData*, Box box) { Get(box).object().SetActive(false); }
  // value0: seconds.
  Routine FadeCentreBox(const DialogData* row, bool isIn);

  // Completes the line that is being typed, or else lets the one that waits go on.
  void Tap();

  Language currentLanguage = Language::English;

 private:
  MessageBox& Get(Box box) const;
  bool WriteInto(MessageBox& box, const DialogData& row) const;
  Routine WaitShowText(Ref<MessageBox> box, int charsPerSecond);
  // When a line has been typed into the main box, and into another.
  void OnTypewriterEffectEnd();
  void OnFinishTypewritingEffect();

  Ref<DialogPortraits> portraits;
  Ref<MessageBox> image_messagebox;
  Ref<MessageBox> messageboxTypeB;
  Ref<MessageBox> messageboxTypeC;
  Ref<MessageBox> messageboxTypeD;

  // Set while a line is being typed.
  Ref<IlyraTypewriterEffect> ilyraTypewriterEffect;
  bool isMouseClick = false;
  // The row whose line is in the main box.
  const DialogData* speech = nullptr;
};

}  // namespace ilyra
