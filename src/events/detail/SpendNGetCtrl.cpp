/*
 * Shows the body of a spend-and-get event and sends off the player's claims. SpendNGetCtrl takes
 * the current event, makes room for the criteria of an ineligible player, and lays the milestone
 * strip, a header and the reward list into one scroll view. Each row keeps its own reward and
 * passes a tap to the controller as an action name together with that reward. The controller then
 * requests the prize or opens a preview. A later update for the same event refills the rows alone.
 */
#include "events/detail/SpendNGetCtrl.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "events/EventCenter.h"
#include "events/detail/EventDetailObjects.h"
#include "events/detail/MilestoneCtrl.h"
#include "events/detail/SpendNGetHelper.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

constexpr float kCriterionHeight = 60;
constexpr float kLowerEdgeHeight = -18;

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(SpendNGetRewardItemCtrl) { VG_FIELDS(titleBack, quantity, itemName, backgroundImage, btnPreview, itemPic); }

void SpendNGetRewardItemCtrl::Init() {
  Super::Init();
  btnSelect->txt = text("EventCenter.ClaimBtn");
  btnSelect->OnClick = guard([this] { report("ClaimReward"); });
  btnPreview->OnClick = guard([this] { report("PreviewReward"); });
}

// The names passed here must match those HandleItemAction compares with, as it ignores any other.
// The reward travels with the action, so the controller needs no row index.
void SpendNGetRewardItemCtrl::report(const char* action) {
  if (handlerDelegate) handlerDelegate->HandleItemAction(action, Value::box(reward));
}

std::string SpendNGetRewardItemCtrl::TitleOf(const eventCenter::SpendNGetReward& reward) {
  // showGems picks which requirement is read, the amount or the fraction. A requirePercent of
  // 0.1234 puts "12.3 %" into the phrase. The colour tag wraps this part only, not the title
  // before it.
  const std::string requirement =
      reward.showGems
          ? Datas::getArString("EventCenter.SpendXStarsilver", {Global::NumSimlify(reward.requireGems)})
          : Datas::getArString("EventCenter.SpendXPercent", {SpendNGetHelper::FormatPercent(reward.requirePercent)});
  return SpendNGetHelper::GetRewardTitle(&reward) + " <color=" + Constant::FontColor_Default::HexContent + ">" +
         requirement + "</color>";
}

void SpendNGetRewardItemCtrl::SetRowData(const Value& data) {
  const auto* given = data.find<eventCenter::SpendNGetReward>();
  // Data that holds no reward leaves the row as it was.
  if (!given) return;
  // Kept in the row because a tap on either button reports it later.
  reward = *given;
  title->txt = TitleOf(reward);
  itemName->txt = SpendNGetHelper::GetRewardName(&reward);
  description->txt = SpendNGetHelper::GetRewardDesc(&reward);
  quantity->txt = captioned("Common.Quantity", std::to_string(reward.claimCount));
  itemPic->SetId(reward.itemId);
  UpdateClaimButtonColor();
}

void SpendNGetRewardItemCtrl::UpdateClaimButtonColor() {
  // Both colours take taps: the realm tells a player whose claim is not open yet.
  if (reward.claimCount < 1)
    btnSelect->changeToGreyOnly();
  else
    btnSelect->changeToBlueOnly();
}

void SpendNGetRewardItemCtrl::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The order is the depth: the backgrounds go first, or they would cover the texts and the
  // picture.
  for (const auto& widget : {Ref<UIObject>(backgroundImage), Ref<UIObject>(titleBack), Ref<UIObject>(title),
                             Ref<UIObject>(itemName), Ref<UIObject>(itemPic), Ref<UIObject>(description),
                             Ref<UIObject>(btnSelect), Ref<UIObject>(quantity), Ref<UIObject>(btnPreview)})
    if (widget && widget->visible) widget->Draw();
}

VG_DESCRIBE(SpendNGetCtrl) {
  VG_FIELDS(milestone, rewardList, rewardItemProto, rewardListHeader, seperator, upperEdge, lowerEdge, scrollView,
            scrollViewOffset);
}

float SpendNGetCtrl::CriteriaHeight(const eventCenter::EventCenterData& event) {
  // Three criteria take 3 * 60 + 60 = 240. An eligible player, or an event without criteria data,
  // takes 0, while a list that is present but empty still takes the 60 of the title.
  if (event.eligible || !event.criteriaData) return 0;
  return kCriterionHeight * static_cast<float>(event.criteriaData->size()) + kCriterionHeight;
}

void SpendNGetCtrl::Init() {
  Super::Init();
  OnDataUpdate();
}

void SpendNGetCtrl::OnDataUpdate() {
  eventData = currentEvent();
  if (!eventData) return;
  // The template places the view for an eligible player; the criteria of any other stand above it.
  if (eligibleRect.height <= 0) eligibleRect = rect;
  // The shift is applied to the saved rectangle and not to rect, so repeated updates do not add
  // up. A shift of 240 lowers the top by 240 and shortens the view by as much, which keeps the
  // bottom edge in place.
  const float shift = CriteriaHeight(*eventData);
  rect.y = eligibleRect.y + shift;
  rect.height = eligibleRect.height - shift;
  // Comes after the new rect and eventData, since InitUI sizes the scroll view from the one and
  // picks the header by the other.
  InitUI(eventData->spendNGet);
}

void SpendNGetCtrl::InitUI(const std::shared_ptr<eventCenter::SpendNGetData>& data) {
  scrollView->rect = {scrollViewOffset.x, scrollViewOffset.y, rect.width - scrollViewOffset.x - scrollViewOffset.width,
                      rect.height - scrollViewOffset.y - scrollViewOffset.height};
  // Starts where the scroll view ends, so the scroll view's rect has to be set first.
  lowerEdge->rect = {upperEdge->rect.x, scrollView->rect.y + scrollView->rect.height, upperEdge->rect.width,
                     kLowerEdgeHeight};
  // The same three parts are added again below, and this runs on each OnDataUpdate, so the view is
  // emptied first.
  scrollView->clearUIObject(true);
  rewardListHeader->txt =
      text(eventData && eventData->eligible ? "EventCenter.SpendRewardDesc" : "EventCenter.SpendNGetRequirements");
  if (data) milestone->Init(data);
  rewardList->itemDelegate = this;
  rewardList->Init(rewardItemProto);
  rewardList->setForceUpdate(false);
  // The list gets the height of all its rows, which leaves the scrolling to the outer view: 5
  // rewards at a rowDist of 150 make 750. Null data makes 0.
  const std::size_t count = data ? data->rewards.size() : 0;
  rewardList->rect.height = static_cast<float>(rewardList->rowDist) * static_cast<float>(count);
  UpdateRewardList(data);
  for (const auto& part : {Ref<UIObject>(milestone), Ref<UIObject>(rewardListHeader), Ref<UIObject>(rewardList)})
    scrollView->addUIObject(part);
  scrollView->AutoLayout();
  scrollView->MoveToTop();
}

void SpendNGetCtrl::UpdateRewardList(const std::shared_ptr<eventCenter::SpendNGetData>& data) {
  if (!data) return rewardList->Clear();
  rewardList->SetData(data->rewards);
}

void SpendNGetCtrl::onDataUpdatedDelegate(int eventId) {
  // Refills the rows from the record already held, without a new layout or a jump to the top.
  // Taking another event needs OnDataUpdate.
  if (eventData && eventId == eventData->eventId) UpdateRewardList(eventData->spendNGet);
}

void SpendNGetCtrl::HandleItemAction(const std::string& action, const Value& param) {
  const auto* reward = param.find<eventCenter::SpendNGetReward>();
  if (!reward || !eventData) return;
  if (action == "ClaimReward") {
    // No claim is counted down here: the answer only opens the award menu, and a row shows a new
    // claimCount when UpdateRewardList next hands it one.
    EventCenter::getInstance().reqGetSpendNGetPrize(std::to_string(eventData->eventId), reward->rewardIndex,
                                                    guard([this](const Value& prizes) { OnGetReward(prizes); }));
  } else if (action == "PreviewReward") {
    MenuMgr::Instance().PushMenu("ChestDetail",
                                 Hash{{"ID", reward->itemId},
                                      {"Category", MyItems::GetItemCategory(reward->itemId)},
                                      {"inShop", false},
                                      {"title", SpendNGetHelper::GetRewardTitle(reward)}},
                                 "trans_pop");
  }
}

void SpendNGetCtrl::OnGetReward(const Value& prizes) {
  MenuMgr::Instance().PushMenu("EventAwardMenu", prizes, "trans_pop");
}

void SpendNGetCtrl::Update() { scrollView->Update(); }

void SpendNGetCtrl::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The edges and the separator are drawn after the scroll view, so they lie over rows that reach
  // its border.
  for (const auto& widget :
       {Ref<UIObject>(scrollView), Ref<UIObject>(upperEdge), Ref<UIObject>(seperator), Ref<UIObject>(lowerEdge)})
    if (widget && widget->visible) widget->Draw();
}

// Leaves eligibleRect alone, so a later OnDataUpdate still starts from the template's place.
void SpendNGetCtrl::OnClear() {
  milestone->OnClear();
  rewardList->Clear();
  scrollView->clearUIObject(true);
}

}  // namespace vellgard
