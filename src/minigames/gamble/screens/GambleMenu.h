// The gamble of nine boxes: a basic and an advanced game, the price in tokens, a box picked, and what all nine held.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "minigames/gamble/GambleController.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/TemplateLook.h"
#include "ui/widgets/Tile.h"

namespace vellgard {

class Button;
class ComposedUIObj;
class ItemPic;
class Label;
class ToolBar;

class GambleMenu : public ComposedMenu {
  VG_CLASS(GambleMenu, ComposedMenu)

 public:
  static constexpr int IID = 599;
  static constexpr int ITEM_COST = 5;
  static constexpr int kAdvancedPrice = 6, kAdvancedLevel = 10;
  enum State { kStart = 1, kPlay = 2, kOver = 3, kGift = 4 };

  /// What the screen says and offers for one mode and price.
  class IDisplayDescription {
   public:
    virtual ~IDisplayDescription() = default;
    void Attach(GambleMenu& screen);
    virtual void SetOthersOnEnter() {}
    virtual void OnExit() {}
    virtual void SetPositionOfUIObjects();
    virtual void SetButton();
    virtual void SetLabels();
    virtual std::string GetDescription_NotEnoughToken();
    virtual std::string GetDescription_Dialog();
    virtual std::string GetDescription_YouOwn();
    virtual std::string GetDescription_UseToken();
    virtual std::string GetMenuHeadTitle();

    GambleMenu* menu = nullptr;
    int costToken = 0, ownedToken = 0, remainRequiredCount = 0;
  };

  class DisplayDescription_Basic_Free;
  class DisplayDescription_Basic_Normal;
  class DisplayDescription_AdvancedGame_Discount;
  class DisplayDescription_AdvancedGame_Normal;
  class DisplayDescription_AdvancedGame_Activity;
  class DisplayDescription_ShootGame;

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FollowClock() override;
  void OnPopOver() override;

  bool isOpenAdVGame() const;
  bool isUnlock() const;
  bool CheckHadPlayedAdvancedGame() const;
  int GetTokenID() const;
  std::int64_t GetOwnedTokenCount() const;
  int GetRequiedTokens() const;
  bool CheckHasEnoughToken() const { return GetOwnedTokenCount() >= GetRequiedTokens(); }
  bool CheckShouldShowTutorial_ShootGame() const;
  static std::string generateTokenNum(std::int64_t count);
  int GetThemeCategory() const;
  bool CheckIsAdvancedGame() const { return toolbarIndex == 1; }
  bool CheckIsSpecialAdvancedGame() const;
  /// After the shoot game: the help counts as seen and the start shows again.
  void ResetToDefault();
  State CurrentState() const { return g_curMenuState; }

  /// The other ids of a pick's "boxes", in order, without the prize.
  static std::vector<int> OtherGifts(const Hash& answer);

 protected:
  void DrawBackground() override;
  void DrawTitle() override {}
  void DrawItem() override;

 private:
  void showRestTime();
  friend class IDisplayDescription;
  void indexChangeFunction(int index);
  void changeState(State state);
  void stateStart();
  void stateOver();
  void chooseDisplayer();
  void install(std::unique_ptr<IDisplayDescription> displayer);
  void resetBoxesPositionToNormal();
  void addAllBoxAndGift();
  void resetGrid();
  void showBoxes(bool open, bool enabled);
  void requestSettings();
  void settingsFailed();

  void handlePlay();
  void handlePlayAndBuy();
  void gainMoreToken();
  void handleBoxClick(int number);
  void pickAnswered(const Hash& answer);
  /// Back to the boxes as they were before the pick, ready for another, while the realm tells what it holds.
  void pickRefused(int pick);
  /// The day's free play is used: the seed and the city's badge say so.
  void freePlayTaken();
  /// Whether the seed holds the day's free play.
  bool freePlayHeld() const { return seed.child("hasFreePlay").toText() == "true"; }
  /// Shows the basic game's start again when the free play has come or gone since its price was shown.
  void followFreePlay();
  void changeGiftPic(const Hash& answer);
  void handleOK();
  void handleHelp();
  void boxTransition();
  void handleInventory();
  void drawChatTile();
  void renderMask();

  void drawStart(bool buyFirst);
  void drawChosen();
  void menuGift();
  void placeButtons(float y);
  void showActivity(bool shown);

  Ref<Button> btnPlay, btnBuyAndPlay, btnFreeToken, btnOK, btnHelp;
  Ref<Button> btnBox1, btnBox2, btnBox3, btnBox4, btnBox5, btnBox6, btnBox7, btnBox8, btnBox9;
  Ref<ItemPic> picGift1, picGift2, picGift3, picGift4, picGift5, picGift6, picGift7, picGift8, picGift9;
  Ref<ItemPic> labelIcon1, labelIcon2, labelIcon3;
  Ref<Label> chaIcon, chaIcon_specEvent, chatFrame, chatLight, costStatus, lockLabel, lockDescription, labelDescription,
      lableDesc_ownToken, labelAdvanceDes, labelBackFrame, labelMask, labelMask1, labelMaskFrame, labelBoxlight,
      giftName, explanationForGift, restTimeBg, restTimeTitle, restTime, ball, tipWin;
  Ref<ToolBar> toolBar;
  Picture picOpen, picUnopen;
  Tile chatBg;
  Ref<ComposedUIObj> boxesComposeObj, giftsComposeObj, wonComposeObj;
  float chatTileStartY = 155, chatTileRepeatTimes = 2, magnifyTimes = 10;

  std::array<Ref<Button>, 9> boxes;
  std::array<Ref<ItemPic>, 9> gifts;
  std::array<Ref<ItemPic>, 3> activityIcons;
  State g_curMenuState = kStart;
  int toolbarIndex = 0;
  Hash seed;
  std::optional<AdvanceGambleInfor> advanceGambleInfor;
  bool hasPlayAdvanceGame = false, bAdvanceGame = false;
  int standardNum = 0;
  std::int64_t g_tokenCount = 0;
  bool g_hasChooseBox = false, g_hasCalculateSpeed = false;
  /// Whether the basic game's start shows the free play.
  bool freePlayShown = false;
  int g_rewardBoxId = 0;
  /// Counts the picks sent, so that only the refusal of the pick that waits puts the grid back.
  int picksAsked = 0;
  /// Where the countdown stands beside its title; once the event is over its notice takes the whole band.
  TemplateLook restTimeLook;
  Ref<Button> g_rewardBox;
  Ref<ItemPic> g_rewardGift;
  Vec2 g_boxOldPos, g_giftOldPos, g_speedBox, g_speedGift;
  int g_account = 0;
  int g_itemPrize = 0;
  std::unique_ptr<IDisplayDescription> currentDisplayer;
  /// The character's greeting for the mode, chosen with its picture in `ball`; neither is on the screen, whose
  /// character speaks through `costStatus`.
  std::string speechText;
};

}  // namespace vellgard
