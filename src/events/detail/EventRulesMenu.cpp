/*
 * Fits a rules pop-up to the length of its text, and fills a test page with the detail objects of
 * a blank event record. The two menus share no state.
 */
#include "events/detail/EventRulesMenu.h"

#include <algorithm>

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
  // A few lines of rules end the inset and the frame under them, with no band of bare parchment kept for more.
  if (!laidText) laidText = rulesContent->rect.height;
  if (!laidInset) laidInset = bgLine->rect.height;
  // Shrinks from the heights first laid out, not the current ones, so a long text regains its room
  // after a short one. With 400 laid out and a text of 150, both heights lose 250; a text of 500
  // loses nothing.
  const float shorter = std::max(0.f, *laidText - rulesContent->GetTxtHeight());
  rulesContent->rect.height = *laidText - shorter;
  bgLine->rect.height = *laidInset - shorter;
  endUnder(*bgLine);
}

VG_DESCRIBE(EventDetailTestMenu) { VG_FIELDS(eventDetail); }

void EventDetailTestMenu::Init() {
  Super::Init();
  if (!eventDetail) return;
  auto record = std::make_shared<eventCenter::EventCenterData>();
  record->eligible = false;
  // Emptied first, so that another Init does not stack a second set of objects.
  eventDetail->clearUIObject();
  eventCenter::EventUIObjectMgr::AddUIObjectToEventDetail(eventDetail.get(), record);
}

void EventDetailTestMenu::OnPopOver() {
  Super::OnPopOver();
  if (eventDetail) eventDetail->clearUIObject();
}

}  // namespace vellgard
