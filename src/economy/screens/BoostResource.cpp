/*
 * Fills the pop-up for the resource named in the parameter, then keeps it current while it is
 * open. `OnPush` writes the figures at once and the item list when the shop's data arrives. A
 * notice that an item took effect fetches new figures, but the changed one first blinks with its
 * old value, and `Update` writes the new one when the blink ends. `isOpen` keeps late answers and
 * notices from touching a closed pop-up.
 */
#include "economy/screens/BoostResource.h"

#include "app/GameMain.h"
#include "app/Phrases.h"
#include "economy/Resource.h"
#include "economy/screens/ResourceMenu.h"
#include "economy/screens/ResourceTexts.h"
#include "engine/runtime/Clock.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

using namespace Constant::ResourceType;
using namespace resourceTexts;

VG_DESCRIBE(BoostItem) {}

void BoostItem::use(int itemId) { MyItems::instance().Use(itemId); }

VG_DESCRIBE(BoostResource) { VG_FIELDS(icon, itemName, buff, label1, label2, label3, label4, scrollList); }

// For a resource numbered 3 the last line gives 131, 132, 1035, 1036 and 1037. A type outside the
// known ones gets an empty list.
std::vector<int> BoostResource::itemsFor(int resource) {
  if (resource == PEARL) return {1075, 1076, 1077};
  if (resource == AURALITE) return {1084, 1085, 1086};
  if (resource < GOLD || resource > IRON) return {};
  // Two boosts and three crates, whose ids hold the resource in their tens.
  const int tens = 10 * resource;
  return {101 + tens, 102 + tens, 1005 + tens, 1006 + tens, 1007 + tens};
}

// Steps last 0.2 s: the label is hidden in steps 0, 2, 4 and 6 and visible from step 7 on. Step 9,
// at 1.8 s, ends the blink and drops the label, so later calls return false until a new blink is
// assigned.
bool BoostResource::Blink::advance() {
  constexpr float kStepSeconds = 0.2f;
  constexpr int kToggles = 8;
  if (!label) return false;
  timer += engine::clock::deltaTime();
  const int step = int(timer / kStepSeconds);
  label->visible = step % 2 == 1 || step >= kToggles;
  if (step <= kToggles) return false;
  *this = {};
  return true;
}

void BoostResource::Init() {
  Super::Init();
  scrollList->Init();
}

void BoostResource::OnPush(const Value& param) {
  Super::OnPush(param);
  isOpen = true;
  // A blink cut short by closing may have left its label hidden.
  for (Blink* blink : {&ownedBlink, &buffBlink})
    if (const auto label = std::exchange(*blink, {}).label) label->visible = true;

  const Hash request = param.as<Hash>();
  resourceId = request["recType"].toInt();
  itemName->txt = Resource::nameOf(resourceId);
  icon->image = Picture::load(iconOf(resourceId));
  initComponent(request["data"], true);
  scrollList->ClearData();
  Shop::instance().getShopData(guard([this] {
    if (!isOpen) return;
    SetItems();
    scrollList->ResetPos();
  }));
}

void BoostResource::initComponent(const Hash& data, bool first) {
  const std::int64_t upkeep = data["upkeep"].toLong();
  // For food, "product" already has the upkeep taken off: 300 with an upkeep of 200 is shown as a
  // production of 500.
  const std::int64_t gross = data["product"].toLong() + (resourceId == FOOD ? upkeep : 0);
  const std::string capacity = captioned(capacityKey(resourceId), Global::NumFormat(data["cap"].toLong()));
  ownedNum = data["owned"].toLong();
  if (first) {
    buffEndTime = resourceId <= IRON ? Resource::instance().boostEnd(resourceId) : 0;
    showBoost();
  }
  // Types without a stock label get none of the figures below.
  if (!ownedLabel()) return;

  label1->txt = captioned("Common.Production", perHour(Global::NumFormat(gross)));
  if (resourceId <= FOOD)
    label2->txt = captioned(upkeepKey(resourceId), perHour(Global::NumFormat(upkeep)));
  else
    label3->txt = capacity;
  label4->txt = resourceId == FOOD ? capacity : "";
  // On a refresh the old stock stays on screen, as `ownedBlink` is to write the new one.
  if (first) showOwned();
}

// Types up to FOOD show their upkeep in `label2`, which moves the stock to `label3`; the others
// have it in `label2` and their capacity in `label3`.
Ref<Label> BoostResource::ownedLabel() const {
  if (resourceId > IRON && resourceId < PEARL) return {};
  return resourceId <= FOOD ? label3 : label2;
}

// Needs a type that has a stock label; a blink without a label never finishes, so `Update` does
// not get here for the others.
void BoostResource::showOwned() { ownedLabel()->txt = captioned("Common.youOwn", Global::NumFormat(ownedNum)); }

void BoostResource::showBoost() {
  const std::int64_t left = buffEndTime - GameMain::unixtime();
  buff->txt = left > 0 ? boostLeft(resourceId, left) : "";
}

void BoostResource::SetItems() { scrollList->SetData(itemsFor(resourceId)); }

void BoostResource::Update() {
  Super::Update();
  scrollList->Update();
  if (ownedBlink.advance()) showOwned();
  if (buffBlink.advance()) buffEndTime = Resource::instance().boostEnd(resourceId);
  // Comes after the blinks, so that a new end time shows in the same frame.
  showBoost();
}

void BoostResource::handleNotification(const std::string& type, const Value&) {
  const bool isCrate = type == Constant::Notice::ADD_RESOURCE;
  if (!isOpen || (!isCrate && type != Constant::Notice::BOSST_RESOURCE)) return;
  initComponent(ResourceMenu::getData(resourceId), false);
  SetItems();
  if (isCrate)
    ownedBlink = {ownedLabel()};
  else if (buffEndTime > GameMain::unixtime())
    buffBlink = {buff};
  else
    buffEndTime = Resource::instance().boostEnd(resourceId);
}

void BoostResource::OnPopOver() {
  isOpen = false;
  scrollList->Clear();
}

}  // namespace vellgard
