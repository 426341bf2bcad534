// The storage packs of the blacksmith: how many have been bought of how many there are. Its parameter is the "data"
// of the storage answer: "items", "level" and "maxlevel".
#pragma once

#include "core/Unbuilt.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class GearPackAddMenu : public PopMenu {
  VG_CLASS(GearPackAddMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  /// Buys the next pack with gems, and then tells the blacksmith's storage counter.
  void Buy() { VG_UNBUILT(); }

 private:
  Ref<Label> packs, desc;
  Ref<Button> btnBuy;
};

}  // namespace vellgard
