#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/routine/routine.h"
#include "engine/scene/manager.h"

namespace ilyra {

class LocalizationTable;

ILYRA_ENUM(Language, Default = -1, Chinese_TW, Chinese_CN, Japanese, English, Korean, Spanish);
inline constexpr int kLanguageCount = 6;

// The display language for a system locale such as "zh_CN.UTF-8".
Language LanguageOfLocale(std::string_view locale);

// The display language, and every visible text by its id.
class LocalizationManager : public Manager<LocalizationManager> {
  ILYRA_COMPONENT(LocalizationManager, Component);

 public:
  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;

  // An id without a row is its own text. `formatted` turns each backslash and n into a line break.
  std::string GetString(std::string_view id, bool formatted) const;
  static std::string FormatString(std::string_view str, bool formatted);
  // Stores the choice and tells the texts on screen.
  void SetLanguage(Language lang);
  Language GetSystemDefaultLanguage();

  Language CurrentLanguage = Language::Default;
  bool IsInitialized = false;
  // The table could not be loaded, and texts will stay their ids.
  bool hasFailed = false;

 private:
  void OnCreated() override;
  Routine StartLoadTable();

  const LocalizationTable* localizationTable = nullptr;
};

inline std::string L(std::string_view id, bool formatted = false) {
  return LocalizationManager::instance().GetString(id, formatted);
}

// Fills "{0}", "{1}" and so on. A pattern that doesn't match its values is logged and returned as it is.
std::string FillPattern(std::string_view pattern, fmt::format_args values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FillPattern(pattern, fmt::make_format_args(values...));
}

// The text of `id`, with its line breaks, filled with the values.
template <class... Values>
std::string LFormat(std::string_view id, const Values&... values) {
  return Format(L(id, true), values...);
}

// 1234567 as "1,234,567".
std::string GroupDigits(int64_t number);

}  // namespace ilyra
