/*
 * Fills the ranking page of the current event and lays out its rows and column titles. Init wires
 * the tab bar, list and pager, notes where the movable parts stand and ends in Refresh, which
 * reads the event center's page of rows and detail and hands them to showRows, showDragon and
 * showMine. A change of tab or page sends a request instead, and its answer reaches onPage, which
 * sets the pager and binds the list again. Rows are not told about the event: each looks it up to
 * place its columns, so the row's positions and those in RankColumns must be changed together.
 */
#include "events/detail/EventDetailRank.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/DragonWorldBossController.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "events/EventCenter.h"
#include "events/center/EventCenterUiHelper.h"
#include "events/detail/EventDetailObjects.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

namespace Kind = Constant::EventCenter::EventCenterType;
namespace RewardStage = Constant::EventCenter::EventRewardStage;

// The value of allianceOrIndividual that brings up the two tabs and has pages asked for by board.
constexpr int kAllianceEvent = 2;
// With a forbiddenZoneStatus other than these two, showDragon leaves the button's caption as it
// was and goToDragon does not move the map.
constexpr int kDragonAwake = 1, kDragonUnknown = 0;
// Offered as the destination while IsFirstMeetWorldBoss is true for the dragon.
constexpr int kUnmetDragonX = 400, kUnmetDragonY = 400;
/// Where the world of an event across the worlds stands, between the ruler and his score, and the ruler's widths.
constexpr float kWorldColumn = 352, kNameWidth = 280, kCrossWorldNameWidth = 200;
/// A day of a series shows, between the ruler and his score, the series points that his place earns; in a row the
/// column stands where the list's left edge puts it under its title.
constexpr float kSeriesColumn = 335, kRowSeriesColumn = 313, kSeriesNameWidth = 186, kRowSeriesNameWidth = 164;

std::string text(std::string_view key) { return Datas::getArString(key); }

// A null label is passed over. One that is there gets both its x and its visibility, so a later
// call undoes an earlier hiding.
void place(const Ref<Label>& label, float x, bool visible = true) {
  if (!label) return;
  label->rect.x = x;
  label->SetVisible(visible);
}

bool currentIsCrossWorld() {
  const auto event = currentEvent();
  return event && event->isCrossWorld;
}

// False without a current event, and for an event across the worlds, whose world column would
// overlap the points.
bool currentIsSeriesDay() {
  const auto event = currentEvent();
  return event && !event->isCrossWorld && EventDetailRank::IsSeriesDay(*event);
}

}  // namespace

VG_DESCRIBE(EventRankItem) { VG_FIELDS(lblRank, lblName, lblScore, lblWorld, lblSeriesPoint); }

void EventRankItem::Init() {
  Super::Init();
  // The row is wired before it has data, so m_data is tested at the tap and not here.
  btnDefault.OnClick = guard([this] {
    if (m_data) MenuMgr::Instance().PushMenu("EventRankAwardPreviewMenu", m_data.toValue(), "trans_pop");
  });
}

// A value without a hash hides the row and stops there: the labels keep their old texts, and a tap
// does nothing.
void EventRankItem::SetRowData(const Value& row) {
  m_data = row.as<Hash>();
  SetVisible(static_cast<bool>(m_data));
  if (!m_data) return;
  lblRank->txt = m_data.child("rank").toText();
  const std::string alliance = m_data.child("allianceName").toText();
  // Name and alliance are escaped one by one, and the line break is added afterwards, so it stays
  // outside the escaping. A ruler without an alliance gets a single line.
  lblName->txt = engine::Markup::escape(m_data.child("name").toText()) +
                 (alliance.empty() ? "" : "\n" + engine::Markup::escape(alliance));
  lblScore->txt = Global::NumFormat(m_data.child("score").toLong());
  if (lblSeriesPoint) {
    // Points below 1 leave the column blank instead of showing a zero.
    const std::int64_t points = m_data.child("seriesPoint").toLong();
    lblSeriesPoint->txt = points >= 1 ? Global::NumFormat(points) : std::string();
  }
  // The world's column, or a series day's points, take the right end of the name's, so that the score keeps its
  // place inside the row.
  const bool crossWorld = currentIsCrossWorld();
  const bool seriesDay = lblSeriesPoint && currentIsSeriesDay();
  place(lblRank, 23);
  place(lblName, 143);
  // The name starts at 143 and has to end before the next column: 143 + 280 = 423 before the score
  // at 430, 143 + 200 = 343 before the world at 352, and 143 + 164 = 307 before the points at 313.
  lblName->rect.width = crossWorld ? kCrossWorldNameWidth : seriesDay ? kRowSeriesNameWidth : kNameWidth;
  place(lblScore, 430);
  place(lblWorld, kWorldColumn, crossWorld);
  if (crossWorld) lblWorld->txt = m_data.child("serverName").toText();
  if (lblSeriesPoint) place(lblSeriesPoint, kRowSeriesColumn, seriesDay);
}

void EventRankItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawDefaultBtn();
  // The labels come after the default button and so lie over it. Labels that are null or hidden in
  // this layout are passed over.
  for (const auto& label : {lblRank, lblName, lblScore, lblWorld, lblSeriesPoint})
    if (label && label->visible) label->Draw();
  line.Draw();
}

void RankColumns::captions() const {
  titleScore->txt = text("EventCenter.EventScore");
  titleRank->txt = text("EventCenter.EventRank");
  titleName->txt = text("EventCenter.RankName");
  if (titleSeriesPoint) titleSeriesPoint->txt = text("EventCenter.SeriesPoint");
}

// The second and third split lines change places with the layout. Across the worlds the second
// stands at 345, before the world, and the third at 427, before the score; otherwise the second
// takes 427 and the third is free for the points. Each branch sets both, because a line keeps its
// place from the last event shown.
void RankColumns::layOut(bool crossWorld, bool seriesDay) const {
  place(titleRank, 23);
  place(titleName, 143);
  place(titleScore, 430);
  place(splitLine1, 140.4f);
  if (titleSeriesPoint) place(titleSeriesPoint, kSeriesColumn, seriesDay && !crossWorld);
  if (crossWorld) {
    place(splitLine2, kWorldColumn - 7);
    place(titleWorld, kWorldColumn);
    place(splitLine3, 427);
    titleWorld->txt = text("Common.World");
    return;
  }
  place(splitLine2, 427);
  place(titleWorld, 0, false);
  // A series day's points have their own column, ruled off from the name's.
  const bool points = titleSeriesPoint && seriesDay;
  // The line stands at 331, just left of the points' title at 335, and is hidden on other days.
  place(splitLine3, kSeriesColumn - 4, points);
}

VG_DESCRIBE(EventDetailRank) {
  VG_FIELDS(l_ClickTip, titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2, splitLine3,
            titleSeriesPoint, tipsOnLeaderboard, myRank, myName, myScore, mySeriesPoint, bgFlag, listFrame, noRanks,
            rankList, rankItem, ec_Btn4Page, toolBarRank, goToMapButton);
}

// The labels are given by position and all have the same type, so a swapped pair would compile and
// move the wrong title. The order must stay that of the fields in RankColumns.
RankColumns EventDetailRank::columns() const {
  return {titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2, splitLine3, titleSeriesPoint};
}

// For other reward types showMine hides the player's own line.
bool EventDetailRank::CheckHasPrize(int rewardType) { return rewardType == 1 || rewardType == 4 || rewardType == 5; }

// A series id alone is not enough: if the event center has no data for that series, the event is
// laid out like any other.
bool EventDetailRank::IsSeriesDay(const eventCenter::EventCenterData& event) {
  return event.seriesEventData.seriesId != 0 &&
         EventCenter::getInstance().GetEventCenterData(event.seriesEventData.seriesId) != nullptr;
}

void EventDetailRank::Init() {
  Super::Init();
  toolBarRank->Init();
  toolBarRank->indexChangedFunc = guard([this](int index) { boardChanged(index); });
  toolBarRank->toolbarStrings = {"I", "II"};
  rankList->Init(rankItem);
  ec_Btn4Page->Init();
  const EventCenter& center = EventCenter::getInstance();
  // The numbers are set before the handler is wired, so they cannot set off a request for a page.
  setPage(center.getRankCurPage(), center.getRankTotalPage());
  ec_Btn4Page->pageChangedHandler = guard([this](int page) { pageChanged(page); });
  columns().captions();
  l_ClickTip->txt = text("EventCenter.CheckRewards");
  // Taken once, before the first lift, because liftIntoClaim measures from these rects every time.
  // Parts that are null are left out.
  for (const Ref<UIObject>& part :
       std::initializer_list<Ref<UIObject>>{titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2,
                                            splitLine3, titleSeriesPoint, toolBarRank, listFrame, noRanks, rankList})
    if (part) risers.emplace_back(part, part->rect);
  // Set only when the list is ready and the rects are noted, and before the first lift.
  initialised = true;
  liftIntoClaim();
  Refresh();
  goToMapButton->OnClick = guard([this] { goToDragon(); });
}

// The claim may move before Init has run; there is nothing to lift then, and Init does the lift
// itself.
void EventDetailRank::ClaimMoved() {
  if (!initialised) return;
  liftIntoClaim();
  Refresh();
}

// Each lift starts from the noted rect, so repeated calls do not add up and a lift of 0 puts
// everything back. With a lift of 60, a list at y 200 and 400 high goes to y 140 and 460 high, and
// its foot stays at 600.
void EventDetailRank::liftIntoClaim() {
  const float lift = ClaimLift();
  for (const auto& [part, rect] : risers) {
    part->rect.y = rect.y - lift;
    // The list and its ground keep their foot, over the player's own line; the empty line stays in their middle.
    if (part == listFrame || part == rankList) part->rect.height = rect.height + lift;
    // Half of the lift is given back: the empty line rises 30 of the 60, just as the middle of the
    // list does.
    if (part == noRanks) part->rect.y += lift / 2;
  }
}

// Numbers below 1 are raised to 1, so an empty ranking reads as page 1 of 1.
void EventDetailRank::setPage(int cur, int total) { ec_Btn4Page->setPages(std::max(cur, 1), std::max(total, 1)); }

void EventDetailRank::onDataUpdatedDelegate(int eventId) {
  if (eventData && eventId == eventData->eventId) Refresh();
}

void EventDetailRank::Refresh() {
  // The show methods read eventData without a test, so it is set first. Without a current event
  // the page keeps what it showed, and the tab and page handlers stop at the null record.
  eventData = currentEvent();
  if (!eventData) return;
  EventCenter& center = EventCenter::getInstance();
  // The series' own name for its score replaces the general caption that Init set.
  if (eventData->seriesEventData.seriesId != 0 && titleSeriesPoint)
    if (const auto series = center.GetEventCenterData(eventData->seriesEventData.seriesId))
      titleSeriesPoint->txt = Datas::getArString(series->scoreName);
  showRows(center.getCurEventCurPageList());
  const Hash detail = center.getCurEventDetailInfo();
  showDragon(detail);
  showMine(detail);
}

void EventDetailRank::showRows(const std::vector<Hash>* rows) {
  bindRowsOrNone(rows);
  if (eventData->allianceOrIndividual == kAllianceEvent) {
    toolBarRank->SetVisible(true);
    if (rows && !rows->empty()) {
      tmpHashObject = rows->front();
      // The first row tells which board the rows belong to, counted from 1: a "high" of 2 means
      // the tab with index 1. If another tab is selected, the tab follows the rows and the first
      // page of that board is requested.
      const int board = tmpHashObject.child("high").toInt() - 1;
      if (board != toolBarRank->selectedIndex()) {
        toolBarRank->SelectTab(board);
        boardChanged(board);
      }
    }
  } else {
    toolBarRank->SetVisible(false);
  }
  columns().layOut(eventData->isCrossWorld, IsSeriesDay(*eventData));
}

void EventDetailRank::showDragon(const Hash& detail) {
  if (eventData->eventType != Kind::EVENT_DRAGONBOSS) return goToMapButton->SetVisible(false);
  // The way to the dragon is hidden while the event's reward can be collected.
  goToMapButton->SetVisible(eventCenter::EventCenterUiHelper::GetEventCenterRewardStage(eventData) !=
                            RewardStage::REWARD_AVAILABLE);
  const Hash dragon = detail.child("dragonInfo");
  dragonId = dragon.child("Id").toInt();
  forbiddenZoneStatus = dragon.child("forbiddenZoneStatus").toInt();
  const bool firstMeeting = DragonWorldBossController::IsFirstMeetWorldBoss(dragonId);
  // The dragon's own coordinates are used when it is awake and its data came, or when its status
  // is unknown but it has been met before. An unknown dragon not yet met gets the fixed place
  // below. goToDragon makes the same choice, so caption and destination must be changed together.
  if ((forbiddenZoneStatus == kDragonAwake && dragon) || (forbiddenZoneStatus == kDragonUnknown && !firstMeeting)) {
    dragonX = dragon.child("dragon_LX").toInt();
    dragonY = dragon.child("dragon_LY").toInt();
    goToMapButton->txt = fmt::format("{}({} , {})", text("DragonSlayer.Button_Text1"), dragonX, dragonY);
  } else if (forbiddenZoneStatus == kDragonUnknown) {
    goToMapButton->txt = fmt::format("({},{})", kUnmetDragonX, kUnmetDragonY);
  }
}

void EventDetailRank::showMine(const Hash& detail) {
  // Both are needed: a reward type with a ranking, and a detail answer that carries one. Without
  // them the labels are hidden and their texts left alone.
  const bool ranked = CheckHasPrize(eventData->rewardType) && detail.has("ranking");
  for (const auto& part : {myRank, myName, myScore, tipsOnLeaderboard, bgFlag})
    if (part) part->SetVisible(ranked);
  const bool seriesDay = ranked && !eventData->isCrossWorld && IsSeriesDay(*eventData);
  if (mySeriesPoint) place(mySeriesPoint, kSeriesColumn, seriesDay);
  // The name's box starts at the same x as its title, 143, so 143 + 186 = 329 ends before the
  // points at 335.
  if (myName) myName->rect.width = seriesDay && mySeriesPoint ? kSeriesNameWidth : kNameWidth;
  if (!ranked) return;
  const Hash ranking = detail.child("ranking");
  const Hash mine = ranking.child("myScore");
  // A rank of 0 or less means no place yet and shows as a dash.
  myRank->txt = mine.child("rank").toInt() > 0 ? mine.child("rank").toText() : "-";
  myName->txt = engine::Markup::escape(mine.child("name").toText());
  myScore->txt = Global::NumFormat(mine.child("score").toLong());
  if (!eventData->scoreName.empty()) titleScore->txt = Datas::getArString(eventData->scoreName);
  if (mySeriesPoint) mySeriesPoint->txt = Global::NumFormat(mine.child("seriesPoint").toLong());
  tipsOnLeaderboard->txt =
      text("Leaderboard.tipPre") + " " + Global::HourTime24WithoutSecond(ranking.child("lastUpdateTime").toLong());
}

// Boards are counted from 1 in requests and tabs from 0, so the first tab asks for board 1. A new
// board starts at its first page.
void EventDetailRank::boardChanged(int index) {
  curDesc = index + 1;
  if (!eventData) return;
  EventCenter::getInstance().reqGetPageOfRankingDesc(
      1, std::to_string(eventData->eventId), curDesc,
      guard([this](int cur, int total, const std::vector<Hash>* rows) { onPage(cur, total, rows); }), false);
}

// An alliance event also has to name the board, or the page could not be told from the same page
// of the other one.
void EventDetailRank::pageChanged(int page) {
  if (!eventData) return;
  const auto done = guard([this](int cur, int total, const std::vector<Hash>* rows) { onPage(cur, total, rows); });
  EventCenter& center = EventCenter::getInstance();
  if (eventData->allianceOrIndividual == kAllianceEvent)
    return center.reqGetPageOfRankingDesc(page, std::to_string(eventData->eventId), curDesc, done, false);
  center.reqGetPageOfRanking(page, std::to_string(eventData->eventId), done);
}

void EventDetailRank::onPage(int cur, int total, const std::vector<Hash>* rows) {
  setPage(cur, total);
  // A page that came back empty, as the second board of a ruler in no alliance does, says so rather than leave the
  // rows of the board or page before under its tab.
  bindRowsOrNone(rows);
}

void EventDetailRank::bindRowsOrNone(const std::vector<Hash>* rows) {
  // An empty ranking waits for its first score while the contest runs; once it is over, nobody will come.
  if (noRanks && eventData)
    noRanks->txt = text(GameMain::unixtime() < eventData->endTime ? "EventCenter.NoRanks" : "EventCenter.NoneRanked");
  // Null means that no list came; it clears the rows and shows the line. An empty list ends the
  // same way through bindRows.
  if (rows) return bindRows(*rows);
  rankList->Clear();
  if (noRanks) noRanks->SetVisible(true);
}

void EventDetailRank::bindRows(const std::vector<Hash>& rows) {
  rankList->SetData(rows);
  // The new rows start at the top and not where the last page was scrolled to.
  rankList->ResetPos();
  if (noRanks) noRanks->SetVisible(rows.empty());
}

void EventDetailRank::goToDragon() {
  Global::Log(fmt::format("dragon hunt: forbidden zone status {}", forbiddenZoneStatus));
  GameMain& game = GameMain::instance();
  if (forbiddenZoneStatus == kDragonAwake) {
    game.gotoMap(dragonX, dragonY);
  } else if (forbiddenZoneStatus == kDragonUnknown) {
    if (DragonWorldBossController::IsFirstMeetWorldBoss(dragonId))
      game.gotoMap(kUnmetDragonX, kUnmetDragonY);
    else
      game.gotoMap(dragonX, dragonY);
  }
  // The event center closes whatever the status was, even when the map did not move.
  MenuMgr::Instance().PopMenu("EventCenterMenu");
}

void EventDetailRank::Update() {
  rankList->Update();
  toolBarRank->Update();
}

void EventDetailRank::OnClear() { rankList->Clear(); }

void EventDetailRank::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

}  // namespace vellgard
