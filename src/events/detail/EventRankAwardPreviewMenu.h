// The pop-ups that show what a rank, the winning people or a goal of an event pays.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ListItem;
class ScrollList;

/// The rewards of one entry of an event's ranking: its items, then its glory.
class EventRankAwardPreviewMenu : public PopMenu {
  VG_CLASS(EventRankAwardPreviewMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;

  Ref<Label> bg_Line, description;
  Ref<ScrollList> prizeList;
  Ref<ListItem> subItem;

 protected:
  /// The caption for a reward list that is not empty.
  virtual std::string rewardsCaption(const Hash& entry) const;
  /// Fills the list with the entry's items, and its glory when `withGlory`.
  void showRewards(const Hash& entry, bool withGlory);

  std::vector<Shared<engine::Record>> m_prizeDataList;

 private:
  /// What the caption says of an entry that names no rewards.
  std::string templateCaption;
  bool captionKept = false;
};

/// The prize of the winning people in a two-race event.
class EventRankAwardPreviewMenuNuvex : public EventRankAwardPreviewMenu {
  VG_CLASS(EventRankAwardPreviewMenuNuvex, EventRankAwardPreviewMenu)

 protected:
  std::string rewardsCaption(const Hash& entry) const override;
};

/// The items that reaching one goal of an event gives.
class EventGoalAwardPreviewMenu : public EventRankAwardPreviewMenu {
  VG_CLASS(EventGoalAwardPreviewMenu, EventRankAwardPreviewMenu)

 public:
  void OnPush(const Value& param) override;
};

}  // namespace vellgard
