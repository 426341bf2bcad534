// The HUD's strip of running buffs, which opens the buff menu, and its count of attacks on their way.
#pragma once

#include "economy/buffs/GlowPulse.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;

class BuffIcon : public UIObject {
  VG_CLASS(BuffIcon, UIObject)

 public:
  void Init() override;
  /// Once a second.
  void Update() override;
  /// Every frame.
  void UpdateFrame();
  void Draw() override;
  void SetDisabled(bool disable) override;

  bool isDisplayAlert() const { return g_isDisplayAlert; }
  /// The places that take taps, on the virtual screen.
  Rect stripArea() const;
  Rect alertArea() const;

  static std::string createAttackNum(int count);

 private:
  void showAlert(int attacks);
  void showIcons(std::vector<int> kinds);
  void handleClick();
  static void handleClickAlert();

  /// From left to right; the icons fill the last of them.
  std::vector<Ref<Label>> slots;
  Ref<Label> backing, gloryBufLight, iconAttack, iconAttackNum;
  Ref<Button> simpleBtn, simpleBtnAlert;
  GlowPulse glow{0.4f};
  bool g_isDisplayAlert = false;
};

}  // namespace vellgard
