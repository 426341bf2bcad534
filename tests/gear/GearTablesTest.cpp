/*
 * Checks the gear tables and the figures computed from them: the fixture loads a few short rows
 * into shared table objects, and the tests read them back directly, through the knight totals of
 * GearManager, through the troop tables of GearReport and through the texts of the gear screens.
 * Expected numbers follow from the rows, so a change to a row or its column order changes many
 * tests at once. The tables outlive a single test, which is why the fixture empties them
 * afterwards and tests that load troop types free those too. Other tests cover the conditions that
 * unlock features, the chest lists and the storing of a downloaded table.
 */
#include <gtest/gtest.h>

#include "core/RestartEventTrigger.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/ArmPanel.h"
#include "gear/views/GearViewObject.h"
#include "mail/GearReport.h"
#include "tests/support/ScratchDevice.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

/// A gear row: its key, then columns 0 to 69, with attack and life at every star level.
std::string gearRow(int id, int attack, int life, const std::string& heroes = "0", const std::string& target = "0") {
  // The requirement is quoted because it holds a comma of its own; without the quotes it would
  // split in two and shift every later column.
  std::vector<std::string> columns{std::to_string(id), "p1", "3", "2", "\"1,5\""};
  while (columns.size() < 16) columns.push_back("0");
  // Column 14 exists only once the padding above has brought the row to 16 columns, so the target
  // has to be set after it.
  columns[14] = target;
  // Seven values for each star level from 0 to 6, starting at column 16. Level n therefore begins
  // at 16 + 7n: attack, life and troops first, and might as the last of the seven.
  for (int level = 0; level < 7; ++level)
    for (int value : {attack, life, 10 * level, 4, 2, 100 * level, 7 * level}) columns.push_back(std::to_string(value));
  // The order counts here, as these columns are read by position: the heroes come first, 70 is the
  // enhancive attack, 6 the star and 9 the effect id.
  for (const std::string& tail :
       {heroes, std::string("50"), std::string("70"), std::string("30"), std::string("6"), std::string("9")})
    columns.push_back(tail);
  return fmt::format("{}\n", fmt::join(columns, ","));
}

// Gives every test the same small gear and skill tables. A test that needs other rows loads its
// own text, which replaces the whole table of that kind and does not add to it.
class GearTables : public ScratchDevice {
 protected:
  GearTables() {
    GearGDS::instance().Init(GearCsvTable::kCsv);
    GearSkillGDS::instance().Init(GearCsvTable::kCsv);
    // The five gear ids from 10105 to 50105 differ only in their id, so that a knight can wear
    // five pieces with equal values. 10235 is the one row here that lists heroes.
    GearCSV::LoadStringToHash("id,pic,rare,type,req\n" + gearRow(10105, 200, 300) + gearRow(20105, 200, 300) +
                                  gearRow(30105, 200, 300) + gearRow(40105, 200, 300) + gearRow(50105, 200, 300) +
                                  gearRow(10235, 1000, 0, "1_0_4|2_1_5"),
                              GearCSV::kGear);
    // The ten columns before the stones hold the values of skill levels 1 to 10, here 100, 200,
    // 300 and then zeros. The 1 in front of them marks the skill as a percentage.
    GearCSV::LoadStringToHash("id,type\n3001,1,99,c,2,Attack,_1,t,1,100,200,300,0,0,0,0,0,0,0,42000:50\n",
                              GearCSV::kGearSkill);
    // Skill 3500 is put in the base table alone, so whatever is read for it must have come through
    // the fallback.
    GearCSV::LoadStringToHash("3500,2,1+9,c,1,Life,_1,t,0,5,6,7,8,9,10,11,12,13,14\n", GearCSV::kBaseSkill);
  }
  // Loading an empty text clears a table. All three that the constructor filled are cleared, or
  // their rows would still be there for whichever test runs next in the process.
  void TearDown() override {
    for (const auto type : {GearCSV::kGear, GearCSV::kGearSkill, GearCSV::kBaseSkill})
      GearCSV::LoadStringToHash("", type);
    RestartEventTrigger::OnRestart();
  }

  /// A knight who wears one arm of each gear id, in slots by category.
  Shared<Knight> wearing(const std::vector<int>& gearIds, int suit) {
    // The counter is raised before use, so the first gear id lands in slot 1, the second in slot 2
    // and so on, whatever type the gear table gives. A suit of 0 means that the arms belong to
    // none.
    auto knight = makeShared<Knight>();
    int category = 0;
    for (const int gid : gearIds) {
      auto arm = makeShared<Arm>();
      arm->SetGDSID(gid);
      arm->SetCategory(++category);
      arm->SetSuitID(suit);
      knight->PutArm(arm);
    }
    return knight;
  }
};

TEST_F(GearTables, TheGearRowsAnswerByColumn) {
  const GearGDS& gear = GearGDS::instance();
  EXPECT_EQ(gear.GetPic(10105), "p1");
  EXPECT_EQ(gear.GetRare(10105), 3);
  EXPECT_EQ(gear.GetType(10105), 2);
  EXPECT_EQ(gear.GetReq(10105), "1,5");
  // The block of level 6 starts at column 16 + 6 * 7 = 58. Its third value is 10 * 6 = 60 troops,
  // and its seventh is 7 * 6 = 42 might.
  EXPECT_EQ(gear.GetTroop(10105, 6), 60);
  EXPECT_EQ(gear.GetMight(10105, 6), 42);
  EXPECT_EQ(gear.GetStar(10105), 6);
  EXPECT_EQ(gear.GetFxID(10105), 9);
  EXPECT_EQ(gear.GetEnhanciveAttack(10105), 70);
  EXPECT_TRUE(GearGDSCS::IsGear(10105));
  EXPECT_FALSE(GearGDSCS::IsGear(10106));
  // An id without a row reads as 0 and raises no error.
  EXPECT_EQ(gear.GetAttack(10106, 0), 0);
  EXPECT_EQ(GearCSV::GetBaseID(GearCSV::kGear).size(), 6u);  // the header line is kept, and is no id
}

TEST_F(GearTables, AnIdTooBigForANumberIsNoId) {
  // The second row is built with the id 1, and that one character is then swapped for eleven
  // digits, more than a 32-bit int can hold. The row before it must survive the bad one.
  GearCSV::LoadStringToHash(gearRow(10105, 200, 300) + gearRow(1, 1, 1).replace(0, 1, "99999999999"), GearCSV::kGear);
  EXPECT_EQ(GearCSV::GetBaseID(GearCSV::kGear), std::vector{10105});
}

TEST_F(GearTables, SkillsFallBackOnTheBaseAndFitTheirStones) {
  const GearSkillGDS& skills = GearSkillGDS::instance();
  EXPECT_EQ(skills.GetLevelData(3001, 2), 200);
  EXPECT_EQ(skills.GetLevelData(3001, 0), 0);
  EXPECT_TRUE(skills.GetIsPercent(3001));
  EXPECT_EQ(skills.GetIconSkill(3500), "Life");
  EXPECT_EQ(skills.GetLevelData(3500, 10), 14);
  EXPECT_EQ(skills.GetBaseSkills(), std::vector{3500});
  EXPECT_EQ(skills.GetStoneData(3001, 42000), 50);
  // The skill lists just 42000 with 50, and the last digit of a stone counts its grade from 0. So
  // 42003 matches the same entry and gives 50 * 4 = 200.
  EXPECT_EQ(skills.GetStoneData(3001, 42003), 200);  // a fourth-grade ruby
  // Stone 42100 is of another colour and 9 is no stone of the list. The test asks for no more than
  // a value that is not positive, so callers should not compare with one exact number.
  EXPECT_LE(skills.GetStoneData(3001, 42100), 0);
  EXPECT_LE(skills.GetStoneData(3001, 9), 0);
  EXPECT_TRUE(GearManager::IsMatchStone(3001, 42001));
  // The row of 3500 ends after its ten levels and lists no stones, so no stone fits it.
  EXPECT_FALSE(GearManager::IsMatchStone(3500, 42001));
}

TEST_F(GearTables, AnArmsOwnValuesAddUpWithoutLoss) {
  GearManager& gear = GearManager::Instance();
  // The rows hold 200 attack and 300 life for each arm, so two arms give 600 life. An empty knight
  // and a null one both give 0.
  EXPECT_EQ(gear.GetKnightAttack(wearing({10105}, 0)), 200);
  EXPECT_EQ(gear.GetKnightLife(wearing({10105, 20105}, 0)), 600);
  EXPECT_EQ(gear.GetKnightAttack(makeShared<Knight>()), 0);
  EXPECT_EQ(gear.GetKnightAttack(nullptr), 0);
}

TEST_F(GearTables, AttackTakesEachTroopTypesBestSkillWeightedByTierInSinglePrecision) {
  // Troops 1 and 9 are of one type (tiers 1 and 4), troop 2 of another (tier 1).
  GDS_Troop::instance().SetTroopData(
      R"({"ok": true, "ver": 1, "data": {"unit": {"u1": {"s": {"a7": 1}}, "u2": {"s": {"a7": 1}},
                                                  "u9": {"s": {"a7": 4}}}}})",
      true, false);
  // Attack 1000 lets the skills' share stand out behind it, while 8 is small enough to show the
  // loss from dividing and multiplying back in single precision.
  GearCSV::LoadStringToHash("id,pic,rare,type,req\n" + gearRow(10105, 1000, 0) + gearRow(20105, 8, 0), GearCSV::kGear);
  GearCSV::LoadStringToHash(
      "id,type\n3001,1,1,c,2,Attack,_1,t,1,500,0,0,0,0,0,0,0,0,0,42000:50\n"
      "3002,1,9,c,2,Attack,_1,t,1,500,0,0,0,0,0,0,0,0,0,42000:50\n"
      "3003,1,99,c,2,Attack,_1,t,1,500,0,0,0,0,0,0,0,0,0,42000:50\n"
      "3004,1,0,c,2,Attack,_1,t,1,500,0,0,0,0,0,0,0,0,0,42000:50\n",
      GearCSV::kGearSkill);
  // The star level equals the number of skills, which opens every position filled here, since a
  // skill counts only while its position is below the star level. Skill level 1 selects the 500 of
  // each row.
  const auto knight = [this](int gid, std::vector<int> skills) {
    auto worn = wearing({gid}, 0);
    const auto& arm = worn->GetArm(1);
    arm->SetStarLevel(int(skills.size()));
    arm->SetSkillLevel(1);
    for (int position = 0; position < int(skills.size()); ++position) {
      auto skill = makeShared<ArmSkill>();
      skill->SetID(skills[std::size_t(position)]);
      skill->SetPosition(position);
      arm->ArmSkills()[position] = skill;
    }
    return worn;
  };
  // The fractions are cut off, not rounded. One skill on a tier-1 troop gives 250 / 1.3 = 192.3,
  // hence 1192; tier 4 gives 500 / 1.3 = 384.6, hence 1384; both types together give 750 / 1.3 =
  // 576.9, hence 1576.
  const struct {
    int gid;
    std::vector<int> skills;
    int attack;
  } cases[] = {
      {20105, {}, 7},               // 8 / 10000 * 1.3 * 10000 / 1.3 falls just short of 8
      {10105, {}, 1000},            // the arm's own attack passes whole
      {10105, {3001}, 1192},        // 500 for a tier-1 troop counts half, and skills are divided by 1.3
      {10105, {3001, 3002}, 1384},  // one type counts by its best troop: 500 for tier 4, not 250 + 500
      {10105, {3003}, 1576},        // every troop: 250 for troop 2's type and 500 for troops 1 and 9's
      {10105, {3004, 3001}, 1192},  // a target that no troop trains adds nothing
  };
  GearManager& gear = GearManager::Instance();
  for (const auto& c : cases)
    EXPECT_EQ(gear.GetKnightAttack(knight(c.gid, c.skills)), c.attack) << c.gid << " with " << c.skills.size();
  // The fixture's TearDown does not clear the troop types, so a test that loads them frees them
  // itself.
  GDS_Troop::free();
}

TEST_F(GearTables, TheTroopsAKnightMayLeadAreTheRealmsFigureForTheSameArms) {
  // The game's own tables, as the realm reads them too: its test of the same knight gives 3 + 198 + 57 + 26.
  GearGDS::instance().LoadGearDataFromLocal(GearCsvTable::kCsv);
  GearSkillGDS::instance().LoadGearDataFromLocal(GearCsvTable::kCsv);
  Datas::Instance().setRaceId(1);
  GDS_Troop::instance().LoadTroopDataFromLocal();
  auto knight = makeShared<Knight>();
  // Builds an arm the way the tables describe it: the slot comes from its type and the skills are
  // its starting ones. All skill slots are filled, although the star level decides how many of
  // them count.
  const auto wear = [&](int gid, int star, int level) {
    auto arm = makeShared<Arm>();
    arm->SetGDSID(gid);
    arm->SetCategory(GearGDS::instance().GetType(gid));
    arm->SetStarLevel(star);
    arm->SetSkillLevel(level);
    for (int slot = 0; slot < GearGDS::kSkillSlots; ++slot) {
      auto skill = makeShared<ArmSkill>();
      skill->SetID(GearGDS::instance().GetStartSkill(gid, slot));
      skill->SetPosition(slot);
      arm->ArmSkills()[slot] = skill;
    }
    knight->PutArm(arm);
    return arm;
  };
  GearManager& gear = GearManager::Instance();
  // Stops here if the local tables did not load or changed, since every sum below rests on them.
  ASSERT_EQ(GearGDS::instance().GetTroop(11001, 0), 3);
  ASSERT_FALSE(GearManager::GetAllTroopID().empty());
  EXPECT_EQ(gear.GetKnightTroop(knight), 0);
  wear(11001, 0, 0);
  EXPECT_EQ(gear.GetKnightTroop(knight), 3);
  // The arm is shared with the knight, so the stone and star level set on it below reach the
  // knight's total without putting it on again.
  const auto amulet = wear(13035, 1, 2);
  amulet->SkillAt(0)->SetStone(42201);  // a second-grade sapphire: its colour's 13, twice
  EXPECT_EQ(gear.GetKnightTroop(knight), 3 + 198 + 57 + 26);
  // At star level 0 the first skill closes, and its 57 and the stone's 26 go with it. The arm's
  // own troops drop from 198 to 158 as well.
  amulet->SetStarLevel(0);
  EXPECT_EQ(gear.GetKnightTroop(knight), 3 + 158);
  GDS_Troop::free();
}

TEST_F(GearTables, ASuitGivesEachWornPieceItsShare) {
  // Gear 10105 is listed under suit 7 first and under suit 9 later; the lookup below expects the
  // later row. In a pair such as 10:5 the first number holds from three pieces and the second is
  // added at five.
  CSVReader reader = CSVReader::ofText(
      "suitid,gearid\n" + fmt::format("7,10105,{}\n", fmt::join(std::vector<std::string>(15, "0:0"), ",")) + [] {
        std::string rows;
        for (const int gid : {10105, 20105, 30105, 40105, 50105})
          rows += fmt::format("9,{},t,0,0,0,0,0,0,0,0,10:5,20:00,300:200,4:2,0,1\n", gid);
        return rows;
      }());
  SuitGDS::Instance().ReadCSV(reader);
  ASSERT_TRUE(SuitGDS::Instance().GetSuitGDS(10105));
  EXPECT_EQ(SuitGDS::Instance().GetSuitGDS(10105)->suitid, 9);
  EXPECT_EQ(SuitGDS::Instance().GetSuitGDS(0), nullptr);

  GearManager& gear = GearManager::Instance();
  // The shares are percentages of the piece's own values. Three pieces take 10 % of 200 attack
  // each, 3 * 20 = 60; five take 10 + 5 = 15 %, so 5 * 30 = 150.
  EXPECT_EQ(gear.GetKnightDeAttack(wearing({10105, 20105, 30105}, 9)), 3 * 20);
  EXPECT_EQ(gear.GetKnightDeAttack(wearing({10105, 20105, 30105, 40105, 50105}, 9)), 5 * 30);
  EXPECT_EQ(gear.GetKnightDeLife(wearing({10105, 20105, 30105, 40105, 50105}, 9)), 0);  // "00" gives nothing at five
  // The two numbers of the pair add up at five pieces: 300 + 200 = 500 ten-thousandths, or 0.05.
  // The rate below is taken at three pieces, so the first number, 4 %, stands alone.
  EXPECT_FLOAT_EQ(gear.GetKnightCrit(wearing({10105, 20105, 30105, 40105, 50105}, 9)), 0.05f);
  EXPECT_FLOAT_EQ(gear.GetKnightCritRate(wearing({10105, 20105, 30105}, 9)), 0.04f);
  // What one piece takes from the foe, as the gear screens write it: its own share at three pieces, with the fifth's
  // added at five, and nothing where a tier's column says "0" or "00".
  auto piece = makeShared<Arm>();
  piece->SetGDSID(10105);
  piece->SetSuitID(9);
  const struct {
    int pieces;
    std::string attack, life;
  } debuffs[] = {{2, "", ""}, {3, "20", "60"}, {4, "20", "60"}, {5, "30", ""}, {6, "", ""}};
  // Life follows the pair 20:00: 20 % of 300 is 60 at three and four pieces, and nothing at five.
  // Counts outside three to five, here 2 and 6, give empty texts.
  for (const auto& c : debuffs) {
    const auto shown = GearUiHelp::GetSuitDebuffValues(piece, c.pieces);
    EXPECT_EQ(shown.attack, c.attack) << c.pieces;
    EXPECT_EQ(shown.life, c.life) << c.pieces;
  }
  piece->SetSuitID(0);
  EXPECT_EQ(GearUiHelp::GetSuitDebuffValues(piece, 5).attack, "") << "an arm of no suit";
  // Five six-star pieces of one suit wear its attack effect.
  EXPECT_EQ(wearing({10105, 20105, 30105, 40105, 50105}, 9)->GetAttackFX_ID(), 9);
  EXPECT_EQ(wearing({10105, 20105, 30105, 40105}, 9)->GetAttackFX_ID(), 0);
}

TEST_F(GearTables, RequirementsAndSkillTexts) {
  GearManager& gear = GearManager::Instance();
  auto arm = makeShared<Arm>();
  arm->SetGDSID(10105);
  auto knight = makeShared<Knight>();
  knight->SetLevel(4);
  // The row's requirement is "1,5", whose second number is the knight level asked for, so level 4
  // fails and level 5 is just enough.
  EXPECT_FALSE(gear.CanPutArm(arm, knight));
  knight->SetLevel(5);
  EXPECT_TRUE(gear.CanPutArm(arm, knight));
  EXPECT_EQ(gear.GetArmReqLevel(arm), 5);
  arm->SetGDSID(99999);  // no row: free to wear
  EXPECT_TRUE(gear.CanPutArm(arm, knight));

  auto skill = makeShared<ArmSkill>();
  skill->SetID(3001);
  arm->SetSkillLevel(1);
  // Level 1 of skill 3001 is 100 hundredths of a percent, shown as 1.00 %. The stone adds its 50
  // to make 1.50 %, and the comparison shows the stone's part alone.
  EXPECT_EQ(GearManager::GetSkillData(arm, skill, 0), "1.00 %");
  EXPECT_EQ(GearManager::GetSkillData(arm, skill, 42000), "1.50 %");
  EXPECT_EQ(GearManager::GetCompareSkillData(arm, skill, 42000), "+0.50 %");
  // An id of 0 is a skill not yet drawn, shown as a question mark and the random picture. It is
  // distinct from NullSkillID, which below gives an empty text.
  skill->SetID(0);
  EXPECT_EQ(GearManager::GetSkillData(arm, skill), "? %");
  EXPECT_EQ(GearManager::GetSkillNewImageName(skill, true), "skill_random");
  EXPECT_EQ(GearManager::GetSkillNewImageName(nullptr, true), " ");

  // A skill's name never shows its text's bare key, whatever the slot holds.
  EXPECT_EQ(GearManager::SkillAttributeName(3500), Datas::getArString("Gear.EquipmentAttributeLife"));
  EXPECT_EQ(GearManager::SkillAttributeName(0), Datas::getArString("GearExchange.Random"));
  for (const int unknown : {Constant::Gear::NullSkillID, 3999}) EXPECT_EQ(GearManager::SkillAttributeName(unknown), "");
  skill->SetID(Constant::Gear::NullSkillID);
  EXPECT_EQ(ArmPanel::SkillLine(arm, skill), "");
}

/// The aggregator over troop types 1, 2 and 3.
class GearBonuses : public GearTables {
 protected:
  // Runs after the base constructor and replaces its gear table, while the skill tables of the
  // base stay in place. Of the targets given here, 99 stands for every troop type, and other
  // numbers name a single one.
  GearBonuses() {
    GDS_Troop::instance().SetTroopData(R"({"ok": true, "ver": 1, "data": {"unit": {"u1": {}, "u2": {}, "u3": {}}}})",
                                       true, false);
    // Gear 10105 targets every troop type; 60105 only type 2; 70105 a type that nobody trains.
    std::string rows = "id,pic,rare,type,req\n";
    for (const int gid : {10105, 20105, 30105, 40105, 50105}) rows += gearRow(gid, 200, 300, "0", "99");
    GearCSV::LoadStringToHash(rows + gearRow(60105, 100, 0, "0", "2") + gearRow(70105, 100, 0, "0", "8"),
                              GearCSV::kGear);
  }
  // GoogleTest destroys the fixture after TearDown, so the troop types are still loaded while the
  // gear tables are being cleared.
  ~GearBonuses() override { GDS_Troop::free(); }

  static Shared<Arm> arm(int gid, int star, int category = 1) {
    auto made = makeShared<Arm>();
    made->SetGDSID(gid);
    made->SetStarLevel(star);
    made->SetCategory(category);
    return made;
  }
  // Reads one troop type from one of the result tables. A type without an entry is an error here
  // and does not pass as 0.
  static double at(const GearReport::Tables* tables, int index, int troop) { return (*tables)[index].at(troop); }
};

TEST_F(GearBonuses, ArmsAddTheirRowToTheTroopsTheyTarget) {
  auto& report = GearReport::Instance();
  // At star level 2 the first arm gives 0.02 attack, 0.03 life and 20 troops to all types. The
  // second, at level 1, adds 0.01 attack and 10 troops to type 2 alone, and no life.
  Knight::Slots arms{arm(10105, 2), arm(60105, 1, 2), arm(70105, 1, 3)};
  const auto* tables = report.Calculate(arms, "0");
  ASSERT_TRUE(tables);
  for (const int troop : {1, 2, 3}) {
    // The quotient is formed in float and then widened, because a plain double 0.01 differs from
    // it by more than EXPECT_DOUBLE_EQ allows.
    const double targeted = troop == 2 ? double(100 / 10000.f) : 0;
    EXPECT_DOUBLE_EQ(at(tables, GearReport::kAttack, troop), double(200 / 10000.f) + targeted) << troop;
    EXPECT_DOUBLE_EQ(at(tables, GearReport::kLife, troop), double(300 / 10000.f));
    EXPECT_DOUBLE_EQ(at(tables, GearReport::kTroop, troop), 20 + (troop == 2 ? 10 : 0));
  }
  EXPECT_FALSE((*tables)[GearReport::kAttack].contains(8)) << "a troop type nobody trains is no key";
  // This comes last on purpose: the empty calculation replaces the data that GetZeroData reads on
  // the next line.
  EXPECT_FALSE(report.Calculate(nullptr, "0", false, nullptr, nullptr, false, 0)) << "no arms, no result";
  EXPECT_EQ(report.GetZeroData().at(1).attack, 0) << "the tables hold the zeros of the empty calculation";
}

TEST_F(GearBonuses, SkillsCountBelowTheStarLevelAndTroopSkillsAreWholeTroops) {
  GearCSV::LoadStringToHash(
      "id,type\n3001,1,99,c,2,Attack,_1,t,1,150,200,300,0,0,0,0,0,0,0,42000:50\n"
      "3002,3,99,c,2,Troop,_1,t,0,150,200,300,0,0,0,0,0,0,0,42000:50\n",
      GearCSV::kGearSkill);
  // Star level 1 opens position 0 but not position 1. Skill level 1 selects 150 for both skills:
  // the attack skill turns it into 150 / 10000, while the troop skill adds 150 as it stands.
  auto worn = arm(99999, 1);  // no gear row: only the skills count
  worn->SetSkillLevel(1);
  for (const auto& [position, id] : {std::pair{0, 3001}, std::pair{1, 3002}}) {
    auto skill = makeShared<ArmSkill>();
    skill->SetID(id);
    skill->SetPosition(position);
    worn->ArmSkills()[position] = skill;
  }
  Knight::Slots arms{worn};
  auto& report = GearReport::Instance();
  const auto* tables = report.Calculate(arms, "0");
  EXPECT_DOUBLE_EQ(at(tables, GearReport::kAttack, 2), double(150 / 10000.f));
  EXPECT_EQ(at(tables, GearReport::kTroop, 2), 0) << "the skill at the star level is still closed";
  worn->SetStarLevel(2);
  // The result is calculated anew after the star level changed, because the arm does not update
  // the tables by itself.
  tables = report.Calculate(arms, "0");
  EXPECT_EQ(at(tables, GearReport::kTroop, 2), 150);
}

TEST_F(GearBonuses, ASuitScalesTheTroopsByThePiecesWornAndTheKindOfFight) {
  // Base troop at star 5 is 50; three or four pieces add 10 %, five add 15 % in all, outside fights with players.
  CSVReader reader = CSVReader::ofText("suitid,gearid\n" + [] {
    std::string rows;
    // The pair 10:5 sits in the column for troops here, unlike the suit rows of the debuff test,
    // where that column is 0.
    for (const int gid : {10105, 20105, 30105, 40105, 50105})
      rows += fmt::format("9,{},t,0,0,10:5,0,0,0,0,0,0,0,0,0,0,2-1:2-1\n", gid);
    return rows;
  }());
  SuitGDS::Instance().ReadCSV(reader);
  auto& report = GearReport::Instance();
  const struct {
    std::vector<int> gear;
    bool pvp;
    double troopsOfFirst;
  } cases[] = {
      {{10105, 20105, 30105}, false, 55},
      {{10105, 20105, 30105}, true, 50},
      {{10105, 20105, 30105, 40105, 50105}, false, 57.5},
      {{10105, 20105}, false, 50},
  };
  for (const auto& c : cases) {
    const auto knight = wearing(c.gear, 9);
    // A knight's slots may be empty, so each is checked before its arm is set to star level 5,
    // where the row gives 10 * 5 = 50 troops.
    for (const auto& worn : knight->Arms())
      if (worn) worn->SetStarLevel(5);
    report.Calculate(&knight->Arms(), "0", false, knight.get(), nullptr, c.pvp, 0);
    // Every arm of the suit targets all troops, so each piece adds its own share.
    const double perPiece = report.GetZeroData().at(1).troop / double(c.gear.size());
    EXPECT_NEAR(perPiece, c.troopsOfFirst, 0.5) << c.gear.size() << " pieces, pvp " << c.pvp;
  }
}

TEST_F(GearBonuses, MinusTakesEachSideAloneWhenTheOtherLacksTheTroopType) {
  // Type 1 is on both sides and gives 0.5 - 0.25. Type 2 is known to the enemy alone, so its life
  // comes out as -0.125 and its id must be carried over from there.
  std::map<int, GearTroopItemData> own{{1, {.id = 1, .attack = 0.5}}};
  std::map<int, GearTroopItemData> enemy{{1, {.id = 1, .attack = 0.25}}, {2, {.id = 2, .life = 0.125}}};
  const auto diff = GearReport::Minus(own, enemy);
  ASSERT_TRUE(diff);
  EXPECT_DOUBLE_EQ(diff->at(1).attack, 0.25);
  EXPECT_DOUBLE_EQ(diff->at(2).life, -0.125);
  EXPECT_EQ(diff->at(2).id, 2);
  // A side that is missing altogether counts as empty: the result then holds every type of the
  // other side.
  EXPECT_EQ(GearReport::Minus(std::nullopt, enemy)->size(), 2u);
  EXPECT_EQ(GearReport::Minus(own, std::nullopt)->at(1).attack, 0.5);
}

TEST_F(GearTables, EveryScreenReadsASkillAtItsArmsStrengtheningLevel) {
  // The level-up panel, the jump page, the tips and polish rows, and the jewel tab.
  auto arm = makeShared<Arm>();
  auto skill = makeShared<ArmSkill>();
  skill->SetID(3001);
  // Level 0 is below the first level column and must read as zero. The arm's level matters to
  // GetSkillData, while the other two calls take the level as an argument.
  for (const auto& [level, shown] : {std::pair{0, "0.00 %"}, {1, "1.00 %"}, {3, "3.00 %"}}) {
    arm->SetSkillLevel(level);
    EXPECT_EQ(ArmPanel::SkillValueText(3001, level), shown) << level;
    EXPECT_EQ(GearManager::GetSkillData(arm, skill), shown) << level;
    EXPECT_EQ(Models::Gear::GearViewObjectModel::GetSkillValue(3001, level), shown) << level;
  }
  // A plain skill reads as a number; the table's percent mark is never taken for a value.
  EXPECT_EQ(ArmPanel::SkillValueText(3500, 0), "0");
  EXPECT_EQ(ArmPanel::SkillValueText(3500, 2), "6");
}

TEST_F(GearTables, TheStrengthenQuestionAndCheckReadTheirOwnKeys) {
  // A blacksmith at level 20 is out of reach of a player without cities.
  constexpr char kFar[] = R"({"c1": {"type": 1, "reqTarget": 15, "value": 20}})";
  // Each case loads a table holding just one of the two keys, and a key that is absent leaves its
  // feature open. So the question is seen to read enchantRequire and the check upgradeRequire.
  GearSysController gates;
  const struct {
    const char* key;
    bool asked, checked;
  } cases[] = {{"enchantRequire", false, true}, {"upgradeRequire", true, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(GearSysUnlockGDS::instance().SetGearData(
        fmt::format(R"({{"ok": true, "ver": 1, "data": {{"{}": {}}}}})", c.key, kFar), true, false));
    EXPECT_EQ(gates.IsStrengthenUnlocked(), c.asked) << c.key;
    // The second callback runs only on a refusal, so the flag has to be the opposite of the
    // returned value.
    bool no = false;
    EXPECT_EQ(gates.CheckIsStrengthenUnlocked({}, [&no](const GearSysController::Conditions&) { no = true; }),
              c.checked)
        << c.key;
    EXPECT_EQ(no, !c.checked) << c.key;
  }
  // A feature listed without conditions is open to the question as to the check: the two never disagree.
  ASSERT_TRUE(GearSysUnlockGDS::instance().SetGearData(
      R"({"ok": true, "ver": 1, "data": {"enchantRequire": {}, "upgradeRequire": {}}})", true, false));
  EXPECT_TRUE(gates.IsStrengthenUnlocked());
  EXPECT_TRUE(gates.CheckIsStrengthenUnlocked({}, {}));
}

TEST_F(GearTables, AnUnmetConditionShowsTheWholeListAndOnlyBuildingLevelsCount) {
  // A condition of another kind is always met; the blacksmith at level 20 is not, for a player without cities.
  ASSERT_TRUE(GearSysUnlockGDS::instance().SetGearData(
      R"({"ok": true, "ver": 1, "data": {"embedRequire": {"c1": {"type": 2, "reqTarget": 15, "value": 20},
                                                          "c2": {"type": 1, "reqTarget": 15, "value": 20}}}})",
      true, false));
  GearSysController gates;
  // The callback gets the full list of conditions, not just the unmet one. The types arrive as
  // text although the table writes them as numbers.
  std::vector<std::string> told;
  bool yes = false;
  EXPECT_FALSE(gates.CheckIsJewelUnlocked([&yes] { yes = true; },
                                          [&told](const GearSysController::Conditions& all) {
                                            for (const auto& condition : all) told.push_back(condition.type);
                                          }));
  EXPECT_FALSE(yes);
  EXPECT_EQ(told, (std::vector<std::string>{"2", "1"})) << "the met condition too, in table order";
  const auto conditions = gates.ConditionsOf(GearSysController::kEmbed);
  ASSERT_TRUE(conditions);
  EXPECT_TRUE(conditions->front().IsReached());
  EXPECT_EQ(conditions->front().ToNotReachedString(), "xxxxx");
  EXPECT_FALSE(conditions->back().IsReached());
}

TEST_F(GearTables, AChestListReadsItsEntriesInOrderAndSkipsAGap) {
  ASSERT_TRUE(GearItemChestListGDS::instance().SetGearData(
      R"({"ok": true, "ver": 1, "data": {"5201": {"chestList": {"p0": 501, "p1": 502}},
                                         "5202": {"chestList": {"p0": 601, "p2": 603}}, "5203": {}}})",
      true, false));
  const auto& chests = GearItemChestListGDS::instance();
  EXPECT_EQ(chests.GetCanBuyItemList(5201), (std::vector<int>{501, 502}));
  // Entries are read as p0, p1 and so on until one is missing. Without p1 the reading ends after
  // 601, and 603 under p2 is not reached.
  EXPECT_EQ(chests.GetCanBuyItemList(5202), (std::vector<int>{601}));
  EXPECT_TRUE(chests.GetCanBuyItemList(5203).empty());
  EXPECT_TRUE(chests.GetCanBuyItemList(9999).empty());
}

TEST_F(GearTables, ASkillDownloadReplacesTheRowsOnlyOnceItIsStored) {
  auto& skills = GearSkillGDS::instance();
  const std::string path = skills.getFullFilePath();
  ASSERT_TRUE(skills.SetGearData("id,type\n3001,4\n", true, false));
  EXPECT_EQ(skills.GetType(3001), 4);
  EXPECT_TRUE(std::filesystem::exists(path));
  // Reading the table again from the device shows that the download was written to disk, not
  // merely kept in memory.
  skills.LoadGearDataFromLocal(GearCsvTable::kCsv);
  EXPECT_EQ(skills.GetType(3001), 4) << "the cache holds what was downloaded";

  // A cache file that cannot be written: the rows in memory stay those of the cache.
  std::filesystem::remove(path);
  // A directory under the file's name makes the write fail. SetGearData must then return false and
  // leave type 4 in memory, so that memory and cache do not drift apart.
  std::filesystem::create_directories(path);
  EXPECT_FALSE(skills.SetGearData("id,type\n3001,7\n", true, false));
  EXPECT_EQ(skills.GetType(3001), 4);
  // Clears the path, so that the last check can tell whether the refused rows wrote a file.
  std::filesystem::remove_all(path);

  // Rows that repeat a key are refused before anything is written.
  EXPECT_ANY_THROW(skills.SetGearData("id,type\n3001,8\n3001,9\n", true, false));
  EXPECT_EQ(skills.GetType(3001), 4);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace vellgard
