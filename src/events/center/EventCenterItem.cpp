/*
 * Fills one row from an event's hash and keeps it in step with the clock. SetRowData stores the
 * hash, the three times and the eligibility; showStage then compares the times with the present on
 * each update, sets one status flag and the prize flag, and lets SetChildVisible turn those into
 * visible widgets. A tap goes through ViewDetail to the row's handler, while the join button has
 * its own dialog and request. The boss rows share all this but replace the icon and cross-world
 * steps and the drawing.
 */
#include "events/center/EventCenterItem.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/gui/Gui.h"
#include "events/EventCenter.h"
#include "events/center/EventCenterUiHelper.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

namespace Kind = Constant::EventCenter::EventCenterType;

constexpr float kCrossWorldIcon = 90, kIcon = 80, kCrossWorldIconTop = 8;
constexpr Vec2 kIconCentre{62, 58};
constexpr float kBadgeMargin = 12;
constexpr int kRandomSlot = 2, kRankedSlot = 4;

std::string text(std::string_view key) { return Datas::getArString(key); }

// The join button may be absent, which Init allows for too, so both helpers accept an empty
// handle.
void greyOut(const Ref<Button>& button) {
  if (button) button->changeToNoEdgeGrey();
}

void hide(const Ref<Button>& button) {
  if (button) button->SetVisible(false);
}

}  // namespace

VG_DESCRIBE(EventCenterItem) {
  VG_FIELDS(eventName, eventTime, eventTimeFrame, timeDescription, stateDescription, lNew, prizeIcon, lockIcon,
            bulletLabel, crossTips, joinWarDayButton);
}

void EventCenterItem::Init() {
  Super::Init();
  prizeIcon->SetBackground(Picture::load("Beginners-offer_gamble"));
  if (joinWarDayButton) {
    joinWarDayButton->txt = text("AllianceInfo.JoinAlliance");
    joinWarDayButton->OnClick = guard([this](const Value&) { ShowJoinWarDayDialog(); });
  }
  btnSelect->OnClick = guard([this](const Value&) { ViewDetail(); });
  // The plank opens the detail as well, because the select button shows on iOS alone, and there
  // just when neither badge is up.
  btnDefault.OnClick = guard([this](const Value&) { ViewDetail(); });
  // The badge grows to its word at full size, as long as a language writes it, from the icon's corner.
  lNew->rect.width = std::max(lNew->rect.width, lNew->GetWidth() + kBadgeMargin);
}

// An empty hash returns before any widget is touched, and showStage skips such a row too.
void EventCenterItem::SetRowData(const Value& data) {
  m_data = data.as<Hash>();
  if (!m_data) return;
  eventCenterData = EventCenter::getInstance().GetEventCenterData(m_data.child("eventId").toInt());
  eventName->txt = m_data.child("name").toText();
  InitCrossWorldTips(m_data);
  icon->image = Picture::load(Datas::Instance().FixIconImageName(m_data.child("image").toText()));
  // Must follow the general icon load above, since it replaces that picture for certain image
  // names.
  InitIconImage(m_data);
  m_startTime = m_data.child("startTime").toLong();
  m_endTime = m_data.child("endTime").toLong();
  m_rewardEndTime = m_data.child("rewardEndTime").toLong();
  m_isSeries = m_data.has("seriesId") && m_data.child("seriesId").toInt() > 0;
  // An event with no record in the event center counts as eligible, so it shows no lock.
  m_isEligible = !eventCenterData || eventCenterData->eligible;
  if (m_data.has("joinEvent")) {
    if ((eventCenterData && eventCenterData->joinEvent) || !m_isEligible) greyOut(joinWarDayButton);
    m_isWarDay = true;
  }
  bulletLabel->SetVisible(m_isSeries);
  lockIcon->SetVisible(!m_isEligible);
  ResetTextColor();
}

void EventCenterItem::sizeIcons(bool crossWorld) {
  const float size = crossWorld ? kCrossWorldIcon : kIcon;
  // The larger icon keeps its centre, and rises so that the line under it stays inside the row.
  for (const auto& part : {icon, lockIcon}) {
    part->rect.width = part->rect.height = size;
    part->rect.x = kIconCentre.x - size / 2;
    // An ordinary icon gets x = 62 - 40 = 22 and y = 58 - 40 = 18, ending at 98. A cross-world one
    // gets x = 62 - 45 = 17; centred it would end at 103, but from a top of 8 it ends at 98 as
    // well.
    part->rect.y = crossWorld ? kCrossWorldIconTop : kIconCentre.y - size / 2;
  }
}

void EventCenterItem::InitCrossWorldTips(const Hash& data) {
  if (data.has("joinEvent")) {
    if (data.child("joinEvent").toBool() || data.child("ineligible").toBool()) greyOut(joinWarDayButton);
    m_isWarDay = true;
  }
  const bool crossWorld = data.child("isCrossWorld").toBool();
  if (crossWorld) {
    crossTips->txt = text("CrossWorld.event_2");
    crossTips->SetVisible(true);
  } else {
    // The plank pictures are set for ordinary rows alone; a cross-world row keeps those it already
    // has.
    btnDefault.SetBackground(Picture::load("Textures/UI/decoration/event_tiao"));
    btnDefault.mystyle.active.background = Picture::load("Textures/UI/decoration/event_tiao_down");
    crossTips->SetVisible(false);
  }
  sizeIcons(crossWorld);
}

// Boss rows come here instead of InitCrossWorldTips, so their plank pictures stay as they are for
// both kinds of world.
void EventCenterItem::InitBossCrossWorldTips(const Hash& data) {
  const bool crossWorld = data.child("isCrossWorld").toBool();
  crossTips->SetVisible(crossWorld);
  if (crossWorld) crossTips->txt = text("CrossWorld.event_2");
  sizeIcons(crossWorld);
}

void EventCenterItem::InitIconImage(const Hash& data) {
  const std::string image = data.child("image").toText();
  if (image == "GearUpgrade") icon->image = Picture::load("Textures/UI/gear/enhanceBtn");
  if (image == "GearEnhance") icon->image = Picture::load("Textures/UI/gear/upgradeBtn");
}

// Negative time is held at zero, so a late call can't show a countdown below it.
void EventCenterItem::setCountdown(const char* caption, std::int64_t seconds) {
  timeDescription->txt = text(caption);
  eventTime->txt = Global::timeFormatShortStr(std::max<std::int64_t>(seconds, 0), true);
}

void EventCenterItem::setState(const char* key) { stateDescription->txt = text(key); }

void EventCenterItem::Update() {
  Super::Update();
  showStage();
}

void EventCenterItem::FollowClock() { showStage(); }

// The stages are half-open: each starts at its own second and ends just before the next. With
// times 100, 200 and 300, a clock of 99 gives "not ready" with 1 second left, 100 gives "started",
// 200 gives "rewarding" and 300 gives "finished".
void EventCenterItem::showStage() {
  if (!m_data) return;
  const std::int64_t now = GameMain::unixTimeFromSystem();
  const int prize = m_data.child("prize").toInt();
  const int kind = eventCenterData ? eventCenterData->eventType : m_data.child("eventType").toInt();
  // Cleared on each pass and set again only by the branches below, so the prize badge goes once
  // the hash no longer reports a waiting prize.
  m_hasPrize = false;
  if (now < m_startTime) {
    m_statusFlag = EVENT_NOT_READY;
    setCountdown("EventCenter.StartsIn", m_startTime - now);
  } else if (now < m_endTime) {
    m_statusFlag = EVENT_STARTED;
    setCountdown("EventCenter.EndsIn", m_endTime - now);
    if (kind == Kind::EVENT_SPEND_N_GET && prize == 1) m_hasPrize = true;
    if (m_isWarDay) greyOut(joinWarDayButton);
  } else if (now < m_rewardEndTime) {
    m_statusFlag = EVENT_REWARDING;
    if (m_isWarDay) hide(joinWarDayButton);
    if (prize == 0) {
      // With no prize recorded, a spend event or a status of "2" is settled as no prize; other
      // events are shown as still being worked out.
      const bool noPrize = kind == Kind::EVENT_SPEND_N_GET || m_data.child("status").toText() == "2";
      setState(noPrize ? "EventCenter.NoPrize" : "EventCenter.ProcessingResults");
    } else if (prize == 1) {
      const int rewardType = m_data.child("rewardType").toInt();
      setCountdown(
          rewardType == kRandomSlot || rewardType == kRankedSlot ? "EventCenter.WonSlot" : "EventCenter.WonPrize",
          m_rewardEndTime - now);
      m_hasPrize = true;
    } else if (prize == 2) {
      setState("EventCenter.AlreadyClaimed");
    }
  } else {
    m_statusFlag = EVENT_FINISHED;
    if (m_isWarDay) hide(joinWarDayButton);
  }
  // Comes after the branches because it reads the status and prize flags they have just set.
  SetChildVisible();
  ResetTextColor();
}

void EventCenterItem::SetChildVisible() {
  eventName->SetVisible(true);
  icon->SetVisible(true);
  // The flags are single bits, so the mask 1 | 2 = 3 matches either early stage. The rewarding
  // stage, 4, misses the mask and counts down only while a prize waits; without one the row shows
  // its state text instead.
  const bool countdown =
      HasStatusFlag(EVENT_NOT_READY | EVENT_STARTED) || (HasStatusFlag(EVENT_REWARDING) && m_hasPrize);
  for (const auto& part : {eventTime, eventTimeFrame, timeDescription}) part->SetVisible(countdown);
  stateDescription->SetVisible(!countdown && !HasStatusFlag(EVENT_FINISHED));
  lNew->SetVisible(HasStatusFlag(EVENT_NOT_READY));
  prizeIcon->SetVisible(m_hasPrize && !HasStatusFlag(EVENT_FINISHED));
  // Reads the visibility of the two badges, so it has to stay below the lines that set them.
  btnSelect->SetVisible(engine::device::isIOS() && !lNew->visible && !prizeIcon->visible);
}

void EventCenterItem::ResetTextColor() {
  const Color color = eventCenter::EventCenterUiHelper::GetTextColor(eventCenterData);
  for (const auto& label : {eventName, timeDescription, stateDescription}) label->SetTextColor(color);
}

void EventCenterItem::ShowJoinWarDayDialog(const Value&) {
  // Copied into the callback by value, as the player confirms long after this method has returned.
  const Params params{m_data.child("eventId").toInt()};
  auto& menus = MenuMgr::Instance();
  // The dialog's buttons and layout are set before it is pushed; if there is none yet, the push
  // goes ahead without these settings.
  if (const auto dialog = menus.getConfirmDialog()) {
    dialog->setButtonText(text("Common.OK_Button"), text("Common.Cancel"));
    dialog->setLayout(600, 360);
    dialog->setTitleY(60);
    dialog->setContentRect(70, 140, 0, 260);
  }
  menus.PushConfirmDialog(text("WardayEvent.ConfirmPopup"), " ", guard([this, params](const Value&) {
                            // The dialog stays while the request runs; the next list brings the realm's word that the
                            // player joined.
                            LoomNet::ReqJoinWarDay(params, guard([this](const Hash&) {
                                                     MenuMgr::Instance().PopMenu();
                                                     greyOut(joinWarDayButton);
                                                   }));
                          }),
                          [](const Value&) { MenuMgr::Instance().PopMenu(); });
}

void EventCenterItem::ViewDetail(const Value&) {
  if (!handlerDelegate) return;
  // Written before the handler is called, so that the record carries the index by the time the
  // detail is requested.
  if (eventCenterData) eventCenterData->seriesIndex = Global::INT32(bulletLabel->txt);
  handlerDelegate->HandleItemAction("eventcenter_item_next", m_data.toValue());
}

void EventCenterItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The join button lies on the plank: it takes a touch before the plank can, and is painted over it.
  const bool join = m_isWarDay && joinWarDayButton && joinWarDayButton->visible;
  // Exactly one of the two join draws runs per GUI event: this one for input, the one near the end
  // for repaint. Drawing in both places on the same event would handle the button twice.
  if (join && !Gui::isRepaint()) joinWarDayButton->Draw();
  // The row's plank is its button, drawn in its own colours.
  btnDefault.Draw();
  for (const auto& widget : {Ref<UIObject>(btnSelect), Ref<UIObject>(eventName), Ref<UIObject>(eventTimeFrame),
                             Ref<UIObject>(eventTime), Ref<UIObject>(timeDescription), Ref<UIObject>(stateDescription),
                             Ref<UIObject>(icon), Ref<UIObject>(title), Ref<UIObject>(lNew), Ref<UIObject>(prizeIcon),
                             Ref<UIObject>(lockIcon), Ref<UIObject>(bulletLabel), Ref<UIObject>(crossTips)})
    if (widget && widget->visible) widget->Draw();
  if (join && Gui::isRepaint()) joinWarDayButton->Draw();
  line.Draw();
}

// The join and select buttons are left out here, so a boss row opens through its plank. Without
// the icon its slot in the list is an empty handle, which the loop skips.
void EventCenterItem::DrawBossRow(bool withIcon) {
  if (!visible) return;
  const WidgetGroup group(*this);
  btnDefault.Draw();
  for (const auto& widget :
       {Ref<UIObject>(eventName), Ref<UIObject>(eventTimeFrame), Ref<UIObject>(eventTime),
        Ref<UIObject>(timeDescription), Ref<UIObject>(stateDescription), withIcon ? Ref<UIObject>(icon) : nullptr,
        Ref<UIObject>(title), Ref<UIObject>(lNew), Ref<UIObject>(prizeIcon), Ref<UIObject>(lockIcon),
        Ref<UIObject>(bulletLabel), Ref<UIObject>(crossTips)})
    if (widget && widget->visible) widget->Draw();
  line.Draw();
}

VG_DESCRIBE(EventWorldBossItem) {}

void EventWorldBossItem::Init() { Super::Init(); }

VG_DESCRIBE(EventDragonBossItem) {}

void EventDragonBossItem::Init() { Super::Init(); }

}  // namespace vellgard
