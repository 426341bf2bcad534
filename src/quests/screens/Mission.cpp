/*
 * Runs the quest menu as a stack of pages: the list page is the root, and the detail page of one
 * quest is pushed over it. OnPush and the refresh methods go through resetDataArray, which takes
 * the current grouping from Quests and fills both the recommended block and the boxed rows that
 * scrollList shows. A tap reaches the detail page through pushSubMenu, and popSubMenu takes it
 * away. A claim goes to Quests first, and the list is rebuilt when the answer comes, on success
 * and on failure. Init has to run before OnPush, since it pushes the root page.
 */
#include "quests/screens/Mission.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "engine/device/Device.h"
#include "hud/MainChrom.h"
#include "pve/PVEChapter.h"
#include "pve/PVEManager.h"
#include "quests/screens/MIssionItemObj.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr float kFrameTop = 70;
constexpr int kTutorialQuestStep = 703;

void stopHudAnimation() {
  if (const auto hud = MenuMgr::Instance().getMenu<MainChrom>()) hud->StopQuestAnimation();
}

std::string nameOf(int questId) { return Datas::getArString("questName.q" + std::to_string(questId)); }

}  // namespace

VG_DESCRIBE(Mission) {
  VG_FIELDS(toolBar, componentRec, scrollList, itemBg, titleBg, finishBg, titleStar, itemTitle, iconWomen, itemGoto,
            titleRec, itemDivide, finishDescription, newChapter, lockPVE, btnClaim, btnGoto, scrollView, missionItemObj,
            window);
  VG_MESSAGES(updateCurChapter);
}

void Mission::Init() {
  Super::Init();
  toolBar->Init();
  toolBar->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
  missionItemObj->Init();
  g_displayQuests.clear();
  g_listDataArray.clear();
  btnClaim->OnClick = guard([this] { handleClaim(); });
  btnGoto->OnClick = guard([this] { handleClick(); });
  // The stack is emptied before componentRec goes in as its root. isDetailOpen takes any size
  // above 1 as an open quest, so a page left over here would block pushSubMenu.
  controller.clear();
  controller.pushedFunc = [](NavigatorController&) {
    if (FTEMgr* tutorial = ServiceLocator::GetFteMgr()) tutorial->showFTENext(kTutorialQuestStep);
  };
  scrollList->Init();
  componentRec->clearUIObject(true);
  for (UIObject* part :
       std::initializer_list<UIObject*>{itemBg.get(), titleBg.get(), finishBg.get(), titleStar.get(), itemTitle.get(),
                                        iconWomen.get(), btnClaim.get(), btnGoto.get(), itemGoto.get(), titleRec.get(),
                                        itemDivide.get(), finishDescription.get(), scrollList.get()})
    componentRec->addUIObject(part);
  scrollView->clearUIObject(true);
  scrollView->addUIObject(missionItemObj.get());
  componentRec->rect.x = scrollView->rect.x = 0;
  controller.push(componentRec.get());
  showPVE = true;
}

void Mission::OnPush(const Value& param) {
  Super::OnPush(param);
  checkPVE();
  toolBar->toolbarStrings = {Datas::getArString("ModalTitle.Quest"), Datas::getArString("ModalTitle.Campaign")};
  toolBar->SelectTab(QuestTabIndex);
  stopHudAnimation();
  drawFrameTile = false;
  // Of the parts set here and on the next line, only iconWomen keeps its state: resetDataArray
  // decides the others again in both of its branches.
  for (const auto& part : {iconWomen, itemGoto, itemTitle, titleRec, titleStar}) part->visible = true;
  finishDescription->visible = btnGoto->visible = false;
  finishDescription->txt = Datas::getArString("QuestsModal.QuestsFinish");
  if (menuHead) menuHead->setTitle(Datas::getArString("ModalTitle.Quest"));
  titleRec->txt = Datas::getArString("Common.Recommended");
  resetDataArray();
  scrollList->SetData(g_listDataArray);
  scrollList->ResetPos();
  showMarks();
  const Hash* asked = param.find<Hash>();
  // Two kinds of parameter open the campaign at once: a hash that has "lid", or the number 1.
  if ((asked && asked->has("lid")) || (param.isNumber() && param.toInt() == 1)) {
    toolBar->SelectTab(PVETabIndex);
    indexChangedFunc(PVETabIndex);
  }
}

// An incomplete campaign_config leaves showPVE as it was, which is true after Init. Otherwise both
// conditions must hold: with an unlock_level of 10, level 9 gives false and level 10 gives true.
void Mission::checkPVE() {
  const Hash config = GameMain::getSeed().child("campaign_config");
  if (!config || !config.has("pve_enable") || !config.has("unlock_level")) return;
  showPVE = config.child("pve_enable").toInt() != 0 &&
            GameMain::instance().getPlayerLevel() >= config.child("unlock_level").toInt();
}

// Reads showPVE, so checkPVE has to run first. The lock also shows when there is no config at all,
// a case in which checkPVE leaves showPVE alone.
void Mission::showMarks() {
  newChapter->visible = Datas::HasNewPVEChapter() && showPVE;
  const Hash config = GameMain::getSeed().child("campaign_config");
  lockPVE->visible = !showPVE || !config || config.child("pve_enable").toInt() == 0;
}

// createDisplayInfor comes first because the groups and the recommended quest are read from Quests
// right after it. Without a recommended quest recommendedId is 0 and g_displayRec is null, and
// hasRecomandQuest tells the other methods so.
void Mission::resetDataArray() {
  Quests& quests = Quests::instance();
  quests.createDisplayInfor();
  g_displayQuests = quests.nonRecommandQuests();
  g_displayRec = quests.recommandQuest();
  recommendedId = g_displayRec ? g_displayRec->questId : 0;
  g_listDataArray.clear();
  hasRecomandQuest = g_displayRec != nullptr;
  if (hasRecomandQuest) {
    btnGoto->visible = true;
    btnClaim->visible = finishBg->visible = g_displayRec->isFinish;
    itemTitle->visible = titleRec->visible = titleStar->visible = titleBg->visible = true;
    itemTitle->txt = nameOf(recommendedId);
    itemGoto->visible = engine::device::isIOS();
    finishDescription->visible = false;
  } else {
    for (const auto& part : {btnGoto, btnClaim}) part->visible = false;
    // The heading's bar goes with the heading, and the note that all is done takes the place of both.
    for (const auto& part : {finishBg, itemGoto, itemTitle, titleRec, titleStar, titleBg}) part->visible = false;
    finishDescription->visible = true;
  }
  // Each category becomes a title row followed by its quests. Three quests get needDivideLine
  // true, true and false, so the last one has no line below it.
  for (const auto& [category, items] : g_displayQuests) {
    g_listDataArray.push_back(Value::box(MissionItem{.isTitle = true, .title = category}));
    for (std::size_t index = 0; index < items.size(); ++index) {
      const Quests::QuestItem& quest = items[index];
      g_listDataArray.push_back(Value::box(MissionItem{.name = nameOf(quest.questId),
                                                       .isFinished = quest.isFinish,
                                                       .needDivideLine = index + 1 < items.size(),
                                                       .id = quest.questId}));
    }
  }
}

void Mission::refreshList() {
  resetDataArray();
  scrollList->SetData(g_listDataArray);
}

void Mission::resetDisplayInfor(int questId) {
  resetDataArray();
  scrollList->SetData(g_listDataArray);
  std::string message = Datas::getArString("QuestsModal.ClaimReward") + "\n";
  int line = 0;
  for (const Quests::DataReward& reward : Quests::instance().rewards(questId)) {
    message += withColon(reward.name) + " " + Global::NumFormat(reward.count) + "  ";
    // The line breaks after every second reward, so five rewards stand as 2, 2 and 1.
    if (++line % 2 == 0) message += "\n";
  }
  MenuMgr::Instance().PushMessage(message);
}

// The id is copied into the callback, so the message names the rewards of the quest that was
// claimed even if another one is recommended by the time the answer comes.
void Mission::handleClaim() {
  if (!hasRecomandQuest) return;
  const int questId = recommendedId;
  Quests::instance().getReward(questId, guard([this, questId](const Hash&) { successClaim(questId); }),
                               guard([this] { refreshList(); }));
}

void Mission::successClaim(int questId) {
  playClaimMusic(1);
  resetDisplayInfor(questId);
}

// A delay of 0 or less plays the sound at once. The callback holds no menu, so it does not depend
// on this one staying open.
void Mission::playClaimMusic(float delay) {
  const auto play = [] { SoundMgr::instance().PlayEffect("quest_complete"); };
  if (delay <= 0) return play();
  CoHelper::Instance().callAfter("questClaimSound", delay, play);
}

// The item carries only the id and the finished flag; its name stays empty, unlike the item that a
// list row passes to pushSubMenu.
void Mission::handleClick() {
  if (toolBar->selectedIndex() != QuestTabIndex || !hasRecomandQuest) return;
  pushSubMenu(MissionItem{.isFinished = g_displayRec->isFinish, .id = recommendedId});
}

// Does nothing while the controller is not in its normal state or a quest is already open, so a
// second tap cannot stack another page. The marks are hidden because DrawItem draws them last,
// over whatever page is showing.
void Mission::pushSubMenu(const MissionItem& item) {
  if (!controller.isNormaState() || isDetailOpen()) return;
  newChapter->visible = lockPVE->visible = false;
  drawFrameTile = true;
  missionItemObj->setData(item);
  scrollView->AutoLayout();
  scrollView->MoveToTop();
  controller.push(scrollView.get());
}

// With isBack the list stays as it was; otherwise it is rebuilt, unless the campaign tab is
// selected. The marks that pushSubMenu hid are worked out again in both cases.
void Mission::popSubMenu(bool isBack) {
  if (!isDetailOpen()) return;
  controller.pop();
  if (MenuMgr::Instance().getMenu("PVEMapMenu")) MenuMgr::Instance().PopMenuImmidiate("PVEMapMenu");
  drawFrameTile = false;
  if (!isBack && toolBar->selectedIndex() != PVETabIndex) {
    resetDataArray();
    scrollList->SetData(g_listDataArray);
  }
  newChapter->visible = Datas::HasNewPVEChapter() && showPVE;
  lockPVE->visible = !showPVE || !Datas::EnablePVE;
}

void Mission::indexChangedFunc(int index) {
  if (index == PVETabIndex) {
    MenuMgr::Instance().PopMenu("Mission");
    MenuMgr::Instance().PushMenuForTap("CampaignMenu");
  } else if (index == QuestTabIndex) {
    // Rows that are already there are kept; only an empty list is built here.
    if (g_listDataArray.empty()) {
      resetDataArray();
      scrollList->SetData(g_listDataArray);
    }
    if (hasRecomandQuest) {
      btnGoto->visible = true;
      itemTitle->txt = nameOf(recommendedId);
    }
    titleRec->txt = Datas::getArString("Common.Recommended");
    if (menuHead) menuHead->setTitle(Datas::getArString("ModalTitle.Quest"));
  }
}

// Puts the chapter's name into the label that otherwise holds the recommended quest's name. The
// quest branch of indexChangedFunc and resetDataArray write the quest's name back.
void Mission::updateCurChapter() {
  if (const auto chapter = PVEManager::instance().CurrentChapter()) itemTitle->txt = chapter->Name();
}

void Mission::Update() {
  Super::Update();
  toolBar->Update();
  controller.u_Update();
}

void Mission::FixedUpdate() { controller.u_FixedUpdate(); }

void Mission::DrawItem() {
  if (!visible) return;
  toolBar->Draw();
  {
    // The group lasts only for this block, so the frame and the marks below are placed in the
    // menu's coordinates and not in those of window.
    const GuiGroup pages(window);
    controller.DrawItems();
  }
  if (drawFrameTile && frameTop.hasSprite()) frameTop.Draw(Rect{0, kFrameTop, rect.width, frameTop.rect.height});
  drawAll(newChapter, lockPVE);
}

// True means that the press was used to close the detail page; false means that only the root page
// was there.
bool Mission::OnBackButton() {
  if (!isDetailOpen()) return false;
  popSubMenu(true);
  return true;
}

void Mission::OnPop() {
  if (isDetailOpen()) controller.pop2Root();
  stopHudAnimation();
  Super::OnPop();
}

void Mission::OnPopOver() {
  scrollList->Clear();
  GameMain::instance().PlaySceneMusic();
}

}  // namespace vellgard
