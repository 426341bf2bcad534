// The body of a spend-and-get event's detail: the milestone strip, then a row per reward with its requirement, what
// it gives and the claims still open.
#pragma once

#include "events/EventCenterData.h"
#include "events/detail/EventUIObjectMgr.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ItemPic;
class MilestoneCtrl;
class ScrollList;
class ScrollView;

class SpendNGetRewardItemCtrl : public ListItem {
  VG_CLASS(SpendNGetRewardItemCtrl, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void UpdateClaimButtonColor();
  void Draw() override;
  /// The row's title: the reward's name and, in the content colour, what it asks for.
  static std::string TitleOf(const eventCenter::SpendNGetReward& reward);

  Ref<Label> titleBack, quantity, itemName, backgroundImage;
  Ref<Button> btnPreview;
  Ref<ItemPic> itemPic;

 private:
  void report(const char* action);

  eventCenter::SpendNGetReward reward;
};

class SpendNGetCtrl : public ComposedUIObj, public IEventHandler, public IEventDataUpdateDelegate {
  VG_CLASS(SpendNGetCtrl, ComposedUIObj)

 public:
  void Init() override;
  /// Takes the event on show and places the view for it.
  void OnDataUpdate();
  void InitUI(const std::shared_ptr<eventCenter::SpendNGetData>& data);
  void UpdateRewardList(const std::shared_ptr<eventCenter::SpendNGetData>& data);
  void onDataUpdatedDelegate(int eventId) override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  void OnGetReward(const Value& prizes);
  void Update() override;
  void Draw() override;
  void OnClear() override;
  /// How far an ineligible player's criteria push the view down: a fixed room for each, and one for their title.
  static float CriteriaHeight(const eventCenter::EventCenterData& event);

  Ref<MilestoneCtrl> milestone;
  Ref<ScrollList> rewardList;
  Ref<ListItem> rewardItemProto;
  Ref<Label> rewardListHeader, seperator, upperEdge, lowerEdge;
  Ref<ScrollView> scrollView;
  /// Left, top, right and bottom.
  Rect scrollViewOffset;
  eventCenter::EventRecord eventData;

 private:
  Rect eligibleRect;
};

}  // namespace vellgard
