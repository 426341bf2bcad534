// Arms by the realm's rules: what a knight may wear, what eating, strengthening and selling cost and give, and that a
// refused request takes nothing.
#include <gtest/gtest.h>

#include "realm/features/GearTables.h"
#include "tests/realm/ArmouryBook.h"

namespace realm {
namespace {

constexpr int kOre = 5102, kHammer = 5001;  // the ore of two-star arms

TEST_F(Armoury, AnArmWithJewelsIsNeitherSoldNorEatenUntilTheyAreTakenOut) {
  constexpr int kJewel = 3101, kRune = 4901;
  play([](World& world) {
    world.playerOfDevice("one")->addItems(kJewel, 1);
    world.playerOfDevice("one")->addItems(kRune, 1);
  });
  const Amount set = grant(15001), eater = grant(15002);
  call("gearJewel.php", fmt::format("_ac=mosaic&gearId={}&itemId={}&slot=1", set, kJewel));
  EXPECT_TRUE(refused("gearSale.php", fmt::format("uniqId={}&cid={}", set, city())));
  EXPECT_TRUE(refused("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", eater, set)));
  EXPECT_FALSE(arm(set).is_null());
  call("gearJewel.php", fmt::format("_ac=unmosaic&gearId={}&slot=1&gem=0", set));
  EXPECT_EQ(items(kJewel), 1);
  call("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", eater, set));
  EXPECT_TRUE(arm(set).is_null());
}

TEST_F(Armoury, SellingPaysByRarityAndSparesWornAndLockedArms) {
  const Amount common = grant(15001), rare = grant(11056);  // rarities 1 and 9
  const Amount before = gold();
  const Json answer = call("gearSale.php", fmt::format("uniqId={},{}&cid={}", common, rare, city()));
  EXPECT_EQ(integer(answer, "golds"), 100 + 4500);
  EXPECT_EQ(gold(), before + 4600);
  EXPECT_TRUE(arm(common).is_null());

  const Amount locked = grant(15001), kept = grant(15002);
  call("knightGearLock.php", fmt::format("uniqId={}&lock=1", locked));
  EXPECT_TRUE(refused("gearSale.php", fmt::format("uniqId={},{}&cid={}", kept, locked, city())));
  EXPECT_FALSE(arm(kept).is_null());
  EXPECT_TRUE(refused("gearSale.php", fmt::format("uniqId={},{}&cid={}", kept, kept, city())));
}

TEST_F(Armoury, AKnightWearsOnlyWhatFitsHisSlotAndLevel) {
  const int knight = idleKnight();
  const Amount sword = grant(11001), ring = grant(15001), legend = grant(11035);
  EXPECT_TRUE(refused("knightGearSave.php", fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5=0", knight, ring)));
  EXPECT_TRUE(refused("knightGearSave.php", fmt::format("knight={}&p1={}", knight, legend)));  // needs level 20
  EXPECT_TRUE(refused("knightGearSave.php", fmt::format("knight=99999&p1={}", sword)));
  call("knightGearSave.php", fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5={}", knight, sword, ring));
  EXPECT_EQ(integer(arm(sword), "knight"), knight);
  EXPECT_EQ(integer(arm(ring), "status"), 1);
  EXPECT_TRUE(refused("gearSale.php", fmt::format("uniqId={}&cid={}", sword, city())));

  // What is left out comes off.
  call("knightGearSave.php", fmt::format("knight={}&p1=0&p2=0&p3=0&p4=0&p5={}", knight, ring));
  EXPECT_EQ(integer(arm(sword), "status"), 0);
}

// The gear list tells the client whether the ruler has been through his knights' gear yet, so that the knights' hall
// marks it as new until he has. The equip screen saves the knight it shows as it closes, changed or not: from that
// first save on, the mark stays away in every later game.
TEST_F(Armoury, TheFirstSaveOfAKnightsGearEndsTheGearIntroduction) {
  EXPECT_EQ(integer(call("knightGears.php", ""), "fte"), 0);
  const int knight = idleKnight();
  EXPECT_TRUE(refused("knightGearSave.php", "knight=99999&p1=0&p2=0&p3=0&p4=0&p5=0"));
  EXPECT_EQ(integer(call("knightGears.php", ""), "fte"), 0) << "a refused save is no visit";
  call("knightGearSave.php", fmt::format("knight={}&p1=0&p2=0&p3=0&p4=0&p5=0", knight));
  EXPECT_EQ(integer(call("knightGears.php", ""), "fte"), 1);
}

TEST_F(Armoury, EveryChangeToWhatAKnightWearsStampsHisNodeLaterThanTheLast) {
  const int knight = idleKnight();
  const Amount sword = grant(11001), food = grant(11003);
  const auto stampIn = [&](const Json& answer) {
    return integer(at(answer, fmt::format("knights.city{}.knt{}", city(), knight)), "gearStamp");
  };
  const Amount put = stampIn(call("knightGearSave.php", fmt::format("knight={}&p1={}", knight, sword)));
  const Amount eaten = stampIn(call("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", sword, food)));
  const Amount off = stampIn(call("knightGearSave.php", fmt::format("knight={}&p1=0", knight)));
  EXPECT_GT(put, 0);
  EXPECT_GT(eaten, put);
  EXPECT_GT(off, eaten);
  // The stored knight is the one last sent.
  EXPECT_EQ(read([&](Player& player) {
              return integer(player.capital().seed("knights"), fmt::format("knt{}.gearStamp", knight));
            }),
            off);
}

TEST_F(Armoury, AKnightAwayFromHomeKeepsWhatHeWears) {
  const int knight = idleKnight();
  const Amount sword = grant(11001), ring = grant(15001);
  call("knightGearSave.php", fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5=0", knight, sword));
  const auto setStatus = [&](int status) {
    play([&](World& world) {
      for (auto& [key, entry] : world.playerOfDevice("one")->capital().seed("knights").items())
        if (integer(entry, "knightId") == knight) entry["knightStatus"] = status;
    });
  };
  setStatus(10);
  // The slots as they are still come every ten seconds, and are no change.
  call("knightGearSave.php", fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5=0", knight, sword));
  EXPECT_TRUE(refused("knightGearSave.php", fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5={}", knight, sword, ring)));
  EXPECT_TRUE(refused("knightGearSave.php", fmt::format("knight={}&p1=0&p2=0&p3=0&p4=0&p5=0", knight)));
  EXPECT_EQ(integer(arm(sword), "knight"), knight);
  EXPECT_EQ(integer(arm(ring), "status"), 0);

  // Nor may another knight take an arm off him while he is out.
  const int other = idleKnight(knight);
  ASSERT_NE(other, 0);
  EXPECT_TRUE(refused("knightGearSave.php", fmt::format("knight={}&p1={}", other, sword)));
  setStatus(1);
  call("knightGearSave.php", fmt::format("knight={}&p1={}", other, sword));
  EXPECT_EQ(integer(arm(sword), "knight"), other);
}

TEST_F(Armoury, EatingArmsRaisesTheStarAndRemovesThem) {
  const Amount target = grant(11002);
  std::vector<Amount> food;
  for (int i = 0; i < 6; ++i) food.push_back(grant(11003));
  const Amount locked = grant(11003);
  call("knightGearLock.php", fmt::format("uniqId={}&lock=1", locked));
  EXPECT_TRUE(refused("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={},{}", target, food[0], locked)));
  EXPECT_TRUE(refused("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", target, target)));
  EXPECT_FALSE(arm(food[0]).is_null());

  const Json answer =
      call("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", target, fmt::join(food, ",")));
  EXPECT_GT(integer(answer, "currentExp"), 0);
  // Six arms give experience enough for two stars, but a two-star arm has one skill, and the star level counts skills.
  EXPECT_EQ(integer(answer, "currentLevel"), 1);
  for (const Amount eaten : food) EXPECT_TRUE(arm(eaten).is_null());
  EXPECT_EQ(integer(arm(target), "ls"), integer(answer, "currentLevel"));
}

// The client offers eating and strengthening once the blacksmith and the castle stand high enough; the realm refuses a
// client that asks before, and takes nothing.
TEST_F(Armoury, EatingAndStrengtheningWaitForTheBlacksmithAndTheCastle) {
  const Amount target = grant(11002), food = grant(11003);
  play([](World& world) { world.playerOfDevice("one")->addItems(kOre, 40); });
  forge(1);
  EXPECT_TRUE(refused("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", target, food)));
  EXPECT_TRUE(refused("gear2Upgrade.php", fmt::format("enUniqId={}&itemId=-1&fromLv=0&toLv=1", target)));
  EXPECT_FALSE(arm(food).is_null());
  EXPECT_EQ(items(kOre), 40);
  forge(10);
  call("gear2Enhance.php", fmt::format("upUniqId={}&sacUniqIdList={}", target, food));
  call("gear2Upgrade.php", fmt::format("enUniqId={}&itemId=-1&fromLv=0&toLv=1", target));
  EXPECT_TRUE(arm(food).is_null());
  EXPECT_LT(items(kOre), 40);
}

// A part of the gear work that the realm's settings switch off has no tab in the arm menu; a client that asks all the
// same is refused and loses nothing, and is taken again once the switch is back on.
TEST_F(Armoury, EatingStrengtheningAndStonesWaitForTheirSwitches) {
  const Amount target = grant(11002), food = grant(11003);
  play([](World& world) { world.playerOfDevice("one")->addItems(kOre, 40); });
  const auto turn = [this](int on) {
    play([on](World& world) {
      Json& setting = world.playerOfDevice("one")->seed()["serverSetting"];
      for (const char* key : {"gearEnhanceControl", "gearUpgradeControl", "gearMountControl"}) setting[key] = on;
    });
  };
  const std::string eat = fmt::format("upUniqId={}&sacUniqIdList={}", target, food);
  const std::string strike = fmt::format("enUniqId={}&itemId=-1&fromLv=0&toLv=1", target);
  const std::string stones = fmt::format("uniqId={}", target);
  turn(0);
  EXPECT_TRUE(refused("gear2Enhance.php", eat));
  EXPECT_TRUE(refused("gear2Upgrade.php", strike));
  EXPECT_TRUE(refused("knightGearMount.php", stones));
  EXPECT_FALSE(arm(food).is_null());
  EXPECT_EQ(items(kOre), 40);
  turn(1);
  EXPECT_FALSE(refused("gear2Enhance.php", eat));
  EXPECT_FALSE(refused("gear2Upgrade.php", strike));
  EXPECT_FALSE(refused("knightGearMount.php", stones));
  EXPECT_TRUE(arm(food).is_null());
}

// Dressing, stones, polishing and sealing, and the jewels open with the buildings that the client asks of each; a
// client that asks before is refused for the building it lacks, and the same requests are taken once it stands.
TEST_F(Armoury, DressingStonesPolishAndJewelsWaitForTheirBuildings) {
  constexpr int kJewel = 3101, kDrill = 4900, kRunes = 5151, kSeal = 5152, kRuby = 42000;
  play([](World& world) {
    Player& player = *world.playerOfDevice("one");
    for (const int item : {kJewel, kDrill, kRunes, kSeal, kRuby}) player.addItems(item, 20);
  });
  const int knight = idleKnight();
  const Amount sword = grant(11001), legend = grant(11035), set = grant(15001);
  play([legend](World& world) { world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", legend)]["ls"] = 2; });
  const std::vector<std::pair<std::string, std::string>> requests{
      {"knightGearSave.php", fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5=0", knight, sword)},
      {"knightGearMount.php", fmt::format("uniqId={}&slot_0={}", legend, kRuby)},
      {"gearSkillsLock.php", fmt::format("uniqId={}&i=1&lockItermId={}", legend, kSeal)},
      {"gearSkills.php", fmt::format("uniqId={}&stoneItermId={}", legend, kRunes)},
      {"gearJewel.php", fmt::format("_ac=mosaic&gearId={}&itemId={}&slot=1", set, kJewel)},
      {"gearJewel.php", fmt::format("_ac=drill&gearId={}&slot=3&gem=0", set)},
      {"gearJewel.php", "_ac=combine&typeId=1&lv=1&num=1"},
  };
  forge(1);
  for (const auto& [endpoint, fields] : requests) {
    try {
      call(endpoint, fields);
      ADD_FAILURE() << endpoint << " " << fields << " was taken before its buildings stand";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.code(), Refusal::Lacking) << endpoint << " " << fields << ": " << refusal.what();
      EXPECT_TRUE(refusal.feedback().starts_with("1-")) << "a building is lacking: " << refusal.feedback();
    }
  }
  EXPECT_EQ(integer(arm(sword), "status"), 0);
  EXPECT_EQ(items(kRunes), 20);
  EXPECT_EQ(items(kJewel), 20);
  forge(10);
  for (const auto& [endpoint, fields] : requests) {
    try {
      call(endpoint, fields);
    } catch (const Refusal& refusal) {
      ADD_FAILURE() << endpoint << " " << fields << " refused once the buildings stand: " << refusal.what();
    }
  }
  EXPECT_EQ(integer(arm(sword), "knight"), knight);
  EXPECT_LT(items(kRunes), 20);
}

// The equip screen saves its knights on every close, so a save of exactly what a knight wears is taken before the
// forge stands; any other set through the same request is a change, and waits for the forge.
TEST_F(Armoury, OnlyASaveOfWhatAKnightWearsIsTakenBeforeTheForgeStands) {
  const int knight = idleKnight();
  const Amount sword = grant(11001), otherSword = grant(11002), ring = grant(15001);
  const auto save = [&](int who, Amount p1, Amount p5) {
    return fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5={}", who, p1, p5);
  };
  call("knightGearSave.php", save(knight, sword, 0));
  const int other = idleKnight(knight);
  ASSERT_NE(other, 0);
  forge(1);

  EXPECT_FALSE(refused("knightGearSave.php", save(knight, sword, 0)));
  EXPECT_FALSE(refused("knightGearSave.php", save(other, 0, 0))) << "he wears nothing, and still does";
  for (const auto& [who, p1, p5] : {std::tuple{knight, sword, ring},
                                    {knight, Amount(0), Amount(0)},
                                    {knight, otherSword, Amount(0)},
                                    {other, sword, Amount(0)},
                                    {other, Amount(0), ring}})
    EXPECT_TRUE(refused("knightGearSave.php", save(who, p1, p5))) << who << " " << p1 << " " << p5;
  EXPECT_EQ(integer(arm(sword), "knight"), knight);
  EXPECT_EQ(integer(arm(sword), "status"), 1);
  for (const Amount spare : {otherSword, ring}) EXPECT_EQ(integer(arm(spare), "status"), 0) << spare;
}

TEST_F(Armoury, StrengtheningTakesTheOreAndAHammerWhateverTheRoll) {
  const Amount uid = grant(11002);
  EXPECT_TRUE(refused("gear2Upgrade.php", fmt::format("enUniqId={}&itemId={}&fromLv=0&toLv=1", uid, kHammer)));
  play([](World& world) {
    world.playerOfDevice("one")->addItems(kOre, 40);
    world.playerOfDevice("one")->addItems(kHammer, 20);
  });
  EXPECT_TRUE(refused("gear2Upgrade.php", fmt::format("enUniqId={}&itemId=0&fromLv=3&toLv=4", uid)));
  int successes = 0;
  for (int tries = 0; tries < 10 && integer(arm(uid), "cl") < 3; ++tries) {
    const Amount level = integer(arm(uid), "cl"), ore = items(kOre), hammers = items(kHammer);
    const Json answer = call("gear2Upgrade.php", fmt::format("enUniqId={}&itemId={}&type=items&fromLv={}&toLv={}", uid,
                                                             kHammer, level, level + 1));
    EXPECT_EQ(items(kHammer), hammers - 1);
    EXPECT_LT(items(kOre), ore);
    const Amount now = integer(answer, "currentLevel");
    EXPECT_TRUE(now == level || now == level + 1);
    successes += now > level;
  }
  EXPECT_GT(successes, 0);
}

// A journey fixes the roll with the realm's setting; the answer names the ore spent, and -1 stands for no hammer.
TEST_F(Armoury, AFixedRollMakesAStrengtheningCertainAndTheAnswerNamesTheOre) {
  const Amount uid = grant(11002);
  play([](World& world) {
    world.playerOfDevice("one")->addItems(kOre, 40);
    world.playerOfDevice("one")->addItems(kHammer, 2);
  });
  for (const auto& [roll, hammer, rises] : {std::tuple{1, -1, true}, std::tuple{10000, int(kHammer), false}}) {
    play([roll](World& world) { world.shared("settings")["strengthenRoll"] = roll; });
    const Amount level = integer(arm(uid), "cl"), ore = items(kOre), hammers = items(kHammer);
    const Json answer = call("gear2Upgrade.php", fmt::format("enUniqId={}&itemId={}&type=items&fromLv={}&toLv={}", uid,
                                                             hammer, level, level + 1));
    EXPECT_EQ(integer(answer, "currentLevel"), rises ? level + 1 : level) << "roll " << roll;
    EXPECT_EQ(integer(answer, "costItemId"), kOre);
    EXPECT_EQ(items(kOre), ore - integer(answer, "costItemCnt"));
    EXPECT_EQ(items(kHammer), hammer > 0 ? hammers - 1 : hammers);
  }
}

// A hammer that the player lacks is bought for gems on the spot, at the shop's price; without the gems nothing is
// taken.
TEST_F(Armoury, AHammerThatThePlayerLacksIsBoughtForGems) {
  const Amount uid = grant(11002);
  play([](World& world) {
    Player& player = *world.playerOfDevice("one");
    player.addItems(kOre, 40);
    player.addGems(100);
    world.shared("settings")["strengthenRoll"] = 1;
  });
  const auto gems = [](Player& player) { return player.gems(); };
  const Amount before = read(gems);
  const Json answer =
      call("gear2Upgrade.php", fmt::format("enUniqId={}&itemId={}&type=items&fromLv=0&toLv=1", uid, kHammer));
  EXPECT_EQ(integer(answer, "costGems"), 20);
  EXPECT_EQ(read(gems), before - 20);
  EXPECT_EQ(items(kHammer), 0);
  EXPECT_EQ(integer(answer, "currentLevel"), 1);

  play([](World& world) {
    Player& player = *world.playerOfDevice("one");
    player.spendGems(player.gems());
  });
  const Amount ore = items(kOre);
  EXPECT_TRUE(
      refused("gear2Upgrade.php", fmt::format("enUniqId={}&itemId={}&type=items&fromLv=1&toLv=2", uid, kHammer)));
  EXPECT_EQ(items(kOre), ore);
  EXPECT_EQ(integer(arm(uid), "cl"), 1);
}

TEST_F(Armoury, PolishingSpendsRunesAndKeepsASealedSkill) {
  const Amount uid = grant(11035);
  const Json before = at(arm(uid), "s");
  EXPECT_TRUE(refused("gearSkills.php", fmt::format("uniqId={}&stoneItermId=5151", uid)));
  play([](World& world) {
    world.playerOfDevice("one")->addItems(5151, 20);
    world.playerOfDevice("one")->addItems(5152, 5);
  });
  call("gearSkillsLock.php", fmt::format("uniqId={}&i=1&lockItermId=5152", uid));
  EXPECT_EQ(integer(at(arm(uid), "s.s1"), "l"), 1);
  const Amount times = integer(arm(uid), "times");
  const Json answer = call("gearSkills.php", fmt::format("uniqId={}&stoneItermId=5151", uid));
  EXPECT_EQ(integer(answer, "times"), times - 1);
  EXPECT_EQ(integer(at(arm(uid), "s.s1"), "i"), integer(at(before, "s1"), "i")) << "the sealed skill stays";
  EXPECT_FALSE(at(answer, "newSkills.s_1").contains("i")) << "an unchanged slot carries no skill";
  EXPECT_EQ(integer(at(arm(uid), "s.s1"), "l"), 0);
  EXPECT_EQ(items(5151), 20 - integer(answer, "useStoneNum"));
  EXPECT_EQ(integer(arm(uid), "uselockNum"), 10) << "after a polish a seal costs ten, as the client shows it";
}

TEST_F(Armoury, StonesGoOnlyIntoOpenSlotsThatTheyFit) {
  const Amount uid = grant(11035);  // its first skill is an attack skill, which takes rubies
  play([](World& world) { world.playerOfDevice("one")->addItems(42000, 2); });
  EXPECT_TRUE(refused("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", uid)));  // no star open yet
  play([uid](World& world) {
    Json& arm = world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", uid)];
    arm["ls"] = 2;
  });
  EXPECT_TRUE(refused("knightGearMount.php", fmt::format("uniqId={}&slot_0=42200", uid)));
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", uid));
  EXPECT_EQ(items(42000), 1);
  EXPECT_EQ(integer(at(arm(uid), "s.s1"), "s"), 42000);
  call("knightGearMount.php", fmt::format("uniqId={}", uid));
  EXPECT_EQ(items(42000), 2);
}

TEST_F(Armoury, TheStonesOfAnArmWornByAKnightAwayStayAsTheyAre) {
  const int knight = idleKnight();
  const Amount sword = grant(11035);  // its first skill takes rubies
  play([sword, knight](World& world) {
    world.playerOfDevice("one")->addItems(42000, 2);
    Json& worn = world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", sword)];
    worn["ls"] = 2;
    worn["knight"] = knight;
    worn["status"] = 1;
  });
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", sword));
  play([&](World& world) {
    for (auto& [key, entry] : world.playerOfDevice("one")->capital().seed("knights").items())
      if (integer(entry, "knightId") == knight) entry["knightStatus"] = 10;
  });
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", sword));  // the same stones again
  EXPECT_TRUE(refused("knightGearMount.php", fmt::format("uniqId={}", sword)));
  EXPECT_EQ(integer(at(arm(sword), "s.s1"), "s"), 42000);
  EXPECT_EQ(items(42000), 1);
}

// A polish may give a slot a skill that its stone does not fit: the stone stays, as the client shows it, and sending it
// again is no change; taken out, it cannot go back in.
TEST_F(Armoury, AStoneStaysInItsSlotThroughAPolish) {
  const Amount uid = grant(11035);  // its first skill takes rubies
  play([uid](World& world) {
    Player& player = *world.playerOfDevice("one");
    player.addItems(42000, 1);
    player.addItems(5151, 40);
    player.own("gear")["arms"][keyOf("g", uid)]["ls"] = 2;
  });
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", uid));
  for (int polish = 0; polish < 3; ++polish) {
    call("gearSkills.php", fmt::format("uniqId={}&stoneItermId=5151", uid));
    EXPECT_EQ(integer(at(arm(uid), "s.s1"), "s"), 42000) << polish;
    EXPECT_EQ(items(42000), 0) << polish;
  }
  play([uid](World& world) {
    for (const auto& [id, skill] : gear::tables(world).skills)
      if (!skill.stones.contains(42000)) {
        world.playerOfDevice("one")->own("gear")["arms"][keyOf("g", uid)]["s"]["s1"]["i"] = id;
        return;
      }
  });
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", uid));
  EXPECT_EQ(items(42000), 0);
  call("knightGearMount.php", fmt::format("uniqId={}", uid));
  EXPECT_EQ(items(42000), 1);
  EXPECT_TRUE(refused("knightGearMount.php", fmt::format("uniqId={}&slot_0=42000", uid)));
}

}  // namespace
}  // namespace realm
