// What the gamble screen says, offers and draws in each mode: the rules of the price, the six ways of describing a
// play, and the box that opens and comes forward with its gift.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "engine/gui/Gui.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemPic.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "minigames/gamble/screens/GambleMenu.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/QVRSprite.h"

namespace vellgard {
namespace {

// There are three layouts. The common one puts the description at 540, the owned count at 600 and
// the buttons at 700. The activity layout moves all three down to 660, 720 and 800, and the
// discount layout moves only the two texts, to 510 and 640, leaving the buttons at 700.
constexpr float kButtonsY = 700, kDescriptionY = 540, kOwnedY = 600;
constexpr float kActivityButtonsY = 800, kActivityDescriptionY = 660, kActivityOwnedY = 720;
constexpr float kDiscountDescriptionY = 510, kDiscountOwnedY = 640;
constexpr Vec2 g_movePosBox{240, 465}, g_movePosGift{270, 530}, kLightOffset{-37, -11};
// Both are counted in calls of menuGift, not in seconds, so the opening runs faster or slower with
// the drawing rate. The growth below is added on each moving call: ten calls widen the box by 60
// and the gift by 30.
constexpr int PAUSE = 10, DURATION = 10;
constexpr float kBoxGrowth = 6, kGiftGrowth = 3;

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

class GambleMenu::DisplayDescription_Basic_Free : public IDisplayDescription {
  // With the free play the price is 0, so the base finds enough tokens and shows btnPlay. That
  // choice is undone here in favour of the free button, which the base leaves hidden.
  void SetButton() override {
    IDisplayDescription::SetButton();
    menu->btnPlay->visible = menu->btnBuyAndPlay->visible = false;
    menu->btnFreeToken->visible = true;
  }
};

// The basic game at a price of one token. It replaces the caption that the base builds from the
// missing count, and does so whether or not the buy button is the one shown.
class GambleMenu::DisplayDescription_Basic_Normal : public IDisplayDescription {
  void SetButton() override {
    IDisplayDescription::SetButton();
    menu->btnBuyAndPlay->txt = text("fortuna_gamble.play_buyAndPlayButton");
  }
};

class GambleMenu::DisplayDescription_AdvancedGame_Discount : public IDisplayDescription {
  // The base must run first, because it writes both of these heights itself and would otherwise
  // overwrite the two moved texts.
  void SetPositionOfUIObjects() override {
    IDisplayDescription::SetPositionOfUIObjects();
    menu->labelDescription->rect.y = kDiscountDescriptionY;
    menu->lableDesc_ownToken->rect.y = kDiscountOwnedY;
  }
  void SetOthersOnEnter() override { menu->speechText = text("fortuna_gamble.PlayTitle_Adv"); }
  std::string GetDescription_UseToken() override { return text("fortuna_gamble.UseToken_AdvDisc"); }
};

class GambleMenu::DisplayDescription_AdvancedGame_Normal : public IDisplayDescription {
  void SetOthersOnEnter() override { menu->speechText = text("fortuna_gamble.PlayTitle_Adv"); }
  std::string GetDescription_UseToken() override { return text("fortuna_gamble.UseToken_Adv"); }
};

class GambleMenu::DisplayDescription_AdvancedGame_Activity : public IDisplayDescription {
 public:
  // The base is not called, so all three heights have to be set here.
  void SetPositionOfUIObjects() override {
    menu->placeButtons(kActivityButtonsY);
    menu->labelDescription->rect.y = kActivityDescriptionY;
    menu->lableDesc_ownToken->rect.y = kActivityOwnedY;
  }
  void SetOthersOnEnter() override {
    menu->showActivity(true);
    // The price is copied only when the event's data is present; without it standardNum keeps its
    // former value.
    if (menu->advanceGambleInfor) menu->standardNum = menu->advanceGambleInfor->needToken;
  }
  // Runs from install before the next description is attached. Without it the countdown and reward
  // icons would stay up after a change to a mode that has no event. The shoot game inherits this
  // and the positions above.
  void OnExit() override { menu->showActivity(false); }
  std::string GetDescription_UseToken() override {
    return Datas::getArString("fortuna_gamble.UseToken_Adv_var", {std::to_string(costToken)});
  }
};

class GambleMenu::DisplayDescription_ShootGame : public DisplayDescription_AdvancedGame_Activity {
  void SetOthersOnEnter() override { menu->showActivity(true); }
  // Buying is not offered here, so a shortage greys and disables the play button instead of
  // swapping it for another. With a price of 3 and 2 owned, btnPlay stays visible but cannot be
  // pressed.
  void SetButton() override {
    // The base is named directly for its hiding of all three buttons; whatever it then shows is
    // settled again by the lines below.
    IDisplayDescription::SetButton();
    menu->btnPlay->txt = text("fortuna_gamble.play_playButton");
    menu->btnBuyAndPlay->visible = false;
    menu->btnPlay->visible = true;
    const bool can = ownedToken >= costToken;
    if (can)
      menu->btnPlay->changeToBlue();
    else
      menu->btnPlay->changeToGrey();
    menu->btnPlay->SetDisabled(!can);
  }
  // The base would append a price in gems for the missing tokens. As this mode has no buy button,
  // the shortage text is just the plain requirement.
  std::string GetDescription_NotEnoughToken() override { return GetDescription_UseToken(); }
  std::string GetDescription_UseToken() override {
    const int item = menu->GetTokenID();
    return Datas::getArString("fortuna_gamble.UseItem", {items::nameOf(item), std::to_string(costToken)});
  }
  std::string GetDescription_YouOwn() override {
    return Datas::getArString("fortuna_gamble.OwnItemAmount", {std::to_string(ownedToken)});
  }
  std::string GetDescription_Dialog() override { return text("fortuna_gamble.PlayDesc"); }
  std::string GetMenuHeadTitle() override { return text("fortuna_gamble.FaerinGift"); }
};

bool GambleMenu::isOpenAdVGame() const { return seed.has("hasAdvanced") && seed.child("hasAdvanced").toInt() != 0; }

// Both conditions count: a title of at least 10 and an advanced game that the seed marks as open.
// SetLabels tells the two refusals apart by asking isOpenAdVGame alone.
bool GambleMenu::isUnlock() const { return seed.at("player.title").toInt() >= kAdvancedLevel && isOpenAdVGame(); }

bool GambleMenu::CheckHadPlayedAdvancedGame() const { return GambleController::CheckHasPlayedAdvanceGame(seed); }

// The optional is tested before it is read, and a true result guarantees that it holds a value.
// GetTokenID, GetRequiedTokens and chooseDisplayer dereference it on the strength of that.
bool GambleMenu::CheckIsSpecialAdvancedGame() const {
  return toolbarIndex == 1 && advanceGambleInfor && advanceGambleInfor->isSpecialEvent;
}

int GambleMenu::GetTokenID() const { return CheckIsSpecialAdvancedGame() ? advanceGambleInfor->itemId_specEvent : IID; }

std::int64_t GambleMenu::GetOwnedTokenCount() const { return MyItems::instance().countForItem(GetTokenID()); }

// The order of the tests sets the price. The basic tab costs 0 with the free play and 1 without; a
// special event asks for its own item count whether or not the player has played before. Otherwise
// the first advanced game costs 1, and later ones cost the activity's needToken or, with no
// activity, 6.
int GambleMenu::GetRequiedTokens() const {
  if (toolbarIndex == 0) return freePlayHeld() ? 0 : 1;
  if (CheckIsSpecialAdvancedGame()) return advanceGambleInfor->itemCount_specEvent;
  const bool activity = advanceGambleInfor && advanceGambleInfor->hasActivity;
  if (CheckHadPlayedAdvancedGame()) return activity ? advanceGambleInfor->needToken : kAdvancedPrice;
  return 1;
}

bool GambleMenu::CheckShouldShowTutorial_ShootGame() const {
  return seed.has("hasAdvancedEventItemId") && seed.child("hasAdvancedEventItemId").toInt() == 2;
}

int GambleMenu::GetThemeCategory() const {
  return advanceGambleInfor ? advanceGambleInfor->themeCategory : Constant::FestivalThemeCategory::Normal;
}

std::string GambleMenu::generateTokenNum(std::int64_t count) {
  // The singular where the game's language counts in it: English one token, French none or one.
  return std::to_string(count) + " " + text(namesSingular(count) ? "fortuna_gamble.Token" : "fortuna_gamble.Tokens");
}

// Picks the description from the same facts that GetRequiedTokens uses for the price, so the words
// and the cost agree. The two must be changed together: a player new to the advanced game during
// an ordinary activity gets the discount text and a price of 1, not the activity's.
void GambleMenu::chooseDisplayer() {
  placeButtons(kButtonsY);
  labelDescription->rect.y = kDescriptionY;
  std::unique_ptr<IDisplayDescription> chosen;
  const bool activity = advanceGambleInfor && advanceGambleInfor->hasActivity;
  if (toolbarIndex == 1) {
    // The special event is tested first, so it wins over an ordinary activity when both are set.
    if (CheckIsSpecialAdvancedGame())
      chosen = std::make_unique<DisplayDescription_ShootGame>();
    else if (CheckHadPlayedAdvancedGame() && activity)
      chosen = std::make_unique<DisplayDescription_AdvancedGame_Activity>();
    // Either branch that fills chosen has already established that advanceGambleInfor holds a
    // value, which makes the dereference below valid.
    if (chosen) {
      // The festival's words stand alone on their board, in its middle.
      labelAdvanceDes->txt = advanceGambleInfor->description;
    } else {
      ball->SetSprite(TextureMgr::instance().ElseIconSpt());
      ball->SetTileName("character_vethra_images2");
      speechText = text("fortuna_gamble.PlayTitle_Adv");
      if (CheckHadPlayedAdvancedGame())
        chosen = std::make_unique<DisplayDescription_AdvancedGame_Normal>();
      else
        chosen = std::make_unique<DisplayDescription_AdvancedGame_Discount>();
    }
  } else {
    standardNum = 1;
    ball->SetSprite(TextureMgr::instance().ElseIconSpt());
    ball->SetTileName("character_vethra_images1");
    speechText = text("fortuna_gamble.PlayTitle");
    // Stored from the same reading that selects the description, so the flag matches the price on
    // show and a later change in the seed can be noticed by comparison.
    freePlayShown = freePlayHeld();
    if (freePlayShown)
      chosen = std::make_unique<DisplayDescription_Basic_Free>();
    else
      chosen = std::make_unique<DisplayDescription_Basic_Normal>();
  }
  install(std::move(chosen));
}

// The old description leaves before the new one attaches. In the other order, going from one event
// description to another would hide the parts the new one had just shown. The argument must not be
// null.
void GambleMenu::install(std::unique_ptr<IDisplayDescription> displayer) {
  if (currentDisplayer) currentDisplayer->OnExit();
  currentDisplayer = std::move(displayer);
  currentDisplayer->Attach(*this);
}

// The menu pointer and the three numbers come first because the virtual steps after them read
// them. With a price of 6 and 4 owned, remainRequiredCount is 2. The numbers are a snapshot, so a
// changed token count shows only after another Attach.
void GambleMenu::IDisplayDescription::Attach(GambleMenu& screen) {
  menu = &screen;
  costToken = screen.GetRequiedTokens();
  // The owned count is 64 bits wide and is capped before it is narrowed, so a huge count cannot
  // wrap to a negative number and look like a shortage.
  ownedToken = int(std::min<std::int64_t>(screen.GetOwnedTokenCount(), INT32_MAX));
  remainRequiredCount = std::max(costToken - ownedToken, 0);
  SetPositionOfUIObjects();
  SetLabels();
  SetButton();
  SetOthersOnEnter();
}

void GambleMenu::IDisplayDescription::SetPositionOfUIObjects() {
  menu->placeButtons(kButtonsY);
  menu->labelDescription->rect.y = kDescriptionY;
  menu->lableDesc_ownToken->rect.y = kOwnedY;
}

void GambleMenu::IDisplayDescription::SetLabels() {
  GambleMenu& screen = *menu;
  // Written in every mode, though DrawItem shows it only on the advanced tab while that game is
  // locked. An open game means the player's title is too low; a closed one has its own text.
  screen.lockDescription->txt = text(screen.isOpenAdVGame() ? "fortuna_gamble.LockedAdv" : "fortuna_gamble.ClosedAdv");
  const bool short_ = ownedToken < costToken;
  screen.labelDescription->txt = short_ ? GetDescription_NotEnoughToken() : GetDescription_UseToken();
  screen.lableDesc_ownToken->mystyle.normal.textColor = short_ ? Color::rgb(0xff7060) : Color::white();
  screen.lableDesc_ownToken->txt = GetDescription_YouOwn();
  screen.costStatus->txt = GetDescription_Dialog();
  if (screen.menuHead) screen.menuHead->setTitle(GetMenuHeadTitle());
}

// Leaves one of play and buy visible, after hiding all three so that nothing remains from the
// previous mode. The free button is left hidden for Basic_Free to turn on.
void GambleMenu::IDisplayDescription::SetButton() {
  GambleMenu& screen = *menu;
  for (const auto& button : {screen.btnPlay, screen.btnBuyAndPlay, screen.btnFreeToken}) button->visible = false;
  if (ownedToken >= costToken) {
    screen.btnPlay->visible = true;
    screen.btnPlay->changeToBlue();
    screen.btnPlay->SetDisabled(false);
    return;
  }
  // Reached only when fewer tokens are owned than needed, so the count in the caption is at least
  // 1.
  screen.btnBuyAndPlay->visible = true;
  screen.btnBuyAndPlay->txt = text("Common.Buy") + " " + generateTokenNum(remainRequiredCount);
}

// SetLabels calls this only in a shortage, so the difference is positive. A price of 6 with 4
// owned gives 5 * 2 = 10 gems.
std::string GambleMenu::IDisplayDescription::GetDescription_NotEnoughToken() {
  return GetDescription_UseToken() + "\n" +
         captioned("Common.Cost", std::to_string(GambleMenu::ITEM_COST * (costToken - ownedToken))) + " " +
         text("MainChrome.Tab_Gems");
}

std::string GambleMenu::IDisplayDescription::GetDescription_Dialog() { return text("fortuna_gamble.PlayDescription"); }

std::string GambleMenu::IDisplayDescription::GetDescription_YouOwn() {
  return captioned("Common.youOwn", generateTokenNum(ownedToken));
}

std::string GambleMenu::IDisplayDescription::GetDescription_UseToken() { return text("fortuna_gamble.UseToken"); }

std::string GambleMenu::IDisplayDescription::GetMenuHeadTitle() { return text("fortuna_gamble.OsmyrGift"); }

// Sets bAdvanceGame as well as the labels, because drawStart uses that flag to decide on the icons
// and the festival's board.
void GambleMenu::showActivity(bool shown) {
  bAdvanceGame = shown;
  for (const auto& label : {restTimeBg, restTimeTitle, restTime}) label->visible = shown;
  // Takes the place of the rewards when there is no event data, so the size is 0 and all the icons
  // are hidden. With two rewards the third icon is hidden, and rewards beyond the third are not
  // shown.
  const std::vector<GambleReward> none;
  const auto& rewards = advanceGambleInfor ? advanceGambleInfor->rewardsArr : none;
  for (std::size_t i = 0; i < activityIcons.size(); ++i) {
    activityIcons[i]->visible = shown && i < rewards.size();
    if (activityIcons[i]->visible) activityIcons[i]->SetId(rewards[i].id);
  }
}

void GambleMenu::DrawBackground() {
  if (menuHead) menuHead->Draw();
  DrawMiddleBg();
  if (const Picture& top = frameTop.picture()) frameTop.Draw({0, bgStartY, top.width(), top.height()});
}

void GambleMenu::DrawItem() {
  toolBar->Draw();
  if (!isUnlock()) lockLabel->Draw();
  // A locked advanced tab ends here, with no character, boxes, buttons or countdown. The lock
  // label above is drawn on the basic tab too.
  if (toolbarIndex == 1 && !isUnlock()) return lockDescription->Draw();
  drawAll(chatFrame, chatLight);
  if (CheckIsSpecialAdvancedGame())
    chaIcon_specEvent->Draw();
  else
    chaIcon->Draw();
  costStatus->Draw();
  if (toolbarIndex == 1) btnHelp->Draw();
  switch (g_curMenuState) {
    case kStart:
      drawStart(false);
      break;
    case kOver:
      // The labels were written afresh for the tokens just bought, so the count owned stands as in the start state.
      drawStart(true);
      break;
    case kPlay:
      // drawChosen dereferences g_rewardBox, so the plain grid is drawn until a box is both picked
      // and set.
      if (!g_hasChooseBox || !g_rewardBox)
        drawAll(labelBackFrame, labelMaskFrame, boxesComposeObj);
      else
        drawChosen();
      break;
    case kGift:
      menuGift();
      break;
  }
  drawAll(restTimeBg, restTimeTitle, restTime);
}

// The flag changes only the order in which the three buttons are drawn; which of them is visible
// was settled by SetButton.
void GambleMenu::drawStart(bool buyFirst) {
  drawAll(boxesComposeObj, labelBackFrame, labelMask, labelMask1, labelMaskFrame, labelDescription);
  if (bAdvanceGame) {
    for (const auto& icon : activityIcons) drawAll(icon);
    labelAdvanceDes->Draw();
  }
  lableDesc_ownToken->Draw();
  if (buyFirst)
    drawAll(btnBuyAndPlay, btnPlay, btnFreeToken);
  else
    drawAll(btnFreeToken, btnPlay, btnBuyAndPlay);
}

// The picked box is drawn a second time, after the masks, so that it stands out from the covered
// grid. Its stored position is relative to the grid, hence the added origin. A box at (100, 200)
// puts the light at (63, 189).
void GambleMenu::drawChosen() {
  drawAll(boxesComposeObj, labelBackFrame, labelMask, labelMaskFrame, labelBoxlight, g_rewardBox);
  const Vec2 origin = boxesComposeObj->rect.position();
  g_rewardBox->rect.x = g_boxOldPos.x + origin.x;
  g_rewardBox->rect.y = g_boxOldPos.y + origin.y;
  labelBoxlight->rect.x = g_rewardBox->rect.x + kLightOffset.x;
  labelBoxlight->rect.y = g_rewardBox->rect.y + kLightOffset.y;
}

// A sequence counted by g_account: calls 1 to 9 keep the light, calls 10 to 19 move and enlarge
// the box and gift, and from call 20 the name, text and OK button appear. It needs g_account at 0
// and g_hasCalculateSpeed false at the start of each opening.
void GambleMenu::menuGift() {
  if (!g_rewardBox || !g_rewardGift) return;
  ++g_account;
  drawAll(boxesComposeObj, giftsComposeObj, labelBackFrame);
  if (g_account < PAUSE)
    labelBoxlight->Draw();
  else
    drawAll(labelMask, labelMask1);
  drawAll(labelMaskFrame, g_rewardBox);
  // Done once, from the starting places. Worked out afresh on each call, the gift would be put
  // back to its start and the box's steps would shrink with the distance left, so it would never
  // arrive. A box at x 40 moves (240 - 40) / 10 = 20 per call.
  if (!g_hasCalculateSpeed) {
    const Vec2 origin = giftsComposeObj->rect.position();
    g_rewardGift->rect.x = g_giftOldPos.x + origin.x;
    g_rewardGift->rect.y = g_giftOldPos.y + origin.y;
    g_speedBox = (g_movePosBox - g_rewardBox->rect.position()) / float(DURATION);
    g_speedGift = (g_movePosGift - g_rewardGift->rect.position()) / float(DURATION);
    g_hasCalculateSpeed = true;
  }
  g_rewardGift->Draw();
  if (g_account >= PAUSE && g_account < PAUSE + DURATION) {
    Rect& box = g_rewardBox->rect;
    box = {box.x + g_speedBox.x, box.y + g_speedBox.y, box.width + kBoxGrowth, box.height + kBoxGrowth};
    const Rect& gift = g_rewardGift->rect;
    g_rewardGift->SetSize(
        {gift.x + g_speedGift.x, gift.y + g_speedGift.y, gift.width + kGiftGrowth, gift.height + kGiftGrowth});
  }
  if (g_account < PAUSE + DURATION) return;
  giftName->txt = items::nameOf(g_itemPrize);
  explanationForGift->txt = items::descriptionOf(g_itemPrize);
  drawAll(btnOK, wonComposeObj);
}

void GambleMenu::drawChatTile() {
  // The repeat count is a float cut down to a whole number, so 2.5 would draw two tiles, each one
  // tile height below the last.
  for (int i = 0; i < int(chatTileRepeatTimes); ++i)
    chatBg.Draw({170, chatTileStartY + float(i) * chatBg.rect.height, chatBg.rect.width, chatBg.rect.height});
}

void GambleMenu::renderMask() { labelMask1->Draw(); }

}  // namespace vellgard
