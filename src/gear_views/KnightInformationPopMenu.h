// The knight's details over the equip tab: his card, his experience, which of his slots are dressed, and what his
// arms do to each troop type, in a buff and a debuff tab. While it is open it covers the screen for gestures. Also the
// card of one arm, which hides when tapped.
#pragma once

#include <array>
#include <map>

#include "gear/Knight.h"
#include "gear_views/GearTroopItemData.h"
#include "ui/menus/PopMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/Label.h"

namespace vellgard {

// Naming these is enough here, since the classes below hold them through Ref; the code that calls
// them includes the full types.
class GearTroopTable;
class GeneralIcon;
class KnightItemIcon;
class ItemSkillProperty;
class PercentBar;

// The knight's portrait, level and strength. Setting TheKnight stores him and fills the texts at
// once; they do not follow later changes by themselves.
class KnightPhoto : public UIObject {
  VG_CLASS(KnightPhoto, UIObject)

 public:
  void Init() override;
  void Draw() override;
  // Empty on purpose of the pop-up's tick, which calls it: the card has no moving part.
  void Update() override {}
  const Shared<Knight>& TheKnight() const { return knight; }
  void TheKnight(const Shared<Knight>& value);
  void OnKnightChanged(const Shared<Knight>& shown);
  // Holds until OnKnightChanged next gets a knight, which writes his own name over it.
  void Title(const std::string& text) { title->txt = text; }

  Ref<GeneralIcon> photo;
  Ref<Label> level, attack, life, troop, tactical, levelText, attackText, lifeText, troopText, tacticalText, title;
  Ref<Label> line1, line2, line3, line4;

 private:
  Shared<Knight> knight;
};

// The card of one arm. Arms go in through Data, which chooses between filling and emptying the
// card; the Set methods need an arm that is not null.
class KnightItemFullInfo : public UIObject {
  VG_CLASS(KnightItemFullInfo, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void OnClear() override {}
  const Shared<Arm>& Data() const { return data; }
  void Data(const Shared<Arm>& arm);
  // Makes the next arm run the icon's Init again.
  void InitVariables() { hasItemIconInited = false; }
  void SetEquipItemData(const Shared<Arm>& arm);
  void NullEquipItemData();
  void ShowBaseData(bool shown);
  void ShowSkillsData(bool shown);
  void SetSkillData(const Shared<Arm>& arm);

  Ref<Button> backgroundBtn;
  Ref<Label> backgroundLabel, itemName, itemPropLife, itemPropAttack, itemPropTroopsLimit;
  Ref<KnightItemIcon> itemIcon;
  // The number of rows is also the limit of skills shown.
  std::vector<Ref<ItemSkillProperty>> skillProps;

 private:
  bool hasItemIconInited = false;
  Shared<Arm> data;
};

class KnightInformationPopMenu : public PopMenu, public ITouchable {
  VG_CLASS(KnightInformationPopMenu, PopMenu)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  void OnPush(const Value& param) override;
  void OnTabChanged(int index);
  void InitAbsoluteRect() { mAbsoluteRect = {0, 0, 640, 960}; }
  // Refers to the menu's own map, whose contents the next OnPush replaces; copy it to keep it
  // longer.
  const std::map<int, GearTroopItemData>& TroopData() const { return mData; }

  engine::Rect GetAbsoluteRect() override { return mAbsoluteRect; }
  std::string GetName() override { return {}; }
  // Well above the 0 that an arm's row returns, so the menu ranks over the rows it covers.
  int GetZOrder() override { return 1000; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { mActivated = activated; }

  Ref<GearTroopTable> tableBuff, tableDebuff;
  Ref<KnightPhoto> photo;
  Ref<Label> barBg, barBottom, bottomLine, LvTex, knightExpLabel;
  // These lists and the two below share one index, the arm's category less one: category 1 is at 0
  // and category 5 at 4.
  std::vector<Ref<Label>> gearTypes, gearTypeBgs;
  // The picture of a bare slot and that of a dressed one.
  std::vector<Picture> defaultTexs, activeTexs;
  Ref<ToolBar> buffToolbar;
  Ref<PercentBar> knightExpProgress;

 protected:
  void DrawItem() override;

 private:
  std::map<int, GearTroopItemData> mData;
  engine::Rect mAbsoluteRect{0, 0, 640, 960};
  Activator mActivated;
};

}  // namespace vellgard
