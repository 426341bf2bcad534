// The pop-up of a tapped tile.
#pragma once

#include "Map/popup/ITileInfoPopUp.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class TilePopUpManager : public engine::Component {
  VG_CLASS(TilePopUpManager, engine::Component)

  void Display(const Hash& /*record*/) { VG_UNBUILT(); }
  void DismissPopUp() { VG_UNBUILT(); }
  void SetPopUpVisiable(bool /*visible*/) { VG_UNBUILT(); }
  bool IsPopUpVisiable() const {
    VG_UNBUILT();
    return false;
  }
  Rect GetPopUpRect() const {
    VG_UNBUILT();
    return {};
  }
  void SetPopUpDrawPosition(float /*x*/, float /*y*/) { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }
  bool OnBackBtn() {
    VG_UNBUILT();
    return false;
  }

  /// The map's controller, which lives as long as the scene that both stand in.
  ITileInfoPopUp::TileInfoPopUpListener* listener = nullptr;
  std::string tileName;
};

}  // namespace vellgard
