// A knight's portrait, with his stars along its lower edge. In a template it needs only a `rect`.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class Knight;
struct GeneralInfoVO;

class GeneralIcon : public UIObject {
  VG_CLASS(GeneralIcon, UIObject)

  /// An empty name gives an empty frame.
  void InitKnightData(const std::string& name, int cityOrder, int race, int degree);
  void InitKnightData(const GeneralInfoVO& knight);
  void InitKnightData(Knight& knight);
  void Draw() override;

 private:
  Picture portrait;
  int stars = 0;
  bool locked = false;
};

}  // namespace vellgard
