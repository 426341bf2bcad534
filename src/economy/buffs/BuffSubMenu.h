// The buff menu's page for one buff: a summary, the parts that make it up, and the items that start or extend it.
#pragma once

#include "economy/buffs/BuffParts.h"
#include "economy/screens/ItemOfferRow.h"

namespace vellgard {

class ScrollView;

/// One part of a buff, with its time left.
class BuffInfoItem : public UIObject {
  VG_CLASS(BuffInfoItem, UIObject)

  void SetData(BuffInfo part);
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves
  void Draw() override;

 private:
  Ref<Label> icon, tip, timeStr;
  BuffInfo info;
};

/// Parts under a title, three to a row.
class BuffGroup : public UIObject {
  VG_CLASS(BuffGroup, UIObject)

  void SetData(std::string_view titleKey, const std::vector<BuffInfo>& parts);
  void Update() override;
  void Draw() override;

 private:
  Ref<Label> back, title;
  /// The template of the cells, placed as the first one.
  Ref<BuffInfoItem> cell;
  std::vector<Ref<BuffInfoItem>> cells;
};

class BuffSubMenuItem : public ItemOfferRow {
  VG_CLASS(BuffSubMenuItem, ItemOfferRow)

  void setData(BuffItem item);

 protected:
  void use(int itemId) override;

 private:
  void offerAntiScouting();

  BuffItem data;
};

class BuffSubMenu : public UIObject {
  VG_CLASS(BuffSubMenu, UIObject)

  void Init() override;
  void Update() override;
  void FollowClock() override { showTimeLeft(); }
  void Draw() override;
  void OnPopOver() override;

  void setData(BuffDetail detail);
  /// Asks the model for the same buff again.
  void resetSubmenuPage();
  void scrollToTop();

 private:
  void addGroup(std::string_view titleKey, const std::vector<BuffInfo>& parts);
  void showTimeLeft();

  Ref<Label> icon, summary, timer, idle, description2;
  Ref<ScrollView> scrollView;
  Ref<BuffGroup> buffGroup;
  Ref<BuffSubMenuItem> item;
  BuffDetail data;
  /// It has a part that never ends.
  bool isLasting = false;
};

}  // namespace vellgard
