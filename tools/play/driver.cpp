/*
 * Carries out a script on a `Player`: `Run` picks the `Do` overload for each step's action, and
 * nested blocks come back to `Run`. Conditions on targets go through `Objection`, which takes a
 * fresh look at the game each time. A `std::runtime_error` with a bare reason becomes a
 * `StepFailure` that describes the step, unless the game has quit.
 */
#include "play/driver.h"

#include <fmt/ranges.h>

#include "engine/scene/object.h"
#include "engine/ui/control.h"

namespace ilyra::play {

void Driver::Run(const Script& script) {
  for (const Step& step : script) {
    // Only a relaunch standing directly in this block gets past a quit; an `if` or `repeat` that
    // holds one is not entered.
    if (player.HasQuit() && !std::holds_alternative<step::Relaunch>(step.action)) return;
    try {
      std::visit([this](const auto& action) { Do(action); }, step.action);
    } catch (const StepFailure&) {
      // A nested `Run` has already named the inner line. The clause below would catch this type
      // too and describe it again as the outer step.
      throw;
    } catch (const std::runtime_error& error) {
      // A step cut short by the game's quitting is no failure, for example an `until` whose target
      // can no longer come.
      if (!player.HasQuit()) throw StepFailure(Describe(step, error.what()));
    }
  }
}

void Driver::Do(const step::UntilLog& until) {
  if (!player.RunUntil([&] { return transcript.FindNext(until.text); }, until.limit)) {
    throw std::runtime_error(fmt::format("no such line came within {} s", until.limit));
  }
}

void Driver::Do(const step::Until& until) {
  // Kept outside the lambda, so that a wait that runs out reports the reason from the last look.
  std::string objection;
  const auto holds = [&] {
    objection = Objection(until.target, until.condition);
    return objection.empty();
  };
  if (player.RunUntil(holds, until.limit)) return;
  throw std::runtime_error(until.limit > 0 ? fmt::format("after {} s {}", until.limit, objection) : objection);
}

void Driver::Do(const step::Texts&) {
  for (const std::string& text : player.Look().Texts()) transcript.Add('T', text);
}

void Driver::Do(const step::Controls&) {
  for (const auto& [control, point] : player.Look().TappableControls()) {
    const std::string handlers = fmt::to_string(fmt::join(control->HandlerNames(), ","));
    transcript.Add('C', fmt::format("{} {} {} {}", control->object().name, handlers.empty() ? "-" : handlers,
                                    std::lround(point.x), std::lround(point.y)));
  }
}

// What the monkey and an earlier game printed is no answer to a later `until log`. Forgetting it also keeps a long
// run's memory flat.
void Driver::Do(const step::Monkey& inputs) {
  // After a quit, goes on only if the player can relaunch, since that is what the monkey's next
  // act will do.
  for (int i = 0; i < inputs.count && !(player.HasQuit() && !player.CanRelaunch()); ++i) {
    monkey.Act();
    transcript.ForgetLines();
  }
}

void Driver::Do(const step::Relaunch&) {
  player.Relaunch();
  transcript.ForgetLines();
}

void Driver::Do(const step::If& choice) {
  if (Objection(choice.target, choice.condition).empty()) Run(choice.body);
}

void Driver::Do(const step::Repeat& repeat) {
  const auto holds = [&] {
    return repeat.until && std::visit([&](const auto& condition) { return Holds(condition); }, *repeat.until);
  };
  // The condition is asked before each round, the first included, so a block whose condition holds
  // already is not run at all.
  for (int i = 0; i < repeat.count && !player.HasQuit() && !holds(); ++i) Run(repeat.body);
}

bool Driver::Holds(const step::UntilLog& until) { return transcript.FindNext(until.text); }
bool Driver::Holds(const step::Until& until) { return Objection(until.target, until.condition).empty(); }

Vec2 Driver::PointOf(const Target& target) {
  if (player.IsPaused()) throw std::runtime_error("the game is paused");
  const Aim aim = player.Look().AimAt(target);
  // Only an obstacle stops the input. `isDisabled` is left to `Objection`, where it makes a target
  // not ready.
  if (!aim.obstacle.empty()) throw std::runtime_error(aim.obstacle);
  return aim.point;
}

std::string Driver::Objection(const Target& target, Condition condition) {
  const View view = player.Look();
  if (condition == Condition::Visible) return view.Shows(target) ? "" : "it is not there";
  if (condition == Condition::Absent) return view.Shows(target) ? "it is there" : "";
  if (condition == Condition::Clear) return view.DrawnOver(target);
  if (condition == Condition::Hidden) return view.ShowsThrough(target);
  const Aim aim = view.AimAt(target);
  // Being disabled is reported ahead of an obstacle, and either is enough for `NotReady` to hold.
  const std::string objection = aim.isDisabled ? "it is disabled" : aim.obstacle;
  if (condition == Condition::NotReady) return objection.empty() ? "it is ready" : "";
  return objection;
}

std::string Driver::Describe(const Step& step, std::string_view reason) {
  std::string texts;
  for (const std::string& text : player.Look().Texts()) texts += fmt::format(" \"{}\"", text);
  return fmt::format("{}: {}\n  open screens: {}\n  visible texts:{}", step.source, reason,
                     fmt::join(View::OpenScreens(), " "), texts);
}

}  // namespace ilyra::play
