// The overlay shown over the frozen menus during the net block: a spinner, and for a reload a splash with a bar.
// It is never on the stack.
#pragma once

#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

class NetConnectMenu : public NuvexMenu {
  VG_CLASS(NetConnectMenu, NuvexMenu)

  void Init() override;
  void Update() override;
  void SetLoadingDisplay();
  void Reset();
  float barLength() const;

 private:
  void DrawBackground() override;
  void DrawItem() override;

  SimpleLabel bgLabel, aniLabel, loadTextLabel;
  Ref<Label> barBorder, barFg;
  Picture splash, languageIcon;
  std::vector<Picture> imgs;
  std::size_t aniIdx = 0;
  float frameTimeCtrl = 0;  ///< Seconds until the spinner's next frame.
  float loadingTimer = 0;   ///< Seconds until the reload ends.
  bool displayLoading = false;
};

}  // namespace vellgard
