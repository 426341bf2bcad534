// The HUD's button for the running boosts and alerts.
#pragma once

#include "core/Unbuilt.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class BuffIcon : public UIObject {
  VG_CLASS(BuffIcon, UIObject)

 public:
  void Init() override { VG_UNBUILT(); }
  void Update() override { VG_UNBUILT(); }
  void UpdateFrame() { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
  bool isDisplayAlert() const {
    VG_UNBUILT();
    return false;
  }
};

}  // namespace vellgard
