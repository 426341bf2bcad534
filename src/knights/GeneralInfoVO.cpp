/*
 * Copies one knight's node into plain fields, and answers from them whether he is free and what he
 * is called.
 */
#include "knights/GeneralInfoVO.h"

#include "app/GameMain.h"
#include "core/Constant.h"
#include "knights/GeneralHelper.h"

namespace vellgard {

GeneralInfoVO::GeneralInfoVO(const Hash& knight)
    : knightId(knight["knightId"].toInt()),
      cityId(knight["cityId"].toInt()),
      nameId(knight["knightName"].toInt()),
      level(knight["knightLevel"].toInt()),
      status(knight["knightStatus"].toInt()),
      experience(knight["experience"].toLong()),
      isLock(knight["isLock"].toInt() != 0),
      note(knight["note"].toText()) {}

// A locked knight is not idle, whatever his status says.
bool GeneralInfoVO::isIdle() const { return !isLock && status == Constant::GeneralStatus::IDLE; }

// Names are keyed by the city's order, so the id is turned into it first.
std::string GeneralInfoVO::showName() const {
  return GeneralHelper::getKnightShowName(std::to_string(nameId), GameMain::instance().getCityOrderWithCityId(cityId));
}

}  // namespace vellgard
