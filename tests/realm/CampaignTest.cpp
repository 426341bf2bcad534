// The campaign by the realm's rules: which levels may be fought, what a battle gives, keys, maps and energy.
#include <algorithm>

#include <gtest/gtest.h>

#include "realm/features/Campaign.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr int kArchers = 6;

/// An established ruler has won the first two maps of the first chapter; the third is open and collects keys.
class CampaignRules : public RealmClient {
 protected:
  void SetUp() override {
    RealmClient::SetUp();
    city_ = armCapital(kArchers, 50'000, 1000);
    // Fragments of a key. They are added after the base set-up, which must have made the ruler
    // that playerId_ names.
    play([&](World& world) { world.player(playerId_).addItems(381, 2); });
  }

  // Level 1003001 splits into chapter 1 and map 1003 by whole division. The answer comes back
  // unchecked, so that a test can look at a refusal as well as at a victory.
  Json attack(long long levelId, Amount archers) {
    return post("marchCampaignInstant.php",
                fmt::format("mobileid=one&type=10&cid={}&mid=1&levelId={}&chapterId={}&mapId={}&u{}={}", city_, levelId,
                            levelId / 1000000, levelId / 1000, kArchers, archers));
  }
  // Read from the ruler's stored data and not from an answer, so a refused call can be shown to
  // have cost nothing.
  Amount energy() {
    return ask([](Player& player) { return integer(player.seed(), "energy_data.energy"); });
  }
  Amount eliteEnergy() {
    return ask([](Player& player) { return integer(player.seed(), "elite_energy_data.energy"); });
  }
  /// The first elite level, fought with twenty thousand archers.
  Json eliteAttack() {
    return post("marchEliteCampaignInstant.php",
                fmt::format("mobileid=one&type=17&cid={}&mid=1&levelId=1002001&chapterId=1&mapId=1002&u{}=20000", city_,
                            kArchers));
  }

  int city_ = 0;
};

// Map 1003 is both open and the one that collects keys, while chapter 2 is known to the chain but
// has no open map. The two refusals differ in kind: 1003002 waits for 1003001 in an open map, and
// 2001001 lies in a chapter that is still closed. Neither may take energy.
TEST_F(CampaignRules, TellsWhatIsOpenAndRefusesALevelAhead) {
  const Json summary = post("pastCampaign.php");
  EXPECT_EQ(integer(summary, "chapter_maps.1.1003.unlocked_me"), 1);
  EXPECT_EQ(integer(summary, "chapter_maps.1.1003.activated"), 1);
  EXPECT_EQ(integer(summary, "chapter_chain.2.prev"), 1);
  EXPECT_FALSE(summary["chapter_maps"].contains("2"));
  const Json chapter = post("pastCampaign.php", "mobileid=one&chapterId=1");
  EXPECT_EQ(integer(chapter, "level_data.1002.1002006.wincnt"), 1);
  EXPECT_EQ(integer(chapter, "map_keys.mid"), 1003);

  const Amount before = energy();
  EXPECT_EQ(attack(1003002, 100)["error_code"], "9301");
  EXPECT_EQ(attack(2001001, 100)["error_code"], "9301");
  EXPECT_EQ(energy(), before);
}

TEST_F(CampaignRules, AWonBattleScoresRewardsAndOpensTheNextLevel) {
  const Amount before = energy();
  // No more troops go than the rally point has room for, as the march dialog allows.
  ask([](Player& player) {
    // Together with the set-up's 50,000 he now has enough for a march of 80,001, so its refusal
    // below can come only from the limit on the march and not from a lack of archers.
    player.capital().addTroops(kArchers, 50'000);
    return 0;
  });
  EXPECT_EQ(attack(1003001, 80'001)["ok"], false);
  EXPECT_EQ(energy(), before);
  const Json won = attack(1003001, 20'000);
  ASSERT_EQ(won["ok"], true) << won.dump();
  EXPECT_EQ(won["winner"], 1);
  // The client shows the march at its level until it has told the report.
  EXPECT_EQ(integer(won, "march.marchStatus"), 5);
  EXPECT_EQ(integer(won, "march.levelId"), 1003001);
  EXPECT_EQ(integer(won, "march.marchType"), 10);
  EXPECT_EQ(energy(), before - 1);
  EXPECT_EQ(integer(won, "levelHistory.wincnt"), 1);
  EXPECT_GT(integer(won, "levelHistory.stt"), 0);
  // This is the first level won on map 1003, so the map's total is that level's score alone. After
  // the second victory the total has moved on, which is why the ranking below is compared with the
  // second answer.
  EXPECT_EQ(integer(won, "mapHistory.stt"), integer(won, "levelHistory.stt"));
  EXPECT_GT(integer(won, "resource.gold"), 0);
  const Json second = attack(1003002, 20'000);
  EXPECT_EQ(second["winner"], 1);

  const Json board =
      post("campaignRank.php", "mobileid=one&rank_type=world&map_id=1003&aid=0&rank_page=0&page_size=14");
  EXPECT_EQ(integer(board, "total_amount"), 1);
  EXPECT_EQ(integer(board, "rank_list.a0.ord"), 1);
  EXPECT_EQ(integer(board, "rank_list.a0.score"), integer(second, "mapHistory.stt"));

  // Too few troops lose, and a loss takes no score.
  const Json lost = attack(1003003, 1);
  EXPECT_EQ(lost["winner"], 0);
  EXPECT_EQ(integer(lost, "levelHistory.wincnt"), 0);

  // Each battle leaves its report in the mail: the level, the result, and what a victory brought home.
  std::vector<Json> reports;
  ask([&](Player& player) {
    for (const Json& entry : at(player.own("mail"), "report"))
      if (integer(entry, "marchType") == 10) reports.push_back(entry);
    return 0;
  });
  // Three battles were fought, and the march of 80,001 that was refused left no report. The
  // reports stand in the order of the battles: 0 and 1 are the victories, 2 is the defeat.
  ASSERT_EQ(reports.size(), 3U);
  EXPECT_EQ(integer(reports[0], "boxContent.lid"), 1003001);
  EXPECT_EQ(integer(reports[0], "boxContent.winner"), 1);
  EXPECT_EQ(integer(reports[0], "boxContent.loot.a0"), integer(won, "resource.gold"));
  EXPECT_EQ(integer(reports[2], "boxContent.winner"), 0);
  EXPECT_EQ(integer(reports[2], "boxContent.loot.a0"), 0);
}

// Glory is checked in three places that must agree: the answer to the march, the ruler's own total
// and the report in the mail. The count of battles rises from one to two within the day, against a
// limit of 20.
TEST_F(CampaignRules, ABattleWinsGloryForTheEnemyThatFellAsAgainstAPlaceThatNobodyHolds) {
  const auto glory = [&] { return ask([](Player& player) { return integer(player.seed(), "gloryValue"); }); };
  const Amount before = glory();
  const Json won = attack(1003001, 20'000);
  ASSERT_EQ(won["winner"], 1);
  const Json& earned = won["gloryResult"];
  EXPECT_GT(integer(earned, "glory"), 0);
  EXPECT_EQ(integer(earned, "times"), 1);
  EXPECT_EQ(integer(earned, "limit"), 20);
  EXPECT_FALSE(earned.contains("defenseGlory")) << "nobody defended";
  EXPECT_EQ(glory(), before + integer(earned, "glory"));
  // The next battle is the day's second against places that nobody holds, and its report tells the same.
  const Json next = attack(1003002, 20'000);
  EXPECT_EQ(integer(next, "gloryResult.times"), 2);
  Json report;
  ask([&](Player& player) {
    for (const Json& entry : at(player.own("mail"), "report"))
      if (integer(entry, "boxContent.lid") == 1003002) report = entry;
    return 0;
  });
  EXPECT_EQ(at(report, "boxContent.gloryResult"), next["gloryResult"]);
}

TEST_F(CampaignRules, AnOrdinaryLevelTurnsUpAFragmentForTheMuseumBesidesItsPrize) {
  constexpr int kDraught = 7001, kCoin = 20414;
  const auto owned = [&](int id) { return ask([id](Player& player) { return player.items(id); }); };
  // The stocks are noted before the first battle, and all later checks are differences from them,
  // so the test does not depend on what the set-up hands out.
  const Amount draughts = owned(kDraught), coins = owned(kCoin);
  // The first victory brings the level's prize alone, so that its pop-up shows that.
  const Json won = attack(1003001, 20'000);
  ASSERT_EQ(won["winner"], 1) << won.dump();
  // The whole object is compared, so a fragment or any other extra item in the first victory would
  // fail here.
  EXPECT_EQ(won["item"], Json({{"7001", 1}}));
  EXPECT_EQ(owned(kDraught), draughts + 1);
  EXPECT_EQ(owned(kCoin), coins);

  // Later victories bring the prize no more, and the fragment now and then, which the report names too.
  ask([](Player& player) {
    // Fourteen more battles follow: nine on this level, four on the levels up to 1003005, and the
    // boss. A bar filled by potion holds 10 points, too few at one point a battle.
    player.seed()["energy_data"]["energy"] = 50;
    return 0;
  });
  Amount found = 0;
  for (int battle = 0; battle < 9; ++battle) {
    const Json again = attack(1003001, 20'000);
    ASSERT_EQ(again["winner"], 1) << again.dump();
    EXPECT_FALSE(again["item"].contains("7001"));
    found += integer(again, "item.20414");
  }
  EXPECT_EQ(owned(kDraught), draughts + 1);
  // The fragment must turn up in some of the nine repeats but not in all of them. A change to its
  // chance, or to the way the draw is made, can push the count to 0 or 9 and fail the test.
  EXPECT_GT(found, 0);
  EXPECT_LT(found, 9);
  EXPECT_EQ(owned(kCoin), coins + found);
  Amount reported = 0;
  ask([&](Player& player) {
    // Adds up over all ten reports of this level. The first victory brought no fragment, so the
    // sum must equal what the nine repeats found.
    for (const Json& entry : at(player.own("mail"), "report"))
      if (integer(entry, "boxContent.lid") == 1003001) reported += integer(entry, "boxContent.dropItems.i20414");
    return 0;
  });
  EXPECT_EQ(reported, found);

  // A boss leaves its key, and no fragment of the museum.
  for (long long level = 1003002; level < 1003006; ++level) ASSERT_EQ(attack(level, 20'000)["winner"], 1);
  const Json boss = attack(1003006, 20'000);
  ASSERT_EQ(boss["winner"], 1) << boss.dump();
  EXPECT_EQ(integer(boss, "finishResult.key_dropped"), 1);
  for (const auto& [item, count] : boss["item"].items()) EXPECT_FALSE(item.starts_with("204")) << item;
}

// Follows the count of keys on map 1003: one fragment used with the map named, two used from the
// bag and one key bought make four. A key bought for a wrong price is refused, and so is a
// fragment meant for map 1002, which has been passed already. Even with four keys the next map
// stays shut, because the levels of 1003 are not won.
TEST_F(CampaignRules, KeysOpenTheNextMapOnlyOnceTheMapIsWon) {
  EXPECT_EQ(post("pveKey.php", "mobileid=one&mid=1003&gem=1")["error_code"], "9306");
  const Json used = post("pveKey.php", "mobileid=one&mid=1003&item=381");
  EXPECT_EQ(used["collected_keys"], 1);
  EXPECT_EQ(post("pveKey.php", "mobileid=one&mid=1002&item=381")["error_code"], "9303");
  // A fragment used from the bag names no map, or map 0, and goes to the map that collects keys, which it tells.
  play([&](World& world) { world.player(playerId_).addItems(381, 2); });
  for (const char* form : {"mobileid=one&item=381", "mobileid=one&item=381&gem=0&mid=0"}) {
    const Json fromBag = post("pveKey.php", form);
    ASSERT_EQ(fromBag["ok"], true) << form << " " << fromBag.dump();
    EXPECT_EQ(fromBag["currentMaxMapId"], 1003) << form;
    EXPECT_EQ(fromBag["campaignType"], 0) << form;
  }
  // The elite campaign's maps bear the same ids as the normal one's: its answer says whose map it credited.
  play([&](World& world) { world.player(playerId_).addItems(383, 1); });
  const Json elite = post("eliteCampaignKey.php", "mobileid=one&item=383");
  ASSERT_EQ(elite["ok"], true) << elite.dump();
  EXPECT_EQ(elite["campaignType"], 1);
  EXPECT_EQ(elite["currentMaxMapId"], elite["mid"]);
  // The local variable hides the method of the same name from here on, its own initialiser
  // included, so the call needs this->.
  const Amount gems = this->gems();
  const Json bought = post("pveKey.php", "mobileid=one&mid=1003&gem=40");
  ASSERT_EQ(bought["ok"], true) << bought.dump();
  EXPECT_EQ(bought["collected_keys"], 4);
  EXPECT_EQ(bought["currentMaxMapId"], 1003);
  EXPECT_EQ(this->gems(), gems - 40);
  EXPECT_EQ(post("campaignUnlockMap.php", "mobileid=one&map_id=1003")["error_code"], "9307");
}

// Writes the progress straight into the ruler's data instead of fighting through the whole
// campaign, then lets the real call open the last map. From there on the chapter and the summary
// must both name that map as open to play but not as collecting keys.
TEST_F(CampaignRules, OnceTheLastMapIsOpenNoMapCollectsKeys) {
  int last = 0, beforeLast = 0;
  play([&](World& world) {
    Player& player = world.player(playerId_);
    const std::vector<int> order = campaign::mapOrder(player, campaign::Normal);
    last = order.back();
    // Needs a campaign of at least two maps; with a single one this index would run below zero.
    beforeLast = order[order.size() - 2];
    Json& progress = campaign::progressOf(player, campaign::Normal);
    for (const int mapId : order) {
      if (mapId == last) continue;
      progress["maps"][std::to_string(mapId)]["open"] = 1;
      // Every level of every map but the last counts as won once, since a map with levels still
      // unwon cannot be left even with enough keys.
      for (const Amount levelId : campaign::levelOrder(*campaign::mapNode(player, campaign::Normal, mapId)))
        progress["levels"][std::to_string(levelId)] = {{"wincnt", 1}, {"st", 10}, {"stt", 10}, {"status", 0}};
    }
    progress["keyMap"] = beforeLast;
    const Json& attributes = (*campaign::mapNode(player, campaign::Normal, beforeLast))["attributes"];
    // Exactly the number of keys that the map's own table entry asks for, so the test holds when
    // that number is changed.
    progress["maps"][std::to_string(beforeLast)]["keys"] = attributes["unlock_nextlv_keys"];
  });
  ASSERT_EQ(post("campaignUnlockMap.php", fmt::format("mobileid=one&map_id={}", beforeLast))["map_id"], last);
  const Json chapter = post("pastCampaign.php", fmt::format("mobileid=one&chapterId={}", last / 1000));
  EXPECT_EQ(integer(chapter, "map_keys.mid"), last);
  EXPECT_EQ(integer(chapter, "map_keys.activated"), 0);
  const Json summary = post("pastCampaign.php");
  EXPECT_EQ(integer(summary, fmt::format("chapter_maps.{}.{}.activated", last / 1000, last)), 0);
}

// The reset answers with the boss's full strength but must not write an entry for the level.
// Otherwise the chapter would list map 1003, where nothing has been fought yet.
TEST_F(CampaignRules, ResettingABossNeverFoughtLeavesItUnfought) {
  const Json reset = post("campaignLevelReset.php", "mobileid=one&levelId=1003006&campaignType=0");
  ASSERT_EQ(reset["ok"], true) << reset.dump();
  EXPECT_GT(integer(reset, "data.npc_life"), 0);
  EXPECT_FALSE(reset["data"].contains("stt"));
  const Json chapter = post("pastCampaign.php", "mobileid=one&chapterId=1");
  EXPECT_FALSE(chapter["level_data"].contains("1003")) << chapter["level_data"].dump();
}

TEST_F(CampaignRules, PotionsRefillByTheRealmsPricesAndLimits) {
  // Three battles take the bar below full, without which a potion is refused. The answers are
  // ignored, since only the energy spent matters here.
  const auto spend = [&] {
    for (int level = 1003001; level < 1003004; ++level) attack(level, 20'000);
  };
  spend();
  EXPECT_LT(energy(), 10);
  // The price offered must be the realm's own: 1 gem is refused where 25 is taken. An offer of 0
  // fails with a different code.
  EXPECT_EQ(post("fillupEnergy.php", "mobileid=one&iid=7001&g=1")["error_code"], "9306");
  EXPECT_EQ(post("fillupEnergy.php", "mobileid=one&iid=7002&g=0")["error_code"], "4");
  const Json filled = post("fillupEnergy.php", "mobileid=one&iid=7002&g=25");
  ASSERT_EQ(filled["ok"], true) << filled.dump();
  EXPECT_EQ(filled["energy"], 10);
  EXPECT_EQ(filled["today_use_times"], 1);
  // A full bar takes no potion, and the day's count stays.
  const Json full = post("fillupEnergy.php", "mobileid=one&iid=7002&g=25");
  EXPECT_EQ(full["ok"], false) << full.dump();
  spend();
  // The count goes from one to two, as the refused potion on the full bar was not counted.
  ASSERT_EQ(post("fillupEnergy.php", "mobileid=one&iid=7002&g=25")["today_use_times"], 2);
  // The bar is drained once more so that the last refusal can come only from the limit of two
  // potions a day, and not from a full bar.
  spend();
  EXPECT_EQ(post("fillupEnergy.php", "mobileid=one&iid=7002&g=25")["error_code"], "9305");
}

TEST_F(CampaignRules, EliteLevelsCostEliteEnergyAndWaitForTheirLevelAndSwitch) {
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "elite_campaign_config.elite_pve_enable"); }), 1);
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "elite_campaign_config.elite_unlock_level"); }), 15);

  const Amount normal = energy(), elite = eliteEnergy();
  const Json won = eliteAttack();
  ASSERT_EQ(won["ok"], true) << won.dump();
  EXPECT_EQ(eliteEnergy(), elite - 2) << "an elite level costs two points of its own energy";
  EXPECT_EQ(energy(), normal);
  EXPECT_EQ(integer(won, "energy_data.energy"), elite - 2);

  // Kept so that the level can be restored below. The second half then tests the switch alone,
  // with a ruler who is high enough again.
  const Amount level = ask([](Player& player) { return player.level(); });
  // One level below the required 15, the highest that must still be refused. Reading the chapter,
  // fighting and refilling are each closed by it.
  realm_->console().transact([&](World& world) { world.player(playerId_).setLevel(14); });
  EXPECT_EQ(post("pastEliteCampaign.php")["error_code"], "9308");
  EXPECT_EQ(eliteAttack()["error_code"], "9308");
  EXPECT_EQ(post("fillEliteEnergy.php", "mobileid=one&iid=7001&g=0")["error_code"], "9308");
  EXPECT_EQ(post("pastCampaign.php")["ok"], true) << "the normal campaign stays open";

  realm_->console().transact([&](World& world) {
    Player& player = world.player(playerId_);
    player.setLevel(static_cast<int>(level));
    player.seed()["elite_campaign_on"] = 0;
  });
  EXPECT_EQ(post("pastEliteCampaign.php")["error_code"], "9308");
}

// By default the fixed price is on and stands at 2, which is also the level's own cost, so the two
// rules cannot be told apart. The test therefore sets other prices: with the flag on, 4 costs 4
// and 1 costs 1; with it off, the 4 is ignored and the level takes its own 2.
TEST_F(CampaignRules, ADaysFixedPriceReplacesTheEliteLevelsOwnCost) {
  const auto setConfig = [&](const char* flag, Amount price) {
    realm_->console().transact([&](World& world) {
      Json& config = world.player(playerId_).seed()["elite_energy_config"];
      config["use_attck_flag"] = flag;
      config["todayenergy"] = price;
    });
  };
  const auto flagOf = [&](const char* config) {
    // The flag is compared as text, and the result is turned into 1 or 0 so that it can be checked
    // like any other amount.
    return ask([config](Player& player) { return Amount{text(at(player.seed()[config], "use_attck_flag")) == "1"}; });
  };
  EXPECT_EQ(flagOf("elite_energy_config"), 1);
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "elite_energy_config.todayenergy"); }), 2);
  EXPECT_EQ(flagOf("energy_config"), 0);
  EXPECT_EQ(flagOf("epic_energy_config"), 0);

  struct Case {
    const char* flag;
    Amount price, cost;
  };
  for (const Case& c : {Case{"1", 4, 4}, Case{"0", 4, 2}, Case{"1", 1, 1}}) {
    setConfig(c.flag, c.price);
    // Each case starts from 8 points again, so that no case depends on what the one before it
    // spent.
    realm_->console().transact(
        [&](World& world) { world.player(playerId_).seed()["elite_energy_data"]["energy"] = 8; });
    const Json won = eliteAttack();
    ASSERT_EQ(won["ok"], true) << won.dump();
    EXPECT_EQ(eliteEnergy(), 8 - c.cost) << "flag " << c.flag << ", price " << c.price;
  }
  // The last case left 8 - 1 = 7 points, and 9 is more than that. The refusal must leave the 7
  // untouched.
  setConfig("1", 9);
  EXPECT_EQ(eliteAttack()["error_code"], "9302") << "a fixed price above the energy left is refused";
  EXPECT_EQ(eliteEnergy(), 8 - 1);
}

TEST_F(CampaignRules, AWonLevelPaysTheKnightWhoLedItTheLevelsExperience) {
  int knight = 0;
  // Takes the knight by reference, so it gives a useful figure only after the search below has
  // chosen one.
  const auto experience = [&] {
    return ask([&](Player& player) {
      return integer(player.capital().seed("knights"), keyOf("knt", knight) + ".experience");
    });
  };
  // Looks for a knight who is free to march: one whose id stands at no post and who is not locked.
  // The loop does not stop at the first, so the last that fits is taken, and 0 means that none was
  // found.
  ask([&](Player& player) {
    const Json& leaders = player.capital().seed("leaders");
    for (const auto& [key, entry] : player.capital().seed("knights").items()) {
      const bool posted = std::ranges::any_of(
          leaders.items(), [&](const auto& post) { return integer(post.value()) == integer(entry, "knightId"); });
      if (!posted && integer(entry, "isLock") == 0) knight = static_cast<int>(integer(entry, "knightId"));
    }
    return 0;
  });
  ASSERT_NE(knight, 0);
  const auto led = [&](long long levelId, Amount archers) {
    return post("marchCampaignInstant.php",
                fmt::format("mobileid=one&type=10&cid={}&mid=1&levelId={}&chapterId={}&mapId={}&u{}={}&kid={}", city_,
                            levelId, levelId / 1000000, levelId / 1000, kArchers, archers, knight));
  };
  // What every battle teaches him: the might of the enemies that fell, all of them in a victory.
  const auto enemyMight = [&](long long levelId) {
    const Json info = post("campaignData.php", fmt::format("mobileid=one&action=getConfigInfo&levelId={}", levelId));
    return ask([&](Player& player) {
      Amount might = 0;
      for (const auto& race : info["info"].items())
        for (const auto& unit : race.value().items())
          might += integer(unit.value()) * integer(player.troopTable(), "unit." + unit.key() + ".s.a6");
      return might;
    });
  };

  // Besides that, a victory pays the level's own reward, which the answer names.
  const Amount fallen = enemyMight(1003001), before = experience();
  const Json won = led(1003001, 20'000);
  ASSERT_EQ(won["winner"], 1) << won.dump();
  EXPECT_GT(integer(won, "xp"), 0);
  EXPECT_EQ(experience(), before + fallen + integer(won, "xp"));

  // A defeat pays no reward, and says so.
  const Json lost = led(1003002, 1);
  ASSERT_EQ(lost["winner"], 0) << lost.dump();
  EXPECT_EQ(integer(lost, "xp"), 0);
}

}  // namespace
}  // namespace realm
