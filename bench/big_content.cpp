#include "big_content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ilyra::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Above every number that the tables use as an id, and small enough that nine of it still fits an int.
constexpr int64_t kIdStride = 100'000;
constexpr int64_t kUidStride = 1'000'000;

Json Read(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

void Write(const Json& json, const fs::path& file) { std::ofstream(file) << json.dump(0); }

std::string CopiedId(const std::string& id, int copy) {
  const bool isNumber = !id.empty() && id.find_first_not_of("-0123456789") == std::string::npos;
  return isNumber ? std::to_string(std::stoll(id) + copy * kIdStride) : fmt::format("{}_{}", id, copy);
}

// A row names its own id in the first of its fields that holds it, which is not always called `id`.
Json CopiedRow(Json row, const std::string& id, const std::string& newId) {
  if (!row.is_object()) return row;
  for (auto& field : row.items()) {
    if (field.value() != id) continue;
    field.value() = newId;
    break;
  }
  return row;
}

}  // namespace

BigContent::BigContent(const fs::path& content, const fs::path& save, int times) {
  fs::create_directories(this->content() / "Table");
  for (const fs::directory_entry& entry : fs::directory_iterator(content / "Table")) {
    if (entry.path().extension() != ".json") continue;
    const Json table = Read(entry.path());
    Json big = table;
    for (int copy = 1; copy < times; ++copy) {
      for (const auto& [id, row] : table.items()) {
        const std::string newId = CopiedId(id, copy);
        big[newId] = CopiedRow(row, id, newId);
      }
    }
    Write(big, this->content() / "Table" / entry.path().filename());
  }

  Json record = Read(save);
  Json& weapons = record["ListEquipData"];
  const Json original = weapons;
  for (int copy = 1; copy < times; ++copy) {
    for (Json weapon : original) {
      weapon["uid"] = weapon["uid"].get<int64_t>() + copy * kUidStride;
      weapons.push_back(std::move(weapon));
    }
  }
  Write(record, this->save());
}

}  // namespace ilyra::bench
