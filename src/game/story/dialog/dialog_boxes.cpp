/*
 * Takes a text row through a box: the cells are written, WaitShowText starts the typewriter, and
 * the routine stays suspended until Tap sets isMouseClick. A set ilyraTypewriterEffect means that
 * a line is still being typed; the end callback clears it and shows the next mark. For the main
 * box, speech keeps the row so that the portraits can be told when the line is finished. This
 * state exists once for all four boxes, so one line must end before another starts.
 */
#include "game/story/dialog/dialog_boxes.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/story/dialog/dialog_cells.h"
#include "game/story/dialog/dialog_portraits.h"
#include "game/widgets/speech/ilyra_typewriter_effect.h"

namespace ilyra {
namespace {

constexpr int kCharsPerSecond = 24;
constexpr float kBoxFadeTime = 0.3f;
// In place of the main box's seconds.
constexpr float kFadeBoxIn = -1;
constexpr float kFadeBoxOut = -2;

}  // namespace

ILYRA_DECLARE(MessageBox) {
  FIELD(group);
  FIELD(typewriter);
  FIELD(nextMark);
  FIELD(textMessage);
  OPTIONAL_FIELD(textName);
  OPTIONAL_FIELD(namePlate);
}

bool MessageBox::Write(const std::string& speaker, const std::string& line) {
  if (textName) textName->text = speaker;
  if (namePlate) namePlate->SetActive(!speaker.empty());
  textMessage->text = line;
  return !speaker.empty() || !line.empty();
}

// A box caught in the middle of a fade starts again from 0. The alpha is set before the object is
// switched on, so the box doesn't show at its old alpha first.
void MessageBox::Appear() {
  if (group->alpha != 1) {
    group->alpha = 0;
    Fade(1, kBoxFadeTime);
  }
  object().SetActive(true);
}

void MessageBox::Fade(float to, float seconds) {
  Tween::Cancel(object());
  Tween::Alpha(*group, to, seconds);
}

ILYRA_DECLARE(DialogBoxes) {
  FIELD(portraits);
  FIELD(image_messagebox);
  FIELD(messageboxTypeB);
  FIELD(messageboxTypeC);
  FIELD(messageboxTypeD);
}

Routine DialogBoxes::Say(const DialogData* row, bool tweenColor) {
  // A row without speaker and line ends here, with no wait for a tap and no call to the portraits.
  if (!WriteInto(*image_messagebox, *row)) co_return;
  speech = row;
  portraits->BeginSpeech(*row, tweenColor);
  co_await WaitShowText(image_messagebox, kCharsPerSecond);
}

Routine DialogBoxes::MoveMainBox(const DialogData* row) {
  MessageBox& box = *image_messagebox;
  const float time = cell::Number(row->value1);
  const bool fades = time == kFadeBoxIn || time == kFadeBoxOut;
  Tween::Cancel(box.object());
  box.group->alpha = time == kFadeBoxIn ? 0 : 1;
  if (fades) box.Fade(1 - box.group->alpha, kBoxFadeTime);
  // Comes after Fade, which cancels the tweens on this object and would stop the move too. For -1
  // and -2 the time is raised to 0, so the box takes its place at once while it fades.
  if (const auto position = cell::Position(row->value0)) Tween::Move(box.object(), *position, std::max(time, 0.0f));
  co_await Seconds(fades ? kBoxFadeTime : time);
}

Routine DialogBoxes::Show(const DialogData* row, Box box) {
  Get(box).Appear();
  // A caption with no words only shows its box, while an empty row in the other two still waits
  // for a tap.
  if (!WriteInto(Get(box), *row) && box == Box::Caption) co_return;
  // In the centre box a value2 of 40 types 40 characters a second. One that doesn't parse, or is 0
  // or less, falls back to 24.
  const int asked = box == Box::Centre ? ParseNumber<int>(row->value2).value_or(0) : 0;
  co_await WaitShowText(&Get(box), asked > 0 ? asked : kCharsPerSecond);
}

Routine DialogBoxes::FadeCentreBox(const DialogData* row, bool isIn) {
  const float seconds = cell::Number(row->value0);
  messageboxTypeD->Fade(isIn ? 1 : 0, seconds);
  co_await Seconds(seconds);
}

void DialogBoxes::Tap() {
  if (ilyraTypewriterEffect) {
    ilyraTypewriterEffect->FinishEffect();
  } else {
    isMouseClick = true;
  }
}

MessageBox& DialogBoxes::Get(Box box) const {
  return *(box == Box::Caption ? messageboxTypeB : box == Box::Dark ? messageboxTypeC : messageboxTypeD);
}

bool DialogBoxes::WriteInto(MessageBox& box, const DialogData& row) const {
  return box.Write(cell::Speaker(row, currentLanguage), cell::Line(row, currentLanguage));
}

Routine DialogBoxes::WaitShowText(Ref<MessageBox> box, int charsPerSecond) {
  // Clears a tap left over from before, which would end the wait at once.
  isMouseClick = false;
  // Set before StartEffect, because the end callback clears it. While it is set, taps go to
  // FinishEffect and don't end the wait.
  ilyraTypewriterEffect = box->typewriter;
  const bool isMainBox = box == image_messagebox;
  box->typewriter->StartEffect(isMainBox ? Callback<>{this, &DialogBoxes::OnTypewriterEffectEnd}
                                         : Callback<>{this, &DialogBoxes::OnFinishTypewritingEffect},
                               charsPerSecond);
  co_await Until([this] { return isMouseClick; });
  box->nextMark->SetActive(false);
}

void DialogBoxes::OnTypewriterEffectEnd() {
  // The exchange empties speech, so EndSpeech runs once for a line.
  if (speech) portraits->EndSpeech(*std::exchange(speech, nullptr));
  OnFinishTypewritingEffect();
}

void DialogBoxes::OnFinishTypewritingEffect() {
  if (const Ref<IlyraTypewriterEffect> typewriter = std::exchange(ilyraTypewriterEffect, nullptr)) {
    typewriter->object().GetComponentInParents<MessageBox>()->nextMark->SetActive(true);
  }
}

}  // namespace ilyra
