// The player's profile. Of its tabs, only that of the cities is there so far.
#pragma once

#include "core/Unbuilt.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class ScrollList;

class PlayerInfo : public NuvexMenu {
  VG_CLASS(PlayerInfo, NuvexMenu)

  /// Opens the profile at the city slot of that order.
  static void ViewCity(int order);

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  /// Shows the badges that the seed holds.
  void ProcessGloryBadge() { VG_UNBUILT(); }

 private:
  Ref<ScrollList> cityList;
};

}  // namespace vellgard
