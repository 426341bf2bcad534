/*
 * Tests whether a feature tutorial may open, by looking at the menus, the map, the cities and the
 * player's knights at the moment of asking. A parsed object is walked member by member: the key
 * picks a factory from the registry, and that factory builds a condition from the member's value.
 * Each condition keeps only what it was configured with, apart from a few that also store what
 * their last test found. Anything that cannot be looked up, such as a missing menu or knight,
 * mostly counts as not met.
 */
#include "tutorial/feature/NewFteConditions.h"

#include "Map/mines/MineData.h"
#include "Map/popup/ITileInfoPopUp.h"
#include "Map/popup/TileInfoPopUpBase.h"
#include "Map/popup/TilePopUpManager.h"
#include "Views/Common/VistaMenuPane.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "core/Util.h"
#include "gear/GearSysController.h"
#include "gear/screens/ArmMenu.h"
#include "knights/GeneralInfoVO.h"
#include "knights/GeneralSkillManager.h"
#include "tutorial/feature/NewFteConstants.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

namespace {

using Kind = NewFteConstants::ConditionTypeKey;

// One template serves every kind: the constructor takes what it needs from the data. ParseJson is
// not virtual and is empty in the base, but the call is made on the concrete type, so a condition
// that declares its own version has that one run.
template <class Condition>
class ConditionFactory : public IConditionBaseFactory {
 public:
  std::shared_ptr<NewFteCondition> CreateCondition(const Hash& data) override {
    auto condition = std::make_shared<Condition>(data);
    condition->ParseJson(data);
    return condition;
  }
};

using ConditionPrevFteIdFactory = ConditionFactory<NewFteConditionPrevFteId>;
using ConditionBuildingFactory = ConditionFactory<NewFteConditionBuilding>;
using ConditionOpenMenuFactory = ConditionFactory<NewFteConditionMenu>;
using ConditionOpenVistaMenuFactory = ConditionFactory<NewFteConditionVistaMenu>;
using ConditionTabIndexFactory = ConditionFactory<NewFteConditionTabIndex>;
using ConditionClickWorldFactory = ConditionFactory<NewFteConditionClickWorldMap>;
using ConditionClickCityFactory = ConditionFactory<NewFteConditionClickCity>;
using ConditionKnightAtHomeFactory = ConditionFactory<NewFteConditionKnightAtHome>;
using ConditionKnightCanLearnFactory = ConditionFactory<NewFteConditionKnightCanLearn>;

// An empty entry, left by a key that no factory knows, counts as not met.
bool met(const std::shared_ptr<NewFteCondition>& condition) { return condition && condition->IsMeetCondition(); }

bool menusExist() { return MenuMgr::exists(); }

GearSysController* gearSystem() { return ServiceLocator::GetGearSysController(); }

}  // namespace

// Both sub-lists exist from the start, empty or not, so the rule of a condition with both applies: its AND part
// (true when empty) or any of its OR part, and its own test.
bool NewFteCondition::IsReached() {
  bool andPart = true;
  // met stands on the left so that every condition is tested even after one has failed; some tests
  // store what they find. With an AND part of true and false and an OR part of one true, andPart
  // ends false, either ends true, and the condition's own test decides.
  for (const auto& condition : andConditions) andPart = met(condition) && andPart;
  bool either = andPart;
  for (const auto& condition : orConditions) either = met(condition) || either;
  return either && IsMeetCondition();
}

// The value itself is the number, with no member to read it from.
NewFteConditionPrevFteId::NewFteConditionPrevFteId(const Hash& data) : prevFteId(Global::INT32(data)) {}

bool NewFteConditionPrevFteId::IsMeetCondition() {
  NewFteMgr* tutorials = ServiceLocator::GetNewFteMgr();
  return tutorials && tutorials->IsFteCompleted(prevFteId);
}

NewFteConditionBuilding::NewFteConditionBuilding(const Hash& data)
    : buildingId(Global::INT32(data.child("BuildingId"))),
      buildingLevel(Global::INT32(data.child("BuildingLevel"))),
      buildingCnt(Global::INT32(data.child("BuildingCount"))) {}

bool NewFteConditionBuilding::IsMeetCondition() {
  // One city is enough. For level 5, cities whose highest building of the type is 3 and 6 meet it
  // at the second; empty city entries are passed over.
  for (const auto& city : CityQueue::instance().Cities)
    if (city && Building::instance().getMaxLevelForType(buildingId, city->cityId) >= buildingLevel) return true;
  return false;
}

NewFteConditionMenu::NewFteConditionMenu(const Hash& data) : menuName(Global::GetString(data)) {}

bool NewFteConditionMenu::IsMeetCondition() {
  if (!menusExist()) return false;
  // Only the current menu counts, matched by its exact name; a menu that is open beneath it does
  // not.
  const Ref<NuvexMenu> top = MenuMgr::Instance().GetCurMenu();
  return top && top->GetMenuName() == menuName;
}

NewFteConditionVistaMenu::NewFteConditionVistaMenu(const Hash& data) : menuName(Global::GetString(data)) {}

bool NewFteConditionVistaMenu::IsMeetCondition() {
  if (!menusExist()) return false;
  const auto top = MenuMgr::Instance().GetCurVistaMenu();
  return top && top->MenuName == menuName;
}

NewFteConditionTabIndex::NewFteConditionTabIndex(const Hash& data) : jsonValue(Global::GetString(data)) {}

bool NewFteConditionTabIndex::IsMeetCondition() {
  // The value is a path whose first part names the menu and whose last part gives the tab, as in
  // "SomeMenu.toolbar.1".
  const auto parts = Util::GetStrings(jsonValue, {"."});
  if (parts.empty() || !menusExist()) return false;
  auto* menu = UtilityTools::GetMenuObject(parts.front()).find<NuvexMenu>();
  if (!menu) return false;
  const Ref<NuvexMenu> top = MenuMgr::Instance().GetCurMenu();
  // The menu found by the path must also be the current one. The two are compared by name, not by
  // identity.
  if (!top || top->GetMenuName() != menu->GetMenuName()) return false;
  toolbar = NewFteMgr::GetMenuMemberObject(jsonValue).as<ToolBar>();
  if (!toolbar) return false;
  const std::size_t tabs = toolbar->toolbarStrings.size();
  // A toolbar with a single tab passes even while hidden; with two or more it has to be visible.
  if (tabs == 0 || (tabs >= 2 && !toolbar->isVisible())) return false;
  // A value without a separator names no tab, and tabIndex then keeps its value, which starts at
  // 0.
  if (jsonValue.find('.') != std::string::npos)
    tabIndex = UtilityTools::GetNumberInt(jsonValue.substr(jsonValue.rfind('.') + 1));
  if (tabIndex < 0) return false;
  GearSysController* gear = gearSystem();
  // The second tab of this menu also needs the gear system to be both open and unlocked. A missing
  // controller counts as closed.
  if (menu->GetMenuName() == "GeneralMenu" && tabIndex == 1 &&
      !(gear && gear->IsOpenGearSys() && gear->IsGearSysUnlocked()))
    return false;
  if (!dynamic_cast<ArmMenu*>(menu)) {
    // This test has an effect: each time it gets this far on this menu, the message is sent,
    // whether or not the wanted tab is selected.
    if (menu->node().name == "WatchTowerMenu") menu->SendMenuMessage("ClearResultList");
    return toolbar->selectedIndex() == tabIndex;
  }
  // On the arm menu the configured index is mapped to a tab name and compared with the label of
  // the selected tab, so the position in the toolbar need not equal the configured index.
  const std::string name = ArmMenu::GetNameByMapppingIndex(tabIndex);
  const int selected = toolbar->selectedIndex();
  // A selection outside the list gives an empty label instead of an access past the end.
  const std::string shown = selected >= 0 && selected < static_cast<int>(tabs)
                                ? toolbar->toolbarStrings[static_cast<std::size_t>(selected)]
                                : std::string();
  if (name == Datas::getArString("Common.EquipmentInfoTab"))
    return gear && gear->IsOpenMount() && gear->IsMountUnlocked() && shown == name;
  // Each tab waits for the gates that open that same tab on the arm menu: the level-up tab opens with the swallow
  // gates and the strengthen tab with the strengthening ones, so its guide begins the first time the tab can be used.
  if (name == Datas::getArString("Common.EquipmentLvUpTab"))
    return gear && gear->IsOpenSwallow() && gear->IsSwallowUnlocked() && shown == name;
  if (name == Datas::getArString("Common.EquipmentEnhanceTab"))
    return gear && gear->IsOpenStrengthen() && gear->IsStrengthenUnlocked() && shown == name;
  // Any other tab of the arm menu has no gate and needs only the matching label.
  return shown == name;
}

NewFteConditionClickWorldMap::NewFteConditionClickWorldMap(const Hash& data) : jsonValue(Global::GetString(data)) {}

bool NewFteConditionClickWorldMap::IsMeetCondition() {
  if (!GameMain::exists() || GameMain::instance().curSceneLev() != GameMain::WORLD_SCENCE_LEVEL) return false;
  const Ref<TilePopUpManager> popups = GameMain::instance().GetTilePopupManager();
  if (!popups) return false;
  const auto popup = popups->GetOldTilePopUpCom().as<TileInfoPopUpBase>();
  // A pop-up of another type, or none, clears the mine, so a mine found by an earlier test does
  // not pass this one.
  mineData = popup ? popup->GetMineInfo() : nullptr;
  return mineData != nullptr;
}

NewFteConditionClickCity::NewFteConditionClickCity(const Hash& data) : citySequence(Global::INT32(data)) {}

bool NewFteConditionClickCity::IsMeetCondition() {
  // Compares the order of the current city, not its id.
  return GameMain::exists() && GameMain::instance().getCurCityOrder() == citySequence;
}

NewFteConditionKnightAtHome::NewFteConditionKnightAtHome(const Hash& data) : jsonValue(Global::GetString(data)) {}

namespace {

// The row's knight is read from the list's data, not from its row widgets: a list whose row a path reaches is held
// still for the tutorial, and a row may not be laid out yet when the tab has just been chosen.
Shared<GeneralInfoVO> knightOfRow(const std::string& path) {
  // For "GeneralMenu.knights.arrayItem1" the cut leaves "GeneralMenu.knights" as the list and
  // "arrayItem1" as the part that holds the row number. A path without a separator names no row.
  const auto cut = path.rfind('.');
  if (cut == std::string::npos || !menusExist()) return nullptr;
  const std::string listPath = path.substr(0, cut);
  // The menu is looked for first, so the longer path is walked only when its menu is there.
  if (UtilityTools::GetMenuObject(listPath.substr(0, listPath.find('.'))).isNull()) return nullptr;
  const auto list = NewFteMgr::GetMenuMemberObject(listPath).as<ScrollList>();
  const int row = UtilityTools::GetNumberInt(path.substr(cut + 1));
  // Rows count from 0, so a list of three knights accepts 0 to 2.
  if (!list || row < 0 || row >= list->GetDataLength()) return nullptr;
  return list->GetDataItem(row).as<Shared<GeneralInfoVO>>();
}

}  // namespace

bool NewFteConditionKnightAtHome::IsMeetCondition() {
  const auto knight = knightOfRow(jsonValue);
  return knight && knight->status == Constant::GeneralStatus::IDLE;
}

NewFteConditionKnightCanLearn::NewFteConditionKnightCanLearn(const Hash& data)
    : knightRow(Global::GetString(data.child("Knight"))), skillType(Global::INT32(data.child("Skill"))) {}

// Once its tutorial runs, the skill that the tutorial has him learn fills the slot: the guide must not leave the
// screen then, before its last words.
bool NewFteConditionKnightCanLearn::IsMeetCondition() {
  // The condition recognises its own tutorial by address: it looks for itself among the open
  // conditions of those that run. This works only while the running tutorial holds this same
  // object and not a rebuilt copy.
  if (NewFteMgr::exists())
    for (const auto& running : NewFteMgr::Instance().DoingFtes())
      if (const auto& data = running ? running->FteData() : nullptr; data && data->openConditions)
        for (const auto& condition : data->openConditions->AndConditions())
          if (condition.get() == this) return true;
  const auto knight = knightOfRow(knightRow);
  if (!knight) return false;
  const auto& skills = GeneralSkillManager::instance();
  // Slots count from 0, so any answer but 0 means that the first slot is not the one to be filled.
  if (skills.FreeSlotOf(knight->knightId) != 0) return false;
  // Before the library has been asked, after a new start of the game, no skill reads as unlocked; the list of skills
  // to learn asks for it.
  return !skills.IsLoaded() || skills.LearnRefusal(knight->knightId, skillType) == GeneralSkillManager::Refusal::None;
}

std::shared_ptr<NewFteConditions> NewFteConditions::BuildFromJson(const std::string& text) {
  const Hash data = JSONParse::defaultInst().Parse(text);
  // Text that parses to nothing gives null, which a caller can tell from a list that has no
  // entries.
  return data ? BuildFromJson(data) : nullptr;
}

std::shared_ptr<NewFteConditions> NewFteConditions::BuildFromJson(const Hash& data) {
  if (!data) return nullptr;
  auto conditions = std::make_shared<NewFteConditions>();
  conditions->ParseJson(data);
  return conditions;
}

void NewFteConditions::ParseJson(const Hash& data) {
  // Every member goes into the AND list. An unknown key still adds an empty entry, so it is not
  // silently dropped.
  for (const auto& [key, value] : data)
    andConditions.push_back(NewFteCondtFactoryMgr::Instance().CreateCondition(key, value));
}

NewFteCondtFactoryMgr& NewFteCondtFactoryMgr::Instance() {
  if (!instance) {
    instance = std::make_unique<NewFteCondtFactoryMgr>();
    instance->RegisterAllFactories();
    // Registered together with each new instance, so a restart drops the registry and the next
    // call to Instance builds and fills a fresh one.
    GameMain::resgisterRestartFunc([] {
      if (instance) instance->UnregisterAllFactories();
      instance.reset();
    });
  }
  return *instance;
}

void NewFteCondtFactoryMgr::RegisterAllFactories() {
  // The first key contained in a member's key wins, so order would matter if one key held another.
  // None of these does: "OpenVistaMenu" does not contain "OpenMenu". A new key "Menu" placed first
  // would take both.
  RegisterFactory(Kind::PrevFteId, std::make_shared<ConditionPrevFteIdFactory>());
  RegisterFactory(Kind::Building, std::make_shared<ConditionBuildingFactory>());
  RegisterFactory(Kind::OpenMenu, std::make_shared<ConditionOpenMenuFactory>());
  RegisterFactory(Kind::OpenVistaMenu, std::make_shared<ConditionOpenVistaMenuFactory>());
  RegisterFactory(Kind::TabControlIndex, std::make_shared<ConditionTabIndexFactory>());
  RegisterFactory(Kind::ClickWorldMap, std::make_shared<ConditionClickWorldFactory>());
  RegisterFactory(Kind::ClickCity, std::make_shared<ConditionClickCityFactory>());
  RegisterFactory(Kind::KnightAtHome, std::make_shared<ConditionKnightAtHomeFactory>());
  RegisterFactory(Kind::KnightCanLearn, std::make_shared<ConditionKnightCanLearnFactory>());
}

void NewFteCondtFactoryMgr::RegisterFactory(const std::string& type, std::shared_ptr<IConditionBaseFactory> factory) {
  // This check lets Init run on a registry that is already filled without entering the kinds
  // twice.
  for (const auto& [known, _] : conditionFactoryMap)
    if (known == type) return;
  conditionFactoryMap.emplace_back(type, std::move(factory));
}

std::shared_ptr<NewFteCondition> NewFteCondtFactoryMgr::CreateCondition(const std::string& key, const Hash& value) {
  // Containment instead of equality lets one object hold several conditions of a kind under
  // different keys: "Building" and "Building2" both make a building condition.
  for (const auto& [type, factory] : conditionFactoryMap)
    if (key.find(type) != std::string::npos) return factory->CreateCondition(value);
  return nullptr;
}

}  // namespace vellgard
