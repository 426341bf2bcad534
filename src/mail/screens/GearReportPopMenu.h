// How the two knights of a battle report were dressed and what it gave them: a tabbed pop-up of four pages, the gear
// figures of each troop type (own less enemy's), both knights' arms and mounts, the buffs each side fought with, and
// their skills. Pushed by name with a table of "data" (the report) and "header" (its header); the knights come from
// the report read last.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "gear/Knight.h"
#include "gear_views/GearTroopItemData.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/TabControl.h"

namespace vellgard {

class Button;
class FlashLabel;
class GearScrollViewItem;
class GearTroopTable;
class StarLevel;
class StoneItem;
class KnightInfoEquipItem;
class KnightInfoMountItem;
class Label;
class ReportBuffItem;
class ReportKnightInfo;
class ReportSkillInfo;
class ReportSkillItem;
class ScrollView;
class ToolBar;

namespace gear_report {
/// Shows the report's two knights in the two knight rows, switched to report mode or not; without a mode the rows keep
/// the one their template gives them.
void showKnights(ReportKnightInfo& mine, ReportKnightInfo& theirs, std::optional<bool> reportMode);
void sideTitles(const Ref<Label>& mine, const Ref<Label>& theirs);
}  // namespace gear_report

/// A fraction as the buff lines show it: 0.125 reads "12.50 %", 12.5 reads "1,250.00 %" and 1 reads "100.00 %".
struct ReportPercent {
  static std::string ToPercentString(double value);
  static std::string ToPercentString(const Value& value);
  static std::string ToPercentString(int value) { return ToPercentString(double(value)); }
};

/// What each troop type gains from the own knight's gear over the enemy's, as bonuses or as debuffs.
class GearDataReport : public TabContentUIObject {
  VG_CLASS(GearDataReport, TabContentUIObject)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void OnPopOver() override;
  void OnPush(const Value& param) override;
  void OnTabChanged(int index);

  Ref<ReportKnightInfo> myInfo, enemyInfo;
  Ref<GearTroopTable> tableBuff, tableDebuff;
  Ref<ToolBar> buffToolbar;

 private:
  std::optional<std::map<int, GearTroopItemData>> mData;
};

/// Both knights with their five arms and their mounts.
class GearKnightReport : public UIObject {
  VG_CLASS(GearKnightReport, UIObject)

 public:
  void Init() override;
  void setData(const Value& param);
  void Update() override;
  void Draw() override;

  std::vector<Ref<KnightInfoEquipItem>> myArms, enemyArms;
  Ref<KnightInfoMountItem> myMount, enemyMount;
  Ref<ReportKnightInfo> myInfo, enemyInfo;
  Ref<Label> myInfoBg, enemyInfoBg, mySideTitle, enemySideTitle;

 private:
  void fillArms(const Shared<Knight>& knight, std::vector<Ref<KnightInfoEquipItem>>& rows);
};

/// A page that scrolls one part of the report: at each push the part is filled again and shown from its top.
class ReportScrollPage : public TabContentUIObject {
  VG_CLASS(ReportScrollPage, TabContentUIObject)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void OnPush(const Value& param) override;

  Ref<ScrollView> scrollView;

 protected:
  virtual Ref<UIObject> part() const = 0;
  virtual void fill(const Value& param) = 0;
};

class GearKnightReportPage : public ReportScrollPage {
  VG_CLASS(GearKnightReportPage, ReportScrollPage)

 public:
  Ref<GearKnightReport> gearKnightReport;

 protected:
  Ref<UIObject> part() const override { return gearKnightReport; }
  void fill(const Value& param) override { gearKnightReport->setData(param); }
};

/// The three lines of buffs of each side: battle, research and city; the battle line with its debuffs. A viewer who
/// took no part in the battle reads the side of his alliance as his own.
class KnightBuffSubObj : public UIObject, public ReportPercent {
  VG_CLASS(KnightBuffSubObj, UIObject)

 public:
  void Init() override;
  void setData(const Value& param);
  void Draw() override;

  Ref<ReportKnightInfo> myInfo, enemyInfo;
  Ref<Label> myEdgeBg, enemyEdgeBg, mySideTitle, enemySideTitle;
  std::vector<Ref<ReportBuffItem>> mybuffItems, enemybuffItems;
};

class KnightBuffPage : public ReportScrollPage {
  VG_CLASS(KnightBuffPage, ReportScrollPage)

 public:
  Ref<KnightBuffSubObj> knightBuffSubObj;

 protected:
  Ref<UIObject> part() const override { return knightBuffSubObj; }
  void fill(const Value& param) override { knightBuffSubObj->setData(param); }
};

/// The same lines without debuffs and without the scrolling, read from the defender's side or else the attacker's.
class KnightBuff : public TabContentUIObject, public ReportPercent {
  VG_CLASS(KnightBuff, TabContentUIObject)

 public:
  void OnPush(const Value& param) override;
  void Draw() override;

  Ref<ReportKnightInfo> myInfo, enemyInfo;
  Ref<Label> myEdgeBg, enemyEdgeBg, mySideTitle, enemySideTitle;
  std::vector<Ref<ReportBuffItem>> mybuffItems, enemybuffItems;
};

/// Six skill rows for each knight; a knight of the newer kind shows his sixth skill first.
class KnightSkillReport : public UIObject {
  VG_CLASS(KnightSkillReport, UIObject)

 public:
  static constexpr int kRows = 6;

  void Init() override;
  void setData(const Value& param);
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  /// The knight holds one of the newer knights' special skills, and so shows six rows.
  static bool IsNewHero(const Knight& knight);
  /// His skills in the order of the rows: a newer knight's sixth first, then the first five.
  static std::vector<Shared<ReportSkillInfo>> SkillOrder(const Knight& knight, bool special);

  std::vector<Ref<ReportSkillItem>> mySkills, enemySkills;
  Ref<ReportKnightInfo> myInfo, enemyInfo;
  Ref<Label> myInfoBg, enemyInfoBg, mySideTitle, enemySideTitle;
  Ref<ReportSkillItem> clone_skillItem;
  bool isMyNewHero = false, isEnemyNewHero = false;

 private:
  static void fill(const Shared<Knight>& knight, bool special, std::vector<Ref<ReportSkillItem>>& rows);
};

class KnightSkillReportPage : public ReportScrollPage {
  VG_CLASS(KnightSkillReportPage, ReportScrollPage)

 public:
  void OnPopOver() override;

  Ref<KnightSkillReport> knightSkillReport;

 protected:
  Ref<UIObject> part() const override { return knightSkillReport; }
  void fill(const Value& param) override { knightSkillReport->setData(param); }
};

class GearReportPopMenu : public NuvexMenu {
  VG_CLASS(GearReportPopMenu, NuvexMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  void SetTitle(const std::string& title);
  void menuLeftHandler();

  /// The templates that the gear item registry lends to the arm rows.
  Ref<GearScrollViewItem> item;
  Ref<Button> backgroundButton;
  Ref<Label> weaponImage, weaponLightImage, number;
  Ref<StarLevel> star;
  Ref<StoneItem> stoneItem;
  Ref<FlashLabel> flash;
  Ref<TabControl> tabControl;

 protected:
  void DrawItem() override;

 private:
  void InitGearItems();
  void InitTabControl();
};

}  // namespace vellgard
