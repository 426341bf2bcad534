/*
 * Shows an event's score goals as a list, each row opening a preview of its award. OnPush takes
 * the goals out of the detail answer, sorts them and binds them, and OnPopOver clears the list
 * again.
 */
#include "events/detail/EventGoalMenu.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/Global.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(EventGoalItem) { VG_FIELDS(lb_score); }

void EventGoalItem::Init() {
  Super::Init();
  btnDefault.OnClick = guard([this] {
    // The row is wired before SetRowData gives it a goal, hence the test at the tap.
    if (m_data) MenuMgr::Instance().PushMenu("EventGoalAwardPreviewMenu", m_data.toValue(), "trans_pop");
  });
}

void EventGoalItem::SetRowData(const Value& goal) {
  m_data = goal.as<Hash>();
  lb_score->txt = Global::NumFormat(m_data.child("score").toLong());
}

VG_DESCRIBE(EventGoalMenu) { VG_FIELDS(scroll_list, listItem, bg_reward, bg_title, lb_title1, lb_title2); }

void EventGoalMenu::Init() {
  Super::Init();
  if (menuHead) menuHead->setTitle(Datas::getArString("EventCenter.EventCenter"));
  scroll_list->Init(listItem);
}

std::vector<Hash> EventGoalMenu::GoalsOf(const Hash& detail) {
  std::vector<Hash> goals = detail.child("ranking").child("scoreReward").values();
  // Goals with equal scores keep the order of the answer: 100, 500, 500 becomes 500, 500, 100,
  // with the two 500s as they came.
  std::ranges::stable_sort(goals, std::greater{}, [](const Hash& goal) { return goal.child("score").toLong(); });
  return goals;
}

void EventGoalMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  scroll_list->SetData(GoalsOf(param.as<Hash>()));
  scroll_list->ResetPos();
}

void EventGoalMenu::Update() {
  Super::Update();
  scroll_list->Update();
}

void EventGoalMenu::OnPopOver() {
  Super::OnPopOver();
  scroll_list->Clear();
}

}  // namespace vellgard
