/*
 * Takes a script line apart from the front. Skip leaves rest at the start of the next token or
 * empty, and the readers rely on that: they look at the front of rest, take what they want and
 * call Skip. A mismatch ends in Fail, which throws with the place and the whole line in its
 * message.
 */
#include "play/script_line.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "play/script.h"

namespace ilyra::play {

// rest only views the caller's text, which must outlive this object; sourceText is a copy.
ScriptLine::ScriptLine(std::string_view place, std::string_view text)
    : sourceText(fmt::format("{}: {}", place, Trim(text))), rest(Trim(text)) {}

// A quote or # ends a word just as a blank does, so tap"OK" gives tap. At a quote, a comment or
// the end of the line the word is empty.
std::string_view ScriptLine::PeekWord() const { return rest.substr(0, rest.find_first_of(" \t#\"")); }

bool ScriptLine::Accept(std::string_view word) {
  if (PeekWord() != word) return false;
  Skip(word.size());
  return true;
}

std::string_view ScriptLine::Word(std::string_view expected) {
  const std::string_view word = PeekWord();
  if (word.empty()) Fail(fmt::format("expected {}", expected));
  Skip(word.size());
  return word;
}

std::string ScriptLine::Quoted() {
  if (!AtQuote()) Fail("expected a text in double quotes");
  std::string text;
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      Skip(i + 1);
      return text;
    }
    const char next = i + 1 < rest.size() ? rest[i + 1] : ' ';
    // Any other escape, such as \t, stays as its two characters.
    if (rest[i] == '\\' && (next == '"' || next == '\\' || next == 'n')) {
      text += next == 'n' ? '\n' : next;
      ++i;
    } else {
      text += rest[i];
    }
  }
  Fail("the closing quote is missing");
}

double ScriptLine::Number(std::string_view expected, double min, double max) {
  const std::optional<double> number = ParseNumber<double>(Word(expected));
  // Asked as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(number && *number >= min && *number <= max)) Fail(fmt::format("expected {}", expected));
  return *number;
}

int ScriptLine::Count() {
  const std::optional<int> count = ParseNumber<int>(Word("a count"));
  if (!count || *count < 0) Fail("expected a count");
  return *count;
}

void ScriptLine::Fail(std::string_view why) const { throw ScriptError(fmt::format("{}: {}", sourceText, why)); }

void ScriptLine::Skip(size_t length) { rest = Trim(rest.substr(length)); }

}  // namespace ilyra::play
