// The arm menu's strengthen tab: the arm in front, its skills and what the next level adds to them, the ore that each
// strengthening takes, a forge into which the player may put a hammer for better odds, and the odds as a bar. The
// realm rolls; the tab sends the attempt, applies the answer and shows how it went.
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "gear/Arm.h"
#include "gear/screens/ArmMenu.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "gear/screens/DragDropedObject.h"
#include "gear/screens/GearWidgets.h"
#include "gear/screens/StrengthenItem.h"
#include "tutorial/feature/FteDragSource.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/GestureArea.h"
#include "ui/widgets/LabelWithColor.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class EnhanceReultPage;
class HammerProceduralAnim;

class StrengthenTab : public ArmTabContent, public GestureArea, public FteDragSource {
  VG_CLASS(StrengthenTab, ArmTabContent)

 public:
  enum ProtocolState { protocolStateNone, protocolStateSended, protocolStateResponseOk, protocolStateResponseFail };
  static constexpr float stovePlateMoveMax = 70, hammerMiniTime = 1.5f, hammerMaxiTime = 5.5f;
  static constexpr int kMostHammers = 10;
  static constexpr char kMatMenu[] = "StrengthenMatMenu";

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnClear() override;
  void OnSelect() override;
  void RefreshOnShow() override { UpdateData(); }
  void handleNotification(const std::string& type, const Value& body) override;

  void UpdateData();
  void UpdateUI(const Shared<Arm>& arm);
  void UpdateUI() {}
  void UpdateItemNeedOnly() { SetNeedItemData(data); }
  void Data(const Shared<Arm>& arm);
  const Shared<Arm>& Data() const { return data; }
  void SetRowData(const Value& object);
  void OnCurrentArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm);
  void PlayPostEffects();
  void HideRingParticle();
  int GetNeedItemId(const Shared<Arm>& arm) const;
  int GetNeedItemCount(const Shared<Arm>& arm) const;
  void ShowToastText(const std::string& text);
  int ProtocolStateNow() const { return protocolState; }

  bool IsVisible() override { return visible; }
  /// A hammer held down follows the finger; let go over the forge, or tapped twice, it strengthens the arm.
  void OnGesture(GestureManager::GestureEventType type, const std::vector<ITouchable*>& touchables,
                 const Value& payload) override;
  const DragDropedObject<StrengthenItem>& DragDropedHammer() const { return dragDropedHammer; }
  /// The hammer in the hand, which the drag reports as "dragedItem".
  UIObject* FteDraggedWidget(std::string_view member) const override {
    return member == "dragedItem" ? dragDropedHammer.get() : nullptr;
  }
  bool IsHammerAniming() const { return isHammerAniming; }
  /// The frame with the stars of the arm shown, if it has any.
  const Ref<LegendaryLevel>& LegendaryFrame() const { return legendaryFrame; }

  // The arm
  Ref<Label> attrBg, image, armname, attack, attackText, life, lifeText, trooplimit, trooplimitText, nameBg, effectTxt,
      enhanceLevel, enhanceLvIcon, itemOwner, rareTex;
  Ref<StarLevel> star;
  std::vector<Ref<ArmSkillButton>> skills;
  std::vector<Ref<ItemSkillProperty>> currProps;
  std::vector<Ref<Label>> incProps;
  std::vector<Ref<LabelWithColor>> lblGem;
  // The levels and the ore
  Ref<Label> arrow, curEnhanceLevel, nextLevel, nextLvTxt, splitLineLabel, nextLevelDesc, maxLevelPrompt, materialFlash,
      needItemIcon, needItemIconBG, needItemCount, needItemTitle;
  Ref<Button> needItemEventBtn;
  // The forge
  Ref<Label> stoveBGLabel, stoveExterior, strengthenItemFireBG, strengthenItemIcon, stoveLeftPlate, stoveRightPlate,
      stoveFireAnim0, stoveFireAnim1, stoveFireAnim2, stoveLeftRangeMask, stoveRightRangeMask, hammerAnimLabel,
      selectItemAnimLabel, hammerParticle;
  std::vector<Ref<Label>> blocks;
  Ref<StrengthenItem> selectUIItem;
  Ref<RotateUI> ringParticle, ringMatParticle;
  // The odds
  Ref<PercentBar> successRateBar;
  Ref<Label> successRateSlider, successRateLow, successRateHigh, probabilityTxt, lowTxt, highTxt, progressTip;
  Ref<Button> btnEnhance;
  Ref<Label> benEHFlash, runeFlash, toastText;
  /// Opens the help on strengthening.
  Ref<Button> skillButton;
  // The hammers
  Ref<ScrollView> strengthenItemsView;
  Ref<StrengthenItem> entry;
  // What flies and swings: the hammer over the forge, the glints from the forge and the ore to the arm.
  Ref<Label> trailParticalPrefab, trailMaterialStart, particalPrefab;
  Ref<EnhanceReultPage> resultPage;
  Ref<StrengthenSuccFail> succFailDialog;

  float minFlashRate = 0.3f, enhanceFlashSpeed = 1.2f, minSliderRate = 0.5f, SliderFlashSpeed = 1.5f,
        showNumDelay = 0.4f, normalLvTxtPosX = 0, maxLvTxtPosX = 0, succenParLastTime = 0.6f;
  float stoveLeftPlateStartX = 54.4f, stoveRightPlateStartX = 23.1f;

 private:
  // Showing the arm
  void SetItemData(const Shared<Arm>& arm);
  void SetNeedItemData(const Shared<Arm>& arm);
  void ChangeBaseAttr(const Shared<Arm>& arm);
  void SetJewel(int uniqueId);
  void CalculateLevelExperence(const Shared<Arm>& arm);
  void ProgressOnArmChanged(int experience);
  void SetItemProps(const Shared<Arm>& arm);
  void SetItemIncreaseProps(const Shared<Arm>& arm);
  void ShowNumAnim();
  void levelPanel(bool keepTips);
  /// Runs one step of showing an arm; a failure is reported and the next step runs.
  template <class Step>
  void guarded(const char* marker, bool markerFirst, Step step);

  // Strengthening (StrengthenTabUpgrade.cpp)
  void InitStrengthenItems();
  void UpdateMyStrengthenItems(int needItemId, int needItemCnt);
  StrengthenItem& addEntry();
  void OnClickStrengthenItem(StrengthenItem* item);
  void OnSelectItemFunction(StrengthenItem* item);
  void NullSelect();
  void SetStrengthenSuccessRate(const StrengthenItem* item);
  void animateRate(float target, bool moveDoors);
  void setDoors(float opening);
  void OnClickEnhance();
  void LoomNetReqStrengthen(int strengthenItemUniqId, int hammerItemId);
  void ReqStrengthenOk(const Hash& answer);
  /// What the answer changes in the arm, the bag and the gems, whether or not the tab is still there to show it.
  static void ApplyStrengthenAnswer(const Shared<Arm>& arm, int hammerItemId, const Hash& answer);
  void ReqStrengthenError(const std::string& text, const std::string& code);
  /// After a refusal: takes the arm's level from the realm's list of arms, and shows it.
  void ReadLevelAgain();
  void OnResponseServer();
  void ShowResultPage(int level, int might, bool success);
  void ShowRingParticle();
  void HideFunc();
  void OnClickNeedItemBtn();
  void PlaySelectItemAnim();
  void StopSelectItemAnim();
  void ReleaseInstantiateItems();
  void showHammerHighlight(int index);
  void hideHammerHighlight();
  void setEnabled(bool enable);

  // The drag (StrengthenTabDrag.cpp)
  void OnHammerGesture(GestureManager::GestureEventType type, StrengthenItem* item);
  void BeginDrag(StrengthenItem& item, DragDropEvent evt);
  void OnDragDropEvent(DragDropEvent evt);
  void OnHammerArrived();
  void PlayHammerAnim(int hammerItemId);
  void UpdateHammerAnim();
  void StopHammerAnim();
  void PlayTrail(const char* name, const UIObject* from, const UIObject* to);
  bool MaxLevelRefusal();
  bool OreRefusal();
  bool NoHammerRefusal(const StrengthenItem& item);
  std::vector<StrengthenItem*> entries() const;

  Shared<Arm> data;
  bool viewInited = false;
  std::vector<int> LevelExperence;
  std::array<bool, 4> debuffFlags{};
  int maxSkillNumber = 4, MAX_JEWEL_NUM = 6;
  std::vector<int> jewelList;
  Color rareColor = Color::white();
  float curFlashRate = 0, curSliderRate = 0, doorOpening = 0;
  int flashDir = 0, SliderDir = 0;
  engine::Rect canDropedAbsRect{0, 0, 1, 1}, dragDropedTargetAbsRect{0, 0, 1, 1}, needItemAbsRect{0, 0, 1, 1};
  Ref<LegendaryLevel> legendaryFrame;
  int listenerId = 0;
  bool tabEnabled = true;

  int protocolState = protocolStateNone;
  Hash protocolResult;
  int currHammerItemId = -1, requestedFromLevel = 0;
  Ref<StrengthenItem> selectStrengthenDataItem;

  DragDropedObject<StrengthenItem> dragDropedHammer;
  Ref<Label> needItemMirror;
  Ref<HammerProceduralAnim> hammerAnim;
  std::vector<Ref<Label>> trails;
  float hammerTimer = 0;
  bool isHammerAniming = false;
};

}  // namespace vellgard
