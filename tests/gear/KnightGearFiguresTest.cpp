// What a knight's arms, jewels and mount add to his attack, life and critical blows, worked out by hand from the rows
// that each case loads.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelSocketsManager.h"
#include "mount/MountManager.h"
#include "mount/MountTables.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

constexpr int kMount = 9001, kJewel = 3101;

/// A gear row of the same attack and life at every star level, with its legendary knights and bonuses.
std::string gear(int id, int category, int attack, int life, const std::string& heroes = "0") {
  std::vector<std::string> columns(70, "0");
  columns[0] = "p";
  columns[2] = std::to_string(category);
  for (int level = 0; level < GearGDS::kStarLevels; ++level) {
    columns[std::size_t(7 * level + 15)] = std::to_string(attack);
    columns[std::size_t(7 * level + 16)] = std::to_string(life);
  }
  columns[64] = heroes;
  columns[65] = "50";  // life
  columns[66] = "70";  // attack
  columns[67] = "30";  // troops
  return fmt::format("{},{}\n", id, fmt::join(columns, ","));
}

/// A mount row: attack and life in hundredths, as the file holds them, and the critical odds and damage.
std::string mountRow(int level, int attack, int life, int odds, int damage) {
  return fmt::format("{},pic,1,1_1,0,0,0,{},{},{},0,0,0,{},{},0,0,30,100,37,60,2,1,1\n", kMount, level, attack, life,
                     odds, damage);
}

/// A knight's arm of category 1 to 5 with the unique id `uid`, worn in its slot.
Shared<Arm> wear(Knight& knight, int gid, int category, int uid = 0) {
  auto arm = makeShared<Arm>();
  arm->SetGDSID(gid);
  arm->SetCategory(category);
  arm->SetPlayerID(uid);
  knight.PutArm(arm);
  return arm;
}

class KnightGearFigures : public ScratchDevice {
 protected:
  KnightGearFigures() {
    Datas::Instance().setRaceId(1);
    GameMain::adjustUnixtime(1'000'000);
    GearGDS::instance().Init(GearCsvTable::kCsv);
    GearSkillGDS::instance().Init(GearCsvTable::kCsv);
    GearCSV::LoadStringToHash("id\n" + gear(11001, 1, 1000, 400) + gear(12001, 2, 8, 8) + gear(13001, 3, 0, 0) +
                                  gear(14001, 4, 0, 0) + gear(11035, 1, 500, 200, "1_0_4|2_3_6"),
                              GearCSV::kGear);
    GearCSV::LoadStringToHash("id\n3001,1,+,c,1,Attack,_1,t,1,500,0,0,0,0,0,0,0,0,0\n", GearCSV::kGearSkill);
    // Level 1 of the mount: attack 12.5, life 4, odds 10, damage 200. Star 2 adds attack 3, odds 5 and damage 100;
    // star 1 adds nothing to attack.
    MountGDS::Instance().loadText("h\n" + mountRow(1, 1250, 400, 10, 200));
    MountAdvanceGDS::Instance().loadText(
        fmt::format("h\n{0},1,0,0,9,0,0,0,0,0,0,0,x\n{0},2,0,0,9,300,0,0,0,0,5,100,x\n", kMount));
    MountGearGDS::Instance().loadText(fmt::format("h\n6101,p,{},1,500,100,0,0,0,1\n", kMount));
    // The jewel gives each kind of arm its own effect: attack to weapons, life to cloaks, critical damage to amulets,
    // critical odds to shields, and a kind of effect that counts for nothing to rings.
    EXPECT_TRUE(JewelGDS::Instance().setData(
        fmt::format(R"({{"ok":true,"ver":1,"data":{{"{0}":{{"itemId":{0},"icon":"Shape1","typeId":1,"level":1,)"
                    R"("might":1,"combine_cnt":3,"rune_cnt":2,"remove_gem":20,"e1":"1_300","e2":"2_120",)"
                    R"("e3":"8_50","e4":"9_20","e5":"12_99"}}}}}})",
                    kJewel),
        "jgds", false, true));
    EXPECT_TRUE(JewelGDS::Instance().LoadFromLocal());
  }
  ~KnightGearFigures() override {
    for (const auto type : {GearCSV::kGear, GearCSV::kGearSkill, GearCSV::kBaseSkill})
      GearCSV::LoadStringToHash("", type);
    RestartEventTrigger::OnRestart();
    PerSession<MountManager>::drop();
    PerSession<MountGDS>::drop();
    PerSession<MountAdvanceGDS>::drop();
    PerSession<MountGearGDS>::drop();
  }

  /// A mount of the player's at level 1 and the given star, fed or hungry, with its gear piece at `gearLevel`.
  static void own(int uid, int star, bool fed, int gearLevel = 0) {
    MountServ mount;
    mount.uniqueId = uid;
    mount.mountId = kMount;
    mount.lv = 1;
    mount.star = star;
    const std::int64_t now = GameMain::unixtime();
    mount.fullDegreeTime =
        fed ? std::vector<std::int64_t>{now + 6000, now + 7000, now + 8000} : std::vector<std::int64_t>{0, 0, 0};
    mount.MountGear = {{6101, gearLevel}};
    MountManager::Instance().model().AddOrUpdateMount(mount);
  }

  static void socket(const std::string& sockets) {
    JewelSocketsManager::Instance().InitWithData(JSONParse::Parse(R"({"ok":true,"data":{)" + sockets + "}}"));
  }

  GearManager& figures = GearManager::Instance();
};

TEST_F(KnightGearFigures, TheMountAddsItsRowsInTenThousandthsWhileFed) {
  const struct {
    int star;
    bool fed;
    int gearLevel;
    int attack;
  } cases[] = {
      {2, true, 0, 1550},  // 12.5 and the star's 3, by a hundred
      {1, true, 0, 1250},  // a star that adds no attack adds nothing
      {2, true, 1, 2050},  // the mount's own gear piece adds its 5
      {2, false, 1, 0},    // a hungry mount adds nothing
  };
  for (const auto& c : cases) {
    PerSession<MountManager>::drop();
    own(7, c.star, c.fed, c.gearLevel);
    auto knight = makeShared<Knight>();
    knight->EquipMount(7);
    EXPECT_EQ(figures.GetKnightAttack(knight), c.attack) << "star " << c.star << ", gear " << c.gearLevel;
    EXPECT_EQ(figures.GetKnightLife(knight), c.fed ? 400 + (c.gearLevel ? 100 : 0) : 0);
    // An arm's own 8 comes out as 7 in single precision, but beside the mount it rounds back to whole.
    wear(*knight, 12001, 2);
    EXPECT_EQ(figures.GetKnightAttack(knight), c.attack == 0 ? 7 : c.attack + 8) << "star " << c.star;
  }
  auto unknown = makeShared<Knight>();
  unknown->EquipMount(8);
  EXPECT_EQ(figures.GetKnightAttack(unknown), 0) << "a mount that the player does not have";
}

TEST_F(KnightGearFigures, JewelsAddTheEffectOfTheirArmsKindAndSkillsNeedTargets) {
  auto knight = makeShared<Knight>();
  const auto sword = wear(*knight, 11001, 1, 501);
  const auto cloak = wear(*knight, 12001, 2, 502);
  // A locked and an empty socket hold no jewel.
  socket(fmt::format(R"("501":{{"slot1":{0},"slot2":20000000,"slot3":0}},"502":{{"slot1":{0},"slot2":{0}}})", kJewel));
  EXPECT_EQ(GearManager::GetArmJewlEffect(1, 501), (std::vector<int>{300, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GearManager::GetArmJewlEffect(2, 502), (std::vector<int>{0, 240, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GearManager::GetArmJewlEffect(5, 502), (std::vector<int>(9, 0))) << "effect 12 is no effect";
  EXPECT_EQ(GearManager::GetArmJewlEffect(1, 999), (std::vector<int>(9, 0))) << "an arm whose sockets are all shut";
  // Neither arm has skills; their jewels count all the same. 1308 / 10000 * 1.3 * 10000 / 1.3 falls just short.
  EXPECT_EQ(figures.GetKnightAttack(knight), 1000 + 300 + 8 - 1);
  EXPECT_EQ(figures.GetKnightLife(knight), 400 + 8 + 240);

  // An attack skill of an open slot whose skill names no troop leaves the knight with no attack at all.
  auto skill = makeShared<ArmSkill>();
  skill->SetID(3001);
  skill->SetPosition(0);
  sword->ArmSkills()[0] = skill;
  EXPECT_EQ(figures.GetKnightAttack(knight), 1307) << "the slot is closed below star level 1";
  sword->SetStarLevel(1);
  EXPECT_EQ(figures.GetKnightAttack(knight), 0);
  EXPECT_EQ(figures.GetKnightLife(knight), 400 + 8 + 240) << "a life figure counts no attack skill";
  (void)cloak;
}

TEST_F(KnightGearFigures, CriticalBlowsComeFromTheMountJewelsAndSuit) {
  own(7, 2, true);
  auto knight = makeShared<Knight>();
  EXPECT_FLOAT_EQ(figures.GetKnightCrit(knight), 0);
  knight->EquipMount(7);
  wear(*knight, 13001, 3, 503);
  wear(*knight, 14001, 4, 504);
  socket(fmt::format(R"("503":{{"slot1":{0}}},"504":{{"slot1":{0}}})", kJewel));
  // Damage: the row's 200, the star's 100 and the amulet's jewel 50, in ten-thousandths; odds: 10, 5 and the
  // shield's 20, in hundredths. Mount gear adds to neither.
  EXPECT_FLOAT_EQ(figures.GetKnightCrit(knight), 350 / 10000.f);
  EXPECT_FLOAT_EQ(figures.GetKnightCritRate(knight), 35 / 100.f);
  PerSession<MountManager>::drop();
  own(7, 2, false);
  EXPECT_FLOAT_EQ(figures.GetKnightCrit(knight), 50 / 10000.f) << "hungry";
  EXPECT_FLOAT_EQ(figures.GetKnightCritRate(knight), 20 / 100.f);
}

TEST_F(KnightGearFigures, LegendaryGearAddsForItsOwnKnightAndAReportTakesItsOwnMount) {
  auto knight = makeShared<Knight>();
  knight->SetName("4");
  const auto sword = wear(*knight, 11035, 1);
  // Knight 4 of the first city is among the sword's knights in race 1.
  EXPECT_EQ(figures.GetKnightAttack(knight), 500 + 70);
  EXPECT_EQ(figures.GetKnightLife(knight), 200 + 50);
  EXPECT_EQ(GearSysHelpUtils::AddLegendaryGearForTroop("4", sword), 30);
  knight->SetName("5");
  EXPECT_EQ(figures.GetKnightAttack(knight), 500);

  // A knight of a battle report: his own race and city, the report's mount and the jewels that his skills hold.
  auto reported = makeShared<Knight>();
  reported->SetName("6");
  reported->SetRace(2);
  reported->SetCityID(3);
  const auto arm = wear(*reported, 11035, 1);
  auto stone = makeShared<ArmSkill>();
  stone->SetID(Constant::Gear::NullSkillID);
  stone->SetStone(kJewel);
  arm->ArmSkills()[0] = stone;
  MountBatReport& mount = reported->BatReportMount();
  mount.mountId = kMount;
  mount.level = 1;
  mount.star = 2;
  mount.mountGearReport = {{6101, 1}};
  mount.fullDegree = 80;
  // 12.5 and the gear piece's 5 by a hundred; the star counts only for a mount that the record rides itself.
  EXPECT_EQ(figures.GetKnightAttack(reported, true), 1750 + 500 + 70 + 300);
  EXPECT_EQ(figures.GetKnightAttack(reported, false), 500) << "knight 6 is nobody's in this city";
  // 870 comes out as 869 in single precision, as 8 does as 7.
  mount.fullDegree = 50;
  EXPECT_EQ(figures.GetKnightAttack(reported, true), 869) << "the mount was hungry";
  mount.fullDegree = 80;
  mount.level = 2;
  EXPECT_EQ(figures.GetKnightAttack(reported, true), 869) << "no row: no mount gear either";
}

}  // namespace
}  // namespace vellgard
