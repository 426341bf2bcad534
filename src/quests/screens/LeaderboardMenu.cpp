/*
 * Runs the tabs, search, prize claim and time lines of the leaderboard screen, and settles which
 * parts are visible and drawn. The type tab picks a board through toolbarValue; the date tab then
 * picks a period or, on the ladder board, deployment or ranking. A tab change first brings the
 * visible parts into line and then asks for a page with ResetDataSource, which reads the same tab
 * indices and keyword. Init has to come before OnPush, since it builds the tab list and hooks up
 * the bars. The LadderWar singleton supplies the event's phase, the prize state and the pending
 * knight pick.
 */
#include "quests/screens/LeaderboardMenu.h"

#include "account/InGameHelpSetting.h"
#include "account/LocaleHelper.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/Util.h"
#include "events/EventCenter.h"
#include "quests/LadderWar.h"
#include "quests/Leaderboard.h"
#include "quests/screens/LeagueBoardLadderWarMarch.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/TimeFormatHelper.h"

namespace vellgard {
namespace {

namespace Reward = Constant::LadderWarRewardStatus;

// Index 0 of the date bar means deployment on the ladder board and the season on the glory board,
// hence two names for one number.
constexpr int kDeploymentTab = 0, kSeasonTab = 0, kSevenDaysTab = 1;
constexpr int kTroopTabGenerals = 0, kTroopTabTroops = 1;
// The highest level that is still held back: the test is <=, so a ruler of level 14 sees the
// notice and one of level 15 sees the board.
constexpr int kCrossWorldLevel = 14;
constexpr std::int64_t kOneDay = 24 * 60 * 60;

std::string text(const char* key) { return Datas::getArString(key); }

// A missing key counts as on, so a tab disappears only where the seed carries its flag with a
// false value.
bool switchOn(const Hash& seed, const char* key) { return !seed.has(key) || seed.child(key).toBool(); }

std::string endsIn() { return withColon(text("Alliancewar.endsin")) + " "; }

}  // namespace

VG_DESCRIBE(LeaderboardMenu) {
  VG_FIELDS(colorProcessingResults, colorNoPrize, colorAlreadyClaimed, toolBarTypes, toolBarDate, toolBarTroop,
            leaderList, inputPager, input_key, btn_x, btn_search, btn_reward, btnHelp, lblLadderWarReward, lblRank,
            lblAlcAndName, lblMight, userName, lblTips1, lblTips2, lbl_noresult, lblWait, myIndex, mylblRank, mylblName,
            mylblAllianceName, mylblMight, tipsOnLeaderboard, t_name, t_name2, lb_ladderWarTimeTxt, lb_ladderWarTime,
            lvlLess15, listFrame, myFrame, gloryIcon, leagueBoardLadderWarMarch);
  VG_MESSAGES(GoTroop, RefreshLadderWar, ladderWarRefresh);
  // Registered by hand because ResetDataSource is overloaded. The message carries no page, so it
  // takes the form without arguments, which reloads curIndex.
  description.message("ResetDataSource", [](LeaderboardMenu& menu, const Value&) { menu.ResetDataSource(); });
}

void LeaderboardMenu::Init() {
  Super::Init();
  buildTypeTabs();
  for (const Ref<ToolBar>& bar : {toolBarTypes, toolBarDate, toolBarTroop}) {
    bar->Init();
    ToolBar* self = bar.get();
    // The bars belong to this menu and go with it.
    bar->checkIndexValid = [this, self](int index) { return askBeforeSwitch(*self, index); };
  }
  toolBarTypes->indexChangedFunc = guard([this](int) { typeTabChanged(); });
  toolBarDate->indexChangedFunc = guard([this](int) { dateTabChanged(); });
  toolBarTroop->indexChangedFunc = guard([this](int index) { troopTabChanged(index); });
  // These captions last only until displaySetting runs, which replaces them to suit the board on
  // every push and every change of type tab.
  toolBarDate->toolbarStrings = {text("Glory.SeasonTab"), text("Glory.LastSevenDays")};
  toolBarTroop->toolbarStrings = {text("Common.Generals"), text("Common.Troops")};
  leaderList->Init();
  inputPager->Init();
  inputPager->pageChangedHandler = guard([this](int page) { ResetDataSource(page); });
  input_key->Init();
  input_key->maxChar = LocaleHelper::GetMaxNameLimit();
  btn_x->OnClick = guard([this] { clearSearch(); });
  btn_search->OnClick = guard([this] { search(); });
  btn_search->txt = text("Common.Search");
  btn_reward->OnClick = guard([this] { OnButtonClaim(); });
  btn_reward->txt = text("Common.Reward");
  btnHelp->OnClick = guard([this] { openHelp(); });
  t_name->txt = endsIn();
  leagueBoardLadderWarMarch->Init();
  leagueBoardLadderWarMarch->SetData();
  lblLadderWarReward->txt = text("EventCenter.ProcessingResults");
  lblLadderWarReward->SetVisible(false);
  inputPager->SetVisible(false);
  lbl_noresult->txt = text("Alliance.NO_Alliances");
  lbl_noresult->SetVisible(false);
  lblWait->txt = text("Ladder.Tips_Text1");
  lblWait->SetVisible(false);
  lblTips1->txt = text("Leaderboard.tipTrain");
  lvlLess15->txt = text("CrossWorld.event_5");
  keyword.clear();
  curIndex = 0;
  // Reads the board and the date index, so it can run only after buildTypeTabs has filled
  // toolbarValue.
  chooseView();
}

void LeaderboardMenu::buildTypeTabs() {
  const Hash seed = GameMain::getSeed();
  ladderWarTabFlag = switchOn(seed, "ladderWarTabFlag");
  // gloryFlag matters only when gloryTabFlag is present and true. Without gloryTabFlag the tab
  // shows, whatever gloryFlag says.
  gloryTabFlag = !seed.has("gloryTabFlag") || (seed.child("gloryTabFlag").toBool() && switchOn(seed, "gloryFlag"));
  struct Tab {
    bool on;
    Board board;
    const char* caption;
  };
  const Tab tabs[] = {{ladderWarTabFlag, Ladder, "Ladder.Name"},
                      {gloryTabFlag, Glory, "Glory.TabTitle"},
                      {switchOn(seed, "mightTabFlag"), Might, "Leaderboard.Might"},
                      {switchOn(seed, "mightGainedTabFlag"), Gained, "Leaderboard.MightGained"},
                      {switchOn(seed, "troopTabFlag"), Killed, "Leaderboard.TroopsKilled"}};
  // Both lists are cleared and filled in step, so a caption's index in the bar is also the index
  // of its board in toolbarValue. With ladder and glory switched off, index 0 is Might; code must
  // therefore ask currentBoard() and not compare tab indices with boards.
  toolbarValue.clear();
  toolBarTypes->toolbarStrings.clear();
  for (const Tab& tab : tabs) {
    if (!tab.on) continue;
    toolbarValue.push_back(tab.board);
    toolBarTypes->toolbarStrings.push_back(text(tab.caption));
  }
}

void LeaderboardMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  for (const Ref<ToolBar>& bar : {toolBarTypes, toolBarDate, toolBarTroop}) bar->SelectTab(0);
  // Has to come before chooseView: it may send the date bar back to tab 0, and chooseView decides
  // by that index whether the deployment is shown.
  displaySetting();
  chooseView();
  leagueBoardLadderWarMarch->showGeneral(kTroopTabGenerals);
  if (menuHead) menuHead->setTitle(text("Leaderboard.Title"));
  leaderList->ResetPos();
  ResetDataSource(0);
}

// Translates the tab's place into a Board value. An index outside toolbarValue, which includes the
// case of all tabs switched off, falls back to Ladder.
int LeaderboardMenu::currentBoard() const {
  const int index = toolBarTypes->selectedIndex();
  return index >= 0 && index < static_cast<int>(toolbarValue.size()) ? toolbarValue[static_cast<std::size_t>(index)]
                                                                     : Ladder;
}

std::string LeaderboardMenu::CurType() const {
  switch (currentBoard()) {
    case Might:
      return "might";
    case Killed:
      return "killed";
    case Gained:
      return "gained";
    case Glory:
      return "glory";
    default:
      return "ladder";
  }
}

// The glory board uses these names too, though it has only two tabs: its season is asked for as
// "all" and its last seven days as "thisweek".
std::string LeaderboardMenu::CurDateType() const {
  switch (toolBarDate->selectedIndex()) {
    case 1:
      return "thisweek";
    case 2:
      return "lastweek";
    default:
      return "all";
  }
}

// Both tests are needed, since date index 0 is also the season on the glory board and all time on
// the others.
bool LeaderboardMenu::onDeploymentView() const {
  return onLadderTab() && toolBarDate->selectedIndex() == kDeploymentTab;
}

// Sets whatever depends on the type of board alone: the date captions, the column heads with their
// places, and the tips of the might board. Visibility that also depends on the date tab is left to
// chooseView.
void LeaderboardMenu::displaySetting() {
  const bool glory = onGloryTab(), ladder = onLadderTab(), might = currentBoard() == Might;
  if (glory) {
    toolBarDate->toolbarStrings = {text("Glory.Season"), text("Glory.Last7Days")};
    lblRank->txt = text("Common.Rank") + "/" + text("Glory.RankItem1");
    lblAlcAndName->txt = text("ShowCreateAlliance.AllianceName");
    lblMight->txt = text("Glory.TabTitle");
    userName->txt = text("Allw.Name");
  } else if (ladder) {
    toolBarDate->toolbarStrings = {text("Ladder.TroopBtn"), text("Ladder.WarBtn")};
    lblRank->txt = text("Common.Rank");
    lblAlcAndName->txt = text("Common.Name") + "/" + text("ShowCreateAlliance.AllianceName");
    lblMight->txt = text("Common.World");
  } else {
    toolBarDate->toolbarStrings = {text("Leaderboard.AllTime"), text("Leaderboard.CurrentWeek"),
                                   text("Leaderboard.LastWeek")};
    lblRank->txt = text("Common.Rank");
    lblAlcAndName->txt = text("Common.Name") + "/" + text("ShowCreateAlliance.AllianceName");
    // The troops-killed board counts kills, which a head of "might" would misname.
    lblMight->txt = text(currentBoard() == Killed ? "Leaderboard.TroopsKilled" : "MainChrome.MightInfo_Title");
  }
  // The boards have two or three date tabs. Going from last week, index 2, to glory with its two
  // captions gives 2 >= 2, so the bar returns to tab 0 instead of pointing past its end.
  if (toolBarDate->selectedIndex() >= static_cast<int>(toolBarDate->toolbarStrings.size())) toolBarDate->SelectTab(0);
  userName->SetVisible(glory);
  // On the glory board the name and the alliance have a head each.
  constexpr float kNameHeadX = 150, kAllianceHeadX = 300;
  lblAlcAndName->rect.x = glory ? kAllianceHeadX : kNameHeadX;
  // The ladder's rows draw their rank and icon closer together, to give the name room beside the world and the
  // buttons: the heads of rank and name follow them.
  constexpr float kRankHeadX = 22, kRankHeadWidth = 120, kLadderRankHeadWidth = 64, kLadderNameHeadX = 134;
  lblRank->rect.width = ladder ? kLadderRankHeadWidth : kRankHeadWidth;
  lblRank->rect.x = kRankHeadX;
  // Overrides the place set a few lines above, so it must stay after that assignment.
  if (ladder) lblAlcAndName->rect.x = kLadderNameHeadX;
  // The ladder's rows show their world in the middle, where the other boards' value would be, and the buttons right:
  // its head stands centred over that column.
  constexpr float kValueHeadX = 410, kWorldColumnMiddle = 22 + 306 + 32;
  // The column's middle is 22 + 306 + 32 = 360, so a head 100 wide would start at 310. The other
  // boards keep a fixed left edge and align to the right.
  lblMight->rect.x = ladder ? kWorldColumnMiddle - lblMight->rect.width / 2 : kValueHeadX;
  lblMight->mystyle.text.align = ladder ? engine::Align::Center : engine::Align::Right;
  toolBarDate->SetVisible(!might);
  lblTips1->SetVisible(might);
  lblTips2->SetVisible(might);
  leaderList->ResetPos();
}

// The deployment and the ranking list exclude each other: one flag shows the one and hides the
// other. On the deployment the search, prize and message parts are hidden as well, and the early
// return keeps the code below from showing them again.
void LeaderboardMenu::chooseView() {
  const bool deployment = onDeploymentView();
  for (UIObject* part : std::initializer_list<UIObject*>{inputPager.get(), lblRank.get(), lblAlcAndName.get(),
                                                         lblMight.get(), listFrame.get(), leaderList.get()})
    part->SetVisible(!deployment);
  leagueBoardLadderWarMarch->SetVisible(deployment);
  if (deployment) {
    for (UIObject* part :
         std::initializer_list<UIObject*>{input_key.get(), btn_x.get(), btn_search.get(), btn_reward.get(),
                                          lblLadderWarReward.get(), lbl_noresult.get(), lblWait.get()})
      part->SetVisible(false);
    userName->SetVisible(false);
    return;
  }
  // Hidden until the next answer arrives; showPage brings it back if that page has no rows.
  lbl_noresult->SetVisible(false);
  if (!onLadderTab()) {
    lblLadderWarReward->SetVisible(false);
    btn_reward->SetVisible(false);
    for (UIObject* part : std::initializer_list<UIObject*>{input_key.get(), btn_x.get(), btn_search.get()})
      part->SetVisible(true);
  } else {
    // On the ladder's ranking the search field and the prize parts take turns with the event's
    // phase, so the choice is made there and not here.
    drawPrizeState();
  }
  if (onGloryTab()) t_name->txt = toolBarDate->selectedIndex() == kSevenDaysTab ? text("Glory.Instruction") : endsIn();
}

void LeaderboardMenu::closeInput() {
  InputText::closeActiveInput();
  // Text typed but never searched for is dropped, so the field again shows the keyword that the
  // requests really use.
  input_key->txt = keyword;
}

// Decides whether a bar may change its tab. While a knight is being replaced the change is refused
// and the player is asked first; the wanted index waits in tempIndex, and the confirm handler
// repeats the change on the same bar. GoTroop sets switchingForPick to pass without the question.
bool LeaderboardMenu::askBeforeSwitch(ToolBar& bar, int index) {
  LadderWar& war = LadderWar::instance();
  if (!war.IsReplaceKnight() || switchingForPick) return true;
  tempIndex = index;
  ToolBar* target = &bar;
  MenuMgr& menus = MenuMgr::Instance();
  const std::string question = text("Ladder.SwitchText");
  menus.PushConfirmDialog(question, "", guard([this, target] {
                            LadderWar& model = LadderWar::instance();
                            // The abandoned pick is cleared before the tab changes, so the view
                            // that opens and the refreshed troops do not start from it.
                            model.setTempKnightId(0);
                            model.setTempCityId(0);
                            target->SetSelectedIndex(tempIndex);
                            leagueBoardLadderWarMarch->refreshTroop();
                          }),
                          nullptr, true);
  return false;
}

void LeaderboardMenu::typeTabChanged() {
  displaySetting();
  chooseView();
  closeInput();
  // The first type tab asks for page 0, the others for page 1. On the ladder's ranking page 0
  // stands for the page that holds the player's own entry, which showPage relies on when it
  // scrolls.
  ResetDataSource(toolBarTypes->selectedIndex() == 0 ? 0 : 1);
}

// The heads and captions depend on the type tab alone, so displaySetting is not needed here. The
// order of the rest matters: closeInput restores the field from the keyword that the request then
// sends.
void LeaderboardMenu::dateTabChanged() {
  chooseView();
  closeInput();
  ResetDataSource(onLadderTab() ? 0 : 1);
}

void LeaderboardMenu::troopTabChanged(int index) {
  if (!onLadderTab()) return;
  leagueBoardLadderWarMarch->showGeneral(index);
  // The troop rows are rebuilt on entry, so they follow a knight picked on the generals tab.
  if (index == kTroopTabTroops) leagueBoardLadderWarMarch->Refresh();
}

// The pick itself leads to the troops, so it is not a leaving of the pick.
void LeaderboardMenu::GoTroop() {
  switchingForPick = true;
  toolBarTroop->SetSelectedIndex(kTroopTabTroops);
  switchingForPick = false;
}

void LeaderboardMenu::RefreshLadderWar() { leagueBoardLadderWarMarch->Refresh(); }

void LeaderboardMenu::ladderWarRefresh() {
  leagueBoardLadderWarMarch->UpdateMarchCapacity();
  drawLadderTime();
}

void LeaderboardMenu::search() {
  const std::string typed = input_key->txt;
  // The length is taken without the surrounding spaces, so a field of blanks does not pass the
  // minimum. A rejected search leaves the keyword and the rows on screen as they were.
  if (Text::length(Text::trim(typed)) < LocaleHelper::GetMinNameLimit()) {
    ErrorMgr::instance().PushError("", text("Leaderboard.inputErr"));
    return;
  }
  keyword = typed;
  InputText::closeActiveInput();
  // A new keyword gives a new set of pages, so the page number of the old set no longer applies.
  ResetDataSource(1);
}

void LeaderboardMenu::clearSearch() {
  input_key->txt.clear();
  // With no search in force the rows are already the full board, and emptying the field needs no
  // request.
  if (keyword.empty()) return;
  keyword.clear();
  ResetDataSource(1);
}

// The help follows the board, not the tab's place: a realm that switches a tab off moves the others along.
void LeaderboardMenu::openHelp() {
  if (onGloryTab()) return openInGameHelp("other", "glory", Datas::getArString("Glory.RankTitle"));
  if (onLadderTab()) {
    const LadderWar& war = LadderWar::instance();
    // Either setting with a value other than -1 opens the rules page with the event's own text;
    // only when both are -1 does the general help open.
    if (war.IsTroopLoss() != -1 || war.IsChangeDefTroop() != -1)
      return MenuMgr::Instance().PushMenu("EventRulesMenu", war.Des2(), "trans_pop");
    return openInGameHelp("other", "ladderWar", Datas::getArString("Ladder.Name"));
  }
  openInGameHelp("other", "rank", Datas::getArString("Leaderboard.Title"));
}

// The click itself changes no state. The prize is marked as claimed in RealGetPrize, once the
// answer brings the prizes.
void LeaderboardMenu::OnButtonClaim() {
  EventCenter::getInstance().reqGetladderWarPrize(std::to_string(LadderWar::instance().LadderWarEventId()),
                                                  guard([this](const Value& prizes) { RealGetPrize(prizes); }));
}

void LeaderboardMenu::RealGetPrize(const Value& prizes) {
  // Set at once, so that drawPrizeState hides the button without waiting for the refreshed seed.
  LadderWar::instance().setRewardState(Reward::REWARD_CLAIMED);
  // A refresh asked for before the claim would offer the prize again.
  UpdateSeed::instance().noteChangedHere("LadderWar");
  UpdateSeed::instance().update_seed_ajax(true);
  MenuMgr::Instance().PushMenu("EventAwardMenu", prizes, "trans_pop");
  // The answer may arrive after the menu has closed. The claim is recorded and the prizes are
  // shown in either case, but the menu's own parts are touched only while it is active.
  if (Active) drawPrizeState();
}

// Writes the countdown to endTime, which fillGloryEntry takes from the answer of the season tab.
// The caption t_name is changed only on that tab, because on the seven days tab it holds the
// instruction text set by chooseView.
void LeaderboardMenu::drawGlorySeason() {
  const std::int64_t left = endTime - GameMain::unixtime();
  const bool season = toolBarDate->selectedIndex() == kSeasonTab;
  if (left < 1) {
    t_name2->SetVisible(false);
    if (season) t_name->txt = text("Glory.SeasonEnd");
    return;
  }
  t_name2->SetVisible(true);
  // Red below one full day, green from there on: 86399 seconds left is red, 86400 is green.
  const char* wrap = left < kOneDay ? "<color=\"#fd0000\">{0}</color>" : "<color=\"#01ff00\">{0}</color>";
  t_name2->txt = Global::Format(wrap, {Global::timeFormatStr(left)});
  if (season) t_name->txt = endsIn();
}

// Each phase counts down to its own end: the start, the end of the fighting, the end of the prize
// time. Outside the three phases the labels keep their old text, and DrawItem leaves them out by
// the same three tests.
void LeaderboardMenu::drawLadderTime() {
  const LadderWar& war = LadderWar::instance();
  const std::int64_t now = GameMain::unixtime();
  if (war.IsEventPrepare()) {
    lb_ladderWarTimeTxt->txt = text("EventCenter.StartsIn");
    lb_ladderWarTime->txt = Global::timeFormatStr(war.StartTime() - now);
  } else if (war.IsEventStart()) {
    lb_ladderWarTimeTxt->txt = text("EventCenter.EndsIn");
    lb_ladderWarTime->txt = Global::timeFormatStr(war.EndTime() - now);
  } else if (war.IsEventReward()) {
    lb_ladderWarTimeTxt->txt = text("EventCenter.Awards");
    lb_ladderWarTime->txt = Global::timeFormatStr(war.RewardTime() - now);
  }
}

// Outside the prize phase the search is offered and the prize parts are hidden; inside it the
// search gives way to either the claim button or a line of text. Update calls this repeatedly, so
// it sets every part in both cases and must not depend on what was visible before.
void LeaderboardMenu::drawPrizeState() {
  const LadderWar& war = LadderWar::instance();
  if (!war.IsEventReward()) {
    btn_reward->SetVisible(false);
    lblLadderWarReward->SetVisible(false);
    for (UIObject* part : std::initializer_list<UIObject*>{input_key.get(), btn_x.get(), btn_search.get()})
      part->SetVisible(true);
    return;
  }
  for (UIObject* part : std::initializer_list<UIObject*>{input_key.get(), btn_x.get(), btn_search.get()})
    part->SetVisible(false);
  const int state = war.RewardState();
  btn_reward->SetVisible(state == Reward::REWARD_AVAILABLE);
  lblLadderWarReward->SetVisible(state != Reward::REWARD_AVAILABLE);
  if (state == Reward::REWARD_NOREWARD) {
    lblLadderWarReward->txt = text("EventCenter.NoPrize");
    lblLadderWarReward->SetTextColor(colorNoPrize);
  } else if (state == Reward::REWARD_CLAIMED) {
    lblLadderWarReward->txt = text("EventCenter.AlreadyClaimed");
    lblLadderWarReward->SetTextColor(colorAlreadyClaimed);
  } else {
    // Covers any state not named above. An available prize ends up here too, but its label has
    // just been hidden in favour of the button.
    lblLadderWarReward->txt = text("EventCenter.ProcessingResults");
    lblLadderWarReward->SetTextColor(colorProcessingResults);
  }
}

bool LeaderboardMenu::onlyCrossWorldNotice() const {
  return onLadderTab() && LadderWar::instance().IsCrossWorld() == 1 &&
         GameMain::getSeed().at("xp.lvl").toInt() <= kCrossWorldLevel;
}

void LeaderboardMenu::FollowClock() {
  if (onGloryTab()) drawGlorySeason();
  if (onLadderTab()) drawLadderTime();
}

void LeaderboardMenu::Update() {
  Super::Update();
  leaderList->Update();
  inputPager->Update();
  leagueBoardLadderWarMarch->Update();
  if (onGloryTab()) drawGlorySeason();
  if (onLadderTab()) {
    drawLadderTime();
    // Repeated here so that the claim button replaces the search as soon as the event reaches its
    // prize phase with the screen open. Tab 0 is left out, since the deployment hides all of these
    // parts.
    if (toolBarDate->selectedIndex() >= 1) drawPrizeState();
  }
}

void LeaderboardMenu::OnPopOver() {
  Super::OnPopOver();
  // The rows are let go on closing; OnPush asks for a page again when the menu is next opened.
  leaderList->SetData(std::vector<Value>{});
  leagueBoardLadderWarMarch->Clear();
}

// Draws from back to front, so frames come before the labels that lie on them and the shared
// controls come last.
void LeaderboardMenu::DrawItem() {
  toolBarTypes->Draw();
  if (onLadderTab() && onlyCrossWorldNotice()) {
    lvlLess15->Draw();
    // Only the type tabs and the notice are drawn, which still lets the player move to another
    // board.
    return;
  }
  if (gloryTabFlag) gloryIcon->Draw();
  if (onGloryTab()) {
    myFrame->Draw();
    t_name->Draw();
    // The countdown belongs to the season; on the seven days tab t_name alone carries the
    // instruction.
    if (toolBarDate->selectedIndex() == kSeasonTab) t_name2->Draw();
    for (const auto& label : {myIndex, mylblRank, mylblName, mylblAllianceName, mylblMight}) label->Draw();
  }
  if (onLadderTab()) {
    const LadderWar& war = LadderWar::instance();
    if (war.IsEventPrepare() || war.IsEventStart() || war.IsEventReward()) {
      lb_ladderWarTimeTxt->Draw();
      lb_ladderWarTime->Draw();
    }
    if (onDeploymentView()) {
      toolBarTroop->Draw();
      leagueBoardLadderWarMarch->DrawItem();
    } else {
      myFrame->Draw();
      for (const auto& label : {myIndex, mylblName, mylblAllianceName, tipsOnLeaderboard}) label->Draw();
    }
  }
  if (!onDeploymentView()) {
    listFrame->Draw();
    inputPager->Draw();
  }
  // These parts are shared between boards, so each is drawn by its visible flag, as left by
  // displaySetting, chooseView, drawPrizeState or showPage. A new shared part has to be added here
  // and given its visibility there.
  for (UIObject* part : std::initializer_list<UIObject*>{
           toolBarDate.get(), btnHelp.get(), lblTips1.get(), lblTips2.get(), lblRank.get(), lblAlcAndName.get(),
           lblMight.get(), userName.get(), input_key.get(), btn_x.get(), btn_search.get(), btn_reward.get(),
           leaderList.get(), lblLadderWarReward.get(), lbl_noresult.get(), lblWait.get()})
    if (part->visible) part->Draw();
}

}  // namespace vellgard
