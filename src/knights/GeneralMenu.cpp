/*
 * Runs the knights' hall with its three tabs, and the page that picks a knight for a post. Rows
 * report taps through HandleItemAction, which sends them on to the post, skill, gear, experience
 * or unlocking path. Changes are asked of General, MyItems or Shop; UpdateData then reads the
 * building, the knights and the candidates page, if it is open, afresh.
 */
#include "knights/GeneralMenu.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/ServiceLocator.h"
#include "gear/GearSysController.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "knights/KnightRows.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kLetterOfPatronage = 2400;

/// The gates are registered at start-up; before that, and in a test without them, the gear system is closed.
bool gearSysOpen() {
  auto* gates = ServiceLocator::GetGearSysController();
  return gates && gates->IsOpenGearSys();
}

}  // namespace

VG_DESCRIBE(AssignGeneralMenu) { VG_FIELDS(heading, nobody, candidates); }
VG_DESCRIBE(GeneralMenu) { VG_FIELDS(buildingContent, posts, knights, assignPage, gearNew); }

void AssignGeneralMenu::OnPush(const Value& param) {
  post = param.as<General::Post>();
  heading->txt = Datas::getArString("Generals.ChooseFor", {titleOf(post)});
  candidates->itemDelegate = this;
  candidates->Init();
  showCandidates();
  // Done on opening only; UpdateData calls showCandidates alone, so a refresh asks for no jump to
  // the top.
  candidates->ResetPos();
}

void AssignGeneralMenu::showCandidates() {
  const General::List free = General::instance().marchKnights();
  nobody->SetVisible(free.empty());
  candidates->SetData(free);
}

void AssignGeneralMenu::Update() { candidates->Update(); }

void AssignGeneralMenu::HandleItemAction(const std::string& action, const Value& param) {
  if (action != KnightRow::kChosen) return;
  // The callback runs when the answer comes, and by then another page may be on top, or none. The
  // check keeps it from closing anything but this page.
  General::instance().assignJob(param.as<Shared<GeneralInfoVO>>()->knightId, post, guard([this] {
                                  if (m_parent->GetTopSubMenu() == this) m_parent->PopSubMenu();
                                }));
}

void GeneralMenu::Init() {
  tabArray = {buildingContent, posts, knights};
  Super::Init(true);
  buildingContent->Init();
  assignPage->Init(this);
  for (ScrollList* list : {posts, knights}) {
    list->itemDelegate = this;
    list->Init();
  }
}

void GeneralMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash table = param.as<Hash>();
  showBuilding(table["buildingInfo"].value().as<Shared<BuildingInfo>>());
  showKnights();
  knights->ResetPos();
  // An index outside the three tabs is brought to the nearest: 5 opens the knights' tab, -1 the
  // building's.
  titleTab->SelectTab(selectedTab = std::clamp(table["tabIndex"].toInt(), 0, int(tabArray.size()) - 1));
}

void GeneralMenu::showBuilding(Shared<BuildingInfo> info) {
  showBuildingTitle(*menuHead, *info);
  buildingContent->UpdateData(std::move(info));
}

void GeneralMenu::showKnights() {
  posts->SetData(General::kPosts);
  knights->SetData(General::instance().knights());
}

void GeneralMenu::Update() {
  Super::Update();
  // The tabs stand still while a sub menu lies over them.
  if (!GetTopSubMenu()) tabArray[selectedTab]->Update();
}

void GeneralMenu::DrawTitle() {
  if (GetTopSubMenu()) return;
  Super::DrawTitle();
  if (gearNew && ShowsGearMark()) gearNew->Draw();
}

// openGear passes true to IsShowGeneralMenuIcon; the mark is for the time before that, once the
// gear system is both open and unlocked.
bool GeneralMenu::ShowsGearMark() {
  const auto* gates = ServiceLocator::GetGearSysController();
  return gates && gates->IsOpenGearSys() && gates->IsGearSysUnlocked() && !gates->IsShowGeneralMenuIcon();
}

void GeneralMenu::UpdateData() {
  // Slot and type find the building again, so that the tab gets its present record rather than the
  // one it was opened with.
  if (const auto shown = buildingContent->buildingInfo)
    showBuilding(Building::instance().buildingInfo(shown->slotId, shown->typeId));
  showKnights();
  if (GetTopSubMenu() == assignPage) assignPage->showCandidates();
}

void GeneralMenu::OnPopOver() {
  buildingContent->Clear();
  Super::OnPopOver();
}

void GeneralMenu::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, buildingContent->buildingInfo, type, body);
}

void GeneralMenu::HandleItemAction(const std::string& action, const Value& param) {
  // Posts go first because their parameter is a Post; what follows reads the parameter as a
  // knight.
  if (action == PostRow::kChosen) return choosePost(param.as<General::Post>());
  const auto knight = param.as<Shared<GeneralInfoVO>>();
  // The lock outranks the action, so a tap on a locked knight's skills or portrait leads to
  // unlocking too. A portrait tapped while the gear system is closed falls through to the
  // experience menu.
  if (knight->isLock)
    unlockKnight();
  else if (action == KnightRow::kSkills)
    MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::SkillLearningMenu, knight->knightId);
  else if (action == KnightRow::kPortraitTapped && gearSysOpen())
    openGear(knight->knightId);
  else
    MenuMgr::Instance().PushMenu("GenExpBoostMenu", Hash{{"kid", knight->knightId}});
}

void GeneralMenu::openGear(int knightId) {
  // The ruler has found his knights' gear: it is new to him no longer.
  if (auto* gates = ServiceLocator::GetGearSysController()) gates->IsShowGeneralMenuIcon(true);
  MenuMgr::Instance().PushMenuForTap("GearMenu", knightId);
}

void GeneralMenu::choosePost(General::Post post) {
  // A held post is vacated at once, and a vacant one opens the page of candidates. Replacing a
  // knight thus takes two taps on the post.
  if (const auto holder = General::instance().leader(post))
    General::instance().unassignJob(holder->knightId);
  else
    PushSubMenu(assignPage, post);
}

void GeneralMenu::unlockKnight() {
  const auto use = [] { MyItems::instance().useGeneralUnlock(kLetterOfPatronage); };
  // A letter in hand is used without a question. Otherwise the ruler is shown the price first, and
  // the same use is handed to swiftBuy to follow the purchase.
  if (MyItems::instance().countForItem(kLetterOfPatronage) > 0) return use();
  const std::string question = countPhrase("Generals.UnlockAsk", Shop::instance().getPriceOfItem(kLetterOfPatronage));
  MenuMgr::Instance().PushConfirmDialog(
      question, Datas::getArString("Generals.Unlock"), [use] { Shop::instance().swiftBuy(kLetterOfPatronage, use); },
      nullptr, true);
}

}  // namespace vellgard
