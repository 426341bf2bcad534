// The jewel combining screen: the list's rows, the slots that show what a combine uses and makes, and the pop-up
// that chooses how many combines to run.
#pragma once

#include <set>
#include <vector>

#include "Views/Common/ItemScrollViewWidget.h"
#include "Views/Common/VistaInputWidgets.h"
#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"
#include "engine/tween/StateMachine.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelIconWidgets.h"

namespace vellgard {

/// A row of the combining list: it shows whether its jewels are enough for a combine.
class JewelScrollViewItem : public Views::Common::ItemSelectScrollViewItem {
  VG_CLASS(JewelScrollViewItem, Views::Common::ItemSelectScrollViewItem)

 public:
  enum class ButtonStatus { Normal, Cancel, MaxLevel };

  Ref<engine::PaneLabel> count, level;
  Ref<Node> maxLevel, darkMask;
  Color textColorMaxLevel = Color::white(), textColorUnavailable = Color::white(), textColorAvailable = Color::white();
  Ref<JewelIconWidget> iconWidget;

  const JewelViewObject* viewObject() const { return itemData().find<JewelViewObject>(); }
  void OnDataChanged() override { RefreshView(); }
  void RefreshView() override;
  Color GetTextColor() const;
  int CompareTo(const VistaScrollViewItem& other) const override;
  bool IsItemDataEqual(const Value& newItemData) const override;
  int GetUniqueId() const override;
  void SetButtonStatus(ButtonStatus status);
};

/// The names of the slot's animation states, as the combine slots play and test them.
class JewelSlotHashId : public Component {
  VG_CLASS(JewelSlotHashId, Component)

 public:
  int jewelEmptyState = 0, jewelStartState = 0, jewelCombineSucceedState = 0, jewelNormalState = 0,
      jewelCombineState = 0;
  static int HashOf(std::string_view state);
  void OnCreate() override;
};

/// One slot of the combining board. Its look for each state is its template's: the state's name is fired as an
/// event on the slot and its children.
class JewelCombineSlot : public Component {
  VG_CLASS(JewelCombineSlot, Component)

 public:
  enum class SlotState { Invalid, OnSetJewel, OnEmpty, OnCombine, OnCombineSucceed };

  Ref<JewelIconWidget> jewelSprite;
  std::vector<Ref<engine::PaneWidget>> colorableParticles;
  JewelRow jewelData;
  SlotState slotState = SlotState::Invalid;

  static const char* NameOf(SlotState state);
  virtual void SetSlotState(SlotState state);
  virtual bool IsPlayingCombine() const;
  void SetJewelIcon(const JewelRow& row);
  void HideJewelIcon();
  void OnClearAllParticles();
  void OnCreate() override { hash = node().get<JewelSlotHashId>(); }

 protected:
  Ref<JewelSlotHashId> hash;
  int playing = 0;  ///< The hash of the state that plays, while the slot animates.
};
VG_ENUM(JewelCombineSlot::SlotState, Invalid, OnSetJewel, OnEmpty, OnCombine, OnCombineSucceed);

/// A slot whose looks are a state machine of its own: it hears each state as an event, and tells by its variable
/// "playingCombine" whether a combine is being shown.
class JewelCombineSlotFsmk : public JewelCombineSlot {
  VG_CLASS(JewelCombineSlotFsmk, JewelCombineSlot)

 public:
  void SetSlotState(SlotState state) override;
  bool IsPlayingCombine() const override;
  void OnCreate() override;
  void Update() override;

 private:
  Ref<engine::StateMachine> fsm;
  /// A state set while the slot was hidden reaches its machine once the machine has started.
  std::optional<SlotState> pending;
};

class JewelCombineSlotController : public Component {
  VG_CLASS(JewelCombineSlotController, Component)

 public:
  struct SlotArray : engine::Described {
    VG_CLASS(SlotArray, engine::Described)
    std::vector<Ref<Node>> slots;
  };

  std::vector<SlotArray> slotsByRequriedNumber;
  Ref<JewelCombineSlot> resultSlot;

  const std::vector<Ref<Node>>* GetSlotsByCount(int count) const;
  std::optional<std::set<Node*>> GetInvisibleSlotsByCount(int count) const;
  void HideAllSlots();
  const std::set<Node*>& GetAllSlots() const { return allSlotsSet; }
  JewelCombineSlot* GetResultSlot() const { return resultSlot.get(); }
  /// The group for the jewel shown and the result slot, or all of them hidden.
  void ShowJewel(const JewelViewObject* jewel, bool withIcons);
  void Start() override;

 private:
  std::set<Node*> allSlotsSet;
};

class JewelCombineView : public Component {
  VG_CLASS(JewelCombineView, Component)

 public:
  Ref<engine::PaneButton> btnJewelCombine;
  Ref<JewelCombineSlotController> slotsController, particlesController;
  Ref<JewelIconWidget> resultIcon;
  Ref<engine::PaneLabel> resultText;

  void OnSelectionSet(Views::Common::VistaScrollViewItem* row);
  void OnSelectionUpdate(Views::Common::VistaScrollViewItem* row);
  void OnSelectionClear();
  void OnJewelCombine(Views::Common::VistaScrollViewItem* row);
  void OnJewelCombineSucceed(int sourceJewelId, int count);
  void RefreshSlotViews(const JewelViewObject& jewel);
  void RefreshParticles(const JewelViewObject& jewel);
  void HideSlotViews();
  void FadeOutAllSlots();
  /// Closes the pop-up that asks how many to make, as its close button does; false when it is not open.
  bool ClosePopup();
  void OnCreate() override;

 private:
  void enable(bool on) {
    if (btnJewelCombine) btnJewelCombine->setIsEnabled(on);
  }
  Ref<JewelScrollViewItem> selected;
};

class JewelPopupCombine : public Component {
  VG_CLASS(JewelPopupCombine, Component)

 public:
  Ref<engine::PaneLabel> name, level;
  Ref<JewelIconWidget> icon;
  Ref<Views::Common::UiInputSlider> slider;
  Ref<engine::PaneButton> okButton;

  const JewelViewObject& viewObject() const { return shown; }
  void InitWithScrollItem(Node* row);
  void RefreshView();
  void OnSliderValueChanged(std::int64_t value);
  void Start() override;

 private:
  JewelViewObject shown;
};

/// The updates that a jewel's row and the combining slots share.
void showCombineResult(JewelCombineSlotController* slots, JewelIconWidget* icon, engine::PaneLabel* text,
                       int sourceJewelId, int count);

}  // namespace vellgard
