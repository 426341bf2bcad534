#include "events/detail/EventRulesMenu.h"

#include "app/Datas.h"
#include "events/center/EventCenterDetail.h"
#include "events/detail/EventUIObjectMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {

VG_DESCRIBE(EventRulesMenu) { VG_FIELDS(rulesContent, bgLine); }

void EventRulesMenu::Init() {
  Super::Init();
  if (title) title->txt = Datas::getArString("EventCenter.Rules");
}

void EventRulesMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  rulesContent->txt = param.isText() ? param.toString() : std::string();
}

VG_DESCRIBE(EventDetailTestMenu) { VG_FIELDS(eventDetail); }

void EventDetailTestMenu::Init() {
  Super::Init();
  if (!eventDetail) return;
  auto record = std::make_shared<eventCenter::EventCenterData>();
  record->eligible = false;
  eventDetail->clearUIObject();
  eventCenter::EventUIObjectMgr::AddUIObjectToEventDetail(eventDetail.get(), record);
}

void EventDetailTestMenu::OnPopOver() {
  Super::OnPopOver();
  if (eventDetail) eventDetail->clearUIObject();
}

}  // namespace vellgard
