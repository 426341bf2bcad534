/*
 * Keeps one chosen amount in step between a slider, a text field and the row's data object. Slides
 * and typed digits both go through choose(), which clamps the count, writes it to selectNum of the
 * troop or resource, redraws the row and then tells handlerDelegate. The amount lives in that
 * shared object and not in the row, so SetRowData must have supplied a troop or a resource before
 * chosen() or choose() runs.
 */
#include "march/screens/MarchResourceItem2.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "troops/TroopInfo.h"
#include "troops/screens/UnitIcon.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(MarchResourceItem2) { VG_FIELDS(unitIcon, slider, amount, remainedTip, donatedTip); }

void MarchResourceItem2::Init() {
  Super::Init();
  amount->Init();
  slider->valueChangedFunc = guard([this](std::int64_t count) { choose(count); });
  slider->touchDownFunc = guard([this](bool down, Slider&) { report(down ? "TouchDownSlider" : "TouchUpSlider"); });
  amount->startInput = guard([this] { report("StartInputText"); });
  // Each digit typed chooses at once, as a slide does, so the totals and buttons that follow the row are right
  // while the keyboard is still up; the field then shows what was chosen, no more than the row allows.
  amount->filterInputFunc = [self = Ref<MarchResourceItem2>(this)](const std::string&, const std::string& typed) {
    // Fifteen digits stay well inside a 64-bit integer, so a long entry cannot overflow in the
    // conversion. The cut comes after the filter, so stray characters do not use up the allowance.
    constexpr std::size_t kMostDigits = 15;
    const std::string digits = Global::FilterStringToNumberStr(typed).substr(0, kMostDigits);
    // Without row data there is nothing to choose, and choose() would dereference a null resource;
    // the digits are then returned unclamped.
    if (!self || (!self->troop && !self->resource)) return digits;
    self->choose(Global::INT64(digits));
    // Zero becomes an empty field, so the next digit typed does not land behind a leading 0.
    return self->chosen() == 0 ? std::string() : std::to_string(self->chosen());
  };
  amount->endInput = guard([this](const std::string& typed) { choose(Global::INT64(typed)); });
}

void MarchResourceItem2::SetRowData(const Value& data) {
  // One of the two is expected to be set: whenever troop is null, the code below uses resource
  // unchecked.
  troop = data.as<Shared<TroopInfo>>();
  resource = data.as<Shared<ResourceVO>>();
  unitIcon->SetVisible(bool(troop));
  icon->SetVisible(!troop);
  if (troop) {
    unitIcon->ID(troop->typeId);
    title->txt = troop->troopName;
  } else {
    icon->image = Resource::getResourceTexure(resource->id);
    title->txt = resource->name;
  }
  const std::int64_t most = troop ? troop->owned : resource->available();
  description->txt = limitFormat && resource ? *limitFormat + Global::NumSimlify(resource->limited())
                                             : Datas::getArString("March.AtHome", {Global::NumSimlify2(most)});
  slider->Init(most);
  // Comes after slider->Init, because it puts the troop limit and the amount already chosen onto
  // the slider.
  UpdateData();
}

void MarchResourceItem2::UpdateData() {
  if (!troop && !resource) return;
  UpdateTroopLimit();
  slider->SetCurValue(chosen());
  amount->txt = std::to_string(chosen());
  if (limitFormat && resource)
    remainedTip->txt = Datas::getArString("AllianceDonation.ResourceRemained") +
                       Global::NumSimlify(std::max<std::int64_t>(0, resource->owned - resource->selectNum));
}

void MarchResourceItem2::UpdateTroopLimit() {
  // The limit is not set below what is already chosen: with limit 50 and selectNum 80 the slider
  // gets 80. A resource row is left as slider->Init made it.
  if (troop) slider->SetLimit(std::max(troop->limit, troop->selectNum));
}

// SetRowData reads limitFormat for the description, so call this before the row gets its data; a
// later call changes the tips but not that text.
void MarchResourceItem2::ShowDonateTips(bool show, std::string format) {
  limitFormat = show ? std::optional(std::move(format)) : std::nullopt;
  remainedTip->SetVisible(show);
  donatedTip->SetVisible(show);
  donatedTip->txt = show ? Datas::getArString("AllianceDonation.ResourceDonated") : "";
}

std::int64_t MarchResourceItem2::chosen() const { return troop ? troop->selectNum : resource->selectNum; }

void MarchResourceItem2::choose(std::int64_t count) {
  count = Slider::Clamp(count, 0, slider->GetLimit());
  if (troop)
    troop->selectNum = int(count);
  else
    resource->selectNum = count;
  UpdateData();
  // Reported last, so a handler that reads selectNum or the row finds the new amount.
  troop ? report(kTroopChosen, troop) : report(kResourceChosen, resource);
}

void MarchResourceItem2::report(const char* action, const Value& param) const {
  if (handlerDelegate) handlerDelegate->HandleItemAction(action, param);
}

}  // namespace vellgard
