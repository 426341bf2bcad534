// One socket of an arm on the jewel screens, and the row of sockets.
#pragma once

#include <optional>
#include <vector>

#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"
#include "engine/tween/StateMachine.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelIconWidgets.h"

namespace vellgard {

class JewelSocketWidget : public Component {
  VG_CLASS(JewelSocketWidget, Component)

 public:
  enum class SocketState { Empty = 0, Locked = 1, Embed = 2, Invalid = 3 };

  Ref<Node> lockedWidget, unlockedWidget;
  Ref<JewelIconWidget> icon;
  bool hideUnlockedWhenEmpty = false;

  int socketValue() const { return value; }
  void socketValue(int newValue);
  SocketState socketState = SocketState::Invalid;
  int jewelDataId = 0;

  static SocketState GetStateFromValue(int value);
  static const char* NameOf(SocketState state);
  void RefreshSocketState() { socketState = GetStateFromValue(value); }
  virtual void OnValueChanged() {}
  virtual void RefreshView();
  void Update() override;

 protected:
  bool refresh = false;

 private:
  int value = 0;
};
VG_ENUM(JewelSocketWidget::SocketState, Empty, Locked, Embed, Invalid);

class EmbedSocketsController;

/// A socket of the embedding screen: it shows what the jewel gives this arm, and reports taps to its controller.
class EmbedSocketWidget : public JewelSocketWidget {
  VG_CLASS(EmbedSocketWidget, JewelSocketWidget)

 public:
  Ref<engine::PaneLabel> attributeWidget;
  Ref<engine::StateMachine> fsm;
  Ref<Node> selectedMark;
  int socketIndex = 0;
  std::optional<JewelEffect> effect;
  Ref<EmbedSocketsController> controller;

  void OnValueChanged() override;
  void RefreshView() override;
  void SetSelectedStatus(bool selected);
  /// Bound to the socket's icon and to its button.
  void IconClicked();
  void ButtonClicked();
};

/// The row of sockets of one arm.
class JewelSocketWidgetController : public Component {
  VG_CLASS(JewelSocketWidgetController, Component)

 public:
  std::vector<Ref<Node>> sockets;

  const std::vector<int>& socketsInfo() const { return info; }
  void socketsInfo(std::vector<int> values);
  virtual void RefreshView();

 protected:
  std::vector<int> info = std::vector<int>(6, 0);
};

}  // namespace vellgard
