/*
 * Shows one exchange event with its reward, the pieces it takes, its remaining time and its claim
 * button. SetRowData builds the row and its piece rows, resetRowData refreshes them in place, and
 * Update drives the countdown. Taps on a gear piece rise from the piece row to the event row,
 * which opens the gear selection and stores the choice in GearExchangeMan. After a claim the row
 * asks its handler to refresh all rows, since events can share pieces. Init must come before
 * SetRowData, because it sets the exchange manager that the button state is read from.
 */
#include "events/museum/screens/EventListItem.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "events/GearExchangeMan.h"
#include "events/museum/EventEntity.h"
#include "gamedata/tables/MystryChestControl.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "gear_views/GearInfoPanel.h"
#include "items/PieceItemDetail.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

std::string T(const std::string& key) { return Datas::getArString(key); }

std::string availableText(const EventEntity& event) {
  // With a limit of 10 and 4 exchanged this gives 6; with all 10 used it gives a red 0.
  const std::string left = event.limitQuantity == event.changedQuantity
                               ? std::string("<color=#FF0000>0</color>")
                               : std::to_string(event.limitQuantity - event.changedQuantity);
  return Global::Format(T("SageTower.AvailableExchangeTimes"), {left});
}

}  // namespace

VG_DESCRIBE(EventPieceItem) {
  VG_FIELDS(satisfied, unsatisfied, piecePic, pieceDes, pieceName, labelArmName, numDes, numOwn, numNeed, iconState,
            line, texLabel, btnSelect);
}

VG_DESCRIBE(EventListItem) {
  VG_FIELDS(centerX, satisfied, unsatisfied, bg, titleBg, eventName, limitDes, timeTitle, lineDec, itemDes, itemName,
            itemRewardNum, iconChangeState, iconChangeStateForGear, line, requirementLabel, msg, itemPic, gearInfoPanel,
            pieceObj, claimBtn, slider, changeCnt, component);
}

// Piece rows

void EventPieceItem::Init() {
  Super::Init();
  arm = nullptr;
  if (btnSelect) {
    btnSelect->txt = T("Common.Select");
    btnSelect->OnClick = guard([this] { select(); });
  }
}

// Without an event a piece counts as no gear and needs 0, so both questions can be asked before
// setData.
bool EventPieceItem::isGear() const { return event && event->pieces.at(std::size_t(index)).isGear; }

std::int64_t EventPieceItem::need() const { return event ? event->pieces.at(std::size_t(index)).needNum : 0; }

void EventPieceItem::setData(const Shared<EventEntity>& shown, int at) {
  event = shown;
  index = at;
  const EventEntity::EventPiece& piece = event->pieces.at(std::size_t(index));
  if (piece.isGear) {
    arm = GearDataFactory::CreateArm(piece.id);
    rareColor = GearManagerCommon::GetRareColor(arm->Rare());
  }
  pieceId = piece.id;
  ownNum = piece.ownNum;
  // Reads pieceId and ownNum, so both are set just above.
  UpdateUI();
  piecePic->SetId(piece.id);
  using QVR::DataTable::MystryChestControl;
  switch (piece.categary) {
    case EventEntity::kGearCategory:
      labelArmName->txt = GearManager::GetArmName(arm);
      break;
    case EventEntity::kLevelChest: {
      const int level = MystryChestControl::Instance().GetLevelOfChest(piece.id);
      pieceDes->txt = Global::Format(T("Common.LevelChestDesc"), {level});
      pieceName->txt = Global::Format(T("Common.LevelChestName"), {level});
      break;
    }
    case EventEntity::kMysteryChest:
      pieceDes->txt = MystryChestControl::GetChestDesc(piece.id);
      pieceName->txt = MystryChestControl::GetChestName(piece.id);
      break;
    default:
      pieceDes->txt = Datas::getItemDesc(piece.id);
      pieceName->txt = Datas::getItemName(piece.id);
  }
  numDes->txt = withColon(T("Common.Owned")) + " ";
  // The label's width must fit its text before placeCounts puts the numbers to its right.
  numDes->AutoWidth();
  placeCounts();
}

// Lays the counts out from left to right, each from the width of the one before. With the caption
// at 10 and 60 wide, the owned count starts at 75; if that is 20 wide, the needed count starts at
// 95. AutoWidth therefore has to run before the next position is worked out.
void EventPieceItem::placeCounts() {
  numOwn->txt = Global::NumFormat(ownNum);
  numOwn->rect.x = numDes->rect.x + numDes->rect.width + 5;
  numOwn->AutoWidth();
  numNeed->txt = "/" + std::to_string(need());
  numNeed->rect.x = numOwn->rect.x + numOwn->rect.width;
}

void EventPieceItem::resetDisplay(const Shared<EventEntity>& shown, int at) {
  event = shown;
  index = at;
  const std::int64_t owned = event->pieces.at(std::size_t(index)).ownNum;
  // Texts and positions change only with the owned count. UpdateUI runs either way, since the
  // gears chosen can change while the number owned stays the same.
  if (owned != ownNum) {
    ownNum = owned;
    placeCounts();
  }
  UpdateUI();
}

// For gear, owning enough and having chosen enough are separate. With 2 needed, 3 owned and 1
// chosen, the button is blue but the icon still says unsatisfied. Other pieces are satisfied by
// the owned count alone.
void EventPieceItem::UpdateUI() {
  if (isGear()) {
    if (btnSelect) ownNum < need() ? btnSelect->changeToNoEdgeGreyOnly() : btnSelect->changeToNoEdgeBlueOnly();
    const bool chosen = std::ssize(GearExchangeMan::Instance().GetSelectedGears(pieceId)) >= need();
    iconState->image = chosen ? satisfied : unsatisfied;
  } else {
    iconState->image = ownNum >= need() ? satisfied : unsatisfied;
  }
}

void EventPieceItem::select() {
  // With too few gears the tap shows a notice instead of opening a selection that could not be
  // completed.
  if (ownNum < need()) return MenuMgr::Instance().PushMessage(T("GearExchange.NoticeNoGear"));
  if (handlerDelegate) handlerDelegate->HandleItemAction(kSelectAction, event->pieces.at(std::size_t(index)).ToPiece());
}

void EventPieceItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(piecePic);
  if (isGear()) {
    drawAll(labelArmName, btnSelect);
    const GuiScope restore;
    // The tint is meant for texLabel alone, so it is set in a scope that ends before the icon and
    // counts are drawn.
    Gui::setColor(rareColor);
    drawAll(texLabel);
  } else {
    drawAll(pieceDes, pieceName);
  }
  drawAll(iconState, numDes, numOwn, numNeed, line);
}

// Event rows

void EventListItem::Init() {
  Super::Init();
  chooser.bind(*this, slider, changeCnt);
  chooser.held = [this](bool down) { handlerSliderTouchDown(down); };
  if (gearInfoPanel) gearInfoPanel->Init();
  if (component) component->Init();
  // UpdateBtnClaim uses this pointer without a test, so Init has to run before any data is set.
  exchangeMan = &GearExchangeMan::Instance();
}

// The order matters: the arm decides where the piece group starts, the group's place decides where
// the controls below it go, and isEventOver must be known before the timer and button are drawn
// up. Null data leaves the row without an event, and Draw then shows nothing.
void EventListItem::SetRowData(const Value& value) {
  data = value.as<Shared<EventEntity>>();
  if (!data) return;
  needExchangeGear = GearExchangeMan::IsEventNeedExchangeGear(*data);
  eventId = data->id;
  endTime = data->endTime;
  arm = GearGDSCS::IsGear(data->itemId) ? GearDataFactory::CreateArm(data->itemId) : nullptr;
  claimBtn->OnClick = guard([this] { handleClick(); });
  placePieceGroup();
  SetPieces();
  requirementLabel->txt = T("Museum.requirement");
  claimBtn->txt = T("fortuna_gamble.win_claimButton");
  SetAvailableText();
  eventName->txt = data->eventName;
  limitDes->txt = "( " + captioned("Museum.EventLimit", std::to_string(data->limitQuantity)) + " )";
  SetRewardContent();
  isEventOver = GameMain::unixtime() >= endTime;
  UpdateTimer();
  UpdateBtnClaim();
  if (arm && gearInfoPanel) {
    gearInfoPanel->SetArm(arm, data->itemNum);
    gearInfoPanel->SetShowBg(false);
  }
  SetChooser();
}

void EventListItem::placePieceGroup() {
  // The layout's own top is remembered once, before the first move. Measuring from it keeps a row
  // that is filled again from sliding further down each time.
  if (pieceGroupTop < 0) pieceGroupTop = titleBg->rect.y;
  const float rewardBottom = arm && gearInfoPanel ? gearInfoPanel->rect.y + gearInfoPanel->rect.height + 12 : 0;
  // The group moves down only as far as a gear panel needs. With a top of 200 and a panel at 40
  // that is 220 high, the reward ends at 272 with its margin, so the shift is 72. Without a panel
  // it is 0.
  const float shift = std::max(0.0f, rewardBottom - pieceGroupTop);
  // Both distances are taken before titleBg moves, so the label and the list keep their places
  // relative to it.
  const float requirementGap = requirementLabel->rect.y - titleBg->rect.y,
              listGap = component->rect.y - titleBg->rect.y;
  titleBg->rect.y = pieceGroupTop + shift;
  requirementLabel->rect.y = titleBg->rect.y + requirementGap;
  component->rect.y = titleBg->rect.y + listGap;
}

void EventListItem::SetPieces() {
  // Destroys the old piece rows before the references are dropped, as the references are what
  // finds them.
  for (const auto& row : pieceRows)
    if (row) component->DestroyUIObject(row.get());
  pieceRows.clear();
  component->clearUIObject();
  for (int index = 0; index < int(data->pieces.size()); ++index) {
    auto& row = engine::clone(*pieceObj);
    component->addUIObject(&row);
    row.Init();
    row.setData(data, index);
    // Piece rows report their select taps to this event row, not to the list.
    row.handlerDelegate = this;
    row.visible = true;
    pieceRows.emplace_back(&row);
  }
  component->AutoLayout();
  // Everything below hangs from the end of the piece list, so this is read after AutoLayout. If
  // the list ends at 480 and the button is 60 high, the button sits at 492, the message at 557,
  // and the row is 602 high.
  const float bottom = component->rect.y + component->rect.height;
  titleBg->rect.height = bottom - titleBg->rect.y;
  if (slider) slider->rect.y = bottom + 22;
  if (changeCnt) changeCnt->rect.y = bottom + 15;
  claimBtn->rect.y = bottom + 12;
  msg->rect.y = claimBtn->rect.y + claimBtn->rect.height + 5;
  rect.height = claimBtn->rect.y + claimBtn->rect.height + 50;
  bg->rect.height = rect.height;
  if (line) line->rect.y = rect.height - line->rect.height;
}

void EventListItem::SetAvailableText() { msg->txt = availableText(*data); }

void EventListItem::SetRewardContent() {
  itemPic->SetId(data->itemId);
  itemDes->txt = Datas::getItemDesc(data->itemId);
  itemName->txt = Datas::getItemName(data->itemId);
  // The reward count is placed by the name's width, which must be fitted first.
  itemName->AutoWidth();
  itemRewardNum->txt = timesCount("x{}", data->itemNum);
  itemRewardNum->rect.x = itemName->rect.x + itemName->rect.width + 10;
  UpdateStatusIcon();
}

void EventListItem::SetChooser() {
  // With a limit of 100, 250 possible claims are offered as 100 and 3 as 3.
  maxChange = std::min<std::int64_t>(data->CanClaimTimes(), maxLimit);
  chooser.setRange(maxChange, defValue);
}

// Takes fresh data for the same event. The arm, the gear flag and the end time stay as SetRowData
// left them, so a different event needs SetRowData. Piece rows are matched by id and are not
// rebuilt, and the chooser returns to its start.
void EventListItem::resetRowData(const Shared<EventEntity>& event) {
  data = event;
  for (int index = 0; index < int(data->pieces.size()); ++index)
    for (const auto& row : pieceRows)
      if (row && row->getId() == data->pieces[std::size_t(index)].id) row->resetDisplay(data, index);
  SetAvailableText();
  UpdateStatusIcon();
  isEventOver = GameMain::unixtime() >= endTime;
  UpdateTimer();
  UpdateBtnClaim();
  SetChooser();
}

void EventListItem::Update() {
  if (isEventOver) return;
  const std::int64_t now = GameMain::unixtime();
  // Runs on each update but rewrites the text only when the clock has moved by a second or more.
  // The absolute difference also lets a clock set backwards refresh it.
  if (std::abs(now - oldTime) < 1) return;
  if (now >= endTime) {
    // Set before UpdateTimer, which reads it to choose between 0 and a countdown; it also ends all
    // further updates here.
    isEventOver = true;
    changeBtnSkin(true);
    UpdateTimer();  // An ended exchange says so, rather than keep the last second it counted.
    return;
  }
  UpdateTimer();
  oldTime = now;
}

void EventListItem::UpdatePieceUI() {
  for (const auto& row : pieceRows)
    if (row) row->UpdateUI();
}

// Asks the manager rather than the event's own flag, so the button follows the gears stored in the
// manager.
void EventListItem::UpdateBtnClaim() {
  if (!data) return;
  changeBtnSkin(isEventOver || !exchangeMan->CanClaimEvent(*data));
}

void EventListItem::UpdateStatusIcon() {
  // A gear reward is drawn as a panel with an icon of its own, so the mark goes to the icon that
  // DrawReward will show.
  const Ref<Label>& icon = arm ? iconChangeStateForGear : iconChangeState;
  if (icon) icon->image = data->canClaim ? satisfied : unsatisfied;
}

void EventListItem::UpdateTimer() {
  const std::string left = isEventOver
                               ? std::string("0")
                               : "<color='red'>" + Global::timeFormatStr(endTime - GameMain::unixtime()) + "</color>";
  timeTitle->txt = T("ModalEvent.TimeRemaining") + " " + left;
}

// When greyed, the pressed picture equals the normal one, so the button shows no reaction to a
// press.
void EventListItem::changeBtnSkin(bool canntClick) {
  claimBtn->setNorAndActBG(
      canntClick ? "Textures/UI/button/button_60_grey_normal" : "Textures/UI/button/button_60_blue_normal",
      canntClick ? "Textures/UI/button/button_60_grey_normal" : "Textures/UI/button/button_60_blue_down");
  claimBtn->SetDisabled(canntClick);
}

void EventListItem::handleClick() {
  // Checked again at the tap, since the event may have ended after the button was last drawn up.
  if (isEventOver || !data->canClaim) return;
  // Stored before the claim, as the event carries the count. Events that take gear have no chooser
  // on show and leave batch alone.
  if (!needExchangeGear && slider) data->batch = int(chooser.value());
  exchangeMan->ClaimEvent(data, guard([this](const Hash&) { callBack(); }));
}

void EventListItem::callBack() {
  // Reaches EventDetail, which refreshes its rows and not just this one.
  if (eventHandler) eventHandler->HandleItemAction("resetDis", {});
}

void EventListItem::HandleItemAction(const std::string& action, const Value& param) {
  if (action != EventPieceItem::kSelectAction) return;
  // The target event is set before the selection opens, and the rows are then refreshed before the
  // player starts to choose.
  exchangeMan->UpdateTargetEvent(data);
  if (eventHandler) eventHandler->HandleItemAction("resetDis", {});
  const auto chosen = guard([this](int gearId, std::vector<int> ids) {
    // The choice is stored first, because the icons and the claim button below are worked out from
    // what the manager holds.
    exchangeMan->StoreExchangePlayerIdList(gearId, std::move(ids));
    UpdatePieceUI();
    UpdateBtnClaim();
  });
  MenuMgr::Instance().PushMenu(
      "GearSelectMenu",
      Hash{{"piece", param}, {"callback", Value::box(std::function<void(int, std::vector<int>)>(chosen))}},
      "trans_immediate");
}

void EventListItem::handlerSliderTouchDown(bool down) {
  // The value is the list's permission to scroll, so it is the reverse of held.
  if (eventHandler) eventHandler->HandleItemAction("updateable", Hash{{"updateable", down ? 0 : 1}});
}

void EventListItem::OnClear() {
  if (component) component->clearUIObject();
  pieceRows.clear();
  // The panel is given an arm only for a gear reward, so its resources are released only in that
  // case.
  if (arm && gearInfoPanel) gearInfoPanel->DestroyResource();
}

void EventListItem::DrawReward() {
  if (arm) {
    drawAll(gearInfoPanel, iconChangeStateForGear);
  } else {
    drawAll(itemPic, itemDes, itemName, itemRewardNum, iconChangeState);
  }
}

void EventListItem::DrawClaimControls() {
  if (needExchangeGear) {
    // With no slider or field beside it, the claim button moves to the centre.
    claimBtn->rect.x = float(centerX);
  } else {
    drawAll(slider, changeCnt);
  }
  drawAll(claimBtn, msg);
}

void EventListItem::Draw() {
  // A row without an event has nothing to draw, and DrawReward and DrawClaimControls depend on
  // what SetRowData worked out.
  if (!visible || !data) return;
  const WidgetGroup group(*this);
  drawAll(bg, titleBg, eventName, timeTitle, limitDes, lineDec);
  DrawReward();
  drawAll(requirementLabel, component);
  DrawClaimControls();
  drawAll(line);
}

}  // namespace vellgard
