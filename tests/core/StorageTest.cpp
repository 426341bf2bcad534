/*
 * Stores and reloads data in several forms: SQLite tables through DBAccess, records as XML, the
 * key file, and JSON filled into described structs. Tests that touch files work below the
 * fixture's folder. Much of what they pin down is failure: what is refused, what stays in place
 * afterwards, and whether the caller learns of it by an exception or from the error log.
 */
#include <gmock/gmock.h>

#include "core/DBAccess.h"
#include "core/JSONParse.h"
#include "core/JasonReflection.h"
#include "core/Keys.h"
#include "engine/device/Files.h"
#include "net/http/LoomNet.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

using Assets::Script::Common::Utility;
using JasonReflection::JasonConvertHelper;
using JasonReflection::Members;
using testing::ElementsAre;
using testing::HasSubstr;
using StorageTest = ScratchDevice;

TEST_F(StorageTest, SqlTakesValuesAsParametersAndRollsBack) {
  DBAccess db;
  EXPECT_THROW(db.ExecuteScalar("SELECT 1"), DatabaseError);
  db.OpenDB(folder / "mail.db");
  db.CreateTable("t", {"id", "body"}, {"INTEGER", "TEXT"}, true);
  // The first text would end the statement if it were pasted into the SQL. Bound as a parameter,
  // it is stored as it stands and read back unchanged below.
  const std::vector<std::string> bodies{"'); DROP TABLE t; --", ""};
  db.ExecuteNonQueryV("INSERT INTO t(body) VALUES(@body)", bodies, {"@body"},
                      [](const std::string& body, int, const std::string&) { return body; });
  {
    // Nothing commits this transaction, so leaving the block rolls it back. The delete reports 2
    // rows, yet both are counted again afterwards.
    SqlTransaction abandoned(db.getDbCon());
    EXPECT_EQ(db.ExecuteNonQuery("DELETE FROM t"), 2);
  }
  // A failed open leaves the earlier connection in use, as the next count still runs against
  // mail.db.
  EXPECT_THROW(db.OpenDB(folder / "no/such/folder.db"), DatabaseError);
  EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t"), 2);
  // A query without rows yields 0, while a row that holds NULL throws, so a caller can tell the
  // two apart.
  EXPECT_EQ(db.ExecuteScalar("SELECT id FROM t WHERE id = @id", {{"@id", 9}}), 0);
  EXPECT_THROW(db.ExecuteScalar("SELECT NULL"), DatabaseError);

  SqlReader rows = db.ExcuteReader("SELECT * FROM t WHERE id = 1");
  // The reader must outlive the closing of its database and still deliver its row; past the end,
  // Read keeps returning false.
  db.CloseDB();
  ASSERT_TRUE(rows.Read());
  EXPECT_EQ(rows["body"].text(), bodies[0]);
  EXPECT_FALSE(rows.Read());
  EXPECT_FALSE(rows.Read());
}

TEST_F(StorageTest, AScalarIsA32BitIntegerOrAFailure) {
  DBAccess db;
  db.OpenDB(folder / "scalar.db");
  // Real numbers round halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and text is trimmed
  // before it is read as an integer.
  const std::pair<const char*, int> numbers[] = {
      {"SELECT 2.5", 2}, {"SELECT 3.5", 4}, {"SELECT ' 7 '", 7}, {"SELECT -2147483648", INT32_MIN}};
  for (const auto& [sql, expected] : numbers) EXPECT_EQ(db.ExecuteScalar(sql), expected) << sql;
  // 2147483648 is one above the largest 32-bit value and must fail, not wrap to a negative number.
  for (const char* sql : {"SELECT 2147483648", "SELECT 'x'", "SELECT '4.0'", "SELECT 1e300"})
    EXPECT_ANY_THROW(db.ExecuteScalar(sql)) << sql;
}

TEST_F(StorageTest, ATextWithASecondStatementIsRefusedRatherThanHalfRun) {
  DBAccess db;
  db.OpenDB(folder / "two.db");
  // A closing semicolon and a comment after it do not count as a second statement.
  db.ExecuteNonQuery("CREATE TABLE t(id INTEGER PRIMARY KEY) ; -- the table of ids\n");
  EXPECT_THROW(db.ExecuteNonQuery("INSERT INTO t(id) VALUES(1); DELETE FROM t"), DatabaseError);
  EXPECT_THROW(db.ExcuteReader("SELECT 1; SELECT 2"), DatabaseError);
  // Zero rows show that the INSERT before the semicolon was not run either.
  EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t"), 0);
}

TEST_F(StorageTest, ABatchThatFailsKeepsWhatItWroteAndReportsTheFailure) {
  LoomNet::free();
  // Empties the log so that the text found at the end can only come from this batch.
  Datas::Instance().delErroLog();
  DBAccess db;
  db.OpenDB(folder / "batch.db");
  db.CreateTable("t", {"id", "body"}, {"INTEGER", "TEXT NOT NULL"}, true);
  const std::vector<std::optional<std::string>> bodies{"first", std::nullopt, "third"};
  const auto bodyOf = [](const std::optional<std::string>& body, int, const std::string&) {
    return body ? engine::Value(*body) : engine::Value();
  };
  db.ExecuteNonQueryV("INSERT INTO t(body) VALUES(@body)", std::vector<std::optional<std::string>>{}, {"@body"},
                      bodyOf);
  EXPECT_EQ(Datas::Instance().getErrorLog(), "");
  // The second body is null and breaks the NOT NULL rule. The batch stops there: "first" stays,
  // "third" is not written, and the failure goes to the log while the call returns normally.
  db.ExecuteNonQueryV("INSERT INTO t(body) VALUES(@body)", bodies, {"@body"}, bodyOf);
  EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t"), 1);
  EXPECT_THAT(Datas::Instance().getErrorLog(), HasSubstr("Msg:NOT NULL constraint failed"));
}

TEST_F(StorageTest, RecordsComeBackFromXml) {
  // The name mixes raw markup with text that already looks escaped; both must come back exactly,
  // without being escaped or unescaped once too often.
  const Hash record{{"name", "<a> &lt; b"}, {"inner", Hash{{"n", "2"}}}};
  Utility::SaveData(folder / "sub/r.xml", "Record", record);
  EXPECT_EQ(Utility::LoadData(folder / "sub/r.xml", "Record").toJson(), record.toJson());
  EXPECT_FALSE(Utility::LoadData(folder / "sub/r.xml", "Other"));
  Utility::WriteAllBytes(folder / "cut.xml", "<Record><a>1</a>");
  EXPECT_ANY_THROW(Utility::LoadData(folder / "cut.xml", "Record"));
}

TEST_F(StorageTest, ABrokenKeyFileIsRefusedWithoutBeingQuoted) {
  const std::string before = Keys::current().signingKey;
  // The first text lacks its closing brace, the second has a cacheIv that is refused. Neither
  // message may repeat the signing key, and the keys loaded before stay in force.
  for (const char* text : {R"({"signingKey":"hush")", R"({"signingKey":"hush","cacheIv":"short"})"}) {
    engine::files::writeAtomically(folder / "keys.json", text);
    EXPECT_THAT([&] { Keys::load(folder / "keys.json"); },
                testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("hush"))));
  }
  EXPECT_EQ(Keys::current().signingKey, before);
}

struct Item {
  int id = -1;
  std::string note = "kept";
  std::vector<int> skills;

  static void describe(Members<Item>& members) {
    members.field("id", &Item::id, {"ItemId"});
    members.field("note", &Item::note);
    members.field("skills", &Item::skills, {"Skills"});
  }
};

struct Catalogue {
  std::map<int, Item> Items;

  static void describe(Members<Catalogue>& members) {
    members.markType({"Items"});
    members.field("Items", &Catalogue::Items);
  }
};

TEST(JasonReflection, FillsMarkedMembersOnly) {
  Item item;
  // The digits after the letter a are the list index: a0 and a2 fill places 0 and 2, and the gap
  // at 1 becomes 0. Another letter or an index that is too large is refused.
  JasonConvertHelper::ParseToObjectOnce(item,
                                        JSONParse::Parse(R"({"ItemId":12.5,"note":"x","Skills":{"a0":5,"a2":"7"}})"));
  EXPECT_EQ(item.id, 12);
  EXPECT_EQ(item.note, "kept");
  EXPECT_THAT(item.skills, ElementsAre(5, 0, 7));
  for (const char* bad : {R"({"Skills":{"b0":1}})", R"({"Skills":{"a99999999999":1}})", R"({"ItemId":"1.5"})"})
    EXPECT_THROW(JasonConvertHelper::ParseToObjectOnce(item, JSONParse::Parse(bad)), ConversionError);
}

TEST(JasonReflection, ATypeMarkerTakesTheWholeNodeAndOpensTheSearch) {
  Catalogue catalogue;
  // The JSON has no "Items" key: the type marker hands the whole root to the map, with 101 and 102
  // as its keys. It also opens the search, so the unmarked note is filled.
  JasonConvertHelper::ParseToObjectOnce(catalogue, JSONParse::Parse(R"({"101":{"note":true},"102":{"ItemId":null}})"));
  EXPECT_EQ(catalogue.Items.at(101).note, "True");
  EXPECT_EQ(catalogue.Items.at(102).id, 0);
}

}  // namespace
}  // namespace vellgard
