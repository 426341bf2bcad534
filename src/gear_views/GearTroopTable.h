// What a knight's gear does to each troop type, one row per type: attack, life, load and speed in the buff view,
// the debuffs of attack and life in the other; in comparison, each value rises or falls by a green or red number.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "gear_views/GearTroopItemData.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollView;
class UnitIcon;

class GearCell : public UIObject {
  VG_CLASS(GearCell, UIObject)

 public:
  enum class Mode { Increase = 0, Decrease = 1, Normal = 2 };

  void Init() override;
  void Draw() override;
  void Update() override {}
  void OnPopOver() override;
  Mode TheMode() const { return mode; }
  void TheMode(Mode value);
  void Text(const std::string& text);
  void CenterX(int x);
  void CenterY(int y);
  void Interval(int width);

  Ref<Label> data, sign, leftLine;

 private:
  void SetLayout();

  Mode mode = Mode::Normal;
};

class GearTroopItem : public ListItem {
  VG_CLASS(GearTroopItem, ListItem)

 public:
  enum class Mode { Display = 0, Compare = 1 };

  void Init() override;
  void Draw() override;
  void Update() override {}
  void OnPopOver() override;
  void SetUIData(const Value& value) override;
  void TheMode(Mode value);
  void Data(const GearTroopItemData& value);
  void IsBuff(bool buff) { isBuff = buff; }
  void HiLighted(bool shown);
  void CenterX(const std::vector<int>& xs);
  void Interval(const std::vector<int>& widths);
  /// The six cells in the order of the values.
  const std::array<Ref<GearCell>, 6>& Items() const { return items; }

  Ref<UnitIcon> unitIcon;
  Ref<GearCell> attack, life, speed, load, deattack, delife;
  Ref<Label> hilight;

 private:
  void Show();

  Mode mode = Mode::Display;
  std::optional<GearTroopItemData> data;
  std::array<Ref<GearCell>, 6> items;
  bool isBuff = true;
};

class GearTroopTable : public UIObject {
  VG_CLASS(GearTroopTable, UIObject)

 public:
  /// The order in which troop types come first.
  static constexpr std::array<int, 20> troopIds = {1, 9, 2,  3,  20, 4, 8,  13, 16, 19,
                                                   5, 7, 10, 14, 17, 6, 11, 12, 15, 18};

  void Init() override;
  void Draw() override;
  void Update() override;
  void OnPopOver() override { DestroyResource(); }
  void SetDatas(const std::optional<std::map<int, GearTroopItemData>>& values, bool buff);
  /// The figures in a pair of tables, one of bonuses and one of debuffs, with the columns' captions, ready to show.
  static void ShowPair(GearTroopTable& buffs, GearTroopTable& debuffs,
                       const std::optional<std::map<int, GearTroopItemData>>& values);
  void OnPush();
  void DestroyResource();
  const std::vector<Ref<GearTroopItem>>& Rows() const { return items; }
  /// The troop types in the order that the rows list them.
  static std::vector<int> Order(const std::map<int, GearTroopItemData>& values);

  Ref<ScrollView> view;
  Ref<Label> attack, life, speed, load, deattack, delife;
  Ref<GearTroopItem> item;
  GearTroopItem::Mode mode = GearTroopItem::Mode::Display;

 private:
  void Refresh();

  std::optional<std::map<int, GearTroopItemData>> datas;
  std::vector<Ref<GearTroopItem>> items;
  bool isBuff = true;
};

}  // namespace vellgard
