/*
 * Runs the academy's menu as a tab bar over four contents, of which the moon runes and the library
 * are there only under conditions. `Init` settles which tabs exist; from then on a position in the
 * bar is turned into a `Tab` through `tabs`, never used as the enum's value. `OnPush` picks the
 * opening tab and loads the building, and notifications reload or close the menu later. The
 * technology tab has a navigator of its own, with the list at its root and the page of one
 * technology pushed on top.
 */
#include "economy/AcademyBuilding.h"

#include "Views/Common/VistaContainer.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Constant.h"
#include "economy/Resource.h"
#include "economy/screens/TechnologyPages.h"
#include "engine/device/Preferences.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonRuneTab.h"
#include "knights/GeneralSkillManager.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kTutorialStepOfDetail = 904;
constexpr int kMoonPhaseFinished = 2;

// The note is kept on the device separately for each world.
std::string libraryNoteKey() { return fmt::format("KnightSKillLibNewNote{}", Datas::Instance().worldid()); }

std::vector<Shared<TechVO>> technologies() {
  return Research::instance().getTechnologyList(GameMain::instance().getCurCityId());
}

}  // namespace

VG_DESCRIBE(AcademyBuilding) {
  VG_FIELDS(toolBar, libraryNew, buildingContent, technologyList, technologyContent, moonRuneContent,
            knightSkillLibTab);
  VG_MESSAGES(SetSelectedIndex, showTechnologyContent, InvokeBtnResearchClick);
}

// The tutorial shows the tab even while the system is still locked.
bool AcademyBuilding::IsMoonTabShow() { return !MoonDataPhase1::instance().SystemLock || FTEMgr::isFTERuning(); }

// A missing note reads as 1, meaning not yet entered; `indexChange` stores 0 once the library tab
// is shown.
bool AcademyBuilding::HaveEnterLibrary() { return engine::preferences::getInt(libraryNoteKey(), 1) < 1; }

void AcademyBuilding::Init() {
  Super::Init();
  listTabs();
  toolBar->Init();
  toolBar->indexChangedFunc = guard([this](int) { indexChange(); });

  moonRuneContent->Init();
  buildingContent->Init();
  technologyContent->Init();
  technologyContent->btn_back->OnClick = guard([this] { nc.pop(); });
  // Actions of the list's rows arrive in `HandleItemAction`, which opens the page of the
  // technology.
  technologyList->scroll->itemDelegate = this;
  technologyList->Init();

  nc.clear();
  nc.Init();
  nc.push(technologyList.get());
  nc.pushedFunc = [](NavigatorController&) {
    if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->showFTENext(kTutorialStepOfDetail);
  };
}

// Fills `tabs` and the bar's captions in the same order, so that one index serves both. The
// captions are looked up by the enum's value and must follow its order: without the moon runes the
// library sits at 2 in the bar but still takes caption 3.
void AcademyBuilding::listTabs() {
  constexpr std::array kCaptions{"Common.Details", "Common.Technology", "Common.MoonRune", "KSkill.Library"};
  const bool hasLibrary = !FTEMgr::isFTERuning() && GeneralSkillManager::SysOpen();
  tabs = {Tab::Details, Tab::Technology};
  if (IsMoonTabShow()) tabs.push_back(Tab::MoonRune);
  if (hasLibrary) tabs.push_back(Tab::Library);
  toolBar->toolbarStrings.clear();
  for (const Tab tab : tabs) toolBar->toolbarStrings.push_back(Datas::getArString(kCaptions[std::size_t(tab)]));
  libraryNew->visible = hasLibrary && !HaveEnterLibrary();
}

void AcademyBuilding::OnPush(const Value& param) {
  Super::OnPush(param);
  // Cleared so that the moon-rune tab gets its `OnEnter` once for each opening of the menu.
  bEnterMoon = disableTilte = false;
  // Without this, a push that brings no building would go on showing the one from the last
  // opening.
  buildInfo = {};
  if (const Hash request = param.as<Hash>()) {
    select(Tab::MoonRune);
    // If both flags are set, the moon runes win.
    if (request["ShowMoonRune"].toBool())
      moonRuneContent->Begin();
    else if (request["ShowSkillLib"].toBool())
      select(Tab::Library);
    return UpdateData(request["infor"].value().as<Shared<BuildingInfo>>());
  }

  const MoonDataPhase1& moon = MoonDataPhase1::instance();
  // A request for the technologies comes before a finished moon phase; when neither applies, no
  // tab is selected here.
  if (bOpenResearch)
    select(Tab::Technology);
  else if (!moon.SystemLock && !FTEMgr::isFTERuning() && moon.InProc == kMoonPhaseFinished)
    select(Tab::MoonRune);
  UpdateData(param.as<Shared<BuildingInfo>>());
}

AcademyBuilding::Tab AcademyBuilding::shownTab() const {
  // A negative index becomes a huge unsigned number, so it fails the range test and falls back to
  // the details like an index past the end.
  const auto index = std::size_t(toolBar->selectedIndex());
  return index < tabs.size() ? tabs[index] : Tab::Details;
}

void AcademyBuilding::select(Tab tab) {
  if (const auto found = std::ranges::find(tabs, tab); found != tabs.end()) SetSelectedIndex(int(found - tabs.begin()));
}

void AcademyBuilding::SetSelectedIndex(int index) {
  toolBar->SelectTab(index);
  indexChange();
}

// May run more than once for the same tab: `OnEnter` is guarded by the flag, and the note is
// simply stored as 0 again.
void AcademyBuilding::indexChange() {
  const Tab tab = shownTab();
  if (tab == Tab::MoonRune && !std::exchange(bEnterMoon, true)) moonRuneContent->OnEnter(*this);
  if (tab == Tab::Library) engine::preferences::setInt(libraryNoteKey(), 0);
  if (knightSkillLibTab) knightSkillLibTab->SetIsTabSelected(tab == Tab::Library);
}

void AcademyBuilding::UpdateData() {
  // Looks the building up again by slot and type, since the copy held here may be out of date.
  // With no building, the null passes on and only the research is refreshed.
  UpdateData(buildInfo ? Building::instance().buildingInfo(buildInfo->slotId, buildInfo->typeId) : buildInfo);
}

void AcademyBuilding::UpdateData(Shared<BuildingInfo> info) {
  if (info) {
    buildInfo = std::move(info);
    showBuildingTitle(*menuHead, *buildInfo);
    buildingContent->UpdateData(buildInfo);
  }
  // The technologies are brought up to date before the list and the open page read them.
  Research::instance().updateAllTVO();
  technologyList->scroll->SetData(technologies());
  technologyContent->updateData();
}

void AcademyBuilding::handleNotification(const std::string& type, const Value& body) {
  // Tested before `Active`, so the moon camera also goes off when the menu is no longer active by
  // the time the pop is announced.
  if (const auto* change = body.find<TopMenuChange>(); change && change->kind == "pop" && change->oldTop == this)
    moonRuneContent->DisableMoonCamera();
  if (!Active) return;
  if (type == Constant::Notice::RESEARCH_START) return close();
  if (type == Constant::Notice::RESEARCH_COMPLETE) return UpdateData();
  // Does not return: the construction handling below gets this notice too.
  if (type == Resource::kCountsTaken) technologyContent->followCounts();
  followConstruction(*this, buildInfo, type, body);
}

void AcademyBuilding::HandleItemAction(const std::string& action, const Value& param) {
  if (action != TechnologyItem::kOpenAction) return;
  // The page is filled before it is pushed, so it does not come up with the previous technology.
  technologyContent->updateData(param.as<Shared<TechVO>>());
  nc.push(technologyContent.get());
}

void AcademyBuilding::showTechnologyContent(int tid) {
  // Takes the same way as a tap on the row; an id that is not in the current city's list opens
  // nothing.
  for (const auto& technology : technologies())
    if (technology->tid == tid) HandleItemAction(TechnologyItem::kOpenAction, technology);
}

void AcademyBuilding::InvokeBtnResearchClick() { technologyContent->research(); }

void AcademyBuilding::UpdateMoonUI() { moonRuneContent->UpdateData(); }

void AcademyBuilding::ShowMoonReward() { moonRuneContent->ShowReward(); }

void AcademyBuilding::Update() {
  Super::Update();
  nc.u_Update();
  buildingContent->Update();
  // Runs whichever tab is shown, but not in a tutorial that shows the tab of a locked system.
  if (!MoonDataPhase1::instance().SystemLock) moonRuneContent->UpdateState();
}

void AcademyBuilding::DrawBackground() {
  Super::DrawBackground();
  // While a gesture is read, the head is visible in the paint pass alone, so the other passes find
  // nothing to tap.
  menuHead->visible = !disableTilte || IsPaint();
}

void AcademyBuilding::DrawTitle() {
  // Relies on `DrawBackground` having set the head's visibility in this pass, which makes the tabs
  // follow the head.
  if (menuHead->visible) drawAll(toolBar, libraryNew);
}

void AcademyBuilding::DrawItem() {
  drawAll(knightSkillLibTab);
  const Tab tab = shownTab();
  if (tab == Tab::Details) buildingContent->Draw();
  if (tab == Tab::Technology) nc.DrawItems();
  if (tab == Tab::MoonRune) moonRuneContent->DrawItems();
}

void AcademyBuilding::close() {
  moonRuneContent->DisableMoonCamera();
  MenuMgr::Instance().PopMenu(menuName);
}

void AcademyBuilding::OnPop() {
  Super::OnPop();
  libraryNew->visible = false;
}

void AcademyBuilding::OnPopOver() {
  Active = false;
  // Back to the technology list, so the next opening does not start on an old page.
  nc.pop3Root();
  technologyList->scroll->Clear();
  technologyContent->Clear();
  buildingContent->Clear();
  moonRuneContent->OnPopOver();
  if (knightSkillLibTab) knightSkillLibTab->UnloadObject();
}

}  // namespace vellgard
