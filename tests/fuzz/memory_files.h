// A data folder in memory, for targets that read their input as a file.
#pragma once

#include <map>
#include <string>

#include "engine/host/files.h"

namespace ilyra::fuzz {

class MemoryFiles : public Files {
 public:
  bool Exists(std::string_view name) const override { return files.contains(name); }
  std::optional<std::string> Read(std::string_view name) const override {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  }
  bool Replace(std::string_view name, std::string_view bytes) override {
    files.insert_or_assign(std::string(name), std::string(bytes));
    return true;
  }
  bool Delete(std::string_view name) override { return files.erase(std::string(name)) > 0; }
  // Leaves the original in place and stores a copy beside it. The first call for "game.sav" gives
  // "game.sav.kept1", and the next successful call for whatever name ends in 2. A missing file
  // gives no name and uses up no number.
  std::optional<std::string> SetAside(std::string_view name) override {
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    std::string copy = std::string(name) + ".kept" + std::to_string(++keptCount);
    files.insert_or_assign(copy, file->second);
    return copy;
  }
  void DeleteSetAside(std::string_view) override {}

  // std::less<> lets a string_view be looked up without making a string. It is public so that a
  // target can lay its input here first.
  std::map<std::string, std::string, std::less<>> files;

 private:
  int keptCount = 0;
};

}  // namespace ilyra::fuzz
