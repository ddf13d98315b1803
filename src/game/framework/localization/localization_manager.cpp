/*
 * Settles the display language, loads the text table in a routine and answers lookups by id from
 * the current language's column. The language is settled before the load begins: a value already
 * set wins over the player's stored choice, and that over the system locale. A later change swaps
 * the column and sends an event on which text widgets look their ids up again. Filling patterns
 * and grouping digits need neither the manager nor the table.
 */
#include "game/framework/localization/localization_manager.h"

#include <cctype>

#include "engine/host/host.h"
#include "engine/render/text.h"
#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/tables/localization_table.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kLanguageKey = "LocalizationManager.language";

struct LanguageInfo {
  std::string LocalizationData::*column;
  std::string_view tag;
};

const LanguageInfo& InfoOf(Language language) {
  // The rows must follow the order of Language, from Chinese_TW at 0 to Spanish at 5, because the
  // value is the index.
  static constexpr LanguageInfo kInfo[kLanguageCount] = {
      {&LocalizationData::chinese_tw, "zh-TW"}, {&LocalizationData::chinese_cn, "zh-CN"},
      {&LocalizationData::japanese, "ja"},      {&LocalizationData::english, "en"},
      {&LocalizationData::korean, "ko"},        {&LocalizationData::spanish, "es"}};
  const int index = static_cast<int>(language);
  // Default is -1 and so, like any value out of range, reads as English.
  return kInfo[index >= 0 && index < kLanguageCount ? index : static_cast<int>(Language::English)];
}

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
  // Drops encoding and modifier and evens out case and separators: "zh-Hans-CN.UTF-8" becomes
  // "zh_hans_cn", with "zh" as its language.
  const std::string name = ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_");
  const std::string_view language = Split(name, '_').front();
  // Has to come before the plain "zh" test, which would turn these into Chinese_TW as well.
  if (name == "zh_cn" || name == "zh_sg" || name.starts_with("zh_hans")) return Language::Chinese_CN;
  if (language == "zh") return Language::Chinese_TW;
  if (language == "ja") return Language::Japanese;
  if (language == "ko") return Language::Korean;
  if (language == "es") return Language::Spanish;
  return Language::English;
}

ILYRA_DECLARE(LocalizationManager) { FIELD(CurrentLanguage); }

void LocalizationManager::OnCreated() {
  // The call also sets CurrentLanguage, on which every later lookup depends.
  Text::SetLanguage(InfoOf(GetSystemDefaultLanguage()).tag);
  StartRoutine(StartLoadTable());
}

Language LocalizationManager::GetSystemDefaultLanguage() {
  std::string_view source = "specified";
  const int stored = host().settings.GetInt(kLanguageKey, static_cast<int>(Language::Default));
  // A stored value that names no language is passed over, as if the player had never chosen.
  const bool isStoredKnown = stored >= static_cast<int>(Language::Default) && stored < kLanguageCount;
  if (host().settings.HasKey(kLanguageKey) && !isStoredKnown) {
    Log::Warning("GetSystemDefaultLanguage: the stored language {} is none of the game's", stored);
  }
  if (CurrentLanguage == Language::Default && host().settings.HasKey(kLanguageKey) && isStoredKnown) {
    source = "player setting";
    CurrentLanguage = static_cast<Language>(stored);
  } else if (CurrentLanguage == Language::Default) {
    source = "system";
    CurrentLanguage = LanguageOfLocale(host().device.facts().locale);
  }
  Log::Info("use {} language, currentLanguage={}", source, EnumName(CurrentLanguage));
  return CurrentLanguage;
}

Routine LocalizationManager::StartLoadTable() {
  co_await TableManager::instance().StartLoadTable<LocalizationTable>();
  localizationTable = LoadedTable<LocalizationTable>();
  // Set only after the pointer, since GetString relies on this flag before it uses the table. Once
  // the load has ended, exactly one of the two flags is true.
  IsInitialized = localizationTable != nullptr;
  hasFailed = !IsInitialized;
}

std::string LocalizationManager::GetString(std::string_view id, bool formatted) const {
  if (!IsInitialized) Log::Warning("LocalizationManager is not initialized");
  // Until the table is there, every id comes back as its own text, with a warning.
  const LocalizationData* row = IsInitialized ? localizationTable->Find(std::string(id)) : nullptr;
  return row ? FormatString(row->*InfoOf(CurrentLanguage).column, formatted) : std::string(id);
}

std::string LocalizationManager::FormatString(std::string_view str, bool formatted) {
  return formatted ? ReplaceAll(str, "\\n", "\n") : std::string(str);
}

void LocalizationManager::SetLanguage(Language lang) {
  CurrentLanguage = lang;
  host().settings.SetInt(kLanguageKey, static_cast<int>(lang));
  Text::SetLanguage(InfoOf(lang).tag);
  // Sent last, so that handlers which fetch their texts during the send already read the new
  // column.
  SendEvent(EventID::UpdateLocalizationText);
}

namespace {

// Whether every field's width and precision is written in at most two digits. A text comes from a table, and a field
// such as {0:999999999} would have the game write a thousand million characters; one that takes its width from a
// value is refused too.
bool HasModestFields(std::string_view pattern) {
  enum { kText, kField, kSpec } place = kText;
  int digits = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (place == kText) {
      // A doubled brace is a literal one and opens no field, so both are skipped.
      if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
        ++i;
      } else if (c == '{') {
        place = kField;
      }
    } else if (c == '}') {
      place = kText;
    } else if (place == kField) {
      if (c == ':') place = kSpec;
      // The index before the colon doesn't count towards the width.
      digits = 0;
    } else if (c == '{') {
      return false;
    } else {
      // Counts digits in a row, and any other character starts again: "{0:10.25f}" passes with two
      // and two, while "{0:100}" fails at its third digit.
      digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
      if (digits > 2) return false;
    }
  }
  return true;
}

}  // namespace

std::string FillPattern(std::string_view pattern, fmt::format_args values) {
  if (!HasModestFields(pattern)) {
    Log::Error("Format: a field is too wide in \"{}\"", pattern);
    return std::string(pattern);
  }
  try {
    return fmt::vformat(pattern, values);
  } catch (const std::runtime_error& error) {
    Log::Error("Format: {} in \"{}\"", error.what(), pattern);
    return std::string(pattern);
  }
}

std::string GroupDigits(int64_t number) {
  std::string digits = std::to_string(number);
  // For 1234567 the commas go in at 4 and then at 1. For -123456 the one at 4 is the last, as
  // place 1 would put a comma right after the sign.
  for (auto place = std::ssize(digits) - 3; place > (number < 0 ? 1 : 0); place -= 3) digits.insert(place, ",");
  return digits;
}

}  // namespace ilyra
