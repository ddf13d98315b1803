#pragma once

#include <functional>
#include <string>

namespace ilyra {

// A text that is uncovered one character or one whole tag at a time.
class TextReveal {
 public:
  // Tells whether a line, given as markup, is too wide.
  using IsTooWide = std::function<bool(const std::string& line)>;

  TextReveal() = default;
  // With `isTooWide`, a line is broken before a word that won't fit, so that the word doesn't jump while it appears.
  explicit TextReveal(std::string_view text, IsTooWide isTooWide = nullptr);

  bool IsComplete() const { return currentOffset >= fullText.size(); }
  void Advance();
  // With the tags that are open closed.
  std::string Shown() const;
  // With the line breaks inserted so far.
  std::string Whole() const;
  // What is still covered, as plain text escaped for markup.
  std::string Covered() const;

 private:
  void BreakBeforeWideWord(size_t stepStart);

  std::u32string fullText;
  size_t currentOffset = 0;
  // The end of the last word that was measured. Each word is measured, and so broken, at most once.
  size_t endIndex = 0;
  IsTooWide isTooWide;
};

}  // namespace ilyra
