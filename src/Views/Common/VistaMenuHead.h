// The strip at the top of a full-screen pane: the way back, the title and the player's gems.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

class VistaTextureButton;

class VistaMenuHead : public Component {
  VG_CLASS(VistaMenuHead, Component)
  enum class HomeButtonStatus { Home, Back };

  Ref<PaneButton> homeBtn, buyVeskarBtn;
  Ref<VistaTextureButton> soudaBtn;
  Ref<PaneLabel> veskarNumLab, titleLab;
  std::function<void()> homeBtnClick, buyVeskarClick;

  void Init(std::string titleTxt, HomeButtonStatus buttonStatus);
  void UpdateStarsilv();

  void OnCreate() override;
};

VG_ENUM(VistaMenuHead::HomeButtonStatus, Home, Back);

}  // namespace vellgard::Views::Common
