#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/scene/content_node.h"

namespace ilyra {

// Parses XML content and works in what files take from each other: `use`, `Include`, parameters and styles.
class ContentDocuments {
 public:
  // The finished root element; null if the file is missing or, with a logged reason, broken. Valid until `Clear`.
  const ContentNode* Get(std::string_view path);
  void Clear();

 private:
  const ContentNode* GetTemplate(std::string_view path);
  std::optional<ContentNode> Specialise(ContentNode& user, std::string_view pathAttribute);
  void Expand(ContentNode& node);
  void ApplyStyles(ContentNode& node);

  // With their own parameters still open.
  std::map<std::string, std::optional<ContentNode>> templates;
  std::map<std::string, ContentNode> finished;
  std::set<std::string> beingExpanded;
};

}  // namespace ilyra
