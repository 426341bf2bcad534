#include "gear/screens/GearArmLevelUpgrade.h"

#include "gear_views/GearData.h"

namespace vellgard {

VG_DESCRIBE(GearArmLevelUpgrade) {}

void GearArmLevelUpgrade::Init() { Super::Init(); }

void GearArmLevelUpgrade::OnPush(const Value& param) {
  const Hash args = param.as<Hash>();
  Shared<Arm> chosen = args && args.has("armItem") ? args["armItem"].value().as<Shared<Arm>>() : nullptr;
  OnSelect(chosen ? chosen : GearData::Instance().CurrentArm());
}

void GearArmLevelUpgrade::OnSelect(const Shared<Arm>& value) { arm = value; }

void GearArmLevelUpgrade::OnInActive() {}

void GearArmLevelUpgrade::RefreshOnShow() {}

void GearArmLevelUpgrade::handleNotification(const std::string& type, const Value& body) {}

void GearArmLevelUpgrade::Update() {}

void GearArmLevelUpgrade::Draw() { DrawDecor(); }

void GearArmLevelUpgrade::OnPopOver() { arm = nullptr; }

}  // namespace vellgard
