#include "alliance/screens/AllianceMenu.h"

#include "alliance/Alliance.h"
#include "alliance/screens/AllianceInfo1.h"
#include "alliance/screens/AllianceInfo2.h"
#include "alliance/screens/AllianceMembers.h"
#include "alliance/screens/AllianceReportTab.h"
#include "alliance/screens/AllianceTabs.h"
#include "alliance/screens/AssignLeaderMenu.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

constexpr int kEmbassy = 8;
constexpr int kOpenList = 100, kOpenCreate = 101;
/// What the phone's chat bar holds.
constexpr int kLongestWallLine = 140;

}  // namespace

VG_DESCRIBE(AllianceMenu) {
  VG_FIELDS(toolBar, info1, info2, tab_member, tab_alliances, tab_report, gloryIcon, barField, barSend);
  VG_MESSAGES(AllianceWallReturn, AllianceWallHide, SetWallMoveSpeed);
}

void AllianceMenu::Init() {
  Super::Init();
  tabUI.assign(kTabs, nullptr);
  gloryIcon->visible = false;
  const Hash seed = GameMain::getSeed();
  if (seed && seed.has("gloryTabFlag"))
    gloryFlag = Global::ToBool(seed.child("gloryTabFlag").value()) && Global::ToBool(seed.child("gloryFlag").value());
  std::vector<std::string> labels{Datas::getArString("Common.Info"), Datas::getArString("Alliance.Members")};
  if (gloryFlag) labels.push_back(Datas::getArString("Glory.TabTitle"));
  labels.push_back(Datas::getArString("Common.Alliances"));
  toolBar->toolbarStrings = labels;
  toolBar->Init();
  for (BaseAllianceTab* page : std::initializer_list<BaseAllianceTab*>{info1.get(), info2.get(), tab_member.get(),
                                                                       tab_alliances.get(), tab_report.get()}) {
    page->Init();
    page->setMenuHead(menuHead);
  }
  toolBar->SelectTab(0);
  toolBar->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
  androidChat.TargetMenu = this;
  androidChat.CanShowBar = [this](const NuvexMenu* top) { return CanShowChatBar(top); };
  tab_report->SetAndroidChat(&androidChat);
  phoneBar.Init(barField, barSend, nullptr, kLongestWallLine);
}

void AllianceMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  bgDrawable = true;
  if (menuHead) menuHead->setTitle(Datas::getArString("ModalTitle.Alliance"));
  Alliance::getInstance().reqAllianceInfo();
  int level = Global::INT32(param);
  if (level < 0) level = Building::instance().getMaxLevelForType(kEmbassy, currentCity());
  info1->setEmbassLevel(level);
  info1->visible = info2->visible = false;
  for (BaseAllianceTab* page : std::initializer_list<BaseAllianceTab*>{info1.get(), info2.get(), tab_member.get(),
                                                                       tab_alliances.get(), tab_report.get()})
    page->showRoot();
  toolBar->SelectTab(0);
  toolBar->visible = false;
  curUI = nullptr;
  tabIndex = 0;
  currentIndex = 0;
  if (level == kOpenList || level == kOpenCreate) info1->PopBtnHandler(level);
}

void AllianceMenu::indexChangedFunc(int index) {
  tabIndex = index;
  curUI = index >= 0 && index < kTabs ? tabUI[static_cast<std::size_t>(index)] : nullptr;
  menus::endTextInput();
  // Whatever was begun on the wall, a post or a notice's rewrite, ends with the tab; the wall is fetched again.
  tab_report->wallCon->InputBoxKeyboard_OnOut();
  tab_report->wallCon->ClearWall();
  // The reports tab binds the head's left button to its way back; any other tab gives the back arrow back.
  if (menuHead) menuHead->SetLeftHandler({});
  // The frame's title comes back with the tab; a page with a title of its own sets it as it shows.
  if (menuHead) menuHead->setTitle(Datas::getArString("ModalTitle.Alliance"));
  int mapped = index;
  if (index == 2 && !gloryFlag) {
    mapped = 3;
    curUI = tabUI[3];
  }
  if (mapped == 1) tab_member->showMembers();
  if (mapped == 2) {
    tab_alliances->ClearForDetail();
    tab_alliances->showGloryList();
  }
  if (mapped == 3) {
    tab_alliances->ClearForDetail();
    tab_alliances->showAllianceList();
  }
  if (mapped == 4) tab_report->showWall();
  OnIndexChanged(mapped);
}

void AllianceMenu::OnIndexChanged(int index) {
  currentIndex = index;
  androidChat.ShowChatBar(MenuMgr::Instance().Top().get());
}

bool AllianceMenu::CanShowChatBar(const NuvexMenu* top) const {
  return top == this && currentIndex == 4 && tab_report->viewIndex() == 0;
}

void AllianceMenu::allianceInfoLoaded() {
  avo = Alliance::getInstance().myAlliance();
  if (avo) {
    toolBar->visible = true;
    info1->visible = false;
    tabUI[0] = info2.get();
    info2->visible = true;
    info2->onShow();
    tabUI[1] = tab_member.get();
    tabUI[2] = tab_alliances.get();
    tabUI[3] = tab_alliances.get();
    tabUI[4] = tab_report.get();
    info2->showAllianceInfo(avo);
    // The answer refilled the buffs as well: an open list of them, and a buff's page, show them as they now stand.
    info2->SyncAllianceBuffInfo();
    tab_member->leadCon->showLeaders();
    tab_report->wallCon->setWallItemAdmin(0, Alliance::getInstance().IsAdmin());
  } else {
    // A page of the alliance's own that takes the whole screen (its buffs, its shop, its standings) goes with it, and
    // gives the frame and the title back to the join page.
    if (info2->visible) info2->menuLeftHandler();
    toolBar->visible = false;
    info2->visible = false;
    std::fill(tabUI.begin(), tabUI.end(), nullptr);
    tabUI[0] = info1.get();
    info1->initData();
    info1->visible = true;
    // Only the first page is offered without an alliance. A ruler who was on another tab, as on the wall when he was
    // removed, leaves it as a tap would: its title, its line and the phone's bar go with it.
    const bool elsewhere = tabIndex != 0 || currentIndex != 0;
    tabIndex = 0;
    toolBar->SelectTab(0);
    if (elsewhere) indexChangedFunc(0);
  }
  curUI = tabUI[static_cast<std::size_t>(tabIndex)];
  if (curUI) curUI->visible = true;
}

void AllianceMenu::handleNotification(const std::string& type, const Value& body) {
  androidChat.handleNotification(type, body);
  if (type == TopMenuChange::kType) {
    // Closed, the menu opens again on its first page.
    const auto* change = body.find<TopMenuChange>();
    if (change && change->kind == "pop" && change->oldTop.get() == this) currentIndex = 0;
  } else if (type == "alliace_donate_more") {
    info2->menuLeftHandler();
  } else if (type == "alliance_info_loaded" || type == "alliance_ext_info_change") {
    allianceInfoLoaded();
  } else if (type == "alliance_buff_info_change") {
    allianceBuffInfoChanged();
  } else if (type == "alliace_member_promote") {
    tab_member->pageChangedHandler(tab_member->curPage);
  }
}

void AllianceMenu::allianceBuffInfoChanged() {
  if (avo) info2->SyncAllianceBuffInfo();
}

void AllianceMenu::Update() {
  Super::Update();
  if (curUI) curUI->Update();
  phoneBar.Update(CanShowChatBar(MenuMgr::Instance().Top().get()), tab_report->wallCon->lineRise());
}

void AllianceMenu::FixedUpdate() {
  Super::FixedUpdate();
  if (curUI) curUI->FixedUpdate();
}

bool AllianceMenu::OnBackButton() { return curUI ? curUI->OnBackButton() : Super::OnBackButton(); }

INavigatorController* AllianceMenu::getmyNavigator() { return curUI ? curUI->getmyNavigator() : nullptr; }

void AllianceMenu::DrawItem() {
  toolBar->Draw();
  if (gloryFlag) gloryIcon->Draw();
  if (curUI) curUI->Draw();
  phoneBar.Draw();
}

// The phone's keyboard speaks to the wall of the reports tab.
void AllianceMenu::AllianceWallReturn(const Value&) { tab_report->wallCon->Return(); }
void AllianceMenu::AllianceWallHide(const Value&) { tab_report->wallCon->Hide(); }
void AllianceMenu::SetWallMoveSpeed(const Value& height) {
  tab_report->wallCon->setMoveSpeed(static_cast<float>(Global::DOULBE64(height)));
}

void AllianceMenu::OnPopOver() {
  info1->Clear();
  info2->Clear();
  tab_member->Clear();
  tab_alliances->Clear();
  tab_report->Clear();
  curUI = nullptr;
  currentIndex = 0;
  Super::OnPopOver();
}

void AllianceMenu::OnDestroy() {
  AndroidKeyboard::Instance().Release(&androidChat);
  Super::OnDestroy();
}

}  // namespace vellgard
