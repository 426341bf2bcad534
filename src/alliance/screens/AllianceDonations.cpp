/*
 * Lets the player give resources or bundles of items, and works out the points before anything is
 * sent. Points come from the alliance's rules, and the limits of the day cap what can be chosen.
 * An accepted donation takes the goods from the local stock, then AnnounceDonation reads the new
 * alliance record and tells the player. A refused one goes through readyAgain, which reads the
 * alliance again before the choice is shown anew. In the item list a row reports the touch on its
 * slider to the pop-up, which holds the list still meanwhile.
 */
#include "alliance/screens/AllianceDonations.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceExtInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "economy/ResourceVO.h"
#include "items/MyItems.h"
#include "march/screens/MarchResourceItem2.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

AllianceExtInfo& ext() { return AllianceExtInfo::instance(); }

// The steepness, in degrees, that a drag needs before the resource list scrolls.
constexpr float kDragAngle = 60;

// A key without a rule earns 0 points, so goods that the alliance does not take never light the
// donate button by themselves.
std::int64_t pointsOf(const std::string& ruleKey, std::int64_t amount) {
  const auto& rules = ext().FormalRules;
  const auto rule = rules.find(ruleKey);
  return rule == rules.end() ? 0 : rule->second.CalculatePoint(amount);
}

// The key shared by the rules, the limits and the request: type 0 is "gold", type 3 is "r3".
std::string resourceKey(int type) { return type == 0 ? "gold" : fmt::format("r{}", type); }

void tint(Button& button, bool enabled) { enabled ? button.changeToBlue() : button.changeToGrey(); }

/// A refused donation tells the player as any request does, and gives the button back (through `ready`) so that he
/// may try again: it waited for the answer, and a refusal would otherwise have left it grey for good. The ruler's
/// other device may have given the day's share meanwhile, so the alliance is read again first, and `ready` shows what
/// today still allows. One who is no longer in the alliance has nothing to give to: the pop-up goes (through `gone`),
/// and the menu turns to the join page. A lost answer is retried instead, for the realm may have taken the goods
/// already.
ErrorFunc readyAgain(std::function<void()> ready, std::function<void()> gone) {
  return Alliance::refusedAsMember([ready = std::move(ready), gone = std::move(gone)](bool noAlliance) {
    if (noAlliance) return gone();
    // `ready` is copied once more because the answer to this second request comes after the
    // refusal handler has returned.
    Alliance::getInstance().reqAllianceInfo([ready](const Value&) { ready(); });
  });
}

}  // namespace

void AnnounceDonation(const Hash& answer, std::int64_t points) {
  const Hash data = answer.child("data");
  // The record is renewed first, so that the level named in the messages below is the one just
  // reached.
  ext().Init(data);
  const bool rose = data.child("isLvUp").toBool();
  std::string message;
  if (rose) {
    message = countPhrase("Alliance.APGainedAndAllianceUpgradeMessage", points,
                          {Global::NumFormat(points), std::to_string(ext().Level)});
    ext().AnnounceLevel(Datas::getArString("Alliance.AllianceUpgradeMessage", {ext().Level}));
  } else {
    message = countPhrase("Alliance.APGainedMessage", points, {Global::NumFormat(points)});
  }
  MenuMgr::Instance().sendNotification("alliance_ext_info_change");
  MenuMgr::Instance().PushMessage(message);
}

// Resources.

VG_DESCRIBE(DonatePopup) {
  VG_FIELDS(scroll_resource, btnDonate, icon, sumary, sumaryTip, myicon, mysumary, mysumaryTip, resource_background,
            line);
}

void DonatePopup::Init() {
  Super::Init();
  // Set before the rows are in use, as their choices come back to this pop-up through
  // HandleItemAction.
  scroll_resource->itemDelegate = this;
  scroll_resource->Init();
  sumary->txt = mysumary->txt = "";
}

void DonatePopup::OnPush(const Value& param) {
  Super::OnPush(param);
  sumary->txt = mysumary->txt = "0";
  sumaryTip->txt = Datas::getArString("Alliance.AlliancePointsGained");
  mysumaryTip->txt = Datas::getArString("Alliance.LoyaltyPointsGained");
  title->txt = Datas::getArString("Alliance.AllianceDonation");
  // A drag along a row moves its slider; only a steep one scrolls the list.
  scroll_resource->SetResposeAngle(kDragAngle);
  resourceList = Resource::instance().getDonateResourceList(GameMain::instance().getCurCityId());
  scroll_resource->SetData(resourceList);
  // The rows say how much more may still be given today, rather than what the city holds.
  for (const auto& row : scroll_resource->Items())
    if (auto* item = dynamic_cast<MarchResourceItem2*>(row.get()))
      item->ShowDonateTips(true, Datas::getArString("AllianceDonation.ResourceCanStillDonateToday"));
  // Given a second time now that the rows are switched to the donation tip; the rows to switch are
  // there only after the first call.
  scroll_resource->SetData(resourceList);
  scroll_resource->ResetPos();
  // The gems are not offered: their row stays out of the list, and no gem is donated.
  gemsChosen = 0;
  btnDonate->txt = Datas::getArString("Alliance.Donate");
  btnDonate->OnClick = guard([this] { Donate(); });
  // Nothing is chosen yet. updateStatusBar turns the button blue once a choice is worth a point.
  btnDonate->changeToGrey();
}

void DonatePopup::HandleItemAction(const std::string& action, const Value&) {
  // The only action heeded here; the points are then worked out anew from all rows, not from the
  // one that changed.
  if (action == MarchResourceItem2::kResourceChosen) updateStatusBar();
}

std::int64_t DonatePopup::calculatePoints() const {
  // Slot 0 holds gold and slots 1 to 4 the other types. An id outside 0 to 4 is passed over, which
  // keeps the index within the array.
  std::array<std::int64_t, 5> slots{};
  for (const auto& row : resourceList)
    if (row->id >= 0 && row->id < int(slots.size())) slots[std::size_t(row->id)] += row->selectNum;
  std::int64_t points = pointsOf("gold", slots[0]) + pointsOf("gems", gemsChosen);
  for (int type = 1; type <= 4; ++type) points += pointsOf(resourceKey(type), slots[std::size_t(type)]);
  return points;
}

void DonatePopup::updateStatusBar() {
  const std::int64_t points = calculatePoints();
  // One sum serves both labels: the alliance and the member earn the same number of points.
  sumary->txt = mysumary->txt = Global::NumFormat(points);
  tint(*btnDonate, points >= 1);
}

void DonatePopup::Donate() {
  const std::int64_t points = calculatePoints();
  // Tested again here, so that a choice worth less than a point sends nothing whatever colour the
  // button has.
  if (points < 1) return;
  FieldTable fields;
  // Each row is sent, with "0" for those left alone, under the same key that the rules use.
  for (const auto& row : resourceList) fields[resourceKey(row->id)] = std::to_string(row->selectNum);
  fields["gems"] = std::to_string(gemsChosen);
  fields["_ac"] = "donate";
  fields["ap"] = std::to_string(points);
  // The city is fixed at the moment of sending, so the goods are later taken from the one that
  // gave them even if the player has since turned to another.
  const int cityId = GameMain::instance().getCurCityId();
  fields["cid"] = std::to_string(cityId);
  // What was chosen is what the realm took; the screen may be gone when it answers.
  std::vector<std::pair<int, std::int64_t>> given;
  for (const auto& row : resourceList) given.emplace_back(row->id, row->selectNum);
  // Grey while the answer is awaited; after a refusal readLimits sets the colour again.
  btnDonate->changeToGrey();
  LoomNet::AlianceDonate(
      fields,
      [given, points, cityId, closing = guard([this] { close(); })](const Hash& answer) {
        for (const auto& [type, amount] : given) {
          Resource::instance().addToSeed(type, -amount, cityId);
          Resource::instance().UpdateRecInfo();
        }
        closing();
        AnnounceDonation(answer, points);
      },
      readyAgain(guard([this] { readLimits(); }), guard([this] { close(); })));
}

void DonatePopup::readLimits() {
  for (const auto& row : resourceList) {
    row->SetLimited(ext().LimitedBy(resourceKey(row->id)));
    // The new limit must be set first, for available() is read against it. With 500 chosen and 300
    // still available the choice falls to 300; a smaller choice stays.
    row->selectNum = std::min(row->selectNum, row->available());
  }
  scroll_resource->SetData(resourceList);
  // The lowered amounts change the points, and with them the button.
  updateStatusBar();
}

void DonatePopup::Update() {
  Super::Update();
  scroll_resource->Update();
}

void DonatePopup::OnPopOver() {
  // The rows are cleared before the base class finishes the closing.
  scroll_resource->Clear();
  Super::OnPopOver();
}

// Items.

VG_DESCRIBE(DonateItem) {
  VG_FIELDS(line, itemname, stateIcon, own, limitedLbl, batchBg, Des, btnDonate, sliderInputTextCtrl, batchSlider,
            batchInput, isBatchDonate);
}

void DonateItem::Init() {
  Super::Init();
  SetLayout();
}

// Chooses between the row with the slider and the short one without it. The layout is set again,
// since the other Init has used the default.
void DonateItem::Init(bool batchDonate) {
  isBatchDonate = batchDonate;
  SetLayout();
}

void DonateItem::SetLayout() {
  for (UIObject* part : std::initializer_list<UIObject*>{batchBg.get(), batchSlider.get(), batchInput.get()})
    part->SetVisible(isBatchDonate);
  // The rows are laid out at half the size of the original screens.
  rect.width = 540;
  // 339.5 high with the batch controls and 160 without.
  rect.height = isBatchDonate ? 679 / 2.f : 320 / 2.f;
}

// How many of the item make one bundle, or 0 when the alliance has no rule for it. Callers must
// not divide by it untested.
int DonateItem::group() const {
  const auto rule = ext().FormalRules.find(fmt::format("i{}", itemId));
  return rule == ext().FormalRules.end() ? 0 : rule->second.group;
}

void DonateItem::SetRowData(const Value& data) {
  itemId = data.toInt();
  // Comes before the handlers are set; ResetDisplay calls batchValChangedFunc itself, so the
  // button is right without them.
  ResetDisplay();
  InitUIEvt();
}

void DonateItem::InitUIEvt() {
  sliderInputTextCtrl->onValueChangeFunc = guard([this](std::int64_t value) { batchValChangedFunc(value); });
  sliderInputTextCtrl->onSliderTouchDown = guard([this](bool pressed, Slider&) {
    if (!handlerDelegate) return;
    const Hash table = Hash::make();
    // 0 while the slider is held and 1 when it is let go, so that DonateItemPop can stop the list
    // from moving under the finger.
    table.setLeaf(kUpdateable, pressed ? 0 : 1);
    handlerDelegate->HandleItemAction(kUpdateable, Value(table));
  });
}

void DonateItem::ResetDisplay() {
  const std::string key = fmt::format("i{}", itemId);
  const int bundle = group();
  const std::int64_t owned = MyItems::instance().countForItem(itemId);
  // The worth of one bundle for now; Donate replaces it with the worth of all that is sent.
  alliancePoint = pointsOf(key, bundle);
  apPerItem = pointsOf(key, 1);
  batchBg->txt = Datas::getArString("AllianceEntrust.Bundle");
  itemname->txt = Datas::getItemName(itemId);
  Des->txt = Datas::getItemDesc(itemId) + "\r\n" +
             Datas::getArString("itemConvertAP.ToPlayerAndAlliance", {apPerItem, apPerItem});
  own->txt = withColon(Datas::getArString("Common.Owned")) +
             (owned < bundle ? fmt::format("<color=#ec2c08ff> {}</color>", owned) : fmt::format(" {}", owned));
  const auto limit = ext().LimitedRules.find(key);
  // Without a limit rule nothing remains to give, and the row cannot be donated.
  const std::int64_t remaining = limit == ext().LimitedRules.end() ? 0 : limit->second.Times - limit->second.TimesDone;
  limitedLbl->txt = Datas::getArString("AllianceEntrust.BundleComponentNum", {bundle}) + "\n" +
                    countPhrase("Alliance.AvailableEntrustTimes", remaining);
  stateIcon->SetTileName("icon_satisfactory");
  btnDonate->OnClick = guard([this] { Donate(); });
  icon->SetTileName(MyItems::GetItemTileName(itemId));
  // Whole bundles only, and no more than today allows: 37 owned in bundles of 10 make 3, and with
  // 2 times left the slider ends at 2. A bundle of 0 is caught before the division.
  const std::int64_t most = std::min(bundle > 0 ? owned / bundle : 0, remaining);
  if (most < 1)
    sliderInputTextCtrl->Init(0, 0);
  else
    sliderInputTextCtrl->Init(1, most);
  // Called with the slider's fresh value, so that the button and the icon fit the new range at
  // once.
  batchValChangedFunc(sliderInputTextCtrl->value());
}

void DonateItem::batchValChangedFunc(std::int64_t batchNum) {
  batchSelect = batchNum;
  const int bundle = group();
  // Nothing can be given: the button is grey and names the size of a single bundle instead of a
  // total.
  if (batchNum < 1) {
    stateIcon->SetVisible(false);
    btnDonate->txt = Datas::getArString("AllianceDummyItem.DonateBundle", {bundle});
    btnDonate->changeToGrey();
    return;
  }
  btnDonate->txt = Datas::getArString("AllianceDummyItem.DonateBundle", {batchNum * bundle});
  stateIcon->SetVisible(true);
  btnDonate->changeToBlue();
}

void DonateItem::Donate() {
  if (batchSelect < 1) return;
  // The slider counts bundles, the realm single items: 2 bundles of 10 send a count of 20.
  const std::int64_t count = std::int64_t(group()) * batchSelect;
  alliancePoint = int(pointsOf(fmt::format("i{}", itemId), count));
  // The doubled braces are literal ones for the formatter, so the entry reads like
  // {"itemId":"7","cnt":"20","ap":"40"}.
  const std::string entry = fmt::format(R"({{"itemId":"{}","cnt":"{}","ap":"{}"}})", itemId, count, alliancePoint);
  btnDonate->changeToGrey();
  LoomNet::AlianceDonate(
      {{"_ac", "donateEntity"},
       {"ei3", entry},
       {"t", "3"},
       {"tap", std::to_string(alliancePoint)},
       {"cid", std::to_string(GameMain::instance().getCurCityId())}},
      [id = itemId, count, points = alliancePoint, shown = guard([this] { ResetDisplay(); })](const Hash& answer) {
        // Id, count and points were copied when the request was sent, so the stock is right even
        // if this row has gone or shows another item. It is reduced before ResetDisplay counts it
        // again.
        MyItems::instance().subtractItem(id, int(count));
        AnnounceDonation(answer, points);
        shown();
      },
      readyAgain(guard([this] { ResetDisplay(); }), [] {
        // The pop-up is looked up by name because the row holds no pointer to it, and it may
        // already be closed.
        if (MenuMgr::Instance().hasMenuByName("DonateItemPop")) MenuMgr::Instance().PopMenu("DonateItemPop");
      }));
}

void DonateItem::Update() {
  btnDonate->Update();
  // A row without the batch controls leaves its hidden slider alone.
  if (isBatchDonate) sliderInputTextCtrl->Update();
}

void DonateItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(itemname, line, icon, own, stateIcon, Des, btnDonate, limitedLbl, batchBg, batchSlider, batchInput);
}

VG_DESCRIBE(DonateItemPop) { VG_FIELDS(scroll); }

void DonateItemPop::Init() {
  Super::Init();
  scroll->itemDelegate = this;
  scroll->Init();
}

void DonateItemPop::OnPush(const Value& param) {
  Super::OnPush(param);
  scroll->SetData(ext().DummyItemIds);
  scroll->ResetPos();
  title->txt = Datas::getArString("AllianceDummyItem.ItemList");
}

void DonateItemPop::HandleItemAction(const std::string& action, const Value& param) {
  if (action != DonateItem::kUpdateable) return;
  const Hash table = Hash::fromValue(param);
  // An action without the key changes nothing; otherwise a held slider's 0 stops the list and the
  // 1 on release frees it.
  if (table.has(DonateItem::kUpdateable)) scroll->updateable = table.child(DonateItem::kUpdateable).toInt() != 0;
}

void DonateItemPop::Update() {
  Super::Update();
  scroll->Update();
}

void DonateItemPop::OnPopOver() {
  scroll->Clear();
  Super::OnPopOver();
}

}  // namespace vellgard
