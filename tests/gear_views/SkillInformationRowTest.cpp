// The skill information row, one line for each troop its skill serves with the attribute that it raises, and the
// medal of a skill level.
#include "gear_views/SkillInformationMenu.h"

#include "app/Datas.h"
#include "core/RestartEventTrigger.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "gamedata/Strings.h"
#include "gear/GearManager.h"
#include "gear/GearTables.h"
#include "gear/screens/ArmSkillTips.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

constexpr char kRowBundle[] = "skill information row";

// Mounts a small row and a medal as prefabs made from text, and fills the static string and skill
// tables, which outlive a single test and so are dealt with again in TearDown.
class SkillInformationRow : public MenuScene {
 protected:
  void SetUp() override {
    // The attribute names as the game's strings give them, in whichever race the test's ruler is of.
    for (int race = 0; race <= 4; ++race)
      Strings::StringsDict[race] = Strings(
          "Gear.EquipmentAttributeAttack:Attack\nGear.EquipmentAttributeLife:Life\n"
          "Gear.EquipmentAttributeTroopLimit:Troop limit\nGear.EquipmentAttributeLoad:Load\n"
          "Gear.EquipmentAttributeSpeed:Speed\nGear.EquipmentAttributeAtkdebuff:Weaken enemy attack\n"
          "Gear.EquipmentAttributeLifdebuff:Weaken enemy life\n");
    const auto table = engine::files::read(engine::resources::root() / "Data/gearSkill.csv");
    // A fatal failure in SetUp keeps the test body from running, so an unreadable file ends the
    // test here, before the table is dereferenced.
    ASSERT_TRUE(table);
    GearSkillGDS::instance().Init(GearCsvTable::kCsv);
    GearCSV::LoadStringToHash(*table, GearCSV::kGearSkill);
    const std::string target =
        "{rect: [0, 0, 115, 38], targetLabel: {rect: [8, 2, 30, 30]}, "
        "starLabel: {rect: [42, 6, 70, 22]}, starLabelRect: [8, 6, 104, 22]}";
    std::string targets, captions;
    // Six lines, more than the skills tested here need; the comma goes before each entry but the
    // first, which keeps the YAML list well formed.
    for (int k = 0; k < 6; ++k) {
      targets += (k ? ", " : "") + target;
      captions += k ? ", {rect: [0, 0, 200, 30]}" : "{rect: [0, 0, 200, 30]}";
    }
    engine::resources::mount(kRowBundle,
                             {{"Prefabs/test/SkillInformationItem.yaml",
                               "type: SkillInformationItem\nrect: [0, 0, 600, 300]\n"
                               "skillLabel: {rect: [0, 0, 115, 115], back: {rect: [0, 0, 115, 115]}}\n"
                               "targetLabels: [" +
                                   targets + "]\nlabels: [" + captions + "]\nline: {rect: [0, 290, 600, 4]}\n"},
                              {"Prefabs/test/SkillLevel.yaml",
                               "type: SkillLevel\nrect: [0, 0, 48, 48]\n"
                               "back: {rect: [0, 0, 48, 48]}\nnum: {rect: [0, 0, 48, 48]}\n"}});
  }
  // Lets go of the strings, the bundle and the skill table while the base fixture still stands.
  // The base's TearDown must be called by hand, since an override replaces it.
  void TearDown() override {
    Strings::free();
    engine::resources::unmount(kRowBundle);
    GearCSV::LoadStringToHash("", GearCSV::kGearSkill);
    RestartEventTrigger::OnRestart();
    MenuScene::TearDown();
  }

  // Each call builds a new row, so lines shown for one skill can't carry over into the check of
  // the next.
  static SkillInformationItem& row() {
    auto& made = engine::templates::instantiate<SkillInformationItem>("Prefabs/test/SkillInformationItem");
    made.Init();
    return made;
  }
};

TEST_F(SkillInformationRow, EachTroopOfTheSkillHasALineThatNamesWhatItRaises) {
  // A skill of each attribute, among them those whose picture name is no text of its own.
  for (const int id : {3101, 3202, 3303, 3404, 3501, 3601, 3702}) {
    auto& item = row();
    item.Skill(id);
    EXPECT_EQ(item.Skill(), id);
    // A skill without targets becomes an empty list here, which the next check reports with the
    // skill's id.
    const auto targets = GearManager::GetTargets(id).value_or(std::vector<int>{});
    ASSERT_FALSE(targets.empty()) << id;
    // Strictly fewer targets than lines leaves at least one line over, so the hidden case below is
    // met for each skill.
    ASSERT_LT(targets.size(), item.targetLabels.size()) << id;
    const std::string key = "Gear.EquipmentAttribute" + GearManager::GetIconSkill(id);
    const std::string expected = Datas::getArString(key);
    // If the lookup gave back the key itself, a row showing that raw key would pass, so this is
    // ruled out first.
    ASSERT_NE(expected, key) << id;
    for (std::size_t k = 0; k < item.targetLabels.size(); ++k) {
      const bool shown = k < targets.size();
      EXPECT_EQ(item.targetLabels[k]->visible, shown) << id << " line " << k;
      EXPECT_EQ(item.labels[k]->visible, shown) << id << " line " << k;
      if (!shown) continue;
      EXPECT_EQ(item.labels[k]->txt, expected) << id;
    }
  }
}

TEST_F(SkillInformationRow, NoSkillChangesNothing) {
  auto& item = row();
  item.Skill(3101);
  // Neither a row value of 0 nor the skill -1 replaces 3101, and its first line stays shown.
  item.SetRowData(Value(0));
  item.Skill(-1);
  EXPECT_EQ(item.Skill(), 3101);
  EXPECT_TRUE(item.labels[0]->visible);
}

TEST_F(SkillInformationRow, TheMedalShowsLevelsZeroToFourAndKeepsItsLookOtherwise) {
  auto& medal = engine::templates::instantiate<SkillLevel>("Prefabs/test/SkillLevel");
  medal.Init();
  // These read the medal anew at each call, so the same pair serves after each change of level.
  const auto back = [&] { return medal.back->mystyle.normal.background; };
  const auto num = [&] { return medal.num->mystyle.normal.background; };
  const auto gear = [](const std::string& name) { return Picture::find("Textures/UI/gear/" + name); };
  // Guards the comparisons below: without a real picture here, a missing backing might match a
  // missing picture.
  ASSERT_TRUE(gear("Star_Medal"));

  // Level 0 has a backing of its own and no numeral, while 1 to 4 share one backing and differ in
  // the numeral.
  medal.Level(0);
  EXPECT_EQ(back(), gear("Star_Medalno"));
  EXPECT_FALSE(num());
  for (const int level : {1, 2, 3, 4}) {
    medal.Level(level);
    EXPECT_EQ(medal.Level(), level);
    EXPECT_EQ(back(), gear("Star_Medal")) << level;
    EXPECT_EQ(num(), gear("Star_Medalno" + std::to_string(level))) << level;
  }
  // The loop above ended on level 4, so that look must remain; -1 doesn't fall back to the look of
  // level 0.
  for (const int outside : {5, -1}) {
    medal.Level(outside);
    EXPECT_EQ(back(), gear("Star_Medal")) << outside;
    EXPECT_EQ(num(), gear("Star_Medalno4")) << outside;
  }
}

}  // namespace
}  // namespace vellgard
