/*
 * Keeps the printed lines in one string so that texts can be looked for in order: a match drops
 * everything up to the end of its line, and the next search starts behind it.
 */
#include "play/transcript.h"

#include "engine/core/strings.h"

namespace ilyra::play {
namespace {

char LetterOf(LogKind kind) { return kind == LogKind::Error ? 'E' : kind == LogKind::Warning ? 'W' : 'I'; }
std::string OnOneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\n", "\\n"), "\r", "\\r"); }

}  // namespace

Transcript::Transcript(Printer printer)
    : printer(std::move(printer)),
      listener([this](LogKind kind, std::string_view message) { Add(LetterOf(kind), message); }) {}

void Transcript::Add(char kind, std::string_view text) {
  const std::string line = fmt::format("{} {}", kind, OnOneLine(text));
  unmatched.append(line).push_back('\n');
  if (printer) printer(line);
}

bool Transcript::FindNext(std::string_view text) {
  if (std::string wanted = OnOneLine(text); wanted != sought) {
    sought = std::move(wanted);
    searched = 0;
  }
  const size_t match = unmatched.find(sought, searched);
  // Covers npos, and also an empty text, which find reports at the very end when no unsearched
  // line is left.
  if (match >= unmatched.size()) {
    // Add appends whole lines and sought holds no line break, so no later match can begin before
    // this position.
    searched = unmatched.size();
    return false;
  }
  unmatched.erase(0, unmatched.find('\n', match) + 1);
  searched = 0;
  return true;
}

void Transcript::ForgetLines() {
  unmatched.clear();
  searched = 0;
}

}  // namespace ilyra::play
