// The HUD's icon for a running sale.
#pragma once

#include "core/HashObject.h"
#include "core/Unbuilt.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class SaleIconItem : public UIObject {
  VG_CLASS(SaleIconItem, UIObject)

 public:
  using UIObject::Init;
  void Init(const Hash& /*notice*/) { VG_UNBUILT(); }
  void Update() override { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
};

}  // namespace vellgard
