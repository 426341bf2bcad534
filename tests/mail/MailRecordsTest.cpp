// The records that the mail cache keeps outbox mails and reports in, in the platform serialiser's form.
#include <gmock/gmock.h>

#include "core/JSONParse.h"
#include "mail/SerializationUtils.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

TEST(MailRecords, BecomeTablesAndBytesAndBack) {
  const Hash tree = JSONParse::Parse(R"({"a":1,"b":{"c":"x"},"e":{},"n":null,"l":[5,6]})");
  const Hash table = SerializationUtils::HashObjectToHashtable(tree);
  EXPECT_EQ(table.child("a").toInt(), 1);
  EXPECT_EQ(table.at("b.c").toText(), "x");
  // An empty table stays a table: a report's knight without arms still has his arms' table, and so his name.
  ASSERT_TRUE(table.child("e"));
  EXPECT_EQ(table.child("e").size(), 0);
  EXPECT_FALSE(table.child("e").hasValue());
  EXPECT_TRUE(table.has("n"));
  EXPECT_FALSE(table.child("n").hasValue());
  EXPECT_EQ(table.at("l.a1").toInt(), 6);
  EXPECT_TRUE(SerializationUtils::HashtableToBytes({}).empty());
  const Hash back = SerializationUtils::BytesToHashtable(SerializationUtils::HashtableToBytes(table));
  EXPECT_EQ(back.at("b.c").toText(), "x");
  EXPECT_EQ(back.child("a").toInt(), 1);
  EXPECT_EQ(back.at("l.a0").toInt(), 5);
  ASSERT_TRUE(back.child("e"));
  EXPECT_EQ(back.child("e").size(), 0);
  EXPECT_FALSE(back.child("e").hasValue());
  EXPECT_FALSE(back.child("n").hasValue());
  EXPECT_THROW(SerializationUtils::BytesToHashtable(""), std::exception);
}

/// The bytes that the platform's serialiser writes for a hash table, record by record.
class StoredBytes {
 public:
  StoredBytes& raw(std::initializer_list<int> bytes) {
    for (const int b : bytes) out += static_cast<char>(b);
    return *this;
  }
  StoredBytes& i32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
    return *this;
  }
  StoredBytes& text(const std::string& value) {
    out += static_cast<char>(value.size());
    out += value;
    return *this;
  }
  StoredBytes& header() { return raw({0}).i32(1).i32(-1).i32(1).i32(0); }
  std::string out;
};

TEST(MailRecords, ReadTheHashTablesThatThePlatformsSerialiserWrites) {
  StoredBytes bytes;
  bytes.header().raw({0x04}).i32(1).text("System.Collections.Hashtable").i32(7);
  for (const char* member : {"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"})
    bytes.text(member);
  bytes.raw({0, 0, 3, 3, 0, 5, 5, 11, 8})
      .text("System.Collections.IComparer")
      .text("System.Collections.IHashCodeProvider")
      .raw({8});
  bytes.raw({0xEC, 0x51, 0x38, 0x3F}).i32(5).raw({0x0A, 0x0A}).i32(7).raw({0x09}).i32(2).raw({0x09}).i32(3);
  bytes.raw({0x10}).i32(2).i32(5);
  int id = 4;
  for (const char* key : {"a", "b", "c", "d", "n"}) bytes.raw({0x06}).i32(id++).text(key);
  // A text met twice is a reference to the first; two nulls in a row are one record.
  bytes.raw({0x10}).i32(3).i32(5).raw({0x06}).i32(9).text("x").raw({0x09}).i32(9).raw({0x0D, 2});
  bytes.raw({0x08, 8}).i32(42).raw({0x0B});
  const Hash table = SerializationUtils::BytesToHashtable(bytes.out);
  ASSERT_TRUE(table);
  EXPECT_THAT(table.keys(), ElementsAre("a", "b", "c", "d", "n"));
  EXPECT_EQ(table.child("a").toText(), "x");
  EXPECT_EQ(table.child("b").toText(), "x");
  EXPECT_FALSE(table.child("c"));
  EXPECT_FALSE(table.child("d"));
  EXPECT_EQ(table.child("n").toInt(), 42);

  // Ours is the same form: the same records up to the keys.
  const std::string ours = SerializationUtils::HashtableToBytes(table);
  EXPECT_EQ(ours.substr(0, 264), bytes.out.substr(0, 264));
  EXPECT_EQ(SerializationUtils::BytesToHashtable(ours).child("n").toInt(), 42);

  // Cut short, or holding no table, it is damage or nothing, never a table.
  EXPECT_THROW(SerializationUtils::BytesToHashtable(bytes.out.substr(0, bytes.out.size() / 2)), std::exception);
  EXPECT_FALSE(
      SerializationUtils::BytesToHashtable(StoredBytes().header().raw({0x06}).i32(1).text("x").raw({0x0B}).out));
  // No change of one byte, and no cut, makes the reader step outside the bytes or loop: it reads or throws.
  for (std::size_t at = 0; at < ours.size(); ++at) {
    for (const int to : {0x00, 0x01, 0x09, 0x7F, 0x80, 0xFF}) {
      std::string changed = ours;
      changed[at] = static_cast<char>(to);
      try {
        SerializationUtils::BytesToHashtable(changed);
      } catch (const std::exception&) {
      }
    }
    if (at + 1 < ours.size()) EXPECT_ANY_THROW(SerializationUtils::BytesToHashtable(ours.substr(0, at + 1))) << at;
  }
  // Records kept by earlier builds as JSON text still read.
  EXPECT_EQ(SerializationUtils::BytesToHashtable(R"({"a":{"b":2}})").at("a.b").toInt(), 2);
}

}  // namespace
}  // namespace vellgard
