#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "engine/runtime/Templates.h"
#include "gamedata/Strings.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "knights/General.h"
#include "mail/GearReport.h"
#include "mail/Message.h"
#include "mail/screens/GearReportPopMenu.h"
#include "mail/screens/ReportKnightRows.h"
#include "mount/views/KnightInfoMountItem.h"
#include "tests/mail/MailSession.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

Hash body(std::string_view json) { return JSONParse::Parse(std::string(json)); }

constexpr std::string_view kBattle = R"({
  "s1Gear": {"g1234": {"ls": 2, "hp": 50, "at": 70, "tr": 3, "type": 101, "level": 4, "r": 5,
                       "skill": {"sk1": 11, "sl1": 20000000, "sk2": 12, "sk3": 13}},
             "g77": {"ls": 1, "hp": 9, "at": 8, "tr": 0, "type": 102, "level": 1, "skill": {}}},
  "s1KnightSkill": {"a0": {"type": 95, "level": 3}, "a2": {"type": 7, "level": 1}},
  "s1Kid": 8, "s1kName": "1003", "s1Order": 2, "s1KLv": 17, "s1Race": 2, "s1kStar": 1,
  "s1Mount": {"mountId": 41, "mountTypeId": 3, "lv": 5, "star": 2, "energy": 80,
              "mountGearInfo": {"a0": {"mountGearTypeId": 6, "level": 2}, "a1": {"mountGearTypeId": 7, "level": 1}}},
  "s0Gear": {}, "s0Kid": 0, "s0Mount": {}
})";

TEST(GearReportTest, ReadsTheKnightOfTheGivenSideWithHisArmsSkillsAndMount) {
  GearReport report;
  const auto self = report.ParseSelf(body(kBattle), 1);
  ASSERT_TRUE(self);
  EXPECT_EQ(self->KnightID(), 8);
  EXPECT_EQ(self->Name(), "1003");
  EXPECT_EQ(self->CityID(), 2);
  EXPECT_EQ(self->Level(), 17);
  EXPECT_EQ(self->Race(), 2);
  EXPECT_EQ(self->Degree(), 1);

  // Without gear tables both arms fall in the first slot, and the one listed later holds it.
  const auto worn = self->GetArm(1);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->PlayerID(), 77);
  EXPECT_EQ(worn->GDSID(), 102);
  EXPECT_EQ(worn->ArmSkills().size(), 6u);

  ASSERT_TRUE(self->SkillList()[0]);
  EXPECT_EQ(self->SkillList()[0]->skillType, 95);
  EXPECT_EQ(self->SkillList()[0]->skillLV, 3);
  EXPECT_FALSE(self->SkillList()[1]);
  ASSERT_TRUE(self->SkillList()[2]);
  EXPECT_EQ(self->SkillList()[2]->skillType, 7);

  const MountBatReport* mount = report.SelfMount();
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(mount->mountUid, 41);
  EXPECT_EQ(mount->mountId, 3);
  EXPECT_EQ(mount->fullDegree, 80);
  ASSERT_EQ(mount->mountGearReport.size(), 2u);
  EXPECT_EQ(mount->mountGearReport[1].mountGearTypeId, 7);
  EXPECT_EQ(self->BatReportMount().level, 5);
}

TEST(GearReportTest, AnArmKeepsItsSixSkillSlotsAndReadsMissingValuesAsZero) {
  const auto arm = GearReport::ParseReportArm(body(kBattle).at("s1Gear.g1234"));
  ASSERT_TRUE(arm);
  EXPECT_EQ(arm->StarLevel(), 2);
  EXPECT_EQ(arm->Rare(), 5);
  EXPECT_EQ(arm->SkillLevel(), 4);
  ASSERT_EQ(arm->ArmSkills().size(), 6u);
  EXPECT_EQ(arm->ArmSkills().at(0)->ID(), 11);
  EXPECT_EQ(arm->ArmSkills().at(0)->Stone(), 20000000);
  EXPECT_EQ(arm->ArmSkills().at(1)->Stone(), 0);  // A socket without a value is locked.
  EXPECT_EQ(arm->ArmSkills().at(5)->ID(), 0);
  EXPECT_EQ(arm->ArmSkills().at(5)->Position(), 5);
}

TEST(GearReportTest, AnEmptySideGivesAKnightWithoutMountAndAMissingSideNoKnight) {
  GearReport report;
  const auto enemy = report.ParseEnemy(body(kBattle), 0);
  ASSERT_TRUE(enemy);
  EXPECT_FALSE(enemy->IsIDValid());
  EXPECT_EQ(report.EnemyMount(), nullptr);

  EXPECT_FALSE(report.ParseSelf(body(R"({"s0Kid": 5})"), 0));
  EXPECT_FALSE(report.Self());
}

TEST(GearReportTest, ChestDrops) {
  struct Case {
    std::string_view body;
    bool usable;
    int item;
  };
  for (const Case& drop :
       {Case{R"({})", false, 0}, Case{R"({"dropItems": {}})", true, 0}, Case{R"({"dropItems": {"i0": 1}})", false, 0},
        Case{R"({"dropItems": {"iabc": 1}})", false, 0}, Case{R"({"dropItems": {"i2101": 1, "i5": 1}})", true, 2101}}) {
    GearReport report;
    report.ParseChest(body(R"({"dropItems": {"i9": 1}})"));
    EXPECT_EQ(report.ParseChest(body(drop.body)), drop.usable) << drop.body;
    EXPECT_EQ(report.ItemId(), drop.item) << drop.body;
  }
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

TEST(GearReportSkills, AKnightWithASpecialSkillOfEitherRangeShowsHisSixthSkillFirst) {
  for (const int special : {91, 94, 95, 99}) {
    Knight knight;
    for (int slot = 0; slot < Knight::kReportSkills; ++slot) {
      auto skill = std::make_shared<ReportSkillInfo>();
      skill->skillType = slot == 5 ? special : slot + 1;
      knight.PutSkill(skill, slot);
    }
    ASSERT_TRUE(KnightSkillReport::IsNewHero(knight)) << special;
    const auto order = KnightSkillReport::SkillOrder(knight, true);
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order.front()->skillType, special);
    EXPECT_EQ(order[1]->skillType, 1);
  }
  Knight plain;
  auto skill = std::make_shared<ReportSkillInfo>();
  skill->skillType = 90;
  plain.PutSkill(skill, 0);
  EXPECT_FALSE(KnightSkillReport::IsNewHero(plain));
  EXPECT_EQ(KnightSkillReport::SkillOrder(plain, false).size(), 5u);
}

TEST(GearReportBuffs, ReadFractionsAsPercentagesWithGroupedThousands) {
  const std::pair<double, const char*> cases[] = {
      {0.125, "12.50 %"},
      {12.5, "1,250.00 %"},
      {0, "0.00 %"},
      {-0.05, "-5.00 %"},
      {12345.6789, "1,234,567.89 %"},
      // Beyond what a whole number holds, the figure is still written whole, and its sign kept.
      {1e17, "10,000,000,000,000,000,000.00 %"},
      {-1e17, "-10,000,000,000,000,000,000.00 %"}};
  for (const auto& [fraction, text] : cases) EXPECT_EQ(ReportPercent::ToPercentString(fraction), text) << fraction;
  EXPECT_EQ(ReportPercent::ToPercentString(std::numeric_limits<double>::quiet_NaN()), "0.00 %");
  EXPECT_EQ(ReportPercent::ToPercentString(1), "100.00 %");
  EXPECT_EQ(ReportPercent::ToPercentString(engine::Value(0.3)), "30.00 %");
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

class GearReportPages : public Sandbox {
 protected:
  template <class Page>
  static Page& page(const char* name) {
    auto& made = *engine::templates::instantiate(name).get<Page>();
    made.Init();
    return made;
  }

  /// A war report's knight row, whose knights are looked up in a service registered until the test ends.
  ReportKnightInfo& warKnightRow() {
    ServiceLocator::RegisterGeneral(std::make_shared<General>());
    unregisterGeneral = std::shared_ptr<void>(nullptr, [](void*) { ServiceLocator::RegisterGeneral(nullptr); });
    auto& row = page<ReportKnightInfo>("Prefabs/mail/gear/ReportKnightInfo");
    row.isWarReport = true;
    return row;
  }

 private:
  std::shared_ptr<void> unregisterGeneral;
};

// The right-hand column stands in one place on every page, so that it does not jump as the tabs are switched, and
// each page's rows stand under its knight; the buff page shows the knights as they fought, as the others do.
TEST_F(GearReportPages, TheEnemyColumnLinesUpAcrossThePagesAndTheKnightsShowTheBattlesGear) {
  auto& gear = *page<GearKnightReportPage>("Prefabs/mail/gear/GearKnightReportPage").gearKnightReport;
  auto& buffs = *page<KnightBuffPage>("Prefabs/mail/gear/KnightBuffPage").knightBuffSubObj;
  auto& skills = *page<KnightSkillReportPage>("Prefabs/mail/gear/KnightSkillReportPage").knightSkillReport;
  const float column = gear.enemyInfo->rect.x;
  EXPECT_EQ(buffs.enemyInfo->rect.x, column);
  EXPECT_EQ(skills.enemyInfo->rect.x, column);
  EXPECT_EQ(skills.enemySideTitle->rect.x, gear.enemySideTitle->rect.x);
  EXPECT_EQ(skills.enemyInfoBg->rect.x, column);
  ASSERT_EQ(skills.enemySkills.size(), skills.mySkills.size());
  for (std::size_t row = 0; row < skills.enemySkills.size(); ++row) {
    EXPECT_EQ(skills.enemySkills[row]->rect.x - skills.mySkills[row]->rect.x, column - skills.myInfo->rect.x) << row;
    EXPECT_EQ(skills.enemySkills[row]->rect.y, skills.mySkills[row]->rect.y) << row;
  }
  EXPECT_TRUE(buffs.myInfo->isWarReport);
  EXPECT_TRUE(buffs.enemyInfo->isWarReport);
}

// Each arm of a report knight stands in the row of its kind, and the rows without one show the empty slot; without
// the mounts' stables the arms move up into the mounts' place. An enemy without a knight fills no row.
TEST_F(GearReportPages, TheEquipmentPagePutsEachArmInTheRowOfItsKind) {
  ServiceLocator::RegisterGeneral(std::make_shared<General>());
  const std::shared_ptr<void> unregister(nullptr, [](void*) { ServiceLocator::RegisterGeneral(nullptr); });
  auto& report = GearReport::Instance();
  const Hash battle = body(R"({"s0Kid": 8, "s0Gear": {"g1234": {"ls": 1, "type": 101}},
                               "s1Kid": 9, "s1Gear": {"g55": {"ls": 1, "type": 102}}})");
  const auto shown = [&](const Hash& fought) {
    report.ParseSelf(fought, 0);
    report.ParseEnemy(fought, 1);
    if (report.Self() && report.Self()->GetArm(1)) report.Self()->GetArm(1)->SetCategory(3);
    auto& equipment = *page<GearKnightReportPage>("Prefabs/mail/gear/GearKnightReportPage").gearKnightReport;
    equipment.setData(Value());
    return &equipment;
  };
  GearKnightReport& worn = *shown(battle);
  ASSERT_EQ(worn.myArms.size(), 5u);
  for (std::size_t row = 0; row < worn.myArms.size(); ++row) {
    EXPECT_EQ(worn.myArms[row]->Data() != nullptr, row == 2) << row;
    EXPECT_EQ(worn.myArms[row]->GetVisitSource(), KnightInfoEquipItem::VisitSourceType::Mail) << row;
  }
  EXPECT_EQ(worn.myArms[2]->Data()->PlayerID(), 1234);
  EXPECT_EQ(worn.enemyArms[0]->Data()->PlayerID(), 55);
  EXPECT_FALSE(worn.myMount->visible);
  // The rows follow one another from the mount's place, and both sides' frames end just under the last one.
  EXPECT_FLOAT_EQ(worn.myArms[0]->rect.y, worn.myMount->rect.y);
  for (std::size_t row = 1; row < worn.myArms.size(); ++row) {
    const Rect& above = worn.myArms[row - 1]->rect;
    EXPECT_FLOAT_EQ(worn.myArms[row]->rect.y, above.y + above.height + 6) << row;
    EXPECT_FLOAT_EQ(worn.enemyArms[row]->rect.y, worn.myArms[row]->rect.y) << row;
  }
  const Rect& last = worn.enemyArms[4]->rect;
  EXPECT_FLOAT_EQ(worn.myInfoBg->rect.y + worn.myInfoBg->rect.height, last.y + last.height + 6);
  EXPECT_FLOAT_EQ(worn.enemyInfoBg->rect.height, worn.myInfoBg->rect.height);
  EXPECT_FLOAT_EQ(worn.rect.height, last.y + last.height + 12);

  battle.setLeaf("s1Kid", 0);
  GearKnightReport& unknown = *shown(battle);
  for (const auto* rows : {&unknown.myArms, &unknown.enemyArms})
    for (const auto& row : *rows) EXPECT_FALSE(row->Data());
}

// The rows of the pages: a battle line's debuff icons are whole pictures for the two curses and frames of the item
// sheet for anything else; an empty skill slot says so over a fainter name band; a knight's figures that come to
// nothing are left out.
TEST_F(GearReportPages, TheRowsShowTheirPartsOnlyWhenTheyHoldSomething) {
  auto& buff = *engine::templates::instantiate("Prefabs/mail/gear/ReportBattleBuffItem").get<ReportBuffItem>();
  buff.SetData(Hash{
      {"nameKey", "Common.BattleBuff"},
      {"iconType", 0},
      {"upimage", "i261"},
      {"upnum", "1.00 %"},
      {"debuffupimage", "buff_292"},
      {"debuffdownimage", "i271"},
      {"debuffdownnum",
       "2.00 %"}}.toValue());
  EXPECT_FALSE(buff.DeBuffAtkIcon->useTile);
  EXPECT_TRUE(buff.DeBuffAtkIcon->image);
  EXPECT_TRUE(buff.DeBuffDefIcon->useTile);
  EXPECT_EQ(buff.DeBuffDefNum->txt, "2.00 %");
  EXPECT_EQ(buff.BuffAtkNum->txt, "1.00 %");
  buff.SetData(Value(3));
  EXPECT_EQ(buff.BuffAtkNum->txt, "1.00 %") << "anything but a table is passed over";

  auto& skill = *engine::templates::instantiate("Prefabs/mail/gear/ReportSkillItem").get<ReportSkillItem>();
  skill.Init();
  auto none = std::make_shared<ReportSkillInfo>();
  skill.SetUIData(none);
  EXPECT_TRUE(skill.nullItemPrompt->visible);
  EXPECT_EQ(skill.nullItemPrompt->txt, Datas::getArString("KSkill.NoSkill"));
  EXPECT_FALSE(skill.itemBackgroundBtn->visible);
  EXPECT_TRUE(skill.itemName->txt.empty());
  EXPECT_FLOAT_EQ(skill.itemNameBackground->alpha, 0.3f);

  auto& knight = warKnightRow();
  GearReport report;
  knight.SetUIData(report.ParseSelf(body(R"({"s0Gear": {}, "s0Kid": 3, "s0KLv": 1})"), 0));
  ASSERT_TRUE(knight.Data());
  for (const auto& figure : {knight.knightPropAttack, knight.knightPropLife, knight.knightPropTroopLimit})
    EXPECT_FALSE(figure->visible);
  knight.SetUIData(Shared<Knight>());
  EXPECT_FALSE(knight.Data());
}

// A report's knight is named from the string tables by his name number, city order and race. A damaged identity that
// the tables hold no name for leaves the name out rather than showing the lookup key; a sound one is named as ever.
TEST_F(GearReportPages, AKnightRowNamesNoKnightTheTablesDoNotKnow) {
  auto& row = warKnightRow();
  GearReport report;
  const auto named = [&](std::string_view identity) {
    row.SetUIData(report.ParseSelf(body(fmt::format(R"({{"s0Gear": {{}}, "s0Kid": 3, {}}})", identity)), 0));
    return row.knightName->txt;
  };
  const GivenStrings strings(2, "Generals.city2_GenName3:Hesper Marsh\n");
  EXPECT_EQ(named(R"("s0kName": "1003", "s0Order": 2, "s0Race": 2)"), "Hesper Marsh");
  for (const char* damaged :
       {R"("s0kName": "1050", "s0Order": 2, "s0Race": 2)", R"("s0kName": "1003", "s0Order": 9, "s0Race": 2)",
        R"("s0kName": "1003", "s0Order": 2, "s0Race": 77)"}) {
    const std::string name = named(damaged);
    EXPECT_EQ(name.find("Generals."), std::string::npos) << damaged << " shows " << name;
  }
}

// The buffs of a report read in the reader's own column the side he fought on; one who took no part, as in a report
// of his alliance, reads the side of his alliance as his own. A header without the figures leaves the lines alone.
TEST_F(GearReportPages, TheBuffPageReadsTheReadersOwnSideFirst) {
  MailSession session;
  auto& buffs = *page<KnightBuffPage>("Prefabs/mail/gear/KnightBuffPage").knightBuffSubObj;
  // Ruler 1002 defends for alliance 40 against ruler 1003 of alliance 50.
  const auto header = [](std::string_view box) {
    return Message::getInstance()._InitMarchReportInternal(JSONParse::Parse(fmt::format(
        R"({{"marchReportId": 9, "marchType": 4, "side0PlayerId": 1002, "side1PlayerId": 1003,
            "side0AllianceId": 40, "side1AllianceId": 50, "boxContent": {{{}}}}})",
        box)));
  };
  const Hash full = header(R"("s0atkUserBoost": 0.1, "s0deatkUserBoost": 0.01, "s0atkCityBoost": 0,
                              "s1atkUserBoost": 0.2, "s1deatkUserBoost": 0.02, "s1atkTechBoost": 0.125)");
  const struct {
    int reader, alliance;
    const char *own, *theirs;
  } cases[] = {
      {1002, 50, "10.00 %", "20.00 %"},  // the defender, whatever his alliance now
      {1003, 40, "20.00 %", "10.00 %"},  // the attacker
      {1001, 40, "10.00 %", "20.00 %"},  // a member of the defender's alliance
      {1001, 50, "20.00 %", "10.00 %"},  // a member of the attacker's alliance
  };
  for (const auto& c : cases) {
    Datas::Instance().setTvuid(c.reader);
    Alliance::getInstance().SetMyAlliance(c.alliance, "", 6);
    buffs.setData(Hash{{"header", full}}.toValue());
    EXPECT_EQ(buffs.mybuffItems[0]->BuffAtkNum->txt, c.own) << c.reader << " of " << c.alliance;
    EXPECT_EQ(buffs.enemybuffItems[0]->BuffAtkNum->txt, c.theirs) << c.reader << " of " << c.alliance;
  }
  // The last reader's side is the attacker's: the debuffs come with his battle line, and a figure that the header
  // lacks reads as none.
  EXPECT_EQ(buffs.mybuffItems[0]->DeBuffAtkNum->txt, "2.00 %");
  EXPECT_EQ(buffs.enemybuffItems[0]->DeBuffAtkNum->txt, "1.00 %");
  EXPECT_EQ(buffs.mybuffItems[1]->BuffAtkNum->txt, "12.50 %");
  EXPECT_EQ(buffs.enemybuffItems[1]->BuffAtkNum->txt, "0.00 %");

  Datas::Instance().setTvuid(1002);
  buffs.setData(Hash{{"header", header(R"("s0atkUserBoost": 0.3, "s0atkCityBoost": 0)")}}.toValue());
  EXPECT_EQ(buffs.mybuffItems[0]->BuffAtkNum->txt, "20.00 %") << "a header without the attacker's figures";
  buffs.setData(Value(7));
  EXPECT_EQ(buffs.mybuffItems[0]->BuffAtkNum->txt, "20.00 %") << "no table at all";
}

}  // namespace
}  // namespace vellgard
