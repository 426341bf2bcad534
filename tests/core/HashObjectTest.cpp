/*
 * Holds the tree type Hash and the JSON reader that fills it to their rules: shared nodes, key
 * order, array detection, walks, memory, and the exact texts accepted and refused. A Hash is a
 * handle to a node, and comparing two handles compares the nodes and not their contents, which
 * several tests use to tell sharing from copying. The later tests go through JSONParse::Parse and
 * back through toJson, so a change in either side shows up there.
 */
#include "core/HashObject.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <random>
#include <thread>

#include "core/Global.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A missing key yields an empty handle, which reads as 0 but throws when it is indexed in turn. at
// takes the whole path at once and answers with an empty handle wherever the path breaks off.
TEST(HashObject, MissingKeysReadAsNothingButCannotBeWalkedThrough) {
  const Hash tree{{"a", Hash{{"b", 2}}}};
  EXPECT_EQ(tree["a"]["b"].toInt(), 2);
  EXPECT_EQ(tree["a"]["x"].toInt(), 0);
  EXPECT_THROW(tree["x"]["b"], engine::NullError);
  EXPECT_FALSE(tree.at("x.b"));
  EXPECT_EQ(tree.at("a.b"), tree["a"]["b"]);
}

TEST(HashObject, StoredNodesAreShared) {
  const Hash count = Hash::leaf(1);
  const Hash march{{"Count", count}, {"Return", engine::Value(count)}};
  // setLeaf writes into the node that is already stored, so the other entry holding it changes as
  // well.
  march.setLeaf("Count", 5);
  EXPECT_EQ(march["Return"].toInt(), 5);
  // set puts a new node under the key; count and "Return" keep the old one with its 5.
  march.set("Count", 6);
  EXPECT_EQ(count.toInt(), 5);
}

// A key set to nullptr still occupies its place: has finds it, the tree is not empty and Add
// refuses to add it again, although reading it gives an empty handle.
TEST(HashObject, AnAbsentEntryCountsButYieldsNoChild) {
  const Hash tree = Hash::make();
  tree.set("k", nullptr);
  EXPECT_TRUE(tree.has("k"));
  EXPECT_FALSE(tree["k"]);
  EXPECT_FALSE(tree->IsEmpty());
  EXPECT_THROW(tree->Add("k", 1), std::invalid_argument);
}

// A tree is an array when its keys are a0, a1 and so on without a gap, whatever order they came
// in; the check returns their count, or 0 when it is none. items then follows the index and not
// the order of insertion, so "x" comes first.
TEST(HashObject, KnowsAnArrayByItsKeysInAnyOrder) {
  const Hash reversed{{"a1", "y"}, {"a0", "x"}};
  EXPECT_EQ(reversed->priv_checkIsArray(), 2);
  EXPECT_EQ(reversed.items().front().toText(), "x");
  EXPECT_EQ((Hash{{"a0", 1}, {"b", 1}})->priv_checkIsArray(), 0);
  EXPECT_FALSE(Hash::array({1, 2})["a01"]);
  // A node given a value of its own no longer counts as an array.
  reversed.setValue(1);
  EXPECT_EQ(reversed->priv_checkIsArray(), 0);
}

// A count that a damaged answer claims, two billion, costs no more than the rows held; a key that names no place in the
// list (a leading zero, a sign, a figure past any index) is no row, and a gap is skipped.
TEST(HashObject, ReadsTheRowsAmongTheFirstFromThoseHeld) {
  const Hash list = JSONParse::Parse(R"({"a7":8,"x":99,"a01":98,"a2":3,"a-1":97,"a99999999999":96,"a0":1})");
  const auto figures = [&](std::int64_t count) {
    std::vector<int> read;
    for (const Hash& row : list.itemsAmongFirst(count)) read.push_back(row.toInt());
    return read;
  };
  // Of the seven keys a0, a2 and a7 are rows, and they come in the order of their index, not of
  // the text.
  EXPECT_THAT(figures(2'000'000'000), ElementsAre(1, 3, 8));
  // The count bounds the index and not the number of rows: 7 covers a0 to a6 and leaves a7 out.
  EXPECT_THAT(figures(7), ElementsAre(1, 3));
  EXPECT_THAT(figures(0), ElementsAre());
  EXPECT_THAT(figures(-5), ElementsAre());
  EXPECT_THAT(Hash::array({4, 5, 6}).itemsAmongFirst(2), testing::SizeIs(2));
  EXPECT_TRUE(Hash().itemsAmongFirst(3).empty());
}

// Runs the same random steps on a table and on a plain list of keys. The list states the rule for
// order: a key set again keeps its place, and one removed and set anew goes to the end. The seed
// is fixed, so a failure repeats.
TEST(HashObject, AgreesWithAListThroughGrowthAndRemoval) {
  std::minstd_rand random(1);
  const Hash table = Hash::make();
  std::vector<std::string> expected;
  for (int step = 0; step < 3000; ++step) {
    // The first 30 steps add a0 to a29, so the table is sure to grow; afterwards the keys come
    // from a0 to a59 and hit present and absent ones alike.
    const std::string key = Hash::arrayKey(step < 30 ? step : random() % 60);
    const bool wasThere = std::ranges::count(expected, key) > 0;
    ASSERT_EQ(table.has(key), wasThere);
    // Removals make up nine steps in ten during every second stretch of 500 and two in ten
    // otherwise, so the table shrinks and grows by turns. Removing an absent key must change
    // nothing.
    if (step >= 30 && random() % 10 < (step / 500 % 2 ? 9u : 2u)) {
      table.remove(key);
      std::erase(expected, key);
    } else {
      table.set(key, step);
      if (!wasThere) expected.push_back(key);
      ASSERT_EQ(table[key].toInt(), step);
    }
    ASSERT_EQ(table.keys(), expected);
  }
}

TEST(HashObject, AWalkAllowsNewValuesButNotNewKeys) {
  const Hash tree{{"a", 1}, {"b", 2}};
  // Setting a key that exists leaves the order of the keys alone, so the walk may go on.
  for (const auto& [key, child] : tree) tree.set(key, child.toInt() * 10);
  EXPECT_EQ(tree.toJson(), R"({"a":10,"b":20})");
  const auto removeWhileWalking = [&] {
    for (const auto& [key, child] : tree) tree.remove(key);
  };
  EXPECT_THROW(removeWhileWalking(), std::logic_error);
}

// The second parse lets go of the first tree on the worker thread, so nodes are both freed and
// made there before it ends. What is left must not depend on storage that goes with the thread.
TEST(HashObject, OutlivesTheThreadThatMadeIt) {
  Hash tree;
  std::thread([&] {
    tree = JSONParse::Parse("[1,2,3]");
    tree = JSONParse::Parse("[4,5]");
  }).join();
  EXPECT_EQ(tree.toJson(), "[4,5]");
}

/// A dropped tree gives its memory back to the heap, wherever it was parsed: the main thread frees each table that
/// the writer's thread made, and must not keep its nodes for trees it never makes.
TEST(HashObject, AFreedTreeGivesItsMemoryBack) {
  std::string rows = "{";
  for (int row = 0; row < 30'000; ++row) rows += fmt::format(R"({}"r{}":[{},"x"])", row ? "," : "", row, row);
  rows += "}";
  // Blocks inside the heap and those mapped separately are counted by different fields; a large
  // table may land in either.
  const auto heapInUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  for (const bool elsewhere : {false, true}) {
    const std::size_t before = heapInUse();
    for (int round = 0; round < 3; ++round) {
      // Declared inside the round, so the main thread frees it at the end even when the worker
      // filled it. Three rounds make memory that is kept add up.
      Hash table;
      const auto parse = [&] { table = JSONParse::Parse(rows); };
      elsewhere ? std::thread(parse).join() : parse();
      ASSERT_EQ(table.size(), 30'000);
    }
    // The smaller of the two figures is taken off, because the heap may have shrunk below the
    // start and an unsigned difference would wrap to a huge number. The value goes unread under
    // the sanitizers, which bring their own allocator.
    [[maybe_unused]] const std::size_t held = heapInUse() - std::min(before, heapInUse());
#if !defined(__has_feature) || !(__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
    // One mebibyte of slack for what the allocator and the thread keep, far less than a table of
    // 30,000 rows takes.
    EXPECT_LT(held, 1 << 20) << (elsewhere ? "parsed on another thread" : "parsed here");
#endif
  }
}

TEST(HashObject, MergingCopiesBothSides) {
  const Hash old = JSONParse::Parse(R"({"a":1,"b":{"c":2}})");
  const Hash update = JSONParse::Parse(R"({"a":{"x":1},"b":{"d":3}})");
  // Tables on both sides are joined key by key, as with "b"; where one side is a plain value, the
  // update takes its place, as with "a".
  const Hash merged = _Global::MergeHashObject(old, update);
  EXPECT_EQ(merged.toJson(), R"({"a":{"x":1},"b":{"c":2,"d":3}})");
  // Both hold 3, so this passes only because the nodes differ: the merged tree shares none with
  // the update here.
  EXPECT_NE(merged.at("b.d"), update.at("b.d"));
  EXPECT_EQ(old.toJson(), R"({"a":1,"b":{"c":2}})");
}

// This form is not JSON to be read back: true is written True, array entries are not indented, an
// entry without a value is left out, and a quotation mark inside a text is not escaped.
TEST(HashObject, WritesTheIndentedForm) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"k":1,"s":"x","o":{"y":true},"l":[1,2]})",
       "{\n\t\"k\":1,\n\t\"s\":\"x\",\n\t\"o\":\n\t{\n\t\t\"y\":True\n\t},\n\t\"l\":\n\t[\n1,\n2\n\t]\n}"},
      {R"({"a":{"b":null}})", "{\n\t\"a\":\n\t{\n\t}\n}"},
      {R"(["a\\\n\""])", "[\n\"a\\\\\\n\"\"\n]"},
      {R"({"k":{"x":1},"k":2})", "{\n\t\"k\":"},
      {"{}", ""},
  };
  for (const auto& [json, text] : cases) EXPECT_EQ(JSONParse::Parse(json)->ToString(), text);
  EXPECT_EQ(Hash::leaf(1)->ToString(), "");
}

TEST(JSONParse, ReadsLeniently) {
  // Numbers may have leading zeros or lack digits on one side of the point; 1e-400 falls to 0, and
  // 2^53 + 1 becomes the nearest double, one lower. A repeated key takes the later value but keeps
  // its first place, also when one spelling is escaped. The length of 8 is passed so that the text
  // goes past its NUL, where reading stops.
  const std::pair<std::string, const char*> cases[] = {
      {"", "null"},
      {" 5 ", "null"},
      {R"({"a":null,"b":[]})", R"({"a":{},"b":{}})"},
      {"[-0.5e+2, 1E3, 007, -.5, 1., 1e-400, 9007199254740993]", "[-50,1000,7,-0.5,1,0,9007199254740992]"},
      {R"(["\u0041\n\/", "\ud83d\ude00", "\ud83dx"])", R"(["A\u000a/","😀","�x"])"},
      {R"({"\u0061":1,"\u0062":"\u0063","a":2})", R"({"a":2,"b":"c"})"},
      {R"({"k":{"x":1},"k":[3]})", R"({"k":[3]})"},
      {R"({"1":1,"2":2,"3":3,"4":4,"5":5,"6":6,"7":7,"8":8,"1":9})",
       R"({"1":9,"2":2,"3":3,"4":4,"5":5,"6":6,"7":7,"8":8})"},
      {"\u00a0[\r\v1\u2003]", "[1]"},
      {std::string("[1]\0junk", 8), "[1]"},
  };
  for (const auto& [json, canonical] : cases) EXPECT_EQ(JSONParse::Parse(json).toJson(), canonical) << json;
  // A null for a repeated key does not clear it: the child from the first mention stays.
  EXPECT_THAT(JSONParse::Parse(R"({"k":{"x":1},"k":null})")["k"].keys(), ElementsAre("x"));
}

TEST(JSONParse, SaysWhatIsWrongAndWhere) {
  // Positions count characters and not bytes: the 2 after "é" is the sixth character but the
  // seventh byte. A million open brackets must end in an error and not exhaust the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"a":1} x)", "SyntaxError: \nMessage: Syntax error\nAt: 9\nText: {\"a\":1} x"},
      {"[\"é\" 2]", "Expected ',' instead of '2'\nAt: 6"},
      {"{a:1}", "Bad string"},
      {"[1,]", "Unexpected ']'"},
      {"tru", "Expected 'e' instead of"},
      {R"({"a":)", "Expected ','"},
      {R"(["\x"])", "Bad string"},
      {R"(["\u00G0"])", "Bad string"},
      {"[-]", "Bad number"},
      {"[1e]", "Bad number"},
      {"[1e400]", "Bad number"},
      {"[٣]", "Bad number"},
      {"[1,", "Bad array"},
      {"{", "Bad object"},
      {"\uFEFF[]", "Unexpected"},
      {std::string(1'000'000, '['), "Syntax error"},
  };
  for (const auto& [json, message] : cases)
    EXPECT_THAT([&] { JSONParse::Parse(json); }, ThrowsMessage<JsonSyntaxError>(HasSubstr(message))) << message;
}

TEST(JSONParse, RejectsEveryTruncation) {
  const std::string_view whole = R"({"a":[1.5e3,true,"\ud83d\ude00é"],"b":{"c":null}})";
  // Starts at 1, since an empty text is accepted and reads as null.
  for (std::size_t length = 1; length < whole.size(); ++length) {
    // A copy of exactly this length, so that reading past the end leaves the allocation and a
    // memory checker can notice it, which it could not within the longer literal.
    const std::vector<char> exact(whole.begin(), whole.begin() + length);
    EXPECT_THROW(JSONParse::Parse({exact.data(), length}), JsonSyntaxError) << length;
  }
}

/// Every text one character away from a document of each kind of token either reads, and then its compact form
/// reads back to itself, or fails with the reader's own error; nothing else escapes and nothing crashes.
TEST(JSONParse, RefusesOrReadsEveryTextOneCharacterAway) {
  const std::string whole = R"({"a":[1.5e3,-0,true,false,null,"\u00e9\n\ud83d\ude00",{}],"b":{"c":[[]]}})";
  // The empty text deletes a character when it replaces one. Besides tokens there are a NUL, a
  // byte that UTF-8 never uses, a lead byte without its continuation, and the line separator
  // U+2028.
  const std::string hostile[] = {"",     "\"",   "\\",          "{", "}", "[", "]", ",",
                                 ":",    "-",    "e",           ".", "u", "0", " ", std::string(1, '\0'),
                                 "\xff", "\xc3", "\xe2\x80\xa8"};
  int read = 0;
  for (std::size_t at = 0; at <= whole.size(); ++at) {
    for (const std::string& character : hostile) {
      // 0 inserts before the position and 1 replaces the character there; at the end of the text
      // there is nothing to replace.
      for (const std::size_t replaced : {std::size_t{0}, std::size_t{1}}) {
        if (at + replaced > whole.size()) continue;
        const std::string text = whole.substr(0, at) + character + whole.substr(at + replaced);
        try {
          const Hash tree = JSONParse::Parse(text);
          ++read;
          const std::string compact = tree.toJson();
          // The compact form is compared with itself read again and not with the input, which
          // lenient reading may have changed, as with leading zeros.
          EXPECT_EQ(JSONParse::Parse(compact).toJson(), compact) << text;
        } catch (const JsonSyntaxError&) {
        }
      }
    }
  }
  // Keeps the loop from passing emptily: a reader that refused everything would satisfy all the
  // checks above.
  EXPECT_GT(read, 100) << "white space and digits in the right places still read";
}

}  // namespace
}  // namespace vellgard
