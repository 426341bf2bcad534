// The list of the player's jewels on the jewel screens: filled from the screen's container, kept in step with it,
// and narrowed to what fits the chosen socket or to one colour.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Views/Common/ItemScrollViewWidget.h"
#include "Views/Common/VistaScrollView.h"
#include "core/Engine.h"
#include "engine/panes/PaneControls.h"
#include "engine/tween/StateMachine.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelContainerModel.h"
#include "gear_views/JewelIconWidgets.h"

namespace vellgard {

class JewelModelProviderBase;

/// Crit jewels first, then crit-rate ones, then the other kinds; within a kind the higher level first.
struct JewelEmbedViewObjectComparator {
  static int Compare(const JewelViewObject& left, const JewelViewObject& right);
};

class JewelEmbedScrollViewItem : public Views::Common::ItemSelectScrollViewItem {
  VG_CLASS(JewelEmbedScrollViewItem, Views::Common::ItemSelectScrollViewItem)

 public:
  enum class ButtonStatus { Normal, Cancel };

  Ref<engine::PaneLabel> count, level;
  Ref<JewelIconWidget> iconWidget;
  Ref<Node> maxLevel;

  const JewelViewObject* viewObject() const { return itemData().find<JewelViewObject>(); }
  void OnDataChanged() override { RefreshView(); }
  void RefreshView() override;
  int CompareTo(const VistaScrollViewItem& other) const override;
  bool IsItemDataEqual(const Value& newItemData) const override;
  int GetUniqueId() const override;
  void SetButtonStatus(ButtonStatus status);
};

class JewelItemSelectionController : public Component, public IJewelContainerModelObserver {
  VG_CLASS(JewelItemSelectionController, Component)

 public:
  Ref<Views::Common::VistaScrollView> scrollView;
  std::vector<Ref<Node>> noCommonBtn, commonBtn;
  Ref<Node> mask;
  /// Says why the list is empty when it is: no jewels at all, or none that fits the socket chosen.
  Ref<engine::PaneLabel> emptyNote;
  /// Whether the note tells a player without jewels that he has none, where the screen does not say so already.
  bool noJewelsNote = true;
  /// The screen's machine, told of the jewel that the player picks.
  Ref<engine::StateMachine> screenMachine;
  std::string pickedVariableName = "selectedJewel", pickedEventName = "JewelPicked";
  /// Sent to the screen's machine once a colour has rebuilt the list, whose rows, the picked one too, are new.
  std::string rebuiltEventName = "ListRebuilt";
  /// When set, the row that the machine holds as picked, tapped again, is let go with this event instead.
  std::string unpickedEventName;
  /// When set, sent to the screen's machine once the bag's count of the picked jewel has changed under it, as after a
  /// refresh.
  std::string pickedCountedEventName;
  /// The colour buttons by filter, 0 (every colour) to 7: the one whose filter holds is lit, and a jewel icon inside
  /// one shows its kind.
  std::vector<Ref<engine::PaneButton>> colorButtons;

  int tempIndex = -1, tempType = 0;

  void Start() override;
  void OnDestroy() override;

  void RefreshScrollView(Node* selectSocket);
  void ChangeJewelList(Node* selectSocket);
  void ChangeJewelListByColor(int type);
  void ChangeAllJewelList();
  void ChangePurpleJewelList() { byColor(1); }
  void ChangeBlueJewelList() { byColor(2); }
  void ChangeGreenJewelList() { byColor(3); }
  void ChangeYellowJewelList() { byColor(4); }
  void ChangeRedJewelList() { byColor(5); }
  void ChangeOrangeJewelList() { byColor(6); }
  void ChangeCyanJewelList() { byColor(7); }
  bool canChange(int num);
  void closeMask();
  void btnStatus(bool noCommonStatus, bool commonStatus);

  void OnInitAddJewelUserData(const JewelUserData& newData) { addRow(newData); }
  void OnAddJewelUserData(const JewelUserData& newData) override;
  void OnUpdateJewelUserData(const JewelUserData& newUserData) override;
  void OnDestoryJewelUserData(int jewelId) override;

 private:
  void byColor(int type) {
    if (canChange(type)) ChangeJewelListByColor(type);
  }
  /// Fetches the container again, empties the list and adds what `keep` lets through; `reason` is the text that
  /// says why nothing is left when the player does own jewels (nothing is said when it is empty).
  using Filter = std::function<bool(const JewelData&)>;
  void rebuild(Filter keep, std::string reason = {});
  void showWhyEmpty();
  bool ownsAny() const;
  /// The groups as `btnStatus` last set them; none while the player has no jewel to narrow the list to.
  void showButtons();
  void centreButtons();
  /// Lights the button of the colour that the list shows, or none while a socket narrows it.
  void markColor(int type);
  void addRow(const JewelUserData& data);
  Views::Common::ItemSelectScrollViewItem* liveRow(int jewelId) const;
  void picked(Views::Common::ItemSelectScrollViewItem& row);
  void sendOwn(const std::string& event);

  JewelModelProviderBase* modelProvider = nullptr;
  IJewelContainerModel* model = nullptr;
  engine::Lifeline modelLife;
  Ref<engine::StateMachine> fsm;
  std::map<int, Ref<Views::Common::ItemSelectScrollViewItem>> itemMap;
  /// What the list shows now; jewels that the model adds later are held to it too.
  Filter shown = [](const JewelData&) { return true; };
  std::string whyEmpty;
  bool noCommonShown = true, commonShown = true;
  /// Where the template puts each colour button, in order, before any is hidden.
  std::vector<float> homeX;
};

}  // namespace vellgard
