#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ilyra {

// The files of the data folder, by plain name. Failures are logged and reported, never thrown.
class Files {
 public:
  virtual ~Files() = default;
  virtual bool Exists(std::string_view name) const = 0;
  // Nothing when the file is missing or can't be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // All or nothing: after a failure or a crash the file holds what it held before.
  virtual bool Replace(std::string_view name, std::string_view bytes) = 0;
  // Why the latest `Replace` of the file failed; empty once one has worked, and before any was tried.
  virtual std::error_code WriteError(std::string_view /*name*/) const { return {}; }
  virtual bool Delete(std::string_view name) = 0;
  // Keeps a copy of a file that is about to be lost, under a free name beside it, and returns that name. The file
  // itself stays as it is.
  virtual std::optional<std::string> SetAside(std::string_view name) = 0;
  // Deletes every copy that `SetAside` has made of the file.
  virtual void DeleteSetAside(std::string_view name) = 0;
};

}  // namespace ilyra
