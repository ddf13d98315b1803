/*
 * Maps the words of a dialog script to functions that take the player object and a row and return
 * a Routine. FindDialogCommand looks a word up in kCommands. Behind most entries stands Call,
 * which finds the component that owns the method and hands it the row with any fixed arguments. A
 * new command therefore needs little more than a method that takes a row, and an entry in the
 * table.
 */
#include "game/story/dialog/dialog_commands.h"

#include "game/framework/screens/ui_manager.h"
#include "game/story/dialog/dialog_boxes.h"
#include "game/story/dialog/dialog_cells.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/dialog/dialog_portraits.h"
#include "game/story/dialog/dialog_scenery.h"
#include "game/story/dialog/dialog_sound.h"
#include "game/story/replay/ed_staff_roll_ui.h"

namespace ilyra {
namespace {

// Part is deduced from the type of the method pointer, so a table entry names only the method. The
// pattern has no const, so a const method doesn't fit it.
template <class Part, class Result, class... Params>
Part& OwnerOf(Result (Part::*)(Params...), const Object& player) {
  // The player object must carry a component of each type whose methods the table names.
  return *player.GetComponent<Part>();
}

// A command that is a method of one of the player's components, called with the row and then `kArguments`. The script
// waits for it if it is a routine.
template <auto kMethod, auto... kArguments>
Routine Call(Object* player, const DialogData* row) {
  auto& part = OwnerOf(kMethod, *player);
  // Decided at compile time: a void method such as Hide leaves nothing to await, so the command
  // ends at once, while a routine such as Say is awaited to its end.
  if constexpr (std::is_void_v<decltype((part.*kMethod)(row, kArguments...))>) {
    (part.*kMethod)(row, kArguments...);
  } else {
    co_await (part.*kMethod)(row, kArguments...);
  }
}

// An empty cell, or one that isn't a number, waits 0 seconds.
Routine WaitSecond(Object*, const DialogData* row) { co_await Seconds(cell::Number(row->value0)); }

// Does nothing but log, yet stands in the table, so the word is found and not taken for an unknown
// one.
Routine SetOrder(Object*, const DialogData*) {
  Log::Error("SET_ORDER功能無作用");
  co_return;
}

// The path is taken by value because the routine suspends while the window opens, and the
// temporary string made from the table's literal may be gone by then.
Routine RollCredits(std::string path) {
  const Ref<EdStaffRollUI> credits = co_await Open<EdStaffRollUI>(path);
  // Without a window there is nothing to wait for, so the command ends at once.
  if (!credits) co_return;
  credits->Setup();
  co_await Seconds(credits->RollingTime);
}

using Box = DialogBoxes::Box;

// The values after a method are its fixed arguments: SHOW_TEXT calls Say(row, true) and
// SHOW_TEXT_2 calls Say(row, false). The colours are given by address, as template arguments.
constexpr struct {
  std::string_view word;
  DialogCommand command;
} kCommands[] = {
    {"LOAD_TACHIE", Call<&DialogPortraits::Load>},
    {"UNLOAD_TACHIE", Call<&DialogPortraits::Unload>},
    {"SET_POS", Call<&DialogPortraits::SetPos>},
    {"MOVE_POS", Call<&DialogPortraits::MovePos>},
    {"SET_SPRITE", Call<&DialogPortraits::SetSprite>},
    {"FADE_IN", Call<&DialogPortraits::FadeIn>},
    {"FADE_OUT", Call<&DialogPortraits::FadeOut>},
    {"SET_ANIM", Call<&DialogPortraits::SetAnim>},
    {"SET_GREY", Call<&DialogPortraits::SetGrey>},
    {"SET_ORDER", SetOrder},

    {"LOAD_BG", Call<&DialogScenery::LoadBackground>},
    {"FADEOUT_BG", Call<&DialogScenery::FadeOutBackgrounds>},
    {"LOAD_SPRITE", Call<&DialogScenery::LoadPicture>},
    {"UNLOAD_SPRITE", Call<&DialogScenery::UnloadPicture>},
    {"SHOW_EFFECT", Call<&DialogScenery::ShowEffect>},
    {"SHAKE_CAMERA", Call<&DialogScenery::ShakeCamera>},
    {"FADE_IN_OUT_BLACK", Call<&DialogScenery::FadeScreen, &palette::kBlack>},
    {"FADE_IN_OUT_WHITE", Call<&DialogScenery::FadeScreen, &palette::kWhite>},

    {"MOVE_DIALOG_UI", Call<&DialogBoxes::MoveMainBox>},
    {"SHOW_TEXT", Call<&DialogBoxes::Say, true>},
    {"SHOW_TEXT_2", Call<&DialogBoxes::Say, false>},
    {"SHOW_TEXT_CG", Call<&DialogBoxes::Show, Box::Caption>},
    {"SET_TEXT_CG", Call<&DialogBoxes::Write, Box::Caption>},
    {"HIDE_TEXT_CG", Call<&DialogBoxes::Hide, Box::Caption>},
    {"SHOW_TEXT_BLACK", Call<&DialogBoxes::Show, Box::Dark>},
    {"SET_TEXT_BLACK", Call<&DialogBoxes::Write, Box::Caption>},  // Not the box that SHOW_TEXT_BLACK shows.
    {"HIDE_TEXT_BLACK", Call<&DialogBoxes::Hide, Box::Dark>},
    {"SHOW_TEXT_CR", Call<&DialogBoxes::Show, Box::Centre>},
    {"HIDE_TEXT_CR", Call<&DialogBoxes::Hide, Box::Centre>},
    {"FADE_IN_TEXT_CR", Call<&DialogBoxes::FadeCentreBox, true>},
    {"FADE_OUT_TEXT_CR", Call<&DialogBoxes::FadeCentreBox, false>},

    {"SET_BGM", Call<&DialogSound::SetBgm>},
    {"REVERT_BGM", Call<&DialogSound::RevertBgm>},
    {"PLAY_SOUNDFX", Call<&DialogSound::PlayEffect>},

    {"WAIT_SECOND", WaitSecond},
    {"FADEOUT_DIALOG", Call<&DialogManager2::FadeOutDialog>},
    {"ED_STAFF_ROLL", [](Object*, const DialogData*) { return RollCredits("UI/ui_ed_staff_roll"); }},
    {"ED_STAFF_ROLL_2", [](Object*, const DialogData*) { return RollCredits("UI/ui_ed_staff_roll_2"); }},
};

}  // namespace

// Compares words exactly, case included, and the first match wins, so a second entry for the same
// word would never be reached.
DialogCommand FindDialogCommand(std::string_view word) {
  for (const auto& entry : kCommands) {
    if (entry.word == word) return entry.command;
  }
  // The caller has to check for this null before it calls the command.
  return nullptr;
}

}  // namespace ilyra
