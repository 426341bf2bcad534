// A row of the museum's event list: one exchange event with its reward, the pieces it takes, a chooser of how many
// exchanges to make at once (for events without gear), and the claim button. `EventPieceItem` is one piece in it.
#pragma once

#include <cstdint>

#include "events/museum/screens/CountChooser.h"
#include "gear/Arm.h"
#include "items/ItemPic.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/Slider.h"

namespace vellgard {

class EventEntity;
class GearExchangeMan;
class GearInfoPanel;

class EventPieceItem : public UIObject {
  VG_CLASS(EventPieceItem, UIObject)

 public:
  static constexpr char kSelectAction[] = "SelectGearsToExchange";

  void Init() override;
  void Draw() override;
  void setData(const Shared<EventEntity>& event, int index);
  void resetDisplay(const Shared<EventEntity>& event, int index);
  void UpdateUI();
  int getId() const { return pieceId; }

  InterfaceRef<IEventHandler> handlerDelegate;

 private:
  void select();
  void placeCounts();
  bool isGear() const;
  std::int64_t need() const;

  Shared<EventEntity> event;
  int index = 0;
  int pieceId = 0;
  std::int64_t ownNum = 0;
  Shared<Arm> arm;
  Color rareColor = Color::white();
  Picture satisfied, unsatisfied;
  Ref<ItemPic> piecePic;
  Ref<Label> pieceDes, pieceName, labelArmName, numDes, numOwn, numNeed, iconState, line, texLabel;
  Ref<Button> btnSelect;
};

class EventListItem : public ListItem, public IEventHandler {
  VG_CLASS(EventListItem, ListItem)

 public:
  static constexpr std::int64_t kMaxLimit = 100;

  void Init() override;
  void Draw() override;
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves
  void OnClear() override;
  void SetRowData(const Value& data) override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  virtual void resetRowData(const Shared<EventEntity>& event);
  int getId() const { return eventId; }
  /// For a row that has just been told of a claim or a choice elsewhere.
  void UpdateBtnClaim();

  InterfaceRef<IEventHandler> eventHandler;
  Ref<UIObject> scrollHolder;

 protected:
  void UpdatePieceUI();
  void UpdateStatusIcon();
  void UpdateTimer();
  void changeBtnSkin(bool canntClick);
  void handleClick();
  void callBack();
  /// The piece rows of `data`, laid out from `component`'s top.
  void SetPieces();
  /// Below the reward, which is taller when it is gear.
  void placePieceGroup();
  void SetRewardContent();
  void SetChooser();
  void SetAvailableText();
  void DrawClaimControls();
  void DrawReward();
  void handlerSliderTouchDown(bool down);

  Shared<EventEntity> data;
  int eventId = 0;
  std::int64_t endTime = 0, oldTime = 0;
  bool isEventOver = false;
  Shared<Arm> arm;
  bool needExchangeGear = false;
  GearExchangeMan* exchangeMan = nullptr;
  std::int64_t maxChange = 0, maxLimit = kMaxLimit;
  int defValue = 1;
  int centerX = 220;
  Picture satisfied, unsatisfied;
  Ref<Label> bg, titleBg, eventName, limitDes, timeTitle, lineDec, itemDes, itemName, itemRewardNum, iconChangeState,
      iconChangeStateForGear, line, requirementLabel, msg;
  Ref<ItemPic> itemPic;
  Ref<GearInfoPanel> gearInfoPanel;
  Ref<EventPieceItem> pieceObj;
  Ref<Button> claimBtn;
  Ref<Slider> slider;
  Ref<InputText> changeCnt;
  Ref<ComposedUIObj> component;
  std::vector<Ref<EventPieceItem>> pieceRows;
  CountChooser chooser;
  float pieceGroupTop = -1;
};

}  // namespace vellgard
