/*
 * Shows the campaign's ranking boards page by page, with a bar for the player's tier on the league
 * board. A tab change goes through IndexChanged to a radio button, whose callback calls
 * ResetDataSource; the answer reaches OnBoardAnswer, which sets the tier state, lays out the
 * screen and then fills the list and the pager. While waitResponse is set, IndexChanged ignores
 * the tabs. The layout step empties the list, so rows must be set after it. The board type and
 * page size follow from the selected button, so the selection has to stand before a request
 * starts.
 */
#include "pve/screens/LeagueBoardMenu.h"

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/UserDetailInfo.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "pve/PVEChapter.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {
namespace {

// These follow the order of toolbarStrings in Init.
constexpr int kOverallTab = 0, kMapTab = 1;
// Each count serves both as the page size asked for and as the list's height in rows, so a full
// page fits the list.
constexpr int kLeagueRows = 11, kBoardRows = 14;
constexpr float kRowHeight = 40;
constexpr const char* kNoMap = "0";

std::string text(const char* key) { return Datas::getArString(key); }

Picture tierIcon(const RankConfig& tier) {
  return Picture::load("Textures/UI/PVE/" + PVELeaderBoard::GetRankIconName(tier.name));
}

Picture gradeImage(const RankConfig& tier) {
  return Picture::load("Textures/UI/Characters/p" + std::to_string(tier.grade));
}

}  // namespace

VG_DESCRIBE(BoardItem) { VG_FIELDS(lblRank, lblName, lbScore, lblBack); }
VG_DESCRIBE(LeagueBoardMenu) {
  VG_FIELDS(listBar, btnLeague, btnTop, btnAlliance, btnTopMap, btnAllianceMap, itemBack, labelGotoLine, curItemTitle,
            curItemIcon, curItemDesc, curItemLevel, nextItemTitle, nextItemIcon, nextItemDesc, nextItemLevel, listTitle,
            titleRank, titleName, titleScore, noRows, btnGoto, rankList, inputPager, listTopPlain, listTopBar);
  VG_MESSAGES(handleClickGoto, CloseMenu);
}

// A row.

void BoardItem::Init() {
  Super::Init();
  btnDefault.OnClick = guard([this] { onItemClick(); });
}

void BoardItem::SetRowData(const Value& data) {
  const auto* item = data.find<RankItem>();
  if (!item) return;
  row = *item;
  lblRank->txt = Global::NumFormat(row.Rank);
  // The label would read some characters of a name as markup; row keeps the name unescaped for
  // onItemClick.
  lblName->txt = engine::Markup::escape(row.Name);
  lbScore->txt = Global::NumFormat(row.Score);
  // Both id and rank must match, and an id of -1 in curItem matches no row.
  bCur = row.UserId == PVELeaderBoard::curItem.UserId && row.Rank == PVELeaderBoard::curItem.Rank &&
         PVELeaderBoard::curItem.UserId != -1;
  setBackground();
}

// bStepLine is shared by all rows and flips with each one filled, so the stripes follow the order
// of filling. The player's orange row flips it too: plain, orange, plain, white. The text goes
// back to ink first, since a reused row may still be written in white.
void BoardItem::setBackground() {
  const Color ink = themeStyle("body").normal.textColor.value_or(Color::black());
  for (const auto& label : {lblRank, lblName, lbScore}) label->SetTextColor(ink);
  if (bCur) {
    lblBack->SetVisible(true);
    lblBack->image = Picture::load(kBackCur);
    for (const auto& label : {lblRank, lblName, lbScore}) label->SetTextColor(Color::white());
    bCur = false;
  } else if (bStepLine) {
    lblBack->SetVisible(true);
    lblBack->image = Picture::load(kBackWhite);
  } else {
    lblBack->SetVisible(false);
  }
  bStepLine = !bStepLine;
}

void BoardItem::onItemClick() {
  auto user = makeShared<UserDetailInfo>();
  user->reset();
  user->userId = row.UserId;
  user->userName = row.Name;
  user->allianceId = Global::INT32(row.AllianceID.empty() ? "0" : row.AllianceID);
  user->viewFrom = UserDetailInfo::ViewFromLeaderBoard;
  MenuMgr::Instance().PushMenu("PlayerProfile", Value(user), "trans_pop");
}

void BoardItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDefaultBtn();
  for (const auto& label : {lblBack, lblRank, lblName, lbScore})
    if (label->isVisible()) label->Draw();
}

// The menu.

void LeagueBoardMenu::Init() {
  Super::Init();
  curPlayerAID = std::to_string(Alliance::getInstance().MyAllianceId());
  if (menuHead) menuHead->setTitle(text("PVERank.Title"));
  listBar->Init();
  listBar->toolbarStrings = {text("PVERank.Overall"), text("PVERank.ThisMap")};
  listBar->indexChangedFunc = guard([this](int index) { IndexChanged(index); });
  btnLeague->txt = text("PVERank.League");
  btnTop->txt = btnTopMap->txt = text("PVERank.Top100");
  btnAlliance->txt = btnAllianceMap->txt = text("ModalTitle.Alliance");
  curItemTitle->txt = text("PVERank.MyCurTier");
  nextItemTitle->txt = text("PVERank.MyNextTier");
  titleRank->txt = text("Common.Ranking");
  titleName->txt = text("Common.Name");
  titleScore->txt = text("Common.Score");
  btnGoto->txt = text("PVERank.TierList");
  btnGoto->OnClick = guard([this] { handleClickGoto(); });
  noRows->txt = text("PVERank.NoRows");
  for (const auto& button : {btnLeague, btnTop, btnAlliance}) btn_group.addButton(button);
  for (const auto& button : {btnTopMap, btnAllianceMap}) btn_groupMap.addButton(button);
  btn_group.buttonChangedFunc = guard([this](ToggleButton& button) { buttonChangedFunc(button); });
  btn_groupMap.buttonChangedFunc = guard([this](ToggleButton& button) { buttonMapChangedFunc(button); });
  ResetRadioBtn();
  rankList->Init();
  inputPager->Init();
  // OnBoardAnswer stores curPage_ before it calls setPages, so a page that comes from an answer is
  // not asked for again.
  inputPager->pageChangedHandler = guard([this](int page) {
    if (inputPager->getTotalPage() >= 1 && page != curPage_) ResetDataSource(page);
  });
  waitResponse = false;
}

void LeagueBoardMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash table = Hash::fromValue(param);
  // The map and the two flags must be set before the tab is selected below, because that selection
  // can start the request that reads them.
  curMapID = table ? table.child("curMapID").toText() : kNoMap;
  if (curMapID.empty()) curMapID = kNoMap;
  isElitePVE = table && Global::ToBool(table.child("isElitePVE").value());
  isEpicPVE = table && Global::ToBool(table.child("isEpicPVE").value());
  // The menu opens on the map in view, whose world board comes first.
  if (listBar->selectedIndex() != kMapTab) listBar->SetSelectedIndex(kMapTab);
  ResetListPos(NoBar);
}

void LeagueBoardMenu::ResetRadioBtn() {
  for (const auto& button : {btnLeague, btnTop, btnAlliance}) btn_group.setSelectedButton(button, false);
  for (const auto& button : {btnTopMap, btnAllianceMap}) btn_groupMap.setSelectedButton(button, false);
}

void LeagueBoardMenu::IndexChanged(int index) {
  // A tab change during a request is dropped, so bMap still matches the board being waited for.
  if (waitResponse) return;
  bMap = index == kMapTab;
  if (index != kOverallTab && index != kMapTab) return;
  btn_group.SetDisable(bMap);
  btn_group.SetVisible(!bMap);
  btn_groupMap.SetDisable(!bMap);
  btn_groupMap.SetVisible(bMap);
  ResetRadioBtn();
  if (bMap)
    btn_groupMap.setSelectedButton(btnTopMap, true);
  else
    btn_group.setSelectedButton(btnLeague, true);
}

// The league is asked for with page 0, the other boards with page 1; the page then shown is the
// one the answer names.
void LeagueBoardMenu::buttonChangedFunc(ToggleButton& button) { ResetDataSource(&button == btnLeague.get() ? 0 : 1); }

void LeagueBoardMenu::buttonMapChangedFunc(ToggleButton&) { ResetDataSource(1); }

std::string LeagueBoardMenu::boardType() const {
  if (bMap)
    return btn_groupMap.getSelectedButton().get() == btnTopMap.get() ? PVELeaderBoard::Type::World
                                                                     : PVELeaderBoard::Type::Alliance;
  // With neither of the first two buttons selected, this falls through to the alliance board.
  const auto* selected = btn_group.getSelectedButton().get();
  if (selected == btnLeague.get()) return PVELeaderBoard::Type::League;
  return selected == btnTop.get() ? PVELeaderBoard::Type::World : PVELeaderBoard::Type::Alliance;
}

void LeagueBoardMenu::ResetDataSource(int pageIndex) {
  pageSize_ = leagueSelected() ? kLeagueRows : kBoardRows;
  // Elite wins if both flags are set.
  const int campaignType = isElitePVE ? 1 : isEpicPVE ? 3 : 0;
  // Stays 0 unless the map belongs to a chapter marked as a period one; the chapter is looked up
  // only when there is period information at all.
  int periodId = 0;
  if (curMapID != kNoMap && PVEManager::instance().GetPeriodChapterInfo())
    if (const auto chapter = PVEManager::instance().getChapterByMapId(Global::INT32(curMapID), campaignType);
        chapter && chapter->isPeriodPVE)
      periodId = chapter->Id;
  const std::string mapId = bMap ? curMapID : kNoMap;
  const std::string allianceId = btn_group.getSelectedButton().get() == btnAlliance.get() ? curPlayerAID : "0";
  PVELeaderBoard::ReqPVELeaderBoard(guard([this](const PVELeaderBoard::Rows& rows, int total, int size, int page) {
                                      OnBoardAnswer(rows, total, size, page);
                                    }),
                                    boardType(), mapId, allianceId, pageIndex, pageSize_, periodId, isElitePVE,
                                    isEpicPVE, guard([this] { waitResponse = false; }));
  // Cleared by the answer or by the last callback above, which touches nothing else and so leaves
  // the old rows in place.
  waitResponse = true;
}

// For the league, no rows or no rank gives the NoTier bar, level 1 the Highest bar, and a level
// above 1 the current and next tiers. Other boards get no bar. Both flags are cleared first
// because ChangeGotoBar reads them and would otherwise show the state of an earlier answer.
void LeagueBoardMenu::OnBoardAnswer(const PVELeaderBoard::Rows& rows, int total, int size, int pageIndex) {
  bMaxTier = bFirstPVE = false;
  // Rounds up: 30 rows at 14 a page give 43 / 14 = 3 pages. A size of 0 gives no pages instead of
  // a division by zero.
  const int pages = size > 0 ? (total + size - 1) / size : 0;
  const bool league = leagueSelected();
  if (rows.empty() && league) {
    bFirstPVE = true;
    ChangeGotoBar();
    curPage_ = 0;
    inputPager->setPages(0, pages);
    rankList->SetData(rows);
    rankList->ResetPos();
    waitResponse = false;
    return;
  }
  const RankConfig now = PVELeaderBoard::GetCurRank();
  if (!rows.empty() && now.level != -1) {
    if (league) {
      // Despite its name, curScore takes the player's rank, which handleClickGoto passes on.
      curScore = PVELeaderBoard::curItem.Rank;
      curItem = now;
      if (now.level > 1)
        nextItem = PVELeaderBoard::nextRank;
      else
        bMaxTier = true;
    } else {
      curScore = -1;
      curItem = nextItem = {};
    }
  } else if (league) {
    // A league page that does not hold the player: he has no tier on it.
    bFirstPVE = true;
  }
  if (bMap || !league)
    ResetListPos(NoBar);
  else
    ChangeGotoBar();
  // Starts the stripes anew, so that they do not depend on how many rows were filled before.
  BoardItem::bStepLine = false;
  rankList->SetData(rows);
  rankList->ResetPos();
  waitResponse = false;
  curPage_ = pageIndex;
  inputPager->setPages(pageIndex, pages);
}

void LeagueBoardMenu::showTier(const RankConfig& tier, const Ref<Label>& icon, const Ref<Label>& desc,
                               const Ref<Label>& level) {
  icon->image = tierIcon(tier);
  desc->txt = text(tier.name.c_str());
  level->image = gradeImage(tier);
}

void LeagueBoardMenu::ChangeGotoBar() {
  // The NoTier branch enlarges the title and lets it wrap, so each pass first returns it to the
  // look it has beside tiers.
  titleLook.reset(*curItemTitle);
  if (bFirstPVE) {
    // Without a tier the bar holds only its word, which takes the room of the tiers, over as many lines as it needs.
    constexpr float kMargin = 12;
    // Reaches from the title's left edge to 12 short of the button: with the button at 500 and the
    // title at 20, it is 468 wide.
    curItemTitle->rect.width = btnGoto->rect.x - kMargin - titleLook.rect().x;
    curItemTitle->rect.height = itemBack->rect.y + itemBack->rect.height - kMargin - titleLook.rect().y;
    curItemTitle->mystyle.text.wrap = true;
    curItemTitle->txt = text("PVERank.NoTier");
    return ResetListPos(NoTier);
  }
  if (bMaxTier) {
    curItemTitle->txt = text("PVERank.InHighest");
    showTier(curItem, curItemIcon, curItemDesc, curItemLevel);
    return ResetListPos(Highest);
  }
  curItemTitle->txt = text("PVERank.MyCurTier");
  nextItemTitle->txt = text("PVERank.MyNextTier");
  showTier(curItem, curItemIcon, curItemDesc, curItemLevel);
  showTier(nextItem, nextItemIcon, nextItemDesc, nextItemLevel);
  ResetListPos(CurAndNext);
}

void LeagueBoardMenu::ResetListPos(int state) {
  if (state != NoBar && state != CurAndNext && state != Highest && state != NoTier) return;
  gotoState = state;
  const std::vector<Ref<Label>> tier{itemBack,     labelGotoLine, curItemTitle, curItemIcon,  curItemDesc,
                                     curItemLevel, nextItemTitle, nextItemIcon, nextItemDesc, nextItemLevel};
  // Everything is hidden first, so each state below names only what it shows.
  for (const auto& part : tier) part->SetVisible(false);
  btnGoto->SetVisible(false);
  const int steps = static_cast<int>(PVELeaderBoard::GetPVEConfig().size());
  switch (state) {
    case CurAndNext:
      for (const auto& part : tier) part->SetVisible(true);
      // Has to follow the loop that shows all parts, since it hides the grade again for the first
      // and the last level.
      curItemLevel->SetVisible(curItem.level != 1 && curItem.level != steps);
      nextItemLevel->SetVisible(nextItem.level != 1 && nextItem.level != steps);
      btnGoto->SetVisible(true);
      break;
    case Highest:
      for (const auto& part : {itemBack, labelGotoLine, curItemTitle, curItemIcon, curItemDesc}) part->SetVisible(true);
      btnGoto->SetVisible(true);
      break;
    case NoTier:
      for (const auto& part : {itemBack, curItemTitle}) part->SetVisible(true);
      btnGoto->SetVisible(true);
      break;
    default:
      break;
  }
  const float top = state == NoBar ? listTopPlain : listTopBar;
  // With the header's defaults the list starts at 290 and is 14 * 40 = 560 high without the bar,
  // or starts at 432 and is 440 high with it.
  const int rows = state == NoBar ? kBoardRows : kLeagueRows;
  listTitle->rect.y = top;
  for (const auto& head : {titleRank, titleName, titleScore}) head->rect.y = top + 2;
  rankList->rect.y = top + 40;
  rankList->rect.height = rows * kRowHeight;
  // The list is emptied and set up again for its new place and height, so any SetData has to come
  // after this call.
  rankList->Clear();
  rankList->ClearData();
  rankList->Init();
}

// The detail menu receives the rank from the league board, or -1 once another board's answer has
// reset it.
void LeagueBoardMenu::handleClickGoto() { MenuMgr::Instance().PushMenu("LeagueBoardDetail", curScore, "trans_horiz"); }

void LeagueBoardMenu::CloseMenu() { MenuMgr::Instance().PopMenu(); }

void LeagueBoardMenu::OnPopOver() {
  rankList->Clear();
  Super::OnPopOver();
}

void LeagueBoardMenu::Update() {
  Super::Update();
  if (MenuMgr::Instance().Top().get() == this) rankList->Update();
}

void LeagueBoardMenu::DrawItem() {
  listBar->Draw();
  for (const auto& button : bMap ? std::vector{btnTopMap, btnAllianceMap} : std::vector{btnLeague, btnTop, btnAlliance})
    button->Draw();
  for (const auto& part : {itemBack, labelGotoLine, curItemTitle, curItemIcon, curItemDesc, curItemLevel, nextItemTitle,
                           nextItemIcon, nextItemDesc, nextItemLevel})
    if (part->isVisible()) part->Draw();
  if (btnGoto->isVisible()) btnGoto->Draw();
  for (const auto& head : {listTitle, titleRank, titleName, titleScore}) head->Draw();
  rankList->Draw();
  // Held back during a request, so that a list still waiting for its rows is not called empty.
  if (rankList->GetDataLength() == 0 && !waitResponse) noRows->Draw();
  inputPager->Draw();
}

}  // namespace vellgard
