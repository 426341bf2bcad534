// The pop-ups of a new level: the level reached, then what it unlocks and what it gave. Neither can be left but
// forward, and leaving the second lets the next level be claimed.
#pragma once

#include <array>
#include <optional>

#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/SmallRows.h"
#include "ui/widgets/UIList.h"

namespace vellgard {

class LevelupMenu : public PopMenu {
  VG_CLASS(LevelupMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  bool OnBackButton() override { return true; }

 protected:
  void DrawItem() override;

 private:
  void handleClaim();

  Ref<Label> reachLevel, level, titlebg, line;
  Ref<Button> bntClaim;
  int showLev = 0;
};

/// A row of what a level unlocks; its data is a `Shared<LevelUp::UnlockItem>`.
class UnlockItem : public ListItem {
  VG_CLASS(UnlockItem, ListItem)

  void SetRowData(const Value& data) override;
  void Draw() override;

 private:
  Ref<Label> backLabel;
};

class LevelRewards : public PopMenu {
  VG_CLASS(LevelRewards, PopMenu)

  static constexpr std::size_t kPoolSize = 8;

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  bool OnBackButton() override { return true; }
  /// Brings the rewards' heading to the top of the list, for words that speak of them from a panel that covers the
  /// screen from `coveredFrom` down; a drag that begins on that panel leaves the list where it is.
  void ShowRewards(float coveredFrom);

 protected:
  void DrawItem() override;

 private:
  void handleOk();
  void handleItems();
  void leave();
  void inviteToAlliance() const;
  void coverFrom(float top);
  /// Lays the list out again when the panel, on the design screen, stands elsewhere in the pop-up than before: once
  /// the pop-up has been painted on a tall phone, where it keeps its height.
  void followCover();

  Ref<UIList> unlockList, rewardList;
  Ref<UnlockItem> unlockItem;
  Ref<RewardItem> rewardItem;
  std::array<Ref<UnlockItem>, kPoolSize> unlockItems;
  std::array<Ref<RewardItem>, kPoolSize> rewardItems;
  Ref<Label> unlock, rewards, line, line2, reachLevel, titlebg;
  Ref<Button> bntClaim, btnItems;
  Ref<ScrollView> scrollView;
  int showLev = 0;
  float listHeight = 0;
  /// Asked for before the screen opened.
  std::optional<float> pendingCover;
  /// The top of the panel on the design screen, and where the list last ended for it, in the pop-up's own layout.
  std::optional<float> cover, coveredAt;
};

}  // namespace vellgard
