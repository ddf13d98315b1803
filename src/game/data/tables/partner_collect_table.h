#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// A milestone of the collection: own `value` partners of at least `rank`.
struct PartnerCollectData {
  void Read(const TableRow& row);

  int id = 0;
  int rank = 0;
  int value = 0;
  int rewardViolet = 0;
};

class PartnerCollectTable : public Table<PartnerCollectData, &PartnerCollectData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "partner_collect";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_RANK = "rank";
  static constexpr std::string_view FIELD_VALUE = "value";
  static constexpr std::string_view FIELD_REWARDVIOLET = "rewardViolet";

  // Null after the last milestone.
  const PartnerCollectData* GetPartnerCollectData(int id) const;
};

}  // namespace ilyra
