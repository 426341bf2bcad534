/*
 * Chooses a texture name for a march in a fixed order of precedence: a vehicle set by the march
 * type, then a banner when no knight is named, then the knight's own picture.
 */
#include "march/screens/MarchPictures.h"

#include "app/GameMain.h"
#include "core/Constant.h"
#include "knights/GeneralHelper.h"
#include "knights/GeneralInfoVO.h"
#include "march/MarchVO.h"

namespace vellgard {

std::string pictureOfMarch(const MarchVO& march) {
  namespace Type = Constant::MarchType;
  static const std::map<int, const char*> kVehicles{{Type::GUILD_PERSONAL_ATTACK, "gi_smallCar"},
                                                    {Type::REASSIGN, "gi_reassign"},
                                                    {Type::TRANSPORT, "gi_trans"},
                                                    {Type::GUILD_SIEGE_MARCH, "gi_bigCar"}};
  // The type wins over the knight: a TRANSPORT march gives gi_trans even when knightName is
  // filled.
  if (const auto vehicle = kVehicles.find(march.marchType); vehicle != kVehicles.end()) return vehicle->second;
  if (march.knightName.empty()) return "gi_banner";

  int nameId = Value(march.knightName).toInt();
  if (nameId > GeneralInfoVO::kNamesPerDegree) nameId %= GeneralInfoVO::kNamesPerDegree;
  const std::string name = std::to_string(nameId);
  // The order belongs to the city the march set out from; a free knight takes 0 and that city is
  // not looked up.
  const int order =
      GeneralHelper::CheckIsFreeKnight(name) ? 0 : GameMain::instance().getCityOrderWithCityId(march.fromCityId);
  return GeneralHelper::getGeneralTextureName(name, order);
}

}  // namespace vellgard
