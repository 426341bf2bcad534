/*
 * Runs a game of nine boxes, basic on tab 0 and advanced on tab 1, as a small state machine:
 * kStart shows the offer, kPlay lets a box be tapped, kGift shows the prizes, and kOver follows
 * the purchase of several tokens. A tap sends the pick to the realm, and prize and price are
 * booked only when its answer arrives. g_hasChooseBox bars a second pick, so a path that opens the
 * boxes has to clear it. The special event leaves this flow for the shoot game's pane.
 */
#include "minigames/gamble/screens/GambleMenu.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Clock.h"
#include "gamedata/assets/TextureMgr.h"
#include "hud/ChromeButtonObj.h"
#include "hud/MainChrom.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr float POSITION_X[] = {50, 225, 400}, POSITION_Y[] = {65, 225, 385};
constexpr float POSITION_GIFT_X[] = {70, 245, 420}, POSITION_GIFT_Y[] = {100, 260, 420};
constexpr Vec2 g_originalBox{147, 128}, g_originalGift{80, 80}, g_originalLight{223, 212};
constexpr float kFrameTop = 149;
constexpr Vec2 kActivityIcons[] = {{130, 500}, {260, 500}, {390, 500}};

// Places an index from 0 to 8 row by row, three to a row: index 5 is column 2, row 1, which puts a
// box at 400, 225 and its gift at 420, 260.
Rect cell(int index, const float* xs, const float* ys, Vec2 size) {
  return {xs[index % 3], ys[index / 3], size.x, size.y};
}

}  // namespace

VG_DESCRIBE(GambleMenu) {
  VG_FIELDS(btnPlay, btnBuyAndPlay, btnFreeToken, btnOK, btnHelp, btnBox1, btnBox2, btnBox3, btnBox4, btnBox5, btnBox6,
            btnBox7, btnBox8, btnBox9, picGift1, picGift2, picGift3, picGift4, picGift5, picGift6, picGift7, picGift8,
            picGift9, labelIcon1, labelIcon2, labelIcon3, chaIcon, chaIcon_specEvent, chatFrame, chatLight, costStatus,
            lockLabel, lockDescription, labelDescription, lableDesc_ownToken, labelAdvanceDes, labelBackFrame,
            labelMask, labelMask1, labelMaskFrame, labelBoxlight, giftName, explanationForGift, restTimeBg,
            restTimeTitle, restTime, ball, tipWin, toolBar, picOpen, picUnopen, boxesComposeObj, giftsComposeObj,
            wonComposeObj, chatTileStartY, chatTileRepeatTimes, magnifyTimes);
}

void GambleMenu::Init() {
  Super::Init();
  activityIcons = {labelIcon1, labelIcon2, labelIcon3};
  for (std::size_t i = 0; i < activityIcons.size(); ++i) {
    activityIcons[i]->Init();
    activityIcons[i]->rect.x = kActivityIcons[i].x;
    activityIcons[i]->rect.y = kActivityIcons[i].y;
  }
  toolBar->toolbarStrings = {Datas::getArString("fortuna_gamble.BasicGame"),
                             Datas::getArString("fortuna_gamble.AdvancedGame")};
  toolBar->indexChangedFunc = guard([this](int index) { indexChangeFunction(index); });
  toolBar->setColorChangedValue(Color{20.f / 255, 20.f / 255, 0, 0}, 5, 2,
                                Color{155.f / 255, 110.f / 255, 60.f / 255, 1});
  lockLabel->SetSprite(TextureMgr::instance().ElseIconSpt());
  lockLabel->SetTileName("Multi_city_Lock");
  chaIcon_specEvent->image = Picture::load("Textures/UI/decoration/character_faerin_imgages");
  restTimeTitle->txt = Datas::getArString("EventCenter.EndsIn");
  chatBg.setSpt(TextureMgr::instance().BackgroundSpt());
  chatBg.setName("ui_paper_bottom");
  chatBg.rect = {0, 0, 425, 90};
  for (const auto& label : {restTimeBg, restTimeTitle, restTime}) label->visible = false;
  // The order matters: boxes[i] is box number i + 1, and gifts[i] lies in the same cell.
  boxes = {btnBox1, btnBox2, btnBox3, btnBox4, btnBox5, btnBox6, btnBox7, btnBox8, btnBox9};
  gifts = {picGift1, picGift2, picGift3, picGift4, picGift5, picGift6, picGift7, picGift8, picGift9};
  for (const auto& gift : gifts) gift->Init();
}

void GambleMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  seed = GameMain::getSeed();
  bgStartY = kFrameTop;
  toolbarIndex = 0;
  standardNum = 0;
  toolBar->SelectTab(0);
  hasPlayAdvanceGame = CheckHadPlayedAdvancedGame();
  lockDescription->txt = Datas::getArString(isOpenAdVGame() ? "fortuna_gamble.LockedAdv" : "fortuna_gamble.ClosedAdv");
  toolBar->clearColorOperation();
  if (menuHead) menuHead->setTitle(Datas::getArString("fortuna_gamble.OsmyrGift"));
  // This clears g_hasChooseBox, so it has to run before the lock at the end of this method.
  indexChangeFunction(0);

  btnOK->txt = Text::upper(Datas::getArString("Common.OK_Button"));
  btnBuyAndPlay->txt = Datas::getArString("fortuna_gamble.play_buyAndPlayButton");
  btnPlay->txt = Datas::getArString("fortuna_gamble.play_playButton");
  btnFreeToken->txt = Datas::getArString("fortuna_gamble.play_DailyFree");
  btnPlay->OnClick = guard([this] { handlePlay(); });
  btnFreeToken->OnClick = guard([this] { handlePlay(); });
  btnBuyAndPlay->OnClick = guard([this] { handlePlayAndBuy(); });
  btnOK->OnClick = guard([this] { handleOK(); });
  btnHelp->OnClick = guard([this] { handleHelp(); });

  resetGrid();
  g_rewardBox = {};
  g_rewardGift = {};
  g_hasChooseBox = true;  // no box takes a tap until a play starts
  showBoxes(false, false);
}

// After a pick the chosen box and gift are out of their groups; this returns them as well as
// putting all nine back in their cells.
void GambleMenu::resetGrid() {
  resetBoxesPositionToNormal();
  addAllBoxAndGift();
}

void GambleMenu::resetBoxesPositionToNormal() {
  for (int i = 0; i < 9; ++i) {
    boxes[i]->rect = cell(i, POSITION_X, POSITION_Y, g_originalBox);
    gifts[i]->SetSize(cell(i, POSITION_GIFT_X, POSITION_GIFT_Y, g_originalGift));
  }
  labelBoxlight->rect.width = g_originalLight.x;
  labelBoxlight->rect.height = g_originalLight.y;
}

void GambleMenu::addAllBoxAndGift() {
  // Both groups are emptied first, since after a pick eight of the nine are still in them and
  // would be added twice.
  boxesComposeObj->clearUIObject(true);
  giftsComposeObj->clearUIObject(true);
  for (int i = 0; i < 9; ++i) {
    boxesComposeObj->addUIObject(boxes[i]);
    giftsComposeObj->addUIObject(gifts[i]);
  }
}

// The callers use three of the combinations: closed without taps while waiting, closed with taps
// during a play, and open without taps once the prizes show.
void GambleMenu::showBoxes(bool open, bool enabled) {
  for (int i = 0; i < 9; ++i) {
    // A box that takes no tap looks like the others.
    for (auto* look : {&boxes[i]->mystyle.normal, &boxes[i]->mystyle.active, &boxes[i]->mystyle.disabled})
      look->background = open ? picOpen : picUnopen;
    boxes[i]->SetDisabled(!enabled);
    // The number is captured by value and counts from 1, as handleBoxClick expects.
    boxes[i]->OnClick = guard([this, number = i + 1] { handleBoxClick(number); });
  }
}

void GambleMenu::indexChangeFunction(int index) {
  toolbarIndex = index;
  hasPlayAdvanceGame = CheckHadPlayedAdvancedGame();
  bAdvanceGame = false;
  // The second tab is coloured to draw the player to an advanced game that is unlocked and not yet
  // played; opening that tab ends it.
  if (index == 1)
    toolBar->clearColorOperation();
  else if (isUnlock() && !hasPlayAdvanceGame)
    toolBar->changeColorByIndex(1);
  resetGrid();
  g_rewardBox = {};
  g_rewardGift = {};
  g_hasChooseBox = false;
  showBoxes(false, false);
  // The basic game starts at once. The advanced one keeps its former state until requestSettings
  // has its answer.
  if (index == 0) return changeState(kStart);
  requestSettings();
}

void GambleMenu::requestSettings() {
  GambleController::GetAdvancedGambleInfo(
      guard([this](const Hash& answer) {
        // A fresh object for each answer, because the parser appends to its lists and would
        // otherwise keep the former prizes and rewards.
        AdvanceGambleInfor settings;
        settings.parser(answer.child("data"));
        advanceGambleInfor = settings;
        // The player may have gone back to the basic tab meanwhile: the settings are kept, but
        // that tab's state is left alone.
        if (toolbarIndex == 1) changeState(kStart);
      }),
      // Its own dialog offers a retry or the way out.
      hearingLostAnswers(guard([this](const std::string&, const std::string&) { settingsFailed(); })));
}

void GambleMenu::settingsFailed() {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setButtonText(Datas::getArString("FTE.Retry"), Datas::getArString("PremiumChance.Exit"));
  dialog->SetCloseAble(false);
  // The first button puts the grid back and asks again, so another failure brings this dialog up
  // again. The second closes the gamble screen. Each handler pops the dialog itself before it goes
  // on.
  menus.PushConfirmDialog(Datas::getArString("Error.err_3001"), "", guard([this] {
                            MenuMgr::Instance().PopMenu();
                            g_rewardBox = {};
                            g_hasChooseBox = false;
                            resetGrid();
                            showBoxes(false, false);
                            g_account = 0;
                            requestSettings();
                          }),
                          guard([this] {
                            MenuMgr::Instance().PopMenu();
                            close();
                          }));
}

// Only kStart and kOver do work on entry. For the other states this just records the value, and
// the caller sets up the boxes itself.
void GambleMenu::changeState(State state) {
  g_curMenuState = state;
  if (state == kStart) stateStart();
  if (state == kOver) stateOver();
}

void GambleMenu::stateStart() {
  g_tokenCount = GetOwnedTokenCount();
  chooseDisplayer();
}

void GambleMenu::stateOver() {
  g_tokenCount = GetOwnedTokenCount();
  // The tokens just bought cover the price: the description no longer asks for the gems that paid for them.
  if (currentDisplayer) currentDisplayer->Attach(*this);
  for (const auto& button : {btnPlay, btnBuyAndPlay, btnFreeToken}) button->visible = false;
  // With a standardNum of 5 and 3 tokens held, the buy button offers the missing 2; with 5 or more
  // held, the play button stands instead.
  if (g_tokenCount < standardNum) {
    btnBuyAndPlay->visible = true;
    btnBuyAndPlay->txt = Datas::getArString("Common.Buy") + " " + generateTokenNum(standardNum - g_tokenCount);
  } else {
    btnPlay->visible = true;
  }
}

void GambleMenu::placeButtons(float y) {
  for (const auto& button : {btnPlay, btnBuyAndPlay, btnFreeToken}) button->rect.y = y;
}

void GambleMenu::handlePlay() {
  g_hasChooseBox = false;
  // The special event is played in its own pane. The state here stays as it was until
  // ResetToDefault moves it to kStart.
  if (CheckIsSpecialAdvancedGame()) {
    const Hash shoot{{"requiredToken", GetRequiedTokens()},
                     {"tokenId", GetTokenID()},
                     {"showTutorial", CheckShouldShowTutorial_ShootGame()},
                     {"themeCategory", GetThemeCategory()},
                     {"requiredToken_10Chains", advanceGambleInfor->itemCount_specEvent_10chain},
                     {"endTime_shootGame", advanceGambleInfor->endTime_shootGame}};
    MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::ShootGame, shoot, true);
    return;
  }
  // Nothing is paid yet: pickAnswered takes the free play or the tokens once the realm has
  // answered the pick.
  changeState(kPlay);
  showBoxes(false, true);
}

void GambleMenu::handlePlayAndBuy() { gainMoreToken(); }

void GambleMenu::gainMoreToken() {
  // Only the shortfall is bought: a price of 5 with 2 tokens held buys 3. Nothing is asked of the
  // realm when the tokens already suffice.
  const std::int64_t missing = GetRequiedTokens() - GetOwnedTokenCount();
  if (missing < 1) return;
  // The cap keeps count * ITEM_COST within an int, both here and in the answer's handler.
  const int count = int(std::min<std::int64_t>(missing, INT32_MAX / ITEM_COST));
  if (!Payment::instance().CheckGems(count * ITEM_COST)) return;
  const auto bought = guard([this, count](const Hash& answer) {
    // An answer that does not name the kind of gem counts as paid with real ones.
    const bool isReal = !(answer.has("isWorldGem") && answer.child("isWorldGem").toBool());
    Payment::instance().SubtractGems(count * ITEM_COST, isReal);
    if (count == 1)
      MyItems::instance().AddItem(IID);
    else
      MyItems::instance().AddItem(IID, count);
    g_hasChooseBox = false;
    // Several tokens lead to kOver, where the player still has to press play. A single token on
    // the advanced tab goes back to kStart, and on the basic tab it opens the boxes for a tap
    // straight away.
    if (count > 1) {
      changeState(kOver);
      showBoxes(false, false);
    } else if (toolbarIndex == 1) {
      changeState(kStart);
      showBoxes(false, false);
    } else {
      changeState(kPlay);
      showBoxes(false, true);
    }
  });
  if (count == 1)
    LoomNet::reqGetToken({IID}, bought);
  else
    LoomNet::reqGetTokens({IID, count}, bought);
}

void GambleMenu::handleBoxClick(int number) {
  resetBoxesPositionToNormal();
  if (g_hasChooseBox || number < 1 || number > 9) return;
  // All nine are disabled before the request goes out, so no second box can be tapped while the
  // realm decides.
  for (const auto& box : boxes) box->SetDisabled(true);
  GambleController::GetResultForSelectChest(
      toolbarIndex == 1, GetRequiedTokens(), guard([this](const Hash& answer) { pickAnswered(answer); }),
      afterRefusalDialog(
          guard([this, pick = ++picksAsked](const std::string&, const std::string&) { pickRefused(pick); })));
  g_rewardBoxId = number;
  g_rewardBox = boxes[number - 1];
  g_rewardGift = gifts[number - 1];
  // The positions were reset at the top of this method, so these are the cell's own corners: for
  // box 5, 225, 225 and, for its gift, 245, 260.
  g_boxOldPos = g_rewardBox->rect.position();
  g_giftOldPos = g_rewardGift->rect.position();
  // The chosen pair leaves both groups and is reached through g_rewardBox and g_rewardGift;
  // resetGrid puts it back.
  boxesComposeObj->clearUIObject(true);
  giftsComposeObj->clearUIObject(true);
  for (int i = 0; i < 9; ++i) {
    if (i == number - 1) continue;
    boxesComposeObj->addUIObject(boxes[i]);
    giftsComposeObj->addUIObject(gifts[i]);
  }
  // From here on a tap returns early, and followFreePlay leaves the round alone.
  g_hasChooseBox = true;
  g_hasCalculateSpeed = false;
}

// Adds the prize and then applies exactly one price: the free play or one token in the basic game,
// one token for the first advanced game, and the full advanced price after that. It relies on the
// g_rewardBoxId that handleBoxClick stored to put the prize in the right box.
void GambleMenu::pickAnswered(const Hash& answer) {
  g_itemPrize = answer.child("prize").toInt();
  MyItems::instance().AddItem(g_itemPrize);
  const bool basic = toolbarIndex == 0;
  if (basic && freePlayHeld()) {
    freePlayTaken();
  } else if (!basic && hasPlayAdvanceGame) {
    // The event's own price holds only while the settings report an event; otherwise the fixed
    // price does.
    const int price =
        advanceGambleInfor && advanceGambleInfor->hasActivity ? advanceGambleInfor->needToken : kAdvancedPrice;
    MyItems::instance().subtractItem(IID, price);
  } else if (!basic) {
    // The count is tested first, so a player without a token has none taken away.
    if (MyItems::instance().countForItem(IID) >= 1) MyItems::instance().subtractItem(IID, 1);
    seed.set("hasAdvanced", 1);
    UpdateSeed::instance().noteChangedHere("hasAdvanced");
    // This flag chooses between the two advanced prices, so it is read anew as soon as the seed
    // has changed.
    hasPlayAdvanceGame = CheckHadPlayedAdvancedGame();
  } else if (MyItems::instance().countForItem(IID) >= 1) {
    MyItems::instance().subtractItem(IID, 1);
  }
  for (int i = 0; i < 9; ++i) gifts[i]->SetSize(cell(i, POSITION_GIFT_X, POSITION_GIFT_Y, g_originalGift));
  showBoxes(true, false);
  changeGiftPic(answer);
  g_account = 0;
  changeState(kGift);
  SoundMgr::instance().PlayEffect("rare_drop");
}

// Marks the free play as used in the local seed, so that the price changes without waiting for a
// refresh, and sets the count on the main screen's gamble button to zero if that button exists.
void GambleMenu::freePlayTaken() {
  seed.set("hasFreePlay", "false");
  UpdateSeed::instance().noteChangedHere("hasFreePlay");
  if (const auto hud = MenuMgr::Instance().getMenu<MainChrom>(); hud && hud->chromBtnGamble)
    hud->chromBtnGamble->SetCnt(0);
}

// `pick` is the number its request was given: if pick 2 is refused after pick 3 was asked, the
// seed is refreshed but the boxes of pick 3 stay untouched.
void GambleMenu::pickRefused(int pick) {
  // The seed may be behind the realm, as when the ruler's other device took the day's free play or spent the tokens:
  // the realm tells what it holds, and the basic game follows it (`followFreePlay`).
  UpdateSeed::instance().update_seed_ajax(false);
  // The realm kept its boxes and took nothing; a tab changed since has put the grid back already.
  if (pick != picksAsked || g_curMenuState != kPlay || !g_hasChooseBox) return;
  // Undoes what handleBoxClick set. The state stays kPlay, so another box can be tapped without
  // pressing play again.
  g_rewardBox = {};
  g_rewardGift = {};
  g_rewardBoxId = 0;
  g_hasChooseBox = false;
  resetGrid();
  showBoxes(false, true);
}

void GambleMenu::followFreePlay() {
  // While the basic game waits for its play, its price is the realm's: a free play taken on the ruler's other device
  // goes, and the next day's comes, with the refresh that tells it.
  const bool waiting = g_curMenuState == kStart || (g_curMenuState == kPlay && !g_hasChooseBox);
  // Update calls this over and over, and the comparison makes it do nothing while the shown offer
  // still matches the seed. A pick under way is not disturbed, since g_hasChooseBox is set by
  // then.
  if (toolbarIndex != 0 || !waiting || freePlayShown == freePlayHeld()) return;
  resetGrid();
  g_rewardBox = {};
  g_rewardGift = {};
  g_hasChooseBox = false;
  showBoxes(false, false);
  changeState(kStart);
}

// Drops every entry equal to the prize, not just one: prize 7 with boxes 7, 3, 7, 5 leaves 3, 5.
std::vector<int> GambleMenu::OtherGifts(const Hash& answer) {
  const int prize = answer.child("prize").toInt();
  std::vector<int> others;
  for (const Hash& id : answer.child("boxes").values())
    if (id.toInt() != prize) others.push_back(id.toInt());
  return others;
}

void GambleMenu::changeGiftPic(const Hash& answer) {
  const int prize = answer.child("prize").toInt();
  const std::vector<int> others = OtherGifts(answer);
  std::size_t next = 0;
  for (int i = 0; i < 9; ++i) {
    // The chosen box gets the prize and the rest take the others in turn. With box 2 chosen, prize
    // 7 and others 3, 5, the first three gifts are 3, 7, 5. When the others run out the id is 0,
    // and that gift keeps the picture it had.
    const int id = i == g_rewardBoxId - 1 ? prize : next < others.size() ? others[next++] : 0;
    if (id > 0) gifts[i]->SetId(id);
  }
}

void GambleMenu::handleOK() {
  changeState(kStart);
  // Keeps the boxes from taking a tap until handlePlay or a purchase clears it.
  g_hasChooseBox = true;
  resetGrid();
  showBoxes(false, false);
  g_account = 0;
}

void GambleMenu::handleHelp() {
  // The settings come with the first answer for the advanced tab; before that there is no list to
  // show and the button does nothing.
  if (!advanceGambleInfor) return;
  MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::GambleHelpPop, Value::box(advanceGambleInfor->prizeList));
}

// GambleModelJ::DoSomethingOnPop calls this, so tokens that the shoot game gained or spent are
// counted before the offer is shown again.
void GambleMenu::ResetToDefault() {
  g_tokenCount = GetOwnedTokenCount();
  // Only a key the seed already has is changed; it is not created here.
  if (seed.has("hasAdvancedEventItemId")) seed.set("hasAdvancedEventItemId", 1);
  changeState(kStart);
}

void GambleMenu::boxTransition() { MenuMgr::Instance().PushMenu("InventoryMenu"); }

void GambleMenu::handleInventory() { MenuMgr::Instance().PushMenu("InventoryMenu", Hash{{"selectedTab", 2}}); }

void GambleMenu::Update() {
  Super::Update();
  toolBar->Update();
  followFreePlay();
  showRestTime();
}

void GambleMenu::FollowClock() { showRestTime(); }

void GambleMenu::showRestTime() {
  // An end time below 1, such as the default of -1, means there is none, and the labels are left
  // as they are.
  if (!advanceGambleInfor || advanceGambleInfor->endTime_shootGame < 1) return;
  const std::int64_t left = advanceGambleInfor->endTime_shootGame - GameMain::unixTimeFromSystem();
  restTime->txt = left > 0 ? Global::timeFormatShortStr(left, true) : Datas::getArString("Error.err_3506");
  // "Ends in" stands before a time only: the notice that the event is over reads alone, across the band.
  restTimeTitle->txt = left > 0 ? Datas::getArString("EventCenter.EndsIn") : std::string();
  restTimeLook.reset(*restTime);
  // The notice starts where the title did and keeps the same margin on the right as on the left:
  // with a band from 100 to 400 and the title at 110, it is 280 wide.
  if (left <= 0) {
    restTime->rect.x = restTimeTitle->rect.x;
    restTime->rect.width =
        restTimeBg->rect.xMax() - restTimeTitle->rect.x - (restTimeTitle->rect.x - restTimeBg->rect.x);
  }
}

void GambleMenu::OnPopOver() {
  toolBar->clearColorOperation();
  Super::OnPopOver();
}

}  // namespace vellgard
