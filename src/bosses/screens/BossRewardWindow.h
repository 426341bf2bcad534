// The war hall's reward list of one summon item: one foldable row for each boss level with the items that killing a
// boss of that level gives. The level that the player may summon now starts open.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneScrollView.h"

namespace vellgard {

/// Plain record of one prepared reward.
struct BossRewardData {
  std::string itemAtlas, itemSpriteName, itemName;
  int num = 0;
};

class BossRewardItem : public engine::Component {
  VG_CLASS(BossRewardItem, engine::Component)

  Ref<engine::PaneImage> spItem;
  Ref<engine::PaneLabel> lbItemName, lbItemNum;

  void SetData(const Hash& data);
};

class BossRewardListItem : public engine::Component {
  VG_CLASS(BossRewardListItem, engine::Component)

  Ref<engine::PaneLabel> lbTitle;
  /// The bar that names the level: a tap on it folds the row open or shut, as its button does.
  Ref<engine::PaneWidget> head;
  Ref<engine::PaneLayout> uiTable;
  Ref<engine::PaneButton> btnOpen, btnHide;
  Ref<engine::Node> hideItem;
  Ref<BossRewardItem> bossRewardItemPrefab;
  std::vector<Ref<BossRewardItem>> bossRewardItems;

  void refreshRewardItems(const Hash& data);
  void clearTable();
  void RepositionTable();
  engine::Node* GetButton_Open() const { return btnOpen ? &btnOpen->node() : nullptr; }
  engine::Node* GetButton_Hide() const { return btnHide ? &btnHide->node() : nullptr; }
  engine::Node* GetHideItem() const { return hideItem.get(); }
};

class BossRewardWindow : public engine::Component {
  VG_CLASS(BossRewardWindow, engine::Component)

  Ref<engine::PaneLabel> lbTitle;
  Ref<engine::PaneScrollView> uiScrollView;
  Ref<engine::PaneLayout> uiTable;
  Ref<BossRewardListItem> bossRewardListItemPrefab;
  std::vector<Ref<BossRewardListItem>> bossRewardListItems;

  void RefreshByBossRewardDatas(const Hash& data, const std::string& bossName, int currentLevel);
  void clearTable();
  void OpenItem(engine::Node& button);
  void CloseItem(engine::Node& button);
  /// Opens a folded row and folds an open one.
  void ToggleItem(engine::Node& row);
  void RepositionTable();
  void ResetPositionScrollView();
};

}  // namespace vellgard
