// Knight skills by the realm's rules: what the library asks before it unlocks a skill, what a knight may learn into
// which slot, what raising a skill takes, and what skills add in battle.
#include <gtest/gtest.h>

#include "realm/features/KnightSkills.h"
#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

constexpr int kKeenEdge = 1, kShieldWall = 2, kRaidersBane = 3, kCleavingBlow = 9, kDragonsFury = 25;
constexpr int kKeenEdgeBook = 5201;
constexpr int kSteel = 8;

class Library : public RuleBook {
 protected:
  Library() { join(Scenario::Fresh); }

  Player& player(World& world) { return *world.playerOfDevice("one"); }
  void giveKnowledge(Amount points) {
    play([&](World& world) { player(world).own("knowledge") = points; });
  }
  Amount knowledge() { return integer(call("knightSkillList.php", "")["totalPoint"]); }
  void unlock(int skill, Amount cost) {
    call("knightSkillUnlock.php", fmt::format("skillType={}&costPoint={}", skill, cost));
  }
  bool refusesUnlock(int skill, Amount cost) {
    return refused("knightSkillUnlock.php", fmt::format("skillType={}&costPoint={}", skill, cost));
  }
  /// The capital's knights in their order: the first leads the city, the last is the locked champion.
  Json knights() {
    Json all;
    play([&](World& world) { all = player(world).capital().seed("knights"); });
    return all;
  }
  Amount knightId(std::size_t index) { return integer(std::next(knights().begin(), long(index)).value(), "knightId"); }
  int city() {
    int id = 0;
    play([&](World& world) { id = player(world).capital().id(); });
    return id;
  }
  void setLevel(Amount knight, Amount level) {
    play([&](World& world) { player(world).capital().seed("knights")[keyOf("knt", knight)]["knightLevel"] = level; });
  }
  std::string learnForm(Amount knight, int skill, int slot) {
    return fmt::format("_ac=learn&cid={}&kid={}&skillType={}&slot={}", city(), knight, skill, slot);
  }
  Json slotOf(Amount knight, int slot) { return at(knights(), keyOf("knt", knight) + ".skills" + keyOf(".a", slot)); }
};

TEST_F(Library, UnlocksASkillOnceItsConditionsHoldAndChargesItsPrice) {
  giveKnowledge(150);
  EXPECT_TRUE(refusesUnlock(kKeenEdge, 90));       // not the table's price
  EXPECT_TRUE(refusesUnlock(kCleavingBlow, 300));  // Keen Edge comes first
  unlock(kKeenEdge, 100);
  EXPECT_EQ(knowledge(), 50);
  EXPECT_EQ(call("knightSkillList.php", "")["unlockSkills"], Json::array({kKeenEdge}));
  EXPECT_TRUE(refusesUnlock(kKeenEdge, 100));    // unlocked already
  EXPECT_TRUE(refusesUnlock(kShieldWall, 100));  // too little knowledge
  giveKnowledge(1'000);
  EXPECT_TRUE(refusesUnlock(kCleavingBlow, 300));  // Tempered Steel is still to be researched
  play([](World& world) { world.playerOfDevice("one")->seed()["tech"][keyOf("tch", kSteel)] = 1; });
  unlock(kCleavingBlow, 300);
  EXPECT_EQ(knowledge(), 700);
  EXPECT_TRUE(refusesUnlock(kDragonsFury, 2'000));  // and no such skill may pass without its rules
  EXPECT_TRUE(refusesUnlock(999, 100));
}

TEST_F(Library, AKnightLearnsUnlockedSkillsIntoOpenSlotsOneOfEachKind) {
  giveKnowledge(1'000);
  const Amount first = knightId(0), second = knightId(1);
  EXPECT_TRUE(refused("knightSkill.php", learnForm(first, kKeenEdge, 0)));  // not unlocked
  unlock(kKeenEdge, 100);
  unlock(kRaidersBane, 100);
  call("knightSkill.php", learnForm(first, kKeenEdge, 0));
  EXPECT_EQ(integer(slotOf(first, 0), "skillLV"), 1);
  EXPECT_TRUE(refused("knightSkill.php", learnForm(first, kRaidersBane, 0)));  // the slot holds one
  EXPECT_TRUE(refused("knightSkill.php", learnForm(first, kRaidersBane, 1)));  // opens at level 5
  setLevel(first, 5);
  call("knightSkill.php", learnForm(first, kRaidersBane, 1));
  setLevel(first, 10);
  EXPECT_TRUE(refused("knightSkill.php", learnForm(first, kKeenEdge, 2)));  // he knows it
  // Another knight may know a common skill too.
  call("knightSkill.php", learnForm(second, kKeenEdge, 0));
  EXPECT_EQ(integer(slotOf(second, 0), "skillType"), kKeenEdge);
}

TEST_F(Library, AnEpicSkillHasOneMaster) {
  play([](World& world) {
    Player& ruler = *world.playerOfDevice("one");
    ruler.own("knightSkills")["unlocked"] = Json::array({kDragonsFury});
  });
  const Amount first = knightId(0), second = knightId(1);
  call("knightSkill.php", learnForm(first, kDragonsFury, 0));
  EXPECT_TRUE(refused("knightSkill.php", learnForm(second, kDragonsFury, 0)));
}

TEST_F(Library, RaisingASkillTakesItsBooksAndStopsAtTheTop) {
  giveKnowledge(100);
  unlock(kKeenEdge, 100);
  const Amount knight = knightId(0);
  call("knightSkill.php", learnForm(knight, kKeenEdge, 0));
  const std::string raise = fmt::format("_ac=upgrade&cid={}&kid={}&slot=0", city(), knight);
  play([](World& world) {
    world.playerOfDevice("one")->takeItems(kKeenEdgeBook, world.playerOfDevice("one")->items(kKeenEdgeBook));
  });
  EXPECT_TRUE(refused("knightSkill.php", raise));
  EXPECT_EQ(integer(slotOf(knight, 0), "skillLV"), 1);
  play([](World& world) { world.playerOfDevice("one")->addItems(kKeenEdgeBook, 10); });
  for (const Amount left : {9, 7, 4, 0}) {  // one book, then two, three and four
    call("knightSkill.php", raise);
    EXPECT_EQ(items(kKeenEdgeBook), left);
  }
  EXPECT_EQ(integer(slotOf(knight, 0), "skillLV"), 5);
  play([](World& world) { world.playerOfDevice("one")->addItems(kKeenEdgeBook, 10); });
  EXPECT_TRUE(refused("knightSkill.php", raise));
  EXPECT_TRUE(refused("knightSkill.php", fmt::format("_ac=upgrade&cid={}&kid={}&slot=1", city(), knight)));
}

TEST_F(Library, AChestOfBooksAsksBeforeItPassesTheBooksAPlayerMayKeep) {
  constexpr int kScholarsChest = 10008, kCap = 50;
  play([](World& world) {
    Player& player = *world.playerOfDevice("one");
    player.takeItems(kKeenEdgeBook, player.items(kKeenEdgeBook));
    player.addItems(kKeenEdgeBook, 45);
    player.addItems(kScholarsChest, 3);
  });
  int code = 0;
  try {
    call("itemChest.php", fmt::format("iid={}&force=0", kScholarsChest));
  } catch (const Refusal& refusal) {
    code = refusal.code();
  }
  EXPECT_EQ(code, 4287);
  EXPECT_EQ(items(kScholarsChest), 3);
  EXPECT_EQ(items(kKeenEdgeBook), 45);
  EXPECT_TRUE(refused("batchItemChest.php", fmt::format("iid={}&batchCount=2", kScholarsChest)));
  EXPECT_EQ(items(kScholarsChest), 3);

  // Agreed to: the books beyond the cap are lost, and the chest's other gifts come.
  const Json opened = call("itemChest.php", fmt::format("iid={}&force=1", kScholarsChest));
  EXPECT_EQ(integer(opened, "items.i5201"), kCap - 45);
  EXPECT_EQ(items(kKeenEdgeBook), kCap);
  EXPECT_EQ(items(kScholarsChest), 2);
  EXPECT_EQ(opened["items"].size(), 2u);
  // With the cap reached, a further chest gives none of that book, and says so by leaving it out.
  const Json again = call("itemChest.php", fmt::format("iid={}&force=1", kScholarsChest));
  EXPECT_FALSE(again["items"].contains("i5201"));
  EXPECT_EQ(items(kKeenEdgeBook), kCap);
}

TEST_F(Library, SkillsLendTheirShareInBattleWhereTheirTileKindMatches) {
  constexpr int kRaiderCamp = 13, kCity = 51;
  Json knight = {{"knightId", 1}, {"knightName", 1}, {"knightLevel", 30}};
  knight["skills"] = {{"a0", {{"skillType", kKeenEdge}, {"skillLV", 5}}},
                      {"a1", {{"skillType", kRaidersBane}, {"skillLV", 1}}},
                      {"a2", {{"skillType", kShieldWall}, {"skillLV", 2}}}};
  play([&](World& world) {
    const SkillEdge camp = skillEdgeOf(world, knight, kRaiderCamp), town = skillEdgeOf(world, knight, kCity);
    EXPECT_DOUBLE_EQ(town.attack, 0.06);  // Keen Edge at level 5
    EXPECT_DOUBLE_EQ(camp.attack, 0.06 + 0.04);
    EXPECT_DOUBLE_EQ(camp.life, 0.03);
    knight["knightName"] = 2001;  // two stars add a tenth
    EXPECT_NEAR(skillEdgeOf(world, knight, kCity).attack, 0.066, 1e-9);
    EXPECT_EQ(skillEdgeOf(world, Json(), kCity).attack, 0);
  });
  const Json report = skillReportOf(knight);
  EXPECT_EQ(report.size(), 3u);
  // The report names each slot's skill and level as the client reads them.
  EXPECT_EQ(report.at("a2"), Json({{"type", kShieldWall}, {"level", 2}}));
}

}  // namespace
}  // namespace realm
