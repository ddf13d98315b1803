#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(IndexSetType, defaultChara, chara, defaultBg, background);
ILYRA_ENUM(IndexSetReqType, partnerId, mapId);

// A portrait or a background of the home screen.
struct IndexSetData {
  void Read(const TableRow& row);
  bool IsPortrait() const { return type == IndexSetType::defaultChara || type == IndexSetType::chara; }

  int id = 0;
  std::string name;
  int order = 0;
  int visible = 0;
  IndexSetType type{};
  IndexSetReqType reqType{};
  int reqId = 0;               // -1 when it is unlocked from the start.
  int autoSwitchByAreaId = 0;  // First reaching this area makes it the saved look.
  std::string icon;
  std::string image;
  Vec2 imageOffset{0, 0};  // Portraits only.
  std::string bgm;         // Backgrounds only.
};

class IndexSetTable : public Table<IndexSetData, &IndexSetData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "indexSet";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_ORDER = "order";
  static constexpr std::string_view FIELD_VISIBLE = "visible";
  static constexpr std::string_view FIELD_TYPE = "type";
  static constexpr std::string_view FIELD_REQTYPE = "reqType";
  static constexpr std::string_view FIELD_REQID = "reqId";
  static constexpr std::string_view FIELD_AUTOSWITCHBYAREAID = "autoSwitchByAreaId";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_IMAGE = "image";
  static constexpr std::string_view FIELD_IMAGEOFFSET = "imageOffset";
  static constexpr std::string_view FIELD_BGM = "bgm";
  using IndexSetType = ilyra::IndexSetType;
  using ReqType = IndexSetReqType;

  IndexSetTable() : Table("IndexSetTable") {}

  // With `chara` every portrait, with `background` every background, by their order.
  Rows GetDataList(IndexSetType type) const;
  const IndexSetData* GetDefaultChara() const;
  const IndexSetData* GetDefaultBg() const;
  Rows GetAutoSwitchDataList(int areaId) const;
};

}  // namespace ilyra
