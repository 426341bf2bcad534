// The wheel game's screen: the wheel with its key holes and jackpot chest, the spins, and the bonus chest.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "core/Constant.h"
#include "core/HashObject.h"
#include "minigames/wheel/WheelController.h"
#include "minigames/wheel/WheelUIBuilder.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/painters/SpriteAni.h"

namespace vellgard {

class Button;
class InputText;
class ItemPic;
class Label;
class PercentBar;
class QVRSprite;

class WheelGameMenu : public NuvexMenu {
  VG_CLASS(WheelGameMenu, NuvexMenu)

  /// A backdrop to draw behind the wheel; the screen owns it until its pop.
  struct MenuParam {
    Picture backTexture;
  };
  static constexpr char GEM_ICON[] = "Textures/UI/icon/resource_icon_gems";
  static constexpr char TOKEN600_ICON[] = "Textures/UI/icon/resource_icon_tokens";
  /// The captured city view as a backdrop is switched off.
  static inline bool isEnableCapture = false;
  /// Opens the screen, over a picture of the city view when capturing is on.
  static void CaptureCityViewAndLaunch();

  void OnCreate() override;
  void Init() override;
  void OnPush(const Value& param) override;
  void PushDone() override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  void Draw() override;
  bool OnBackButton() override { return !CanCloseMenu(); }
  /// The gem count follows the balance's notice, which reaches the screen under a pop-up too.
  void handleNotification(const std::string& type, const Value& body) override {
    Super::handleNotification(type, body);
    if (type == Constant::Notice::GEMS_UPDATED) UpdateGems();
  }

  void UpdateText();
  bool CanCloseMenu() const;
  /// How many keys of a reward row the reward-row key flight plays, into the holes from `start` on: one for each key,
  /// but never past the wheel's last key hole, so that a damaged count cannot keep the screen animating.
  static int KeysToFly(int start, int count) {
    return std::max(0, std::min(count, WheelConstants::KEY_HOLE_COUNT - start));
  }
  void UpdateWheelGameState();
  void UpdateWheelGameInfo(const Value& data) { UpdateKeyHoleOpen(); }
  void valueChangedFunc(std::int64_t value) { inputSpinNumber = value == 0 ? 1 : value; }
  std::int64_t InputSpinNumber() const { return inputSpinNumber; }
  /// What the spin count field keeps of an edit, and what it ends with.
  std::string handlerFilterInputFunc(const std::string& typed);
  std::string handlerInputDoneFunc(const std::string& text);

  WheelController* Controller() { return controller.get(); }
  WheelPanelRenderer* Panel() { return panelRenderer.get(); }

 private:
  void buildWheel();
  void fillUvStore();
  void resolvePrize(WheelGamePrize& prize);
  void subscribe();
  void unsubscribe();
  void refreshKeyHolesFromSeed();
  void UpdateTitleText();
  void UpdateTimeLeft();
  void UpdateKeyHoleOpen();
  void UpdateGems();
  void UpdateToken();
  void UpdateLabelCost();
  void UpdateButtonActivate();
  void UpdateHint();
  void enableSpinButtons(bool enabled);
  /// Fits the template to the screen's width; the body's margin from each side.
  float layoutToWidth();
  /// How far the bonus chest's panel has moved down to the foot of a tall screen.
  float layoutToHeight();
  void SetCtrlToFullWidth(UIObject& ctrl);
  void LayoutCtrlOnCenter(UIObject& ctrl);
  void DrawLabelShadow(Label& label, Vec2 offset);

  void OnBtnClaim();
  /// Takes the bonus chest's progress and claims left from the seed.
  void readClaimsAgain();
  void OnBtnAdd();
  void OnClickSlot(int slot);
  void OnClickJackpotChest();
  void OnClickClaimChest();
  void showPrizeDetail(int itemId, int prizeType);

  // The play cycle.
  void OnBtnSpin();
  void OnRollingStart();
  void OnRollingStop(int slot);
  void rollFailed(const std::string& message, const std::string& code);
  /// Back to viewing; keysFlown says that the holes already show this roll's keys.
  void endPresentation(bool keysFlown = false);
  engine::Task Co_Glow();
  engine::Task Co_ShowAward();
  engine::Task Co_FlyKeys();
  /// A key flies into its hole, which opens; the screen may have closed by the end.
  engine::Task openKeyHole(int hole);
  engine::Task Co_Jackpot(std::shared_ptr<bool> closed);
  engine::Task Co_FlyKeyAndChangeKeyHoleStatus();
  engine::Task WaitForConfirmation();
  engine::Task Co_WaitAndClose();
  engine::Task waitFor(std::optional<engine::TaskHandle> task);

  Ref<Label> bgBlack, Bg, labelGem, labelKeyHoleOpen, labelTimeLeft, topWheelFrameUp, topWheelFrameDown, middleFrame,
      middleBg, middleText, bgBlack1, bottomBg, bottomTitle, bottomFrame, currentSpinTimes, claimText, bottomDesText;
  // Kept from the template, for an activation that the wheel does not use.
  /// Never drawn: it stands for the wheel, which the layers draw, where a journey looks for it.
  Ref<Label> wheelRim;
  Ref<Label> labelActivateWheel, labelHint, labelCost, iconCost, labelBack, labelToken, iconToken;
  Ref<Button> btnHome, btnGetMore, btnSpin, btnAdd, btnClaim;
  Ref<InputText> spinCnt;
  Ref<PercentBar> bottomPercentBar;
  Ref<ItemPic> chestIcon;
  Vec2 wheelCenter{430, 280};

  bool isWheelGameEnabled = true;
  std::int64_t inputSpinNumber = 1;
  int defValue = 1;
  bool isPlayAnimation = false;
  std::optional<WheelGameRollingResult> rollingResult;
  bool isLocked = false, isWaitingRollingResult = false, isWaitingClose = false, isConfirmed = false;
  bool pushFinished = false;
  /// From a spin's start until the wheel is back at rest; still set at the pop when the player left in its midst.
  bool isPresenting = false, presentationCut = false;
  Picture backTexture, gradientTexture;
  Vec2 logicSize{640, 960};
  float footDrop = 0;

  Shared<QVRSprite> wheelSprite, itemSprite;
  WheelUVStore uvStore;
  std::unique_ptr<WheelPanelRenderer> panelRenderer;
  std::unique_ptr<WheelUIBuilder> uiBuilder;
  std::unique_ptr<WheelController> controller;
  std::unique_ptr<SpriteAni> keyHoleAni, chestAni;
  std::vector<std::pair<WheelEvent<int>*, int>> slotSubscriptions;
  std::vector<std::pair<WheelEvent<>*, int>> plainSubscriptions;
};

}  // namespace vellgard
