// What every pop-up of a tile offers.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class ITileInfoPopUp : public UIObject {
 public:
  class TileInfoPopUpListener {
   public:
    virtual ~TileInfoPopUpListener() = default;
    virtual void onTileInfoPopUpDismiss() = 0;
  };
};

}  // namespace vellgard
