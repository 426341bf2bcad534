/*
 * Links the world boss's view to its model: Init registers handlers for the model's answers,
 * OnInitWithData fills the pane from an event tree, and the button methods send requests whose
 * answers come back through those handlers. The parsed event in worldBossData and the raw ranking
 * tree in pageHashObj are shared state, replaced on a refresh and brought up to date by a page
 * answer. Requests take the event's id from worldBossData, so they do nothing until it is set. The
 * ticker's leader line is built from the same rank rows as the board.
 */
#include "bosses/worldboss/WorldBossController.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::WorldBoss {
namespace {

constexpr double kScoreDelay = 4;

}  // namespace

VG_DESCRIBE(WorldBossController) {
  VG_FIELDS(view, model);
  VG_MESSAGES(OnEncourageButtonClicked, OnFreeEncourageButtonClicked, PlayRouletteByConfirmWindow,
              CloseConfirmReplaceBuffWindow, OpenConfirmBuyChanceWindow, BuyFreeTimes, CloseConfirmBuyChanceWindow,
              OpenMarchMenuForWorldBoss, OpenWorldBossRuleMenu, CloseWorldBossScoreWindow, GotoRankOne, GotoRankTwo,
              GotoRankPage_Top, GotoRankPage_Next, GotoRankPage_Previous, GoToRankingPage_Last, GoToSpecialficPage,
              OpenPayment);
}

void WorldBossController::Init() {
  Super::Init();
  if (model) {
    WorldBossModel& m = *model;
    m.RegisterEncourageSuccess(this, guard([this] { OnEncourageSuccess(); }), true);
    m.RegisterFreeEncourageSuccess(this, guard([this] { OnEncourageSuccess(); }), true);
    m.RegisterFreeEncourageFailed(this, guard([this] { OnFreeEncourageFailed(); }), true);
    m.RegisterEncourageFailed(this, guard([this] { OnEncourageFailed(); }), true);
    m.RegisterRefreshDataFromServer(guard([this](const Hash& event) { OnRefreshWorldBossDataFromServer(event); }),
                                    true);
    m.RegisterUpdateSeed(this, guard([this] { UpdateStarsilver(); }), true);
    m.RegisterPayForChallengeSuccess(this, guard([this] { OnBuyChallengeSuccess(); }), true);
    m.RegisterPayForChallengeFailed(this, guard([this] { OnBuyChallengeFailed(); }), true);
    m.RegisterReceivedMessages(guard([this](const Hash& chats) { SetNewBossMessages(chats); }), true);
    m.RegisterMessagesRefused(guard([this] {
                                if (view && view->bossMessage) view->bossMessage->MessagesRefused();
                              }),
                              true);
    m.RegisterRefreshRankingData(guard([this](const Hash& ranking) { RefreshRankingDataAndPage(ranking); }), true);
  }
  if (view && view->roulette) {
    // The wheel's own default is true; false holds a spin in RollingState until a result has been
    // set.
    view->roulette->hasDestResult = false;
    view->roulette->RegisterRouletteFinished(guard([this] { CancelMaskLayer(); }));
    if (view->leaderBoard) view->leaderBoard->RegisterRankItem(guard([this](int rank) { OpenRankAwardMenu(rank); }));
    for (engine::Component* window : {static_cast<engine::Component*>(view->combatScore.get()),
                                      static_cast<engine::Component*>(view->confirmWindow_payChance.get()),
                                      static_cast<engine::Component*>(view->confirmWindow_replaceBuff.get())})
      if (window) window->node().setActive(false);
    if (view->bossMessage) view->bossMessage->RegisterAllMessageUsed(guard([this] { GetBossMessage(); }));
  }
}

// The order matters: the event is converted before the view and the chat request use it, and
// RankDesc is read after the view's Initialize. SetHashObjects throws on an empty event, which
// leaves isInitializedData as it was.
void WorldBossController::OnInitWithData(const Value& obj) {
  Super::OnInitWithData(obj);
  const Hash event = Hash::fromValue(obj);
  InitializeWorldBossData(event);
  if (view) view->Initialize(worldBossData);
  if (view) currentDesc = view->RankDesc;
  SetHashObjects(event);
  GetBossMessage();
  isInitializedData = true;
}

// Replaces the whole object, so nothing written into the old one survives a refresh. An empty
// event leaves it null. The item's count and picture come from the model, not from the event tree.
void WorldBossController::InitializeWorldBossData(const Hash& event) {
  worldBossData = VO::WorldBossEventData::ConvertToWorldBossData(event);
  if (!worldBossData || !model) return;
  worldBossData->currentItemCount = model->GetItemNum(worldBossData->freeEncourage_ItemID);
  worldBossData->requiredItemSpriteName = model->GetItemSpriteName(worldBossData->freeEncourage_ItemID);
}

void WorldBossController::SetHashObjects(const Hash& event) {
  if (!event) throw std::invalid_argument("the world boss's pane needs an event tree");
  myHashObj = event;
  // This subtree has the same form as a later page answer, with its rows under "ranks", so
  // OpenRankAwardMenu can search either.
  pageHashObj = event.child("ranking");
}

void WorldBossController::OpenMarchMenuForWorldBoss() {
  if (model && worldBossData) model->OpenMarchMenuForWorldBoss(worldBossData->eventID);
}

void WorldBossController::OpenWorldBossRuleMenu() {
  if (model && worldBossData) model->OpenWorldBossRuleMenu(worldBossData->eventInfo);
}

void WorldBossController::RefreshWorldBossWindow() {
  if (!worldBossData) return;
  if (model) model->RefreshWorldBossDataFromServer(worldBossData->eventID, worldBossData->isCrossWorld);
  if (view && view->roulette) view->roulette->ResetBeginningSector();
}

// Unlike the first fill, this keeps currentDesc, so paging stays on the chosen board, and it
// fetches no new chat lines but only renames the leader in those already running.
void WorldBossController::OnRefreshWorldBossDataFromServer(const Hash& result) {
  InitializeWorldBossData(result);
  if (view) view->Initialize(worldBossData);
  SetHashObjects(result);
  TellTickerOfLeader();
}

void WorldBossController::OpenCombatEffectWindow() {
  if (view && view->combatEffect) view->combatEffect->node().setActive(true);
}

void WorldBossController::CloseCombatEffectWindow() {
  if (view && view->combatEffect) view->combatEffect->node().setActive(false);
}

void WorldBossController::OpenWorldBossScoreWindow(const std::string& score) {
  // CloseWorldBossScoreWindow takes the mask down again, so the mask goes up only when there is a
  // window to close.
  if (!view || !view->combatScore) return;
  view->combatScore->SetScore(score);
  view->combatScore->node().setActive(true);
  EnableMaskLayer();
}

// Closing the score also asks for the event anew, so that the pane can follow the strike, and
// shuts the combat effect that OnMarchWindowClose opened.
void WorldBossController::CloseWorldBossScoreWindow() {
  if (view && view->combatScore) view->combatScore->node().setActive(false);
  RefreshWorldBossWindow();
  CancelMaskLayer();
  CloseCombatEffectWindow();
}

void WorldBossController::OnReceivedMarchResult(const std::string& score) {
  startTask(ScoreLater(score));
  SendMessage_Attack();
}

// The score is taken by value because the coroutine outlives the call that starts it: a reference
// could point to a string that is gone when the wait ends.
engine::Task WorldBossController::ScoreLater(std::string score) {
  co_await engine::seconds(kScoreDelay);
  OpenWorldBossScoreWindow(score);
}

void WorldBossController::GetBossMessage() {
  if (model && worldBossData) model->ReceiveWorldBossMessages(worldBossData->eventID);
}

namespace {

std::string LeaderLine(const std::string& leader) {
  return Datas::getArString("WorldBoss.TopPlayer", {engine::Markup::escape(leader)});
}

}  // namespace

std::vector<VO::BossMessageData> TickerLines(const Hash& chats, const std::string* leader) {
  std::vector<VO::BossMessageData> lines;
  for (const Hash& chat : chats.values())
    lines.push_back({Global::INT32(chat.child("a3")), engine::Markup::escape(Global::GetString(chat.child("a1")))});
  // The leader's line has to stay last, since SetNewBossMessages works out its index from the
  // number of lines.
  if (leader) lines.push_back({2, LeaderLine(*leader)});
  return lines;
}

// The result points into ranks and holds only until that list changes; SetRankAndAwardDatas, for
// one, clears it. Without a row of rank 1 it is null.
const std::string* TickerLeader(const std::vector<VO::RankInfoData>& ranks) {
  // The board's first row on a later page is not its leader, and the ticker must not name him so.
  const auto leader = std::ranges::find(ranks, 1, &VO::RankInfoData::rank);
  return leader == ranks.end() ? nullptr : &leader->playerName;
}

void WorldBossController::SetNewBossMessages(const Hash& obj) {
  const std::string* leader = worldBossData ? TickerLeader(worldBossData->rankDatas) : nullptr;
  std::vector<VO::BossMessageData> lines = TickerLines(obj, leader);
  // Three chat lines and a leader make four lines and index 3; -1 stands for no leader's line.
  const int leaderLine = leader ? static_cast<int>(lines.size()) - 1 : -1;
  if (view && view->bossMessage) view->bossMessage->ReceiveMessages(std::move(lines), leaderLine);
}

// A list of lines lasts minutes, and the board may change hands meanwhile, as after the player's own strike: the
// line still to come names the leader that the board now shows.
void WorldBossController::TellTickerOfLeader() {
  if (!worldBossData || !view || !view->bossMessage) return;
  // When the page at hand has no row of rank 1, the ticker keeps the name it already shows.
  if (const std::string* leader = TickerLeader(worldBossData->rankDatas))
    view->bossMessage->RenameLeader(LeaderLine(*leader));
}

void WorldBossController::SendMessage_Attack() {
  if (model && worldBossData) model->SendMessage_Attack(worldBossData->eventID);
}

// A currentDesc other than zero goes along with the request, so that paging stays within the list
// picked by GotoRankOne or GotoRankTwo. With zero the page is asked for by event alone.
void WorldBossController::requestPage(int page) {
  if (!model || !worldBossData) return;
  currentDesc != 0 ? model->RefreshWorldBossDatas(page, worldBossData->eventID, currentDesc)
                   : model->GoToRankingPage(page, worldBossData->eventID);
}

void WorldBossController::GotoRankOne() {
  if (!view || !model || !worldBossData) return;
  view->RequestRankOne();
  // RankDesc is read only after RequestRankOne, so that a change made by that call reaches both
  // the request below and later paging.
  currentDesc = view->RankDesc;
  model->RefreshWorldBossDatas(1, worldBossData->eventID, view->RankDesc);
}

void WorldBossController::GotoRankTwo() {
  if (!view || !model || !worldBossData) return;
  view->RequestRankTwo();
  currentDesc = view->RankDesc;
  model->RefreshWorldBossDatas(1, worldBossData->eventID, view->RankDesc);
}

void WorldBossController::GotoRankPage_Top() { requestPage(1); }

void WorldBossController::GotoRankPage_Next() {
  if (!view || !view->leaderBoard || !worldBossData) return;
  // On the last page, say 3 of 3, min(4, 3) asks for page 3 again instead of running past the end.
  requestPage(std::min(view->leaderBoard->currentPage + 1, worldBossData->totalPage));
}

void WorldBossController::GotoRankPage_Previous() {
  if (!view || !view->leaderBoard) return;
  requestPage(std::max(view->leaderBoard->currentPage - 1, 1));
}

void WorldBossController::GoToRankingPage_Last() {
  if (view && view->leaderBoard) requestPage(view->leaderBoard->totalPage);
}

void WorldBossController::GoToSpecialficPage() {
  if (worldBossData && view && view->leaderBoard) requestPage(view->leaderBoard->GetInputPage());
}

void WorldBossController::RefreshRankingDataAndPage(const Hash& rankingObj) {
  if (!worldBossData) return;
  // The raw tree is replaced together with the parsed rows, so that a click on a rank finds its
  // award on the page now shown and not on the one before.
  pageHashObj = rankingObj;
  worldBossData->SetRankAndAwardDatas(rankingObj.child("ranks"));
  worldBossData->currentPage = Global::INT32(rankingObj.child("page"));
  worldBossData->totalPage = Global::INT32(rankingObj.child("total"));
  if (view && view->leaderBoard)
    view->leaderBoard->SetRankInfoDatas(worldBossData->rankDatas, worldBossData->currentPage, worldBossData->totalPage);
  TellTickerOfLeader();
}

void WorldBossController::OpenRankAwardMenu(int rank) {
  // The raw tree is searched because the award menu is handed the entry itself, not the parsed
  // row. The first match ends the search, and a rank that is not on this page opens nothing.
  for (const Hash& entry : pageHashObj.child("ranks").values()) {
    if (Global::INT32(entry.child("rank")) != rank) continue;
    if (model) model->OpenRankAwardMenu(entry);
    return;
  }
}

VG_DESCRIBE(WorldBossMenuPane) { VG_FIELDS(myController); }

void WorldBossMenuPane::Init() {
  Super::Init();
  InitMenuHeadInfo(Text::upperFirst(Datas::getArString("WorldBoss.PageTitle")));
  if (GetMenuHead() && myController) myController->SetMenuHead(GetMenuHead());
}

void WorldBossMenuPane::OnInitWithData(const Value& obj) {
  if (myController) myController->InitWithObject(obj);
}

void WorldBossMenuPane::OpenScoreMenu(const std::string& score) {
  if (myController) myController->OpenWorldBossScoreWindow(score);
}

WorldBossMenuPane* WorldBossMenuPane::Front() {
  const auto pane = MenuMgr::Instance().GetCurVistaMenu();
  // A pane of another kind in front gives null, just as no pane does. The caller gets a plain
  // pointer without ownership.
  return pane ? dynamic_cast<WorldBossMenuPane*>(pane.get()) : nullptr;
}

}  // namespace vellgard::WorldBoss
