// The campaign's first chapter against what a new ruler really has: the tutorial's militia, the rewards of the quests
// that lie open to him, and the troops that his stores and his people then train. All of it comes from the tables,
// through the realm's own rules.
#include <gtest/gtest.h>

#include "realm/features/Campaign.h"
#include "realm/world/Battle.h"
#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

constexpr int kMilitia = 2, kHunters = 13;
constexpr Time kHour = 3600;
constexpr int kBossTries = 3;

class FirstChapter : public RuleBook {
 protected:
  FirstChapter() { join(Scenario::Fresh); }

  template <class Read>
  Json read(Read reading) {
    Json value;
    play([&](World& world) { value = reading(*world.playerOfDevice("one")); });
    return value;
  }
  int city() {
    return int(integer(read([](Player& player) { return Json(player.capital().id()); })));
  }
  Amount troops(int type) {
    return integer(read([&](Player& player) { return at(player.capital().seed("units"), keyOf("unt", type)); }));
  }

  /// The tutorial's end, and the time its march takes to come home.
  void finishTutorial() {
    call("fte.php", fmt::format("cid={}&step=9999&act=finish", city()));
    now_ += kHour;
  }

  /// Claims whatever quest is open and done, until none is left: the rewards lead on to further quests.
  void claimQuests() {
    const Json ids = read([](Player& player) { return at(player.gameData(), "questlist"); });
    for (bool claimed = true; claimed;) {
      claimed = false;
      for (const auto& quest : ids.items()) {
        const std::string fields = fmt::format("qid={}&rcid={}&cid={}", quest.key().substr(1), city(), city());
        claimed = !refused("quest.php", fields) || claimed;
      }
    }
  }

  /// The largest order of one troop that the stores and the idle people allow, with `share` of the means.
  Amount affordable(int type, double share) {
    return integer(read([&](Player& player) {
      const City capital = player.capital();
      const Json& cost = at(player.troopTable(), keyOf("unit.u", type) + ".c");
      Amount most = capital.people(People::Population) - capital.people(People::Labour);
      for (const auto& [resource, column] :
           {std::pair{Gold, "a0"}, {Food, "a1"}, {Lumber, "a2"}, {Stone, "a3"}, {Iron, "a4"}})
        if (const Amount each = integer(cost, column); each > 0)
          most =
              std::min<Amount>(most, static_cast<Amount>(share * static_cast<double>(capital.amount(resource))) / each);
      return Json(most);
    }));
  }

  void train(int type, Amount count) {
    if (count <= 0) return;
    call("train.php", fmt::format("cid={}&type={}&quant={}&items=0&tid=1", city(), type, count));
    now_ += 12 * kHour;
  }

  /// Half of what he has goes to archers against the foot that makes up most of every band, the rest to militia.
  void trainTheFirstArmy() {
    train(kHunters, affordable(kHunters, 0.5));
    train(kMilitia, affordable(kMilitia, 1));
  }

  /// Sends every troop at the level, once its energy has grown back. True when the level is won.
  bool attack(Amount levelId) {
    now_ += 20 * 60;
    const Amount militia = troops(kMilitia), hunters = troops(kHunters);
    if (militia + hunters == 0) return false;
    const Json answer =
        call("marchCampaignInstant.php",
             fmt::format("cid={}&type=10&levelId={}&chapterId={}&mapId={}&u{}={}&u{}={}", city(), levelId,
                         levelId / 1000000, levelId / 1000, kMilitia, militia, kHunters, hunters));
    return integer(answer, "winner") == 1;
  }

  /// Opens the map after this one with the keys that the battles dropped, and buys what is short.
  void openNextMap(int mapId) {
    const Json attributes =
        read([&](Player& player) { return (*campaign::mapNode(player, campaign::Normal, mapId))["attributes"]; });
    for (Amount fragments = items(381); fragments > 0; --fragments)
      if (refused("pveKey.php", fmt::format("mid={}&item=381", mapId))) break;
    refused("pveKey.php", fmt::format("mid={}&gem={}", mapId, integer(attributes, "unlock_nextmap_gem")));
    call("campaignUnlockMap.php", fmt::format("map_id={}", mapId));
  }

  /// Plays the first chapter level by level, a boss a few times over, as it keeps the wounds it was dealt. Before each
  /// map after the first, `reinforce` may train what the battles' loot pays for. Returns the levels won.
  int playFirstChapter(bool reinforce) {
    int won = 0;
    const Json chapter =
        read([](Player& player) { return campaign::treeOf(player, campaign::Normal)["chapters"]["1"]; });
    for (const auto& map : chapter["maps"].items()) {
      if (reinforce && won > 0) trainTheFirstArmy();
      for (const auto& entry : map.value()["levels"].items()) {
        const bool boss = entry.value()["type"] == "boss";
        bool beaten = false;
        for (int tries = 0; tries < (boss ? kBossTries : 1) && !beaten; ++tries)
          beaten = attack(std::stoll(entry.key()));
        if (!beaten) return won;
        ++won;
      }
      openNextMap(static_cast<int>(integer(map.value(), "attributes.id")));
    }
    return won;
  }

  int levelsOfTheChapter() {
    const Json maps =
        read([](Player& player) { return campaign::treeOf(player, campaign::Normal)["chapters"]["1"]["maps"]; });
    int count = 0;
    for (const auto& map : maps.items()) count += static_cast<int>(map.value()["levels"].size());
    return count;
  }
};

TEST_F(FirstChapter, IsWonByTheArmyOfANewRulersFirstHour) {
  finishTutorial();
  claimQuests();
  trainTheFirstArmy();
  const Amount army = troops(kMilitia) + troops(kHunters);
  EXPECT_LT(army, 600) << "a first hour's army, not a grown one";
  EXPECT_EQ(playFirstChapter(true), levelsOfTheChapter())
      << "with " << troops(kHunters) << " hunters and " << troops(kMilitia) << " militia, " << army << " at first";
  // The chapter's end opened the next one.
  EXPECT_EQ(integer(call("pastCampaign.php", "")["chapter_maps"]["2"]["2001"], "unlocked_me"), 1);
}

TEST_F(FirstChapter, AsksForMoreThanTheTutorialsMilitia) {
  finishTutorial();
  const Amount militia = troops(kMilitia);
  ASSERT_GT(militia, 0) << "the tutorial's march came home";
  EXPECT_LT(playFirstChapter(false), levelsOfTheChapter()) << militia << " militia alone";
}

/// Troops as the battle counts them, by the troop table and without a ruler's boosts.
std::vector<Company> companiesOf(const Json& table, const std::map<int, Amount>& troops) {
  std::vector<Company> companies;
  for (const auto [type, count] : troops) {
    const Json& figures = at(table, keyOf("unit.u", type) + ".s");
    companies.push_back({static_cast<Arm>(integer(figures, "a11")), real(figures, "a0"), real(figures, "a1"), count});
  }
  return companies;
}

TEST_F(FirstChapter, LeavesTheSecondChapterToAGrownArmy) {
  finishTutorial();
  claimQuests();
  trainTheFirstArmy();
  const std::map<int, Amount> army{{kMilitia, troops(kMilitia)}, {kHunters, troops(kHunters)}};
  const Json table = read([](Player& player) { return player.troopTable(); });
  const Json second = read([](Player& player) { return campaign::treeOf(player, campaign::Normal)["chapters"]["2"]; });
  const Json& maps = second["maps"];
  const Json& last = maps[std::to_string(maps.size())]["levels"];
  std::map<int, Amount> boss;
  for (const auto& unit : last[std::to_string(std::stoll(last.begin().key()) + last.size() - 1)]["units"].items())
    boss[std::stoi(unit.key().substr(1))] = integer(unit.value());
  std::vector<Company> attackers = companiesOf(table, army), defenders = companiesOf(table, boss);
  EXPECT_FALSE(fight(attackers, defenders)) << "the first hour's army, whole, against the second chapter's last boss";
}

}  // namespace
}  // namespace realm
