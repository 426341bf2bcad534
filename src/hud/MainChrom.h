// The HUD: the resident menu at the bottom of the stack, over the city and the world map. Its bodies are spread over
// the MainChrom*.cpp files by topic; where everything stands is in its template.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "hud/MightGloryLines.h"
#include "march/Energy.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class BuffIcon;
class ButtonGroup;
class ChromeButtonObj;
class CoordinateBar;
class GemsAnimation;
class LoadingLabel;
class MoonModelCtr;
class MoonMovement;
class NotifyBug;
class PercentBar;
class ProgressList;
class ProgressSlot;
class QueueItem;
class RotateUI;
class SaleIconItem;
class ScrollView;
class ShortcutSlot;
struct Notice;

class MainChrom : public NuvexMenu {
  VG_CLASS(MainChrom, NuvexMenu)

 public:
  /// From this player level on, a finished quest no longer makes its button flash.
  static constexpr int LEVEL_LIMIT_QUEST_ANIMATION = 5;
  static constexpr int kUniversalOffer = 3, kNoOffer = 8;

  /// Once, when the player's state is known.
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  /// The head's times: the queue bars, which drop a job at its end, the boosts, the offers' and mini-games' buttons,
  /// the moon and the world merge, under a pop-up too.
  void FollowClock() override;
  void UpdateData() override;
  void Draw() override;
  void handleNotification(const std::string& type, const Value& body) override;

  // Following the player's state
  void OnUpdateSeed();
  void InitAfterChangeCity();
  void setLadderWarFlag();
  void UpdateWorldMerge();
  void updateSalesIcon();
  void SetBtnMoneyStyle(bool isReal);
  void UpdateShopIcon();
  void UpdatePVEIcon();
  void UpdateGearIcon();
  void setQuestTipForMainchrom(int questNum);
  void StopQuestAnimation();
  void setVisibleOfRoundTowerIcon(bool isShow);
  void HideMoonModel();
  void ShowMoonModel();
  void opemPVEReportLater(const Value& campaignLevel);
  void updateEnergySeed();
  void updateReds();
  void lockButtonStrip(bool locked);
  void showCoordinates(int x, int y);
  /// The lower edge of what covers the top of the screen.
  float headBottom(bool onWorldMap) const;

  // The chat ticker. Another screen may have its own two lines filled.
  void UpdateChatText();
  void UpdateChatText(Label& line1, Label& line2, Label& icon1, Label& icon2, bool isMainChrom, bool forceUpdate);
  bool isNeedSyncChat(bool isMainChrom) const { return isMainChrom ? isSyncMainChromChat : isSyncOtherText; }
  void SyncChat(bool isMainChrom);
  /// Shortens a message to one line of the ticker.
  std::string calculateLength(const std::string& message) const;

  // The queues. Each item is a `Shared<QueueItem>`.
  /// Without an item, the current city's construction.
  void AddBuildProgress(const Value& queueItem);
  void addResearchProgress(const Value& queueItem);
  void addMarchProgress(const Value& queueItem);
  void AddTrainProgress();
  void AddTreatProgress();
  void HideAllList();

  // Views, and touches that are not for the map. Points are in pixels, y up.
  void SwitchView();
  void SetView(int sceneLevel);
  /// What lies right of and below this point belongs to the HUD.
  Vec2 getProgressAreaTopLeft() const;
  static bool isClickUIObject(const UIObject* ui, float x, float y);
  bool isClickAlert(float x, float y);
  /// The strip of running buffs.
  bool isClickBuff(float x, float y);
  bool isClickOffer(float x, float y);
  bool isClickUrgentNotice(float x, float y);
  bool isClickBtnSignup(float x, float y);
  bool isClickAllianceSiegeBtn(float x, float y);
  bool isClickEventBtn(float x, float y);
  bool isClickShowHide(float x, float y);
  bool isClickWorldMerge(float x, float y);
  bool isClickMiniGames(float x, float y);
  bool isClickEventCenter(float x, float y);
  bool CheckIsClickedUIObjects(float x, float y);
  void UpadteMaskOfUIObjects(const Ref<UIObject>& ui, bool isVisible);

  // Ways into other screens
  void OpenShop();
  void OpenMission();
  void OpenEmail();
  void OpenGamble();
  void OpenPVE();
  void OpenGear();
  void OpenLeaderBoard();
  void OpenWarHall();
  void OpenSetting();
  void OpenCommunity();
  void OpenPayment();
  void OpenChat();
  void OpenSignup();
  void OpenWheelGame();
  void OpenMemGame();
  void OpenBarrack();
  void OpenAltar();
  void OpenAcademy();
  void OpenCities();
  void OpenWorldMergeMenu();
  void OpenBeginnerOffer();
  void OpenUniversalOffer();
  void NewUniversalOffer() { OpenUniversalOffer(); }
  void OpenNoticePop();
  void OpenShare();
  void OpenPlayerInfo();
  void OpenAllianceWar();
  void OpenAllianceWarSiege();
  void OpenBlueLight();
  /// The parameters 100 and 101 are passed on to the alliance menu.
  void openAlliance(int param = 0);
  void reqEventCenter();
  void handleWorldBoss(int eventId);
  void handleDragonBoss(int eventId);
  void handleEventIcon();
  void handleMoonRune();
  void HandleAllianceWarSiegeReport(const Value& report);
  void HitSlot(int slotId);

  // The parameters of the offer screens, and the game time at which they were read.
  Hash offer1, offer2, offer3, offer4;
  std::int64_t mainStartTime = 0;
  /// The activity slot whose offer the store advertises.
  int topOfferType = kNoOffer;

  Ref<CoordinateBar> coordinateBar;
  Ref<LoadingLabel> waitingLabel;
  Ref<BuffIcon> buffObj;
  Ref<Node> MoonFbxObjColone;
  bool enableUpdateMoon = false;
  Ref<ScrollView> chromBtnsScroll;
  Ref<ChromeButtonObj> chromBtnQuest, chromBtnMail, chromBtnGamble, chromBtnAlliance, chromBtnShop, chromBtnSetting,
      chromBtnLeaderBoard, chromBtnCommunity, chromBtnPVE, chromBtnGear, chromBtnWarHall, chromBtnAllianceWar;

 protected:
  void drawBody() override;
  /// The toolbar runs to the bottom of the screen, its buttons' names in its last rows.
  bool barsUnderBody() const override { return true; }
  void DrawBackground() override;
  void DrawItem() override;

 private:
  /// A queue's list with all that belongs to it.
  struct QueueTab {
    Ref<Button> tab;
    Ref<ProgressList> list;
    Ref<NotifyBug> note;
    Ref<ShortcutSlot> shortcut;  ///< Marches have none.
  };
  /// Steps a label through a cycle of pictures.
  struct Flipbook {
    void step(Label& label, const std::vector<Picture>& frames, float secondsPerFrame);

    std::size_t index = 0;
    float timeLeft = 0;
  };
  struct ResourceCell {
    int type;
    Ref<Label> count, icon;
  };

  static bool onWorldMap();
  static bool isClickHead(const UIObject* ui, float x, float y);
  void bind(const Ref<Button>& button, void (MainChrom::*action)());

  // MainChrom.cpp
  void bindButtons();
  void AdjustReedmereIcon();
  std::vector<ResourceCell> resourceCells() const;
  void DrawMainHead();
  void DrawResource();
  void DrawItems();
  void drawMoon();

  // MainChromRefresh.cpp
  void SecondUpdate();
  /// What follows the game's clock, once for each of its seconds, whoever asks.
  void countClock();
  void updateHead();
  void updateClock();
  void updateResources();
  void updateCity();
  void updateEnergy();
  void SetMightDisplay();
  void readAttackTargets();
  void updateWarning();

  // MainChromStrip.cpp
  void InitChromBtn();
  void RefreshChromBtnsScroll();
  void updateStripHints();
  void updateStripBadges();
  void updatePaymentSpecialState();

  // MainChromEvents.cpp
  void InitBtnOffer();
  void InitMiniGameBtns();
  void InitMoon();
  void UpdateBuffer();
  bool updateBeginnerOffer();
  bool updateUniversalOffer();
  void UpdateMiniGameBtns(std::int64_t gameTime);
  void SetMemGameIconGrey(bool isGrey, bool force);
  void updateEventCenter();
  void updateMoon();
  void updateSignup();
  void updateUrgentNotice();
  void showUrgentNotice(bool shown);

  // MainChromChat.cpp
  void setChatData(Label& line, Label& icon, const Hash& row) const;
  void clickShowHideChat();
  void ShowChatBar();

  // MainChromProgress.cpp
  std::array<QueueTab, 4> queueTabs() const;
  void InitProgress();
  void initItemToList();
  void addSlot(ProgressList& list, Ref<ProgressSlot>& slot, const Shared<QueueItem>& item);
  void addMarchSlot(const Shared<QueueItem>& item);
  void revealQueue(ProgressList& list);
  void updateQueues();
  void clickQueueTab(const Ref<ProgressList>& list);
  void selectQueueTab(const Ref<ProgressList>& list);
  void ClickShowList();
  void ChangeQueueState();
  void CheckQueueState();
  void refreshBottomButtonPos();
  void ShowProgress();

  // The head
  Ref<Label> topBar, bottomBar, portrait, userName, level, might, glory, crown, money, specialRed, time;
  Ref<Button> btnHome, btnMoney, btnCities, btnRes;
  Ref<PercentBar> xpBar, energyBar;
  Ref<GemsAnimation> gemsAnimation;
  Ref<Label> cityBack, l_city, cityName, citycoord, hiddenTroopsIcon;
  Ref<Label> food, lumber, stone, steel, gold, pearl, auralite;
  Ref<Label> foodIcon, lumberIcon, stoneIcon, steelIcon, goldIcon, pearlIcon, auraliteIcon;
  Picture unhideIcon;
  Rect mightBox;
  Energy energyInfo;
  /// Seconds towards the next `SecondUpdate`.
  float timer = 0;
  /// The second of the game's clock that `countClock` last counted.
  std::int64_t clockCountedAt = -1;
  bool bHightlight = false;
  /// While set, the glory line takes turns with the might line.
  bool gloryFlag = false;
  MightGloryLines mightLines;

  // Attack warnings
  Ref<Label> redFrame, plotRedFrame, fullScreenFrame, fullScreenMapFrame;
  /// The kinds of tile that enemy attacks are heading for.
  std::set<int> targetType;

  // The bottom bar
  Ref<Button> btnSwitchView;
  Ref<Label> lblLeft, lblRight, lblSlider;
  std::vector<Picture> redDotHints, redPaymnetHints;
  Flipbook stripHint, paymentHint;
  float paymentTimeValue = 0;
  int mailCnt = 0, lastFinishedQuestNum = 0;
  bool ladderWarFlag = false, rankFlag = false;

  // The ticker
  Ref<Button> btnChat, btnShowHideChat;
  Ref<Label> chatText, chatText1, chatText2, chatIcon1, chatIcon2;
  Picture TextureGlobal, TextureAlliance, TextureWhisper;
  Color redColor, blackColor;
  std::int64_t g_countForChattext = 0;
  bool isSyncMainChromChat = false, isSyncOtherText = false;

  // The queues
  Ref<Button> btnBuildQueue, btnTrain, btnMarch, btnAltar, btnShowList;
  Ref<NotifyBug> buildNote, trainNote, marchNote, altarNote;
  Ref<ProgressList> buidingList, trainList, marchList, altarList, curProgressList;
  Ref<ShortcutSlot> researchShortcut, trainShortcut, altarShortcut;
  Ref<ProgressSlot> progressSlot, buildSlot, researchSlot, trainSlot, treatSlot, wallTrainSlot;
  std::vector<Ref<ProgressSlot>> marchSlots;
  Picture selectedBtnTexture, normalBtnTexture, upTexture, downBtnTexture, redBackground, blueBackground;
  /// The arrow then brings the list back in full.
  bool hiddenByTab = false;

  // Events and offers
  Ref<Button> btnEventCenter, btnEventHalo, btnWorldBoss, btnWorldMerge, btnRoundTower, btnPVE, btnSignup,
      btnAlliwarSiegeBtn;
  Ref<RotateUI> eventAnimation, gfxWorldMerge;
  Ref<Label> labelWorldMerge, lblSignupDay, lblSignupMonth, lb_SignupLight;
  Ref<SaleIconItem> btnSaleIcon;
  Ref<ButtonGroup> btnGroup, miniGameBtnGroup;
  Ref<Button> btnBeginner, btnUniversalOffer, btnBlueLight, btnWheel, btnMemGame;
  Ref<Label> labelBeginnerTimer, labelOfferTimer, labelWheel, labMemGame;
  Ref<Label> noticeRow, noticeIcon;
  Ref<Button> noticeButton;
  Shared<Notice> noticeUrgent;
  Ref<Node> MoonFbxObj;
  Ref<MoonModelCtr> MoonCtr;
  Ref<MoonMovement> MoonMove;
  Ref<Button> MonnBtn;
  Ref<Label> MoonTime;
  int curSlot1Offer = kNoOffer;
  bool eventAnimationFlag = true, bShowVorgrath = false, isMemGameGrey = false;

  std::vector<Ref<UIObject>> maskOfUIObjects;
  /// As the mask, but drawn with the city's head only: over the world map they are not there, and the map takes
  /// the touch.
  std::vector<Ref<UIObject>> headMask;
};

}  // namespace vellgard
