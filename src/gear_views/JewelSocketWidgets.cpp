/*
 * Turns the number stored for a socket into a state and shows it. Setting a value works out the
 * state and notifies the widget at once, while the redraw waits for the next Update. The embedding
 * variant adds its machine's event, a caption and the jewel's effect, and passes taps to its
 * controller. The row controller hands its values to the widgets by position.
 */
#include "gear_views/JewelSocketWidgets.h"

#include "Views/Common/VistaLocalize.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelEmbedControllers.h"

namespace vellgard {

VG_DESCRIBE(JewelSocketWidget) { VG_FIELDS(lockedWidget, unlockedWidget, icon, hideUnlockedWhenEmpty); }
VG_DESCRIBE(EmbedSocketWidget) {
  VG_FIELDS(attributeWidget, fsm, selectedMark);
  VG_MESSAGES(IconClicked, ButtonClicked);
}
VG_DESCRIBE(JewelSocketWidgetController) { VG_FIELDS(sockets); }

namespace {

void setActive(const Ref<Node>& node, bool active) {
  if (node) node->setActive(active);
}

}  // namespace

// A socket

JewelSocketWidget::SocketState JewelSocketWidget::GetStateFromValue(int value) {
  if (JewelCommonLogic::IsJewelSocketLocked(value)) return SocketState::Locked;
  if (JewelCommonLogic::IsJewelSocketEmpty(value)) return SocketState::Empty;
  // A value that is neither the locked nor the empty mark is the id of the jewel in the socket.
  return SocketState::Embed;
}

const char* JewelSocketWidget::NameOf(SocketState state) {
  switch (state) {
    case SocketState::Empty:
      return "Empty";
    case SocketState::Locked:
      return "Locked";
    case SocketState::Embed:
      return "Embed";
    default:
      return "Invalid";
  }
}

void JewelSocketWidget::socketValue(int newValue) {
  value = newValue;
  // The redraw is put off, so several values set before the next Update cost one redraw, and an
  // effect assigned after the value is still picked up.
  refresh = true;
  socketState = GetStateFromValue(newValue);
  OnValueChanged();
}

void JewelSocketWidget::Update() {
  // The flag is cleared before the redraw, so a value set during it asks for another one.
  if (std::exchange(refresh, false)) RefreshView();
}

void JewelSocketWidget::RefreshView() {
  const bool embed = socketState == SocketState::Embed;
  setActive(lockedWidget, socketState == SocketState::Locked);
  // An empty socket shows this part whatever the flag says; the flag decides just whether a filled
  // socket keeps it under the jewel.
  setActive(unlockedWidget, socketState == SocketState::Empty || (embed && !hideUnlockedWhenEmpty));
  if (icon) {
    icon->node().setActive(embed);
    if (embed) {
      int category = 0, level = 0;
      JewelCommonLogic::GetJewelIconValue(value, category, level);
      icon->Init(category, level);
    }
  }
}

void EmbedSocketWidget::OnValueChanged() {
  // The event's name is built from the state, so a value that holds a jewel sends "OnSetEmbed".
  if (fsm) fsm->sendEvent(std::string("OnSet") + NameOf(socketState));
}

void EmbedSocketWidget::RefreshView() {
  JewelSocketWidget::RefreshView();
  Views::Common::VistaLocalize::TrySetLocalizeMapKey(&node(), NameOf(socketState));
  if (attributeWidget) {
    // The effect is optional, so a socket may hold a jewel and still have no text to show.
    const bool shown = socketState == SocketState::Embed && effect;
    attributeWidget->node().setActive(shown);
    if (shown) attributeWidget->text = JewelCommonLogic::GetEffectString(effect);
  }
}

void EmbedSocketWidget::SetSelectedStatus(bool selected) {
  // Only an empty socket that is selected reads "Cancel"; a locked or filled one keeps its state's
  // caption and gets the mark alone.
  const bool cancel = selected && socketState == SocketState::Empty;
  Views::Common::VistaLocalize::TrySetLocalizeMapKey(&node(),
                                                     cancel ? "Cancel" : NameOf(GetStateFromValue(socketValue())));
  setActive(selectedMark, selected);
}

void EmbedSocketWidget::IconClicked() {
  if (controller) controller->OnSocketIconClicked(*this);
}

void EmbedSocketWidget::ButtonClicked() {
  if (controller) controller->OnSocketButtonClicked(*this);
}

// The row

void JewelSocketWidgetController::socketsInfo(std::vector<int> values) {
  info = std::move(values);
  RefreshView();
}

void JewelSocketWidgetController::RefreshView() {
  // With fewer values than sockets the whole row is left as it was, which keeps info[i] in range
  // below. Values beyond the last socket are ignored.
  if (info.size() < sockets.size()) return;
  for (std::size_t i = 0; i < sockets.size(); ++i)
    if (sockets[i])
      if (auto* widget = sockets[i]->getInTree<JewelSocketWidget>()) widget->socketValue(info[i]);
}

}  // namespace vellgard
