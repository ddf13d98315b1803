#pragma once

#include <string>
#include <string_view>

namespace ilyra::play {

// Reads one line of a script from left to right. What isn't there as expected throws `ScriptError`.
class ScriptLine {
 public:
  // `place` is the file and the line's number.
  ScriptLine(std::string_view place, std::string_view text);

  const std::string& source() const { return sourceText; }
  // At the end of the line or at a comment.
  bool AtEnd() const { return rest.empty() || rest.front() == '#'; }
  bool AtQuote() const { return rest.starts_with('"'); }
  std::string_view PeekWord() const;

  // Takes the next word if it is this one.
  bool Accept(std::string_view word);
  std::string_view Word(std::string_view expected);
  // Understands \", \\ and \n.
  std::string Quoted();
  double Number(std::string_view expected, double min, double max);
  int Count();

  [[noreturn]] void Fail(std::string_view why) const;

 private:
  void Skip(size_t length);

  std::string sourceText;
  std::string_view rest;
};

}  // namespace ilyra::play
