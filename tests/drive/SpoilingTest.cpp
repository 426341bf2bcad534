// The soak's spoiling: a seed must lose, delay, repeat and damage the same answers in every run and on every machine.
#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "tools/drive/Spoiling.h"

namespace {

using realm::Request;

/// A report of the game's own failure, to the realm at that address, as it quotes the answer and the form of the
/// request that failed.
struct Report {
  std::string quoted;
  std::string form = "tvuid=1001&lang=en";

  Request to(const std::string& realm) const {
    return {"clientErrLogs.php",
            {{"error_code", "CLIENT_EXCEPTION"},
             {"error_info", "\"text\" is not a 32-bit integer" + quoted},
             {"form_param", form},
             {"gameSlot", "486"},
             {"url", realm + "/w1/ajax/getSeed.php"}}};
  }
};

/// What the mischief of each seed makes of the report's answer, seed after seed, each with dice of its own.
std::vector<std::string> fates(const Report& report, const std::string& realm = "http://127.0.0.1:39503") {
  const std::string answer = R"({"ok":true,"seed":{"gems":5950,"cities":[1,2]},"resmicrotime":1781536956})";
  std::vector<std::string> fates;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const realm::Interference fate = drive::spoilOneInTen(seed, realm + "/w")(report.to(realm));
    fates.push_back(fmt::format("{} {}", int(fate.kind), fate.edit ? fate.edit(answer) : ""));
  }
  return fates;
}

TEST(Spoiling, ASeedSpoilsAlikeWhateverPortsTheRealmTookAndWhateverMachineTheGameTellsOf) {
  struct Case {
    const char* what;
    Report one, other;
  };
  const Case cases[] = {
      {"the push socket's port in a quoted answer",
       {R"({"newSocket":{"active":"1","ip":"127.0.0.1","port":41133},"ok":"text"})"},
       {R"({"newSocket":{"active":"1","ip":"127.0.0.1","port":45197},"ok":"text"})"}},
      {"the chat socket's port, given as a text",
       {R"({"socket":{"chat":{"host":"127.0.0.1","port":"45233","switch":"0"}}})"},
       {R"({"socket":{"chat":{"host":"127.0.0.1","port":"40653","switch":"0"}}})"}},
      {"the machine and the signature in a quoted form",
       {"", "tvuid=1001&systemMemorySize=24099&processorCount=15&gameSlot=486&gameKey=978e9065e69958ec"},
       {"", "tvuid=1001&systemMemorySize=7820&processorCount=8&gameSlot=486&gameKey=0b7f3a41c2d5e6f8"}},
      {"the same in a saved report, whose quoted form ends with its line",
       {"\nformString:processorCount=15&gameKey=978e9065\nerrorMsg:lost"},
       {"\nformString:processorCount=8&gameKey=0b7f3a41\nerrorMsg:lost"}},
  };
  for (const auto& [what, one, other] : cases)
    EXPECT_EQ(fates(one, "http://127.0.0.1:39503"), fates(other, "http://127.0.0.1:34467")) << what;
}

TEST(Spoiling, ReportsThatSayOtherwiseMeetOtherDice) {
  // The dice still follow what is asked: a figure of the quoted answer, a field that only ends like one that tells of
  // the machine, and a port that is no socket's.
  const std::pair<Report, Report> pairs[] = {
      {{R"({"gems":5950})"}, {R"({"gems":5951})"}},
      {{"", "tvuid=1001&xgameKey=1"}, {"", "tvuid=1001&xgameKey=2"}},
      {{"", "port=41133"}, {"", "port=45197"}},
  };
  for (const auto& [one, other] : pairs) EXPECT_NE(fates(one), fates(other)) << one.quoted << one.form;
}

TEST(Spoiling, DamageEmptiesAnArrayOrAnObjectAtAnyDepthOrMakesItTheOtherEmptyKind) {
  // The realm writes an empty record as `[]`, so the game must meet both kinds in place of every container.
  const std::string answer = R"({"ok":true,"seed":{"cities":[1,2],"gems":5950,"record":[]}})";
  std::set<std::string> spoiled;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    const realm::Interference fate = drive::spoilOneInTen(seed, "http://127.0.0.1:39503/w")(Report{}.to("realm"));
    if (fate.edit) spoiled.insert(fate.edit(answer));
  }
  for (const char* emptied : {
           R"({"ok":true,"seed":[]})",
           R"({"ok":true,"seed":{}})",
           R"({"ok":true,"seed":{"cities":[],"gems":5950,"record":[]}})",
           R"({"ok":true,"seed":{"cities":{},"gems":5950,"record":[]}})",
           R"({"ok":true,"seed":{"cities":[1,2],"gems":5950,"record":{}}})",
       })
    EXPECT_THAT(spoiled, testing::Contains(emptied));
}

TEST(Spoiling, AJourneyEmptiesTheContainerAtAPathAndNothingElse) {
  const std::string answer = R"({"LadderWar":{"rungs":[{"gems":20},{"gems":10}],"tier":3},"ok":true})";
  const std::tuple<const char*, bool, std::optional<std::string>> cases[] = {
      {"LadderWar", true, R"({"LadderWar":[],"ok":true})"},
      {"LadderWar.rungs", false, R"({"LadderWar":{"rungs":{},"tier":3},"ok":true})"},
      {"LadderWar.rungs.1", true, R"({"LadderWar":{"rungs":[{"gems":20},[]],"tier":3},"ok":true})"},
      {"LadderWar.tier", true, std::nullopt},
      {"LadderWar.rungs.2", true, std::nullopt},
      {"LadderWar.missing", true, std::nullopt},
  };
  for (const auto& [path, asArray, emptied] : cases)
    EXPECT_EQ(drive::emptiedAt(answer, path, asArray), emptied) << path;
  EXPECT_EQ(drive::emptiedAt("not json", "LadderWar", true), std::nullopt);
}

TEST(Spoiling, TheTrailOfTheDiceTellsWhichWereDrawnButNotInWhatOrder) {
  // The requests of one frame reach the realm in either order, and its bundles wait for no turn: two runs that drew the
  // same dice must leave the same trail, and one that drew another, or one more or fewer, another.
  const auto trailOf = [](std::initializer_list<unsigned> draws) {
    drive::DiceTrail trail;
    for (const unsigned dice : draws) trail.add(dice);
    return std::pair{trail.trail(), trail.count()};
  };
  EXPECT_EQ(trailOf({7, 123456, 7, 99}), trailOf({99, 7, 7, 123456}));
  EXPECT_NE(trailOf({7, 123456, 7, 99}), trailOf({7, 123456, 8, 99}));
  EXPECT_NE(trailOf({7, 123456, 7, 99}).first, trailOf({7, 123456, 99}).first);
  EXPECT_NE(trailOf({7, 7}).first, trailOf({}).first);
}

}  // namespace
