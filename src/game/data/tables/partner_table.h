#pragma once

#include "game/data/ilyra_element.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(PartnerSkillType, none, PartnerHP, PartnerFireAtk, PartnerIceAtk, PartnerWindAtk, PartnerHolyAtk,
           PartnerDarkAtk, PartnerCri, PartnerReg, PartnerSP, PartnerCardDrop, PartnerAuto, PartnerSkill01CD,
           PartnerSkill02CD, PartnerSkill03CD, PartnerSkill04CD, PartnerFireDef, PartnerIceDef, PartnerWindDef,
           PartnerHolyDef, PartnerDarkDef, PartnerFairySP, PartnerBP);

struct PartnerData {
  void Read(const TableRow& row);

  int cardid = 0;        // Also the item id of the partner's cards.
  std::string dataName;  // The name's text id, which analytics go by.
  std::string name;
  std::string model;  // Below "BattlePartner/".
  std::string icon;   // Below "PartnerIcon/".
  int star = 0;
  IlyraElement element{};
  float atkmod = 0;
  float atkpen = 0;  // Seconds between attacks.
  std::string skill1name;
  std::string skill1des;
  std::string skill1icon;
  PartnerSkillType skill1type{};
  float skill1value = 0;
  int skill1getrank = 0;  // The rank from which the skill acts.
  std::string skill2name;
  std::string skill2des;
  std::string skill2icon;
  PartnerSkillType skill2type{};
  float skill2value = 0;
  int skill2getrank = 0;  // The rank from which the skill acts.
  int visible = 0;        // Any value but 1 hides the partner.
  int order = 0;
  std::string sourceDes;
  std::string tachie;  // Below "Tachie/"; FIELD_EMPTY for none.

  // The owned partner's rank, copied in by the battle, and the partner screen's sort key.
  mutable int battleRank = 0;
  mutable int sortOrder = 0;
};

class PartnerTable : public Table<PartnerData, &PartnerData::cardid> {
 public:
  static constexpr std::string_view TABLE_NAME = "partner";
  static constexpr std::string_view FIELD_CARDID = "cardid";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_MODEL = "model";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_STAR = "star";
  static constexpr std::string_view FIELD_ELEMENT = "element";
  static constexpr std::string_view FIELD_ATKMOD = "atkmod";
  static constexpr std::string_view FIELD_ATKPEN = "atkpen";
  static constexpr std::string_view FIELD_SKILL1NAME = "skill1name";
  static constexpr std::string_view FIELD_SKILL1DES = "skill1des";
  static constexpr std::string_view FIELD_SKILL1ICON = "skill1icon";
  static constexpr std::string_view FIELD_SKILL1TYPE = "skill1type";
  static constexpr std::string_view FIELD_SKILL1VALUE = "skill1value";
  static constexpr std::string_view FIELD_SKILL1GETRANK = "skill1getrank";
  static constexpr std::string_view FIELD_SKILL2NAME = "skill2name";
  static constexpr std::string_view FIELD_SKILL2DES = "skill2des";
  static constexpr std::string_view FIELD_SKILL2ICON = "skill2icon";
  static constexpr std::string_view FIELD_SKILL2TYPE = "skill2type";
  static constexpr std::string_view FIELD_SKILL2VALUE = "skill2value";
  static constexpr std::string_view FIELD_SKILL2GETRANK = "skill2getrank";
  static constexpr std::string_view FIELD_VISIBLE = "visible";
  static constexpr std::string_view FIELD_ORDER = "order";
  static constexpr std::string_view FIELD_SOURCEDES = "sourceDes";
  static constexpr std::string_view FIELD_TACHIE = "tachie";

  PartnerTable() : Table("PartnerTable") {}

  Rows GetVisablePartnerData() const;
  // The visible partners with that many stars.
  Rows GetPartberDataByRank(int star) const;
};

}  // namespace ilyra
