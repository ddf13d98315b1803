/*
 * Turns a content string into calls on components. Read resolves each call to a target and a
 * handler up front, so a wrong name or argument throws there; InvokeHandlers then runs the stored
 * bindings in written order, and CopyFrom passes their targets through the copy's map.
 */
#include "engine/scene/action.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/load_context.h"

namespace ilyra {

std::vector<std::string> BoundHandlers::HandlerNames() const {
  std::vector<std::string> names;
  names.reserve(bindings.size());
  for (const Binding& binding : bindings)
    names.push_back(fmt::format("{}.{}", binding.className, binding.handler->name));
  return names;
}

void BoundHandlers::Read(std::string_view text, bool eventHasValue, LoadContext& context) {
  for (std::string_view call : Split(text, ';')) {
    call = Trim(call);
    if (call.empty()) continue;
    std::string_view argument;
    if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
      // "Panel.Show(3)" has its bracket at 10 and a length of 13, which leaves 13 - 10 - 2 = 1
      // character, "3". Empty brackets count as no argument.
      argument = call.substr(open + 1, call.size() - open - 2);
      call = call.substr(0, open);
    }
    const auto names = Split(call, '.');
    if (names.size() != 2) throw ContentError("expected Class.Handler or Class.Handler(argument)");

    Component& target = context.FindComponent(names[0]);
    const HandlerInfo* handler = target.type().FindHandler(names[1]);
    if (!handler) throw ContentError(fmt::format("{} declares no handler {}", names[0], names[1]));
    // Without an argument the event's value is passed, and its text isn't known yet, so nothing is
    // checked.
    if (!(argument.empty() && eventHasValue) && !handler->accepts(argument)) {
      throw ContentError(fmt::format("{} can't take the argument \"{}\"", call, argument));
    }
    bindings.push_back({&target, std::string(names[0]), handler, std::string(argument)});
  }
}

void BoundHandlers::CopyFrom(const BoundHandlers& source, const CopyMap& map) {
  bindings = source.bindings;
  for (Binding& binding : bindings) binding.target = map(binding.target.get());
}

void BoundHandlers::InvokeHandlers(const std::string& value) const {
  for (const Binding& binding : bindings) {
    if (!binding.target) continue;
    Guarded(binding.handler->name,
            [&] { binding.handler->invoke(*binding.target, binding.argument.empty() ? value : binding.argument); });
  }
}

std::string BoundHandlers::ToText(int value) { return std::to_string(value); }
// Gives 0.5 as "0.5", where std::to_string would give "0.500000".
std::string BoundHandlers::ToText(float value) { return fmt::format("{}", value); }

}  // namespace ilyra
