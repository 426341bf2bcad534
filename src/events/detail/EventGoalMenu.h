// The goals of an event whose every ruler is paid for the scores he reaches: a row per goal, highest first, each of
// which shows what it gives.
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;

class EventGoalItem : public FullClickItem {
  VG_CLASS(EventGoalItem, FullClickItem)

 public:
  void Init() override;
  void SetRowData(const Value& goal) override;

  Ref<Label> lb_score;

 private:
  Hash m_data;
};

class EventGoalMenu : public NuvexMenu {
  VG_CLASS(EventGoalMenu, NuvexMenu)

 public:
  void Init() override;
  /// Takes the detail answer of the event; its goals are shown as they were then.
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  /// The goals of a detail answer, highest score first.
  static std::vector<Hash> GoalsOf(const Hash& detail);

  Ref<ScrollList> scroll_list;
  Ref<ListItem> listItem;
  Ref<Label> bg_reward, bg_title, lb_title1, lb_title2;
};

}  // namespace vellgard
