/*
 * Lists the city slots in two pop-ups and lets the player enter a founded city or follow up an
 * open slot. NewCities syncs CityQueue with the seed, checks the requirements and binds the rows;
 * Cities also repeats the check every frame and refreshes its rows. CitySlotRow holds what a tap
 * does, and its two subclasses add their own captions, effects and, in one case, a gate switch.
 * Rows share the queue's City objects, so a change of state shows at their next refresh.
 */
#include "city/founding/CityPopUps.h"

#include <cmath>

#include "account/PlayerInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/CityQueue.h"
#include "city/castle/GateSwitch.h"
#include "city/founding/CreatNewCity.h"
#include "core/Constant.h"
#include "engine/runtime/Clock.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// A founded city is marked only when attacked. Of the rest, an unreleased slot gets the lock, and
// ready needs both Foundable and bCreat; a released slot that can't be founded yet counts as
// wanting.
const char* markOf(const City& city) {
  if (city.state == City::Founded) return city.bAttacked ? "slot_attacked" : "";
  if (city.state == City::Unreleased) return "icon_lock";
  return city.state == City::Foundable && city.bCreat ? "slot_ready" : "slot_wanting";
}

/// Rises and falls between 0 and 1 once a second.
float pulse() { return float(std::abs(2 * std::fmod(engine::clock::time(), 1.0) - 1)); }

}  // namespace

VG_DESCRIBE(NewCities) {
  VG_FIELDS(cityList);
  VG_MESSAGES(SetCityList);
}

void NewCities::Init() {
  Super::Init();
  cityList->Init();
}

void NewCities::OnPush(const Value& param) {
  Super::OnPush(param);
  SetCityList();
}

void NewCities::SetCityList(const Value&) {
  CityQueue& slots = CityQueue::instance();
  slots.SyncWithSeed();
  // Has to follow the sync, which brings in the slots that this call then judges.
  slots.CheckNewCtiyRequirement();
  cityList->SetData(slots.Cities);
}

void NewCities::Update() {
  Super::Update();
  cityList->Update();
}

void NewCities::handleNotification(const std::string& type, const Value&) {
  if (type == Constant::Notice::NEWCITY_REQUIREMENT) SetCityList();
}

void NewCities::OnPopOver() { cityList->Clear(); }

VG_DESCRIBE(Cities) {}

void Cities::Update() {
  Super::Update();
  // The HUD's own look at the seed, once a second, forgets which slots are still to come.
  CityQueue::instance().CheckNewCtiyRequirement();
  // Refreshes the bound rows in place, without binding them anew each frame.
  cityList->UpdateData();
}

VG_DESCRIBE(CitySlotRow) { VG_FIELDS(number, cityIcon, stateIcon); }

void CitySlotRow::SetRowData(const Value& data) {
  // Run before the state is read, so that the icons and the tap area below rest on a fresh check.
  CityQueue::instance().CheckNewCtiyRequirement();
  cityInfo = data.as<Shared<City>>();
  number->txt = std::to_string(CityQueue::slotNumber(cityInfo->citySequence));
  cityIcon->SetTileName(cityPictureOf(cityInfo->citySequence));
  cityIcon->Mat = cityInfo->state == City::Founded ? std::nullopt : std::optional(engine::Effect::Grey);
  stateIcon->image = Picture::load(markOf(*cityInfo));
  // A tap would do nothing useful on a slot that is still to come or on the city the player is in.
  btnDefault.visible = cityInfo->state != City::Unreleased && !isCurrent();
  btnDefault.OnClick = guard([this] { onTap(); });
}

bool CitySlotRow::isCurrent() const {
  return cityInfo->state == City::Founded && cityInfo->cityId == GameMain::instance().getCurCityId();
}

void CitySlotRow::onTap() {
  if (cityInfo->state == City::Founded) return enter();
  // Time may have passed since the row was bound, so the requirements are checked again before
  // choosing between founding and the profile page that lists what is lacking.
  CityQueue::instance().CheckNewCtiyRequirement();
  if (cityInfo->state == City::Foundable && cityInfo->bCreat)
    CreatNewCity::open(cityInfo);
  else
    PlayerInfo::ViewCity(cityInfo->citySequence);
  // Reached for slots without a city; entering a founded one has already returned.
  CityQueue::instance().StopNote();
}

void CitySlotRow::enter() {
  GameMain::instance().changeCity(cityInfo->cityId);
  MenuMgr::Instance().PopMenu();
}

VG_DESCRIBE(NewCitySelectItem) {
  VG_FIELDS(cityName, currentFrame, redFrame, curTxt, lockTxt, hiddenTroopsIcon, btnOnAndOff);
}

void NewCitySelectItem::SetRowData(const Value& data) {
  Super::SetRowData(data);
  const City& city = *cityInfo;
  const bool isFounded = city.state == City::Founded;
  const bool isReedmere = city.citySequence == CityQueue::ReedmereSequence;
  cityName->txt = isFounded ? fmt::format("{} ({},{})", engine::Markup::escape(city.cityName), city.x, city.y)
                            : Datas::getArString(isReedmere ? "Mycity.CreateReedmere" : "Mycity.CreateNew");
  currentFrame->visible = curTxt->visible = isCurrent();
  redFrame->visible = isFounded && city.bAttacked && !CityQueue::instance().CloseWarning;

  const bool isReady = city.state == City::Foundable && city.bCreat;
  lockTxt->visible = !isFounded;
  lockTxt->txt = Datas::getArString(city.state == City::Unreleased ? "Mycity.Soon"
                                    : isReady                      ? "Mycity.Ready"
                                                                   : "Mycity.Lack");
  btnOnAndOff->visible = hiddenTroopsIcon->visible = isFounded;
  btnOnAndOff->show(city.cityId);
  // Runs last, because it reads the switch that show has just set and the frame's visibility.
  Update();
}

void NewCitySelectItem::Update() {
  if (redFrame->visible) redFrame->alpha = pulse();
  // Read again each frame, as the switch can flip while the row is on screen and the caption and
  // picture have to follow it.
  hiddenTroopsIcon->txt = Datas::getArString(btnOnAndOff->on ? "Mycity.Hide" : "Mycity.Unhide");
  hiddenTroopsIcon->image = Picture::load(btnOnAndOff->on ? "troops_hidden" : "troops_defending");
}

void NewCitySelectItem::enter() {
  Super::enter();
  UpdateSeed::instance().update_seed_ajax(false);
}

VG_DESCRIBE(NewcityItem) { VG_FIELDS(flashIcon, l_coming); }

// Shows the largest units that matter. From three days on it counts days, rounded up: 259200
// seconds is 3 and 259201 is 4. Below that, hours are not split into days, so 190800 reads "53h 0m
// ". Under an hour, 125 gives "2m5s" and 45 gives "45s".
std::string NewcityItem::countdown(std::int64_t seconds) {
  constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  const std::int64_t minutes = seconds % kHour / kMinute;
  if (seconds / kDay > 2) return fmt::format("{} {}", (seconds - 1) / kDay + 1, Datas::getArString("Common.Days"));
  if (seconds >= kHour) return fmt::format("{}h {}m ", seconds / kHour, minutes);
  return minutes > 0 ? fmt::format("{}m{}s", minutes, seconds % kMinute) : fmt::format("{}s", seconds);
}

void NewcityItem::SetRowData(const Value& data) {
  Super::SetRowData(data);
  title->txt = cityInfo->state == City::Founded ? engine::Markup::escape(cityInfo->cityName)
                                                : Datas::getArString("Mycity.Unfounded");
  l_coming->visible = cityInfo->state == City::Unreleased;
  // The title and the coming text take turns; exactly one of them shows.
  title->visible = !l_coming->visible;
  UpdateData();
}

void NewcityItem::UpdateData() {
  if (!cityInfo) return;
  // The current city's icon stays lit. A flashing slot's is lit for half of each second, while
  // pulse is above 0.5.
  flashIcon->visible = isCurrent() || (cityInfo->flash && pulse() > 0.5f);
  if (!l_coming->visible) return;
  // The slot has opened while the row was waiting, so the whole row is bound again. That hides
  // l_coming, so the nested UpdateData stops at the check above and doesn't come back here.
  if (cityInfo->state != City::Unreleased) return SetRowData(cityInfo);
  const std::int64_t left = cityInfo->UnblockedTime - GameMain::unixtime();
  // A time is given only when the server has opened the slot and the moment is still ahead;
  // otherwise the text is a plain "soon".
  l_coming->txt = cityInfo->isOpenedByServer && left > 0
                      ? fmt::format("{}\n{}", Datas::getArString("Common.ComingIn"), countdown(left))
                      : Datas::getArString("Common.ComingSoon");
}

}  // namespace vellgard
