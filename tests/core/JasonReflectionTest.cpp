/*
 * Writes parsed JSON into described C++ structs and checks which values convert, which are refused
 * and which earlier contents survive. Each struct names its members in a static describe, and
 * ParseToObjectOnce fills an existing object from the tree that JSONParse::Parse returns. Defaults
 * such as -1 and "kept" are sentinels: finding one afterwards shows that the member was not
 * written. A refused conversion arrives as ConversionError.
 */
#include "core/JasonReflection.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "core/Global.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

using JasonReflection::JasonConvertHelper;
using JasonReflection::Members;
using JasonReflection::SearchType;

/// One marked member of each kind that the mapper converts.
struct Leaves {
  int i = -1;
  std::int64_t l = -1;
  std::uint32_t u = 9;
  float f = -1;
  bool b = false;
  std::string s = "kept";
  // A double stays untouched even though it is described: the row {"d":3} still ends in 4.5.
  double d = 4.5;

  static void describe(Members<Leaves>& members) {
    members.field("i", &Leaves::i, {});
    members.field("l", &Leaves::l, {});
    members.field("u", &Leaves::u, {});
    members.field("f", &Leaves::f, {});
    members.field("b", &Leaves::b, {});
    members.field("s", &Leaves::s, {});
    members.field("d", &Leaves::d, {});
  }
};

// Builds a fresh Leaves for each call, so no row sees what an earlier one wrote. A refusal becomes
// the word "fails", which lets one table hold both outcomes.
std::string filled(std::string_view json) {
  Leaves leaves;
  try {
    JasonConvertHelper::ParseToObjectOnce(leaves, JSONParse::Parse(json));
  } catch (const ConversionError&) {
    return "fails";
  }
  return fmt::format("{} {} {} {} {} {} {}", leaves.i, leaves.l, leaves.u, leaves.f, leaves.b, leaves.s, leaves.d);
}

TEST(JasonReflection, ConvertsEachLeafByTheMembersType) {
  // Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Text is trimmed before
  // it becomes an integer, but "1.5" is refused where the number 12.5 is not. Null turns an int
  // into 0 yet fails for a string. The unsigned limit is 4294967295, and one more fails. A bool
  // takes the number 2 as true but refuses the text "7".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"i":12.5})", "12 -1 9 -1 false kept 4.5"},
      {R"({"i":13.5})", "14 -1 9 -1 false kept 4.5"},
      {R"({"i":" -7 "})", "-7 -1 9 -1 false kept 4.5"},
      {R"({"i":null})", "0 -1 9 -1 false kept 4.5"},
      {R"({"i":true})", "1 -1 9 -1 false kept 4.5"},
      {R"({"i":{"x":1}})", "0 -1 9 -1 false kept 4.5"},
      {R"({"i":1e10})", "fails"},
      {R"({"i":"1.5"})", "fails"},
      {R"({"i":"abc"})", "fails"},
      {R"({"l":"12345678901234","u":4294967295})", "-1 12345678901234 4294967295 -1 false kept 4.5"},
      {R"({"l":1e300})", "fails"},
      {R"({"u":-1})", "fails"},
      {R"({"u":4294967296})", "fails"},
      {R"({"f":"1.5","b":" True "})", "-1 -1 9 1.5 true kept 4.5"},
      {R"({"f":true,"b":2})", "-1 -1 9 1 true kept 4.5"},
      {R"({"f":"abc"})", "fails"},
      {R"({"f":1e300})", "fails"},
      {R"({"b":"7"})", "fails"},
      {R"({"b":"1.5"})", "fails"},
      {R"({"b":"yes"})", "fails"},
      {R"({"s":2.5,"b":0})", "-1 -1 9 -1 false 2.5 4.5"},
      {R"({"s":false})", "-1 -1 9 -1 false False 4.5"},
      {R"({"s":null})", "fails"},
      {R"({"d":3})", "-1 -1 9 -1 false kept 4.5"},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(filled(json), expected) << json;
}

struct Gear {
  int id = -1;
  std::string note = "kept";

  static void describe(Members<Gear>& members) {
    members.field("id", &Gear::id, {"GearId"});
    // Without a marker of its own, note is filled when an enclosing marker has opened the search:
    // "InList" reaches it, "Closed" does not.
    members.field("note", &Gear::note);
  }
};

struct Step {
  Gear inList;
  Gear written;
  Gear closed;
  std::map<int, Gear> scroll;
  int propertyTwin = -1;
  int fieldTwin = -1;

  static void describe(Members<Step>& members) {
    // The getter supplies the current Gear, which is filled and handed to the setter, so id 5
    // survives a node that brings just a note.
    members.property<Gear>(
        "InList", [](const Step& step) { return step.inList; }, [](Step& step, Gear gear) { step.inList = gear; },
        {{"InList"}});
    // With no getter there is no current value to start from. The setter receives a new Gear, and
    // the earlier id 9 ends as -1.
    members.property<Gear>("Written", [](Step& step, Gear gear) { step.written = gear; }, {{"Written"}});
    members.property<int>(
        "Twin", [](const Step& step) { return step.propertyTwin; },
        [](Step& step, int value) { step.propertyTwin = value; }, {{"Twin"}});
    // Competes with the property above for the key "Twin"; the property receives 3 and this field
    // keeps -1.
    members.field("fieldTwin", &Step::fieldTwin, {"Twin"});
    // Stop ends the search at this node: the marked id becomes 4, the unmarked note stays "kept".
    members.field("closed", &Step::closed, {"Closed", SearchType::Stop});
    members.field("scroll", &Step::scroll, {"InScroll"});
  }
};

TEST(JasonReflection, FillsCurrentValuesInPlaceUnlessTheyCanOnlyBeWritten) {
  Step step;
  step.inList = {.id = 5, .note = "mine"};
  step.written = {.id = 9, .note = "mine"};
  step.scroll[101] = {.id = 7, .note = "mine"};
  JasonConvertHelper::ParseToObjectOnce(step, JSONParse::Parse(R"({
      "InList": {"note": "x"}, "Written": {"note": "y"}, "Twin": 3, "Closed": {"GearId": 4, "note": "z"},
      "InScroll": {"101": {"GearId": 1}, "102": {"note": "w"}}})"));
  EXPECT_EQ(step.inList.id, 5);
  EXPECT_EQ(step.inList.note, "x");
  EXPECT_EQ(step.written.id, -1);
  EXPECT_EQ(step.written.note, "y");
  EXPECT_EQ(step.propertyTwin, 3);
  EXPECT_EQ(step.fieldTwin, -1);
  EXPECT_EQ(step.closed.id, 4);
  EXPECT_EQ(step.closed.note, "kept");
  ASSERT_EQ(step.scroll.size(), 2u);
  EXPECT_EQ(step.scroll[101].id, 1);
  EXPECT_EQ(step.scroll[101].note, "mine");
  EXPECT_EQ(step.scroll[102].id, -1);
  EXPECT_EQ(step.scroll[102].note, "w");
  // The map's keys are ints, so "x" fails as a key before its empty object matters.
  EXPECT_THROW(JasonConvertHelper::ParseToObjectOnce(step, JSONParse::Parse(R"({"InScroll":{"x":{}}})")),
               ConversionError);
}

}  // namespace
}  // namespace vellgard
