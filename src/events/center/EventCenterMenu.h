// The event center: a row for every event of the realm's list, and the detail page of the one the player opens,
// which slides in over the list.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class EventCenterDetail;
class EventInfo;
class ListItem;
class ScrollList;
class ScrollView;

class EventCenterMenu : public NuvexMenu, public IEventHandler {
  VG_CLASS(EventCenterMenu, NuvexMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void FixedUpdate() override { nc.u_FixedUpdate(); }
  void HandleItemAction(const std::string& action, const Value& param) override;
  void ViewEventDetail();
  void menuLeft();
  void OpenWorldBossMenu(const Hash& eventData);
  bool OnBackButton() override;
  INavigatorController* getmyNavigator() override { return &nc; }

  Ref<ScrollList> eventList;
  Ref<ScrollView> eventScrollView;
  Ref<ListItem> listItem, seriesItem, worldBossItem, dragonBossItem;
  Ref<EventInfo> detailInfo;
  Ref<EventCenterDetail> eventCenterDetail;
  bool viewDetailFlag = false;

 protected:
  void DrawItem() override { nc.DrawItems(); }

 private:
  Ref<ListItem> rowTemplateOf(int eventType) const;

  NavigatorController nc;
};

}  // namespace vellgard
