/*
 * Turns XML files into finished element trees in two stages, each with its own cache under the
 * lower-cased path. `GetTemplate` parses a file and expands its `Include` and `use` elements,
 * which pulls in further templates through `Specialise`, but leaves the file's own parameters
 * open. `Get` copies that template, fills the parameters with their defaults and then applies
 * styles. Cached templates are only ever copied, because each user fills in different values.
 */
#include "engine/scene/content_documents.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "engine/host/host.h"

namespace ilyra {
namespace {

constexpr std::string_view kStylesPath = "Widgets/styles";

class XmlReader {
 public:
  explicit XmlReader(const AssetFile& file) : text(*file.bytes), name(std::make_shared<std::string>(file.name)) {}

  std::optional<ContentNode> Read() {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return Convert(document.document_element());
    Locate(result.offset).Report(result.description());
    return std::nullopt;
  }

 private:
  // Offsets only grow, so the lines are counted once.
  SourceLocation Locate(ptrdiff_t offset) {
    // Counts only the stretch since the last call: after offset 40, a call with 90 adds the
    // newlines in bytes 40 to 89. An earlier offset gives the current line again.
    const size_t end = std::clamp<size_t>(offset, counted, text.size());
    line += static_cast<int>(std::count(text.begin() + counted, text.begin() + end, '\n'));
    counted = end;
    return {name, line};
  }

  ContentNode Convert(pugi::xml_node element) {
    // The location has to be taken before the children are converted, as `Locate` can't go back
    // from a descendant's line.
    ContentNode node{element.name(), Locate(element.offset_debug())};
    for (const auto& attribute : element.attributes()) {
      node.attributes.push_back({attribute.name(), attribute.value(), node.location});
    }
    for (const auto& child : element.children()) {
      if (child.type() == pugi::node_element) node.children.push_back(Convert(child));
    }
    return node;
  }

  std::string_view text;
  std::shared_ptr<const std::string> name;
  size_t counted = 0;
  int line = 1;
};

// By "$name". A parameter without a value takes out the attributes that consist of it.
using Parameters = std::vector<std::pair<std::string, std::optional<ContentAttribute>>>;

// Takes the values out of `user`'s attributes.
Parameters TakeParameters(ContentNode& base, ContentNode& user) {
  Parameters parameters;
  // With params="icon size=12" and a user that gives icon="a", "$icon" becomes "a" with the user's
  // location and "$size" becomes "12" with the base's. Without the user's icon, "$icon" has no
  // value. A declaration "size=" does have one, the empty text.
  for (const std::string_view declaration : Words(base.Get("params"))) {
    const std::string_view name = declaration.substr(0, declaration.find('='));
    std::optional<ContentAttribute> value;
    if (const ContentAttribute* given = user.Find(name)) {
      value = *given;
    } else if (name.size() < declaration.size()) {
      value = ContentAttribute{"", std::string(declaration.substr(name.size() + 1)), base.location};
    }
    parameters.emplace_back("$" + std::string(name), std::move(value));
    // What is left on the user afterwards is no parameter: `Expand` treats it as an override for
    // `use` and as a mistake for `Include`.
    user.Erase(name);
  }
  // Only now, since the declarations in the loop are views into this attribute.
  base.Erase("params");
  // Longest first, so that "$icon" doesn't eat the start of "$iconSize".
  std::ranges::stable_sort(parameters, std::greater(), [](const auto& entry) { return entry.first.size(); });
  return parameters;
}

// Tells whether the attribute stays.
bool Substitute(ContentAttribute& attribute, const Parameters& parameters) {
  if (attribute.value.find('$') == std::string::npos) return true;
  for (const auto& [placeholder, value] : parameters) {
    if (attribute.value == placeholder) {
      // The value brings its own location along, so that a later error points to where it was
      // written.
      if (value) attribute = {attribute.name, value->value, value->location};
      return value.has_value();
    }
  }
  for (const auto& [placeholder, value] : parameters) {
    // Inside a longer text a parameter without a value becomes nothing: "a/$icon" turns into "a/",
    // and the attribute stays.
    attribute.value = ReplaceAll(attribute.value, placeholder, value ? value->value : "");
  }
  return true;
}

// An element with with="name" stays only if that parameter has a value, one with without="name" only if it has none.
bool TakeCondition(ContentNode& node, const Parameters& parameters) {
  for (const auto& [placeholder, value] : parameters) {
    for (const std::string_view condition : {"with", "without"}) {
      // The placeholder is compared without its "$". A condition that names none of these
      // parameters stays on the element, and so does the element.
      if (node.Get(condition) != std::string_view(placeholder).substr(1)) continue;
      if (value.has_value() != (condition == "with")) return false;
      node.Erase(condition);
    }
  }
  return true;
}

void Substitute(ContentNode& node, const Parameters& parameters) {
  for (ContentAttribute& attribute : std::exchange(node.attributes, {})) {
    if (Substitute(attribute, parameters)) node.attributes.push_back(std::move(attribute));
  }
  for (ContentNode& child : std::exchange(node.children, {})) {
    // Decided before the child is substituted, so nothing is worked out for a subtree that is
    // dropped. The root that the outermost call gets isn't tested.
    if (!TakeCondition(child, parameters)) continue;
    Substitute(child, parameters);
    node.children.push_back(std::move(child));
  }
}

ContentNode* FindObject(ContentNode& parent, std::string_view path) {
  const size_t slash = path.find('/');
  for (ContentNode& child : parent.children) {
    // Only direct children count for each part of the path: "Panel/Icon" is an Icon right below
    // the first Panel. An empty path finds nothing, so objects without a name never match each
    // other.
    if (child.name != "Object" || path.empty() || child.Get("name") != path.substr(0, slash)) continue;
    return slash == path.npos ? &child : FindObject(child, path.substr(slash + 1));
  }
  return nullptr;
}

void DropRemoved(ContentNode& node) {
  std::erase_if(node.children, [](const ContentNode& child) { return child.Get("remove") == "true"; });
  for (ContentNode& child : node.children) DropRemoved(child);
}

void Merge(ContentNode& base, ContentNode overrides) {
  for (const ContentAttribute& attribute : overrides.attributes) base.Set(attribute);
  std::vector<ContentNode> added;
  // Objects are matched by name or path. Other elements are matched by element name, and only
  // directly below an object, so an override changes the component that is there; elements deeper
  // inside a component are appended.
  for (ContentNode& child : overrides.children) {
    ContentNode* counterpart = nullptr;
    if (child.name == "Object") {
      counterpart = FindObject(base, child.Get("name"));
      // The name has served as a path. Left in place, "Panel/Icon" would be set as the new name of
      // the counterpart.
      if (counterpart) child.Erase("name");
    } else if (base.name == "Object") {
      const auto found = std::ranges::find(base.children, child.name, &ContentNode::name);
      if (found != base.children.end()) counterpart = &*found;
    }

    if (counterpart) {
      // A remove="true" is merged like any other attribute; `DropRemoved` takes the element out
      // afterwards.
      Merge(*counterpart, std::move(child));
    } else if (child.Get("remove") == "true" ||
               (child.name == "Object" && child.Get("name").find('/') != std::string::npos)) {
      child.location.Report(fmt::format("the base has no {} \"{}\"", child.name, child.Get("name")));
    } else {
      // Kept apart until the loop ends, so that two new elements of the same name are both added
      // instead of the second merging into the first.
      added.push_back(std::move(child));
    }
  }
  std::ranges::move(added, std::back_inserter(base.children));
}

}  // namespace

const ContentNode* ContentDocuments::Get(std::string_view path) {
  const std::string key = ToLower(path);
  if (const auto found = finished.find(key); found != finished.end()) return &found->second;
  const ContentNode* open = GetTemplate(key);
  if (!open) return nullptr;

  ContentNode document = *open, noValues;
  // `noValues` gives no parameters, so defaults apply, and attributes that consist of a parameter
  // without one disappear.
  Substitute(document, TakeParameters(document, noValues));
  ApplyStyles(document);
  return &(finished[key] = std::move(document));
}

void ContentDocuments::Clear() {
  templates.clear();
  finished.clear();
}

const ContentNode* ContentDocuments::GetTemplate(std::string_view path) {
  const std::string key = ToLower(path);
  if (!templates.contains(key)) {
    const auto file = host().assets.Read(path);
    // A key that is already in the set means that the file takes from itself, directly or through
    // others. Neither this case nor a missing file is cached here.
    if (!file || !beingExpanded.insert(key).second) return nullptr;
    std::optional<ContentNode> root = XmlReader(*file).Read();
    if (root) Expand(*root);
    beingExpanded.erase(key);
    // A file that can't be parsed is cached as empty, so its error is logged once and not for
    // every user.
    templates[key] = std::move(root);
  }
  const auto& root = templates[key];
  return root ? &*root : nullptr;
}

// A copy of the file that `user` names, with the parameters that `user` gives.
std::optional<ContentNode> ContentDocuments::Specialise(ContentNode& user, std::string_view pathAttribute) {
  // A copy, because the attribute it comes from is erased next.
  const std::string path(user.Get(pathAttribute));
  user.Erase(pathAttribute);
  const ContentNode* source = GetTemplate(path);
  if (!source) {
    user.location.Report(fmt::format("\"{}\" is missing, broken or takes from itself", path));
    return std::nullopt;
  }
  ContentNode copy = *source;
  Substitute(copy, TakeParameters(copy, user));
  return copy;
}

void ContentDocuments::Expand(ContentNode& node) {
  for (ContentNode& child : std::exchange(node.children, {})) {
    if (child.name != "Include") {
      // Children come first, so the overrides are fully expanded by the time the object's own
      // `use` merges them.
      Expand(child);
      node.children.push_back(std::move(child));
    } else if (auto fragment = Specialise(child, "file")) {
      for (const auto& unused : child.attributes) unused.location.Report("unknown parameter \"" + unused.name + "\"");
      // Only the children of the fragment's root take the place of the `Include`. If the file
      // can't be had, the `Include` vanishes after the report.
      std::ranges::move(fragment->children, std::back_inserter(node.children));
    }
  }
  if (node.name != "Object" || !node.Find("use")) return;
  if (auto base = Specialise(node, "use")) {
    // The merged object counts as written where it is used, while pieces from the base keep their
    // own locations.
    base->location = node.location;
    Merge(*base, std::move(node));
    DropRemoved(*base);
    node = std::move(*base);
  }
}

void ContentDocuments::ApplyStyles(ContentNode& node) {
  for (ContentNode& child : node.children) ApplyStyles(child);
  const ContentAttribute* request = node.Find("style");
  if (!request) return;
  // A copy, since erasing the attribute would leave `request` dangling.
  const ContentAttribute wanted = *request;
  node.Erase("style");

  const ContentNode* styles = GetTemplate(kStylesPath);
  for (size_t i = 0; styles && i < styles->children.size(); ++i) {
    const ContentNode& style = styles->children[i];
    if (style.Get("name") != wanted.value) continue;
    for (const ContentAttribute& attribute : style.attributes) {
      // What the element or an earlier step has set wins over the style, which only fills gaps.
      if (attribute.name != "name" && !node.Find(attribute.name)) node.attributes.push_back(attribute);
    }
    return;
  }
  wanted.location.Report(fmt::format("no style \"{}\" in {}", wanted.value, kStylesPath));
}

}  // namespace ilyra
