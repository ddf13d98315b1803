/*
 * Builds a prepared object from a content document in passes over the whole tree. BuildObject
 * first creates every object and component and notes the components in `built`; the later passes
 * fill and check them in that order. Plain fields come before OnLoaded, links after it, then
 * bodies, and checks last. Errors are reported where they occur and the pass goes on.
 */
#include "engine/scene/prefab_loader.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/load_context.h"
#include "engine/scene/parse_value.h"

namespace ilyra {
namespace {

// Each rectangle holds the lower and upper anchors as its min and max. "fill-x" spans the full
// width at half height.
constexpr std::pair<std::string_view, Rect> kStretches[] = {
    {"fill", {{0, 0}, {1, 1}}},      {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},  {"fill-bottom", {{0, 0}, {1, 0}}},  {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}}};

Rect ParseAnchors(std::string_view text) {
  for (const auto& [name, anchors] : kStretches) {
    if (name == text) return anchors;
  }
  // Insets serves only as a holder of four numbers, in the order min x, min y, max x, max y: "0
  // 0.25 1 0.75" gives (0, 0.25) and (1, 0.75).
  if (Words(text).size() == 4) {
    const auto numbers = ParseValue<Insets>(text);
    return {{numbers.left, numbers.top}, {numbers.right, numbers.bottom}};
  }
  // Both anchors are the same point, so the object doesn't stretch: "top-left" gives (0, 1) twice.
  return {ParseValue<Vec2>(text), ParseValue<Vec2>(text)};
}

void ReadObjectAttribute(Object& object, std::string_view name, std::string_view text) {
  if (name == "name") return ParseValue(text, object.name);
  if (name == "tag") return ParseValue(text, object.tag);
  if (name == "active") return object.SetActive(ParseValue<bool>(text));
  if (name == "pos") return ParseValue(text, object.position);
  if (name == "size") return ParseValue(text, object.size);
  if (name == "pivot") return ParseValue(text, object.pivot);
  if (name == "scale") return ParseValue(text, object.scale);
  if (name == "rotation") return ParseValue(text, object.rotation);
  // The optional must hold a value before ParseValue can write into it by reference.
  if (name == "layer") return ParseValue(text, object.layer.emplace());
  if (name == "order") return ParseValue(text, object.order.emplace());
  if (name != "anchor") throw ContentError("neither an attribute of objects nor a parameter of the base");
  const Rect anchors = ParseAnchors(text);
  object.anchorMin = anchors.min;
  object.anchorMax = anchors.max;
}

// Catches ContentError alone, so one bad attribute doesn't keep the next from being read; other
// exceptions pass through.
template <class Read>
void ReadAttribute(const ContentNode& node, const ContentAttribute& attribute, Read read) {
  try {
    read();
  } catch (const ContentError& error) {
    attribute.location.Report(
        fmt::format("{} {}=\"{}\": {}", node.name, attribute.name, attribute.value, error.what()));
  }
}

}  // namespace

// Catches every standard exception, since the steps run the components' own code, and goes on with
// the next component. The contexts share one list of dependencies.
template <class Step>
void PrefabLoader::ForEachBuilt(Step step) {
  for (const Built& entry : built) {
    LoadContext context(entry.component->object(), entry.node->location, dependencies);
    try {
      step(*entry.component, *entry.node, context);
    } catch (const std::exception& error) {
      context.Report(fmt::format("{}: {}", entry.node->name, error.what()));
    }
  }
}

PrefabRef PrefabLoader::Load(const ContentNode& document) {
  // Made directly, because Object::Create without a parent would put it in the running scene. As
  // it isn't live, adding components doesn't wake them.
  std::unique_ptr<Object> root(new Object);
  BuildObject(*root, document);

  for (const Built& entry : built) ReadFields(entry, false);
  // Here a component sees its plain fields, but its links are not read yet.
  ForEachBuilt([](Component& component, const ContentNode&, LoadContext& context) { component.OnLoaded(context); });
  for (const Built& entry : built) ReadFields(entry, true);
  ForEachBuilt([](Component& component, const ContentNode& node, LoadContext& context) {
    if (component.type().readBody) return component.type().readBody(component, node, context);
    if (!node.children.empty()) throw ContentError("takes no child elements");
  });
  ForEachBuilt([](Component& component, const ContentNode& node, LoadContext& context) {
    for (const FieldInfo& field : component.type().fields) {
      // Reported only if the attribute is empty and the field is still unset. A value from
      // OnLoaded or the body is enough, and an attribute that failed to parse isn't reported
      // twice.
      if (field.use == FieldUse::Required && node.Get(field.name).empty() &&
          field.codec->isUnset(field.address(component))) {
        context.Report(fmt::format("{} needs its field \"{}\"", node.name, field.name));
      }
    }
    component.CheckContent(context);
  });
  // Moves the dependencies out while `built` keeps its entries, so a loader serves one document.
  return std::make_shared<const Prefab>(Prefab{std::move(root), std::move(dependencies)});
}

void PrefabLoader::BuildObject(Object& object, const ContentNode& node) {
  for (const ContentAttribute& attribute : node.attributes) {
    ReadAttribute(node, attribute, [&] { ReadObjectAttribute(object, attribute.name, attribute.value); });
  }
  // Components are built before child objects, wherever they stand in the document, so `built`
  // lists an object's components ahead of those below it.
  for (const ContentNode& child : node.children) {
    if (child.name != "Object") BuildComponent(object, child);
  }
  for (const ContentNode& child : node.children) {
    if (child.name == "Object") BuildObject(Object::Create("", &object), child);
  }
}

void PrefabLoader::BuildComponent(Object& object, const ContentNode& node) {
  const ComponentType* type = registry.Find(node.name);
  if (!type || !type->create) return node.location.Report(fmt::format("unknown component {}", node.name));
  // The component's address stays valid as lists grow, because it is held by pointer. The node is
  // borrowed, so the document must outlive the loading.
  built.push_back({&object.AddComponent(type->create()), &node});
}

// Called twice for each component, first for plain fields and then for links. Unknown names are
// reported in the first call only, so that each appears once.
void PrefabLoader::ReadFields(const Built& entry, bool links) {
  for (const ContentAttribute& attribute : entry.node->attributes) {
    ReadAttribute(*entry.node, attribute, [&] {
      const FieldInfo* field = entry.component->type().FindField(attribute.name);
      if (!field || field->use == FieldUse::CopiedOnly) {
        if (!links) throw ContentError("no such field is declared");
      } else if (field->codec->isLink == links) {
        LoadContext context(entry.component->object(), attribute.location, dependencies);
        field->codec->read(field->address(*entry.component), attribute.value, context);
      }
    });
  }
}

}  // namespace ilyra
