/*
 * Tests two layers of the chat cheats: reading and writing an object's fields by name, and turning
 * a chat line that starts with a backslash into a command. A field table maps names to members,
 * and the access functions take the object, that table and a name, with values passed as text. A
 * result of nullopt or false means that the name or line is not handled, while CheatFailure means
 * that it was recognised but its value could not be read. The day and night tests join the layers
 * by using the real component's table.
 */
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "city/view/MapDayNightAlternation.h"
#include "debug/cheat/ChatCheatHandler.h"
#include "debug/cheat/DayNightCommands.h"
#include "tests/support/Sandbox.h"

namespace vellgard::Cheat {
namespace {

struct Dial {
  int period = 60;
  float level = 0.5f;
  double fine = 2.25;
  bool lit = true;
  std::vector<int> parts;
};

// The add calls chain because each gives the table back. Every value type that the access
// functions treat differently needs an entry here.
NamedFields dialFields() {
  NamedFields fields;
  fields.add("period", &Dial::period).add("level", &Dial::level).add("fine", &Dial::fine).add("lit", &Dial::lit);
  // A vector is registered with its own formatter. This one ignores the contents, so "[]" says
  // nothing about how many parts there are.
  fields.add<Dial, std::vector<int>>("parts", &Dial::parts, [](const std::vector<int>&) { return std::string("[]"); });
  return fields;
}

TEST(NamedFieldAccess, ReadsEveryKindInItsPlainTextAndWritesOnlyNumbers) {
  Dial dial;
  const NamedFields fields = dialFields();
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&dial, fields, "period"), "60");
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&dial, fields, "level"), "0.5");
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&dial, fields, "lit"), "True");
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&dial, fields, "parts"), "[]");
  // An unknown name gives nullopt, which stays distinct from a field whose text is empty.
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&dial, fields, "missing"), std::nullopt);

  EXPECT_TRUE(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "period", "90"));
  EXPECT_TRUE(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "level", "0.25"));
  // 0.25 and -1.5 are exact in binary, so the plain equality checks below need no tolerance.
  EXPECT_TRUE(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "fine", "-1.5"));
  EXPECT_EQ(dial.period, 90);
  EXPECT_EQ(dial.level, 0.25f);
  EXPECT_EQ(dial.fine, -1.5);
  // Refusal by kind or by unknown name is a false return, not an exception: even "false", a fair
  // text for a bool, is turned down.
  EXPECT_FALSE(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "lit", "false"));
  EXPECT_FALSE(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "parts", "1"));
  EXPECT_FALSE(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "missing", "1"));
  EXPECT_TRUE(dial.lit);
}

TEST(NamedFieldAccess, AValueThatDoesNotConvertFailsAndKeepsTheField) {
  Dial dial;
  const NamedFields fields = dialFields();
  // An int takes whole decimal text only: "1e3" fails although it equals 1000, and 99999999999 is
  // past the 32-bit limit of 2147483647.
  for (const char* bad : {"0.5", "abc", "", "99999999999", "1e3"})
    EXPECT_THROW(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "period", bad), CheatFailure) << bad;
  // 1e60 is well-formed but exceeds the largest float, about 3.4e38, so a range error counts as a
  // failed conversion too.
  for (const char* bad : {"abc", "", "1e60"})
    EXPECT_THROW(AccessValueByReflectionCommand::SetNonPublicValue(&dial, fields, "level", bad), CheatFailure) << bad;
  EXPECT_EQ(dial.period, 60);
  EXPECT_EQ(dial.level, 0.5f);
}

TEST(ChatCheatLines, OnlyAKnownNameAfterTheBackslashIsACommand) {
  ChatCheatHandler handler;
  // The backslash must be the first character, the name must follow at once, case matters, and the
  // whole word must match, so "\timer" is not "\time".
  for (const char* chat : {"hello", "", "\\", "\\ time", "\\TIME", "\\timer", "/time", " \\time"})
    EXPECT_EQ(handler.HandleCheatCode(chat), std::nullopt) << chat;
  EXPECT_TRUE(handler.HandleCheatCode("\\time").has_value());
}

TEST(ChatCheatLines, TimeShowsTheDateOrBothClocks) {
  ChatCheatHandler handler;
  // Must run before the commands, since the expected text quotes this stamp.
  GameMain::adjustUnixtime(1700000000);
  const std::string clocks = "UnixTime stamp is 1700000000 Device Time is ";
  // A non-zero number, negative ones included, or "true" in capitals asks for both clocks. Only
  // the start of the answer is compared, because the device time after it varies.
  for (const char* line : {"\\time 1", "\\time TRUE", "\\time -3"})
    EXPECT_EQ(handler.HandleCheatCode(line)->rfind(clocks, 0), 0u) << line;
  const std::string date = "Time converted from unixtime is ";
  // A missing argument, zero, or text that is neither a whole number nor a true flag falls back to
  // the date.
  for (const char* line : {"\\time", "\\time 0", "\\time abc", "\\time false", "\\time 1.5"})
    EXPECT_EQ(handler.HandleCheatCode(line)->rfind(date, 0), 0u) << line;
  // A number too big for an int does not fall back to the date as "abc" does; it throws.
  EXPECT_THROW(handler.HandleCheatCode("\\time 99999999999"), CheatFailure);
}

TEST(ChatCheatLines, DayNightCommandsOutsideTheCityAreSentAsChatUnlessTheirFlagIsUnreadable) {
  ChatCheatHandler handler;
  EXPECT_EQ(handler.HandleCheatCode("\\dng brightness"), std::nullopt);
  EXPECT_EQ(handler.HandleCheatCode("\\dns periodSeconds 60"), std::nullopt);
  EXPECT_EQ(handler.HandleCheatCode("\\dne 0"), std::nullopt);
  // The flag is read even with no city to act on, so a missing or unreadable one throws where
  // "\dne 0" above gives nullopt.
  EXPECT_THROW(handler.HandleCheatCode("\\dne"), CheatFailure);
  EXPECT_THROW(handler.HandleCheatCode("\\dne maybe"), CheatFailure);
}

TEST(ChatCheatLines, DayNightFieldsReachTheEveryFrameSwitchButWriteOnlyNumbers) {
  Map::MapDayNightAlternation component;
  const NamedFields& fields = DayNightFields::table();
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&component, fields, "alwaysUpdateForEditor"), "False");
  EXPECT_FALSE(AccessValueByReflectionCommand::SetNonPublicValue(&component, fields, "alwaysUpdateForEditor", "1"));
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&component, fields, "periodSeconds"), "9000");
  EXPECT_TRUE(AccessValueByReflectionCommand::SetNonPublicValue(&component, fields, "countDown", "2.5"));
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&component, fields, "countDown"), "2.5");
}

class DayNightGroups : public Sandbox {};

// The groups are listed once, when the component is made, in the order they are tinted; an uncreated one has none.
TEST_F(DayNightGroups, AreListedWhenTheComponentIsMadeMapAndBuildingsFirst) {
  const NamedFields& fields = DayNightFields::table();
  const Map::MapDayNightAlternation uncreated;
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(&uncreated, fields, "cachedList"), "[]");
  // The text lists three groups, one effect and two renderers, but five are expected below; the
  // other two do not come from this list.
  Node& city = build(
      "components:\n"
      "  - type: MapDayNightAlternation\n"
      "    effects: [{deactiveWhenTransparent: true}]\n"
      "    renderers: [{onlyApplyAlpha: true}, {}]\n");
  const auto* component = city.get<Map::MapDayNightAlternation>();
  ASSERT_NE(component, nullptr);
  // The list is filled although the component is not enabled, so it must not be made to depend on
  // enabling.
  EXPECT_FALSE(component->enabled());
  EXPECT_EQ(AccessValueByReflectionCommand::GetNonPublicValue(component, fields, "cachedList"),
            "[ColorAlterableObject, ColorAlterableObject, ColorAlterableRenderer, ColorAlterableRenderer, "
            "ColorAlterableRenderer]");
  // The setter takes a mutable pointer, hence the cast; the write is refused, so nothing is
  // changed through it.
  EXPECT_FALSE(AccessValueByReflectionCommand::SetNonPublicValue(const_cast<Map::MapDayNightAlternation*>(component),
                                                                 fields, "cachedList", "1"));
}

}  // namespace
}  // namespace vellgard::Cheat
