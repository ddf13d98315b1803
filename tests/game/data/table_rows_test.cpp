/*
 * Feeds short JSON documents to ParseTableRows and checks what comes out. The first tests read
 * single cells through Cell, to pin down which text each field type accepts and which ends in a
 * TableError. The later ones hand the rows to a table's Setup and look at the order, the filtering
 * and the names that result.
 */
#include <gmock/gmock.h>

#include "game/data/tables/area_table.h"
#include "game/data/tables/flag_table.h"
#include "game/data/tables/mob_group_table.h"
#include "game/data/weighted_draw.h"
#include "game/framework/tables/table_type.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Localizer kIdsAsTexts = [](const std::string& id) { return id; };

// Wraps a JSON literal as column "c" of a lone row: "-3" becomes {"r": {"c": -3}}. A string cell
// must bring its own quotes.
template <class T>
T Cell(const std::string& json) {
  T value{};
  ParseTableRows(R"({"r": {"c": )" + json + "}}", kIdsAsTexts).at(0).Read("c", value);
  return value;
}

TEST(TableText, ACellIsParsedByTheKindOfItsField) {
  EXPECT_EQ(Cell<int>(R"(" +12 ")"), 12);
  EXPECT_EQ(Cell<int>("-3"), -3);
  EXPECT_EQ(Cell<float>("0.1"), 0.1f);
  // A string field keeps a number as it was written, so the trailing zero stays.
  EXPECT_EQ(Cell<std::string>("1.50"), "1.50");
  EXPECT_EQ(Cell<std::string>("true"), "True");
  EXPECT_TRUE(Cell<bool>(R"(" TRUE")"));
  EXPECT_EQ(Cell<AreaCategory>(R"("boss_op")"), AreaCategory::boss_op);
  EXPECT_EQ(Cell<AreaCategory>("42"), static_cast<AreaCategory>(42));
  EXPECT_THAT(Cell<std::vector<int>>(R"("1;2; 3")"), ElementsAre(1, 2, 3));
  EXPECT_EQ(Cell<Vec2>(R"("-120;300")"), Vec2(-120, 300));
}

TEST(TableText, WhatDoesNotParseIsReportedWithRowColumnAndValue) {
  EXPECT_THAT([] { Cell<int>("1.0"); }, ThrowsMessage<TableError>(HasSubstr(R"(row "r", column "c", value "1.0")")));
  // One more than the largest 32-bit int, so it must be refused and not wrap around.
  EXPECT_THROW(Cell<int>("2147483648"), TableError);
  EXPECT_THROW(Cell<float>(R"("nan")"), TableError);
  EXPECT_THROW(Cell<bool>("1"), TableError);
  // Enum names are case-sensitive, unlike the bool above: "boss" is a category, "Boss" is not.
  EXPECT_THROW(Cell<AreaCategory>(R"("Boss")"), TableError);
  EXPECT_THROW(Cell<std::vector<int>>(R"("")"), TableError);
  EXPECT_THROW(Cell<Vec2>(R"("1;2;3")"), TableError);
  EXPECT_THROW(Cell<std::string>("null"), TableError);
  // The last two texts lack a closing brace and carry on after the end of the document.
  for (const char* text : {"", "null", "[]", "3", R"({"r": 1})", R"({"r": {"c": {}}})", R"({"r": {})", "{} x"}) {
    EXPECT_THROW(ParseTableRows(text, kIdsAsTexts), TableError) << text;
  }
}

TEST(TableText, RowsKeepTheirOrderAndALaterOneTakesOverItsKey) {
  LogCapture log;
  MobGroupTable table;
  table.Setup(ParseTableRows(R"({"z": {"id": 1, "mobgroup": 1, "mobid": 10, "weight": 1, "note": "unread"},
                                 "b": {"id": 2, "mobgroup": 1, "mobid": 20, "weight": 0},
                                 "a": {"id": 1, "mobgroup": 1, "mobid": 30, "weight": 3}})",
                             kIdsAsTexts));
  EXPECT_EQ(table.Find(1)->mobid, 30);
  EXPECT_TRUE(log.Has("Setup: MobGroupTable dicTableData.Count=2"));

  // Tickets count from 1 through the weights 1, 0 and 3: ticket 1 falls to mob 10, tickets 2 to 4
  // to mob 30, and 5 is past the total. Mob 10 can still be drawn although its key was taken over.
  const auto drawn = [&](int ticket) { return RowAtTicket(table.listTableData, &MobGroupData::weight, ticket); };
  EXPECT_EQ(drawn(1)->mobid, 10);
  EXPECT_EQ(drawn(2)->mobid, 30);
  EXPECT_EQ(drawn(4)->mobid, 30);
  EXPECT_EQ(drawn(5), nullptr);
}

TEST(FlagTable, ListsTheVisibleFlagsByTheirOrder) {
  FlagTable table;
  // Row 2 lacks most columns and still does not throw, so a hidden row is dropped before they are
  // read. The text "true" does not show a flag, while a bare true reads as "True". Equal orders
  // keep the order of the document.
  table.Setup(ParseTableRows(R"({"1": {"id": "late", "icon": "", "visible": true, "order": 2},
                                 "2": {"visible": "true"},
                                 "3": {"id": "first", "icon": "", "visible": "True", "order": 1},
                                 "4": {"id": "second", "icon": "", "visible": "True", "order": 1}})",
                             kIdsAsTexts));
  EXPECT_THAT(table.listTableData,
              ElementsAre(Field(&FlagData::id, "first"), Field(&FlagData::id, "second"), Field(&FlagData::id, "late")));
}

TEST(AreaTable, OrdinaryAreasAreNamedAfterTheirMap) {
  const auto nameOf = [](const std::string& category, const std::string& name) {
    AreaTable table;
    table.Setup(
        ParseTableRows(R"({"1": {"areaid": 1, "mapid": 1, "mapname": "Meadow", "minLv": 1, "maxLv": 1, "wave": 1,
        "mobgroup": 1, "dialog_category_before": 0, "dialog_category_after": 0, "background": 0, "bgmName": 0,
        "category": ")" + category +
                           R"(", "areaname": ")" + name + "\"}}",
                       kIdsAsTexts));
    return table.Find(1)->areaname;
  };
  // The map's name replaces {0} for boss and minion, while boss_bgm keeps its text untouched.
  // Doubled braces give literal ones.
  EXPECT_EQ(nameOf("boss", "{0} 2"), "Meadow 2");
  EXPECT_EQ(nameOf("boss_bgm", "{0} 2"), "{0} 2");
  EXPECT_EQ(nameOf("minion", "{{{0}}} {0}"), "{Meadow} Meadow");
  for (const char* format : {"{1}", "{}", "{0:999999999}", "{0", "}"}) {
    EXPECT_THROW(nameOf("minion", format), TableError) << format;
  }
}

}  // namespace
}  // namespace ilyra
