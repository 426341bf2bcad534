#include "account/PlayerInfo.h"

#include "app/GameMain.h"
#include "city/CityQueue.h"
#include "core/Unbuilt.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(PlayerInfo) { VG_FIELDS(cityList); }

void PlayerInfo::ViewCity(int order) { MenuMgr::Instance().PushMenu("PlayerInfo", Hash{{"cityOrder", order}}); }

void PlayerInfo::Init() {
  Super::Init();
  cityList->Init();
}

void PlayerInfo::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash asked = param.as<Hash>().at("cityOrder");
  if (!asked) VG_UNBUILT();

  CityQueue& slots = CityQueue::instance();
  slots.CheckNewCtiyRequirement();
  auto shown = slots.Cities;
  std::erase_if(shown, [](const Shared<City>& city) { return city->state == City::Unreleased; });
  const int order = asked ? asked.toInt() : GameMain::instance().getCurCityOrder();
  const auto page = std::ranges::find(shown, order, [](const Shared<City>& city) { return city->citySequence; });
  cityList->SetData(shown);
  cityList->SetToPage(page == shown.end() ? 0 : int(page - shown.begin()));
}

void PlayerInfo::Update() {
  Super::Update();
  CityQueue::instance().CheckNewCtiyRequirement();
  cityList->Update();
  cityList->UpdateData();
}

void PlayerInfo::OnPopOver() { cityList->Clear(); }

}  // namespace vellgard
