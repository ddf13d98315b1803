#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ilyra {

// Thrown by whatever reads a value; the message says what was expected.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SourceLocation {
  std::shared_ptr<const std::string> file;
  int line = 0;

  // Logs "file:line: message" as an error.
  void Report(std::string_view message) const;
};

struct ContentAttribute {
  std::string name;
  std::string value;
  SourceLocation location;
};

// An XML element after `use`, `Include` and parameters have been worked in. Each piece remembers where it was written.
struct ContentNode {
  std::string name;
  SourceLocation location;
  std::vector<ContentAttribute> attributes;
  std::vector<ContentNode> children;

  const ContentAttribute* Find(std::string_view attribute) const;
  std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
  void Set(const ContentAttribute& attribute);
  void Erase(std::string_view attribute);
};

}  // namespace ilyra
