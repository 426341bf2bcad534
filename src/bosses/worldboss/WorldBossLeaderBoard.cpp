/*
 * Draws an event's ranks as rows of labels and handles the page controls of the board.
 * SetRankInfoDatas stores a sorted copy of the ranks and starts RefreshCurrentPage, which clears
 * the old rows, waits for the end of the frame and has CreateItemsByPage clone one row per entry.
 * The flag isCrossWorld picks the row template, so it has to be right before the rows are made. A
 * click on a row's button goes through InvokeClickItem to onClickRankItem, which gets the rank of
 * that row.
 */
#include "bosses/worldboss/WorldBossLeaderBoard.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/Global.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"
#include "ui/widgets/Button4Page.h"

namespace vellgard::WorldBoss {
namespace {

/// The device's local time as "yyyy-MM-dd hh:mm:ss", in either language: the hour on the twelve-hour clock, 01 to 12.
std::string refreshedAt() {
  const std::time_t now = std::time_t(engine::clock::unixTime());
  std::tm local{};
  localtime_r(&now, &local);
  // The remainder alone would show 0 at noon and midnight: 0 and 12 both become 12, while 15
  // becomes 3.
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, hour,
                     local.tm_min, local.tm_sec);
}

}  // namespace

VG_DESCRIBE(WorldBossRankItem) {}
VG_DESCRIBE(WorldBossRankItem_Normal) { VG_FIELDS(lbRank, lbPlayerName, lbScore, btnViewAward); }
VG_DESCRIBE(WorldBossRankItem_CrossWorld) { VG_FIELDS(lbRank, lbPlayerName, lbWorld, lbScoreName, btnViewAward); }

std::string WorldBossLeaderBoard::ScoreText(const std::string& score) {
  // Every number of 18 digits fits a signed 64-bit integer, so std::stoll below cannot run out of
  // range.
  constexpr std::size_t kLongestWhole = 18;
  // The check for empty text is needed because all_of is true of an empty string, and std::stoll
  // throws on one. A sign, a point or a blank also makes the text stand as it came.
  const bool whole = !score.empty() && score.size() <= kLongestWhole &&
                     std::ranges::all_of(score, [](char c) { return c >= '0' && c <= '9'; });
  return whole ? Global::NumFormat(std::stoll(score)) : score;
}

void WorldBossRankItem_Normal::SetData(const VO::RankInfoData& data) {
  myData = data;
  rank = data.rank;
  lbRank->text = std::to_string(data.rank);
  // A player's name is free text, so it is escaped to keep any markup in it from being read as
  // such.
  lbPlayerName->text = engine::Markup::escape(data.playerName);
  lbScore->text = WorldBossLeaderBoard::ScoreText(data.score);
}

void WorldBossRankItem_CrossWorld::SetData(const VO::RankInfoData& data) {
  // The rank is kept on the row because InvokeClickItem reads it when the button is clicked.
  rank = data.rank;
  lbRank->text = std::to_string(data.rank);
  lbPlayerName->text = engine::Markup::escape(data.playerName);
  lbWorld->text = data.serverName;
  lbScoreName->text = WorldBossLeaderBoard::ScoreText(data.score);
}

VG_DESCRIBE(WorldBossLeaderBoard) {
  VG_FIELDS(isCrossWorld, title_normal, title_crossWorld, originRankItem_normal, originRankItem_crossWorld, grid,
            maxItemCountInPage, lbLastRefesh, lbCurrentPage, lbYourName, lbYourScore, lbYourRanking);
  VG_FIELDS(btnGotoFirstPages, btnPreviousPage, btnNextPage, btnGotoLastPage, inputPage, lbScoreName, emptyNote);
  VG_MESSAGES(GotoFirstPage, GotoPreviousPage, GotoNextPage, GoToLastPage, OnGotoPageButtonClick);
}

void WorldBossLeaderBoard::OnFieldsSet() {
  if (!inputPage) return;
  inputPage->keyboardType = engine::KeyboardType::NumberPad;
  // As the page fields of the other boards do, the field holds the page that it would ask for as it is typed.
  inputPage->onChange.set([this] { inputPage->setValue(Input2Page::PageTyped(inputPage->text, totalPage)); });
}

void WorldBossLeaderBoard::CreateTitle(bool crossWorld, const std::string& scoreName) {
  if (title_crossWorld) title_crossWorld->setActive(crossWorld);
  if (title_normal) title_normal->setActive(!crossWorld);
  // Only the cross-world title has a label for the score's name; the normal title ignores
  // scoreName.
  if (crossWorld && lbScoreName) lbScoreName->text = scoreName;
}

void WorldBossLeaderBoard::SetRankInfoDatas(const std::vector<VO::RankInfoData>& datas, int page, int total) {
  allRankDatas = datas;
  // The sort is stable, so entries with equal ranks keep the order in which they came.
  std::ranges::stable_sort(allRankDatas, {}, &VO::RankInfoData::rank);
  maxItemCountTotal = int(allRankDatas.size());
  currentPage = page;
  totalPage = total;
  if (inputPage) inputPage->setValue(std::to_string(page));
  startTask(RefreshCurrentPage());
  if (lbLastRefesh) lbLastRefesh->text = refreshedAt();
}

// The rows are built from what allRankDatas and currentPage hold after the wait, not from what
// they held when the task began.
engine::Task WorldBossLeaderBoard::RefreshCurrentPage() {
  ClearCurrentPage();
  co_await engine::endOfFrame();
  if (lbCurrentPage) lbCurrentPage->text = std::to_string(currentPage);
  CreateItemsByPage();
}

void WorldBossLeaderBoard::ClearCurrentPage() {
  for (const auto& item : managedItems) {
    if (!item) continue;
    // The click handler comes off first, so a row that is on its way out can no longer report a
    // click.
    if (engine::Node* button = item->GetButtonObject())
      if (auto* widget = button->get<engine::PaneWidget>()) widget->onClick.clear();
    engine::destroy(&item->node());
  }
  managedItems.clear();
}

void WorldBossLeaderBoard::CreateItemsByPage() {
  const Ref<engine::Node> original = GetOriginalRankItem();
  if (emptyNote) emptyNote->setActive(allRankDatas.empty());
  // Without a template or without ranks no row is made and the page falls back to 1, whatever page
  // was asked for. The note above depends on the ranks alone, so a missing template does not bring
  // it up.
  if (!original || allRankDatas.empty()) {
    currentPage = 1;
    if (lbCurrentPage) lbCurrentPage->text = "1";
    return;
  }
  for (const VO::RankInfoData& entry : allRankDatas) {
    // Without a grid the rows hang directly under the board's own node.
    engine::Node& row = engine::clone(*original, grid ? &grid->node() : &node());
    // The clone is switched on explicitly, so the template itself may stay hidden in the scene.
    row.setActive(true);
    row.setLocalScale({1, 1, 1});
    row.setLocalPosition({0, 0, 0});
    auto* item = row.get<WorldBossRankItem>();
    if (!item) continue;
    if (engine::Node* button = item->GetButtonObject())
      if (auto* widget = button->get<engine::PaneWidget>())
        widget->onClick.set(guard([this, button] { InvokeClickItem(*button); }));
    item->SetData(entry);
    managedItems.push_back(item);
  }
  // The grid lays out its rows once, after the last of them has been added.
  if (grid) grid->reposition();
}

void WorldBossLeaderBoard::InvokeClickItem(engine::Node& clicked) {
  // The button must be a direct child of the node that carries the rank item; nested any deeper,
  // its clicks find no item and are dropped.
  engine::Node* row = clicked.parent();
  auto* item = row ? row->get<WorldBossRankItem>() : nullptr;
  if (item && onClickRankItem) onClickRankItem(item->rank);
}

int WorldBossLeaderBoard::GetInputPage() const {
  // An empty field stands for the page already shown.
  if (!inputPage || inputPage->text.empty()) return currentPage;
  return Input2Page::TypedPage(inputPage->text, totalPage);
}

int WorldBossLeaderBoard::localPages() const {
  // A part-filled page counts as a whole one: 11 entries at 5 a page give 2.2, so 3 pages. The
  // lower bound of 1 avoids a division by zero, and no entries give 0 pages.
  return int(std::ceil(double(maxItemCountTotal) / double(std::max(1, maxItemCountInPage))));
}

void WorldBossLeaderBoard::rebuild() { startTask(RefreshCurrentPage()); }

void WorldBossLeaderBoard::GotoFirstPage() {
  if (currentPage == 1) return;
  currentPage = 1;
  rebuild();
}

void WorldBossLeaderBoard::GotoPreviousPage() {
  if (currentPage <= 1) return;
  --currentPage;
  rebuild();
}

void WorldBossLeaderBoard::GotoNextPage() {
  if (currentPage >= localPages()) return;
  ++currentPage;
  rebuild();
}

void WorldBossLeaderBoard::GoToLastPage() {
  const int last = localPages();
  if (last == currentPage) return;
  currentPage = last;
  rebuild();
}

void WorldBossLeaderBoard::OnGotoPageButtonClick() {
  if (!inputPage) return;
  if (inputPage->text.empty()) {
    if (lbCurrentPage) lbCurrentPage->text = std::to_string(currentPage);
  } else {
    const int page = Input2Page::TypedPage(inputPage->text, localPages());
    // Asking for the page already shown rebuilds nothing.
    if (page != currentPage) {
      currentPage = page;
      rebuild();
    }
  }
  // The field is written back in either case, so it ends up showing the page in force rather than
  // what was typed.
  inputPage->setValue(std::to_string(currentPage));
}

// Fills the board with made-up cross-world rows. With num 3 the ranks are 1 to 3 and the scores
// 1000001, 1000000 and 999999, the first shown as "1,000,001".
void WorldBossLeaderBoard::SetSimulateDatas(int num) {
  isCrossWorld = true;
  CreateTitle(true, "738");
  if (!GetOriginalRankItem()) return;
  std::vector<VO::RankInfoData> entries;
  for (int i = 0; i < num; ++i)
    entries.push_back({.playerName = "Player" + std::to_string(i),
                       .score = std::to_string(1000001 - i),
                       .rank = i + 1,
                       .serverName = "HelloWorld"});
  SetRankInfoDatas(entries);
}

}  // namespace vellgard::WorldBoss
