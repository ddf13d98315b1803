#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/host/files.h"
#include "platform/common/file_operations.h"

namespace ilyra {

// The data folder on disk. It is made by the first write. Copies set aside are named "game.sav.kept-1", "-2" and so on.
class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::filesystem::path folder, FileOperations& operations = FileOperations::Real());

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Replace(std::string_view name, std::string_view bytes) override;
  std::error_code WriteError(std::string_view name) const override;
  bool Delete(std::string_view name) override;
  std::optional<std::string> SetAside(std::string_view name) override;
  void DeleteSetAside(std::string_view name) override;

 private:
  // Nothing for a name that would lead out of the folder.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  std::filesystem::path folder;
  FileOperations& operations;
  std::map<std::string, std::error_code, std::less<>> writeErrors;
};

}  // namespace ilyra
