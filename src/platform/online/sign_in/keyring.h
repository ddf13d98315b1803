#pragma once

#include <future>
#include <map>
#include <string>

namespace ilyra {

// Keeps secrets between runs. No call blocks, and they take effect in order. Where there is nowhere safe to keep a
// secret, it is dropped.
class Keyring {
 public:
  virtual ~Keyring() = default;
  // Empty when there is none.
  virtual std::future<std::string> Load(const std::string& account) = 0;
  virtual void Store(const std::string& account, const std::string& secret) = 0;
  virtual void Erase(const std::string& account) = 0;
};

// Forgets everything with the process.
class MemoryKeyring : public Keyring {
 public:
  std::future<std::string> Load(const std::string& account) override {
    std::promise<std::string> secret;
    secret.set_value(secrets.contains(account) ? secrets[account] : "");
    return secret.get_future();
  }
  void Store(const std::string& account, const std::string& secret) override { secrets[account] = secret; }
  void Erase(const std::string& account) override { secrets.erase(account); }

  std::map<std::string, std::string> secrets;
};

}  // namespace ilyra
