// The leaderboard's pages: the rows a request brings, the own entry and the scroll to it.
#include "quests/screens/LeaderboardMenu.h"

#include "account/InGameHelpSetting.h"
#include "account/LocaleHelper.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/Util.h"
#include "engine/text/Markup.h"
#include "events/EventCenter.h"
#include "quests/LadderWar.h"
#include "quests/Leaderboard.h"
#include "quests/screens/LeagueBoardLadderWarMarch.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/TimeFormatHelper.h"

namespace vellgard {
namespace {

constexpr int kSeasonTab = 0;
constexpr int kTroopTabGenerals = 0;
constexpr int kScrollAfterRows = 6, kRowsAboveMe = 4;

std::string text(const char* key) { return Datas::getArString(key); }

/// A ruler without a place on the board, as one not yet on the ladder war's ladder, shows no rank, as a glory row of
/// rank 0 shows none.
std::string rankText(int rank) { return rank > 0 ? std::to_string(rank) : std::string(); }

}  // namespace

void LeaderboardMenu::ResetDataSource(int pageIndex) {
  const std::string type = CurType();
  auto shown = guard(
      [this, pageIndex](const std::vector<Value>& rows, int total, int pagesize, int pageindex, const Hash& answer) {
        if (Active) showPage(rows, total, pagesize, pageindex, answer, pageIndex);
      });
  auto refused = guard([this](const std::string&, const std::string&) {
    if (Active) backToBoardOnScreen();
  });
  if (type != "ladder")
    Leaderboard::ReqLeaderBoard(shown, pageIndex, keyword, type, CurDateType(), refused);
  else if (toolBarDate->selectedIndex() >= 1)
    Leaderboard::ReqLadderWarLeaderBoard(shown, pageIndex, "leaderboard", keyword, refused);
  else
    onScreen = {.typeTab = toolBarTypes->selectedIndex(), .dateTab = toolBarDate->selectedIndex(), .keyword = keyword};
}

void LeaderboardMenu::backToBoardOnScreen() {
  const BoardOnScreen board = onScreen;
  toolBarTypes->SelectTab(board.typeTab);
  toolBarDate->SelectTab(board.dateTab);
  // What the player typed stays in the field, to search again.
  keyword = board.keyword;
  displaySetting();
  chooseView();
  if (board.filled) showPage(board.rows, board.total, board.pagesize, board.pageindex, board.answer, board.requested);
}

void LeaderboardMenu::showPage(const std::vector<Value>& rows, int total, int pagesize, int pageindex,
                               const Hash& answer, int requested) {
  onScreen = {toolBarTypes->selectedIndex(),
              toolBarDate->selectedIndex(),
              keyword,
              true,
              rows,
              total,
              pagesize,
              pageindex,
              requested,
              answer};
  const bool ladder = CurType() == "ladder";
  leaderList->SetData(rows);
  if (onGloryTab()) {
    fillGloryEntry(answer);
    leaderList->ResetPos();
  } else if (ladder) {
    int firstRank = 0, lastRank = 0;
    // The ruler's own page was asked for; the answer names the page it turned out to be.
    if (rows.size() >= kScrollAfterRows && requested == 0) {
      firstRank = rows.front().as<Shared<LadderWarVO>>()->rank;
      lastRank = rows.back().as<Shared<LadderWarVO>>()->rank;
    }
    fillLadderEntry(answer, firstRank, lastRank);
  } else {
    leaderList->ResetPos();
  }
  // A page size below one counts no full pages, and the whole total as what is left over.
  const int pages = pagesize >= 1 ? total / pagesize + (total % pagesize > 0 ? 1 : 0) : (total > 0 ? 1 : 0);
  curIndex = pages > 0 ? pageindex : 0;
  inputPager->setPages(curIndex, pages);
  // With no page to go to the navigator greys out, as the game's other rankings do, rather than offer page 0.
  if (pages > 0)
    inputPager->setToNormal();
  else
    inputPager->setAllGray();
  lbl_noresult->SetVisible(false);
  lblWait->SetVisible(false);
  const bool waiting = ladder && answer.has("IsStart") && answer.child("IsStart").toInt() == 0;
  if (!waiting && rows.empty()) {
    lbl_noresult->txt = text(keyword.empty() ? "Alliance.NO_Alliances" : "GetAllianceSearchResults.NoResults");
    lbl_noresult->SetVisible(true);
  }
  if (waiting) {
    const LadderWar& war = LadderWar::instance();
    const int loss = war.IsTroopLoss(), change = war.IsChangeDefTroop();
    const char* key = "Ladder.Tips_Text1";
    if (war.IsEventPrepare()) {
      if (loss == 0 && change == 0)
        key = "Ladder.Text1";
      else if (loss == 0 && change == 1)
        key = "Ladder.Text3";
      else if (loss == 1 && change == 1)
        key = "Ladder.Text4";
    } else if (loss == 0 && change == 0) {
      key = "Ladder.Text1";
    }
    lblWait->txt = text(key);
    lblWait->SetVisible(true);
  }
  if (currentBoard() == Might) {
    const std::int64_t last = Leaderboard::GetLastUpdate();
    lblTips2->txt = last < 1 ? text("Leaderboard.tipDaily")
                             : text("Leaderboard.tipPre") + " " +
                                   Global::Format(text("Leaderboard.ago2"),
                                                  {TimeFormatHelper::timeFormatStrAbout(
                                                      std::max<std::int64_t>(GameMain::unixtime() - last, 1))});
  }
}

void LeaderboardMenu::fillGloryEntry(const Hash& answer) {
  const Hash self = answer.child("self");
  myIndex->txt = rankText(self.child("rank").toInt());
  showMyNames(self, "displayName");
  mylblMight->txt = self.child("glory").toText();
  mylblRank->image = Picture::find("Atlas/Glory_Icons/" + self.child("gloryIcon").toText());
  if (toolBarDate->selectedIndex() > 1) toolBarDate->SelectTab(kSeasonTab);
  if (toolBarDate->selectedIndex() == kSeasonTab) endTime = answer.child("endTime").toLong();
  if (GameMain::unixtime() < endTime) {
    t_name->SetVisible(true);
    t_name2->SetVisible(true);
  } else {
    t_name2->SetVisible(false);
    if (toolBarDate->selectedIndex() == kSeasonTab) t_name->txt = text("Glory.SeasonEnd");
  }
}

void LeaderboardMenu::fillLadderEntry(const Hash& answer, int firstRank, int lastRank) {
  if (toolBarDate->selectedIndex() > 1) toolBarDate->SelectTab(1);
  toolBarTroop->SetSelectedIndex(kTroopTabGenerals);
  if (!answer.has("event")) return;
  const Hash ranking = answer.child("event").child("ranking");
  const Hash mine = ranking.child("myScore");
  showMyNames(mine, "name");
  const int myRank = mine.child("rank").toInt();
  LadderWar::instance().setMyRank(myRank);
  myIndex->txt = rankText(myRank);
  tipsOnLeaderboard->txt =
      text("Leaderboard.tipPre") + " " + Util::FormatUnixTimeHHMM(ranking.child("lastUpdateTime").toLong());
  drawLadderTime();
  scrollToRow(myRank, firstRank, lastRank);
}

/// The own row's name stands on the upper line, over its alliance's, or alone in the middle of the row.
void LeaderboardMenu::showMyNames(const Hash& entry, const char* nameKey) {
  mylblName->txt = engine::Markup::escape(entry.child(nameKey).toText());
  mylblAllianceName->txt = engine::Markup::escape(entry.child("allianceName").toText());
  myNameLook.reset(*mylblName);
  if (mylblAllianceName->txt.empty())
    mylblName->rect.y = myFrame->rect.y + (myFrame->rect.height - mylblName->rect.height) / 2;
}

void LeaderboardMenu::scrollToRow(int myRank, int firstRank, int lastRank) {
  if (firstRank == 0 || lastRank == 0 || myRank - firstRank <= kRowsAboveMe) return leaderList->ResetPos();
  // Ranks are counted as rows of this page, which need not begin at rank 1.
  const int myRow = myRank - firstRank + 1, lastRow = lastRank - firstRank + 1;
  const int firstShown = lastRow - myRow > kRowsAboveMe ? myRow - 2 : lastRow - 6;
  leaderList->SetToLine(std::max(firstShown, 0));
}

}  // namespace vellgard
