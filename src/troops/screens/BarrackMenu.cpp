// The barracks' screen: its troops by category, and the training queue.
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "troops/Barracks.h"
#include "troops/TroopRules.h"
#include "troops/screens/QueueTab.h"
#include "troops/screens/TroopBuildingMenu.h"
#include "ui/menus/SubMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

using namespace Constant::TroopCategory;
using troops::kHollowpeaksOrder;
using troops::kReedmereOrder;

int cityOrder() { return GameMain::instance().getCurCityOrder(); }

/// The lists that the city's best barracks opens.
std::vector<int> openCategories() {
  enum Layout { None = 0, LowAndRare = 1, HighOnly = 2, All = 100 };
  using Constant::Building::BARRACKS;
  const int level = Building::instance().getMaxLevelForType(BARRACKS, currentCity());
  // The effect is a float, so its fraction is cut off before the exact comparisons below: 1.9
  // becomes 1 and opens the junior and the rare list.
  const float layout = std::trunc(GDS_Building::instance().getBuildingEffect(BARRACKS, level, "5"));
  // The rare list depends on the city's order: legendary troops in Hollowpeaks, tactical ones
  // everywhere else. The layout All ignores this and opens both.
  const int rare = cityOrder() == kHollowpeaksOrder ? LEGENDARY : TACTICS;
  if (layout == float(None)) return {};
  if (layout == float(LowAndRare)) return {JUNIOR, rare};
  if (layout == float(HighOnly)) return {SENIOR};
  if (layout == float(All)) return {JUNIOR, SENIOR, TACTICS, LEGENDARY};
  // Any other layout, such as 3, opens three lists.
  return {JUNIOR, SENIOR, rare};
}

std::string captionOf(int category) {
  static const std::map<int, const char*> kKeys{{JUNIOR, "OpenBarracks.LowTier"},
                                                {SENIOR, "OpenBarracks.HighTier"},
                                                {TACTICS, "OpenBarracks.Tactical"},
                                                {LEGENDARY, "OpenBarracks.Legendary"}};
  // `at` throws for a category outside the map, so a category added to `openCategories` needs a
  // caption here too.
  return Datas::getArString(kKeys.at(category));
}

/// Only there does an unmet requirement show as a lock.
bool isAtHome(const TroopInfo& troop) {
  if (troop.IsSwornTroop()) return cityOrder() == kHollowpeaksOrder;
  // Tactical troops are at home in Reedmere and the remaining ones outside it. An ordinary troop
  // viewed in Reedmere compares false with true, so it is not at home and shows no lock even if
  // its requirements are unmet.
  return troop.IsTacticsTroop() == (cityOrder() == kReedmereOrder);
}

}  // namespace

// Keeps the city's trainable roster once and cuts the visible list out of it by category. The rows
// share the roster's records, so a lock or count written to a record shows up after `UpdateData`,
// without the list being built again.
class BarrackTroops : public UIObject {
  VG_CLASS(BarrackTroops, UIObject)

  void Init() override {
    troopList->Init();
    troopSubTab->indexChangedFunc = guard([this](int index) { showList(index); });
  }

  void open() {
    roster = Barracks::instance().GetTroopListInCurCity();
    std::erase_if(roster, [](const auto& troop) { return troop->trainable == Constant::TroopTrainType::INVISIBLE; });
    std::ranges::sort(roster, TroopInfo::CompareByLevelAndType);
    // The locks are worked out before the rows are made. `layOutTabs` also needs the filtered
    // roster, since it hides the tabs when no troop is left.
    checkRequirements();

    layOutTabs();
  }

  /// A finished construction may have met a troop's requirements, or, for the barracks, opened more lists.
  void followBuildings() {
    // The tabs are laid out again only when the set of lists has changed, because doing so also
    // scrolls the list back to its top. The category on show is handed over so that the player
    // stays on it.
    if (openCategories() != categories) layOutTabs(shownCategory);
    checkRequirements();
  }

  void checkRequirements() {
    for (const auto& troop : roster) {
      // Asked for a single unit, so this tells whether the troop can be trained at all, not how
      // many can be paid for.
      troop->requirements = Utility::instance().checkreq("u", troop->typeId, 1);
      troop->bLocked = !Utility::areRequimentsAllOk(troop->requirements) && isAtHome(*troop);
    }
    showCounts();
  }

  void showCounts() { troopList->UpdateData(); }
  void Update() override { troopList->Update(); }

  void Draw() override {
    const WidgetGroup group(*this);
    DrawFields();
    if (showsLegendaryNotice) legendaryNotice->DrawDecor();
  }

  void Clear() {
    roster.clear();
    troopList->ClearData();
    troopList->Clear();
  }

 private:
  /// On the list of that category, if there is one.
  void layOutTabs(int keptCategory = 0) {
    categories = openCategories();
    troopSubTab->toolbarStrings.clear();
    for (const int category : categories) troopSubTab->toolbarStrings.push_back(captionOf(category));
    troopSubTab->visible = categories.size() > 1 && !roster.empty();
    // The category is searched for, as its index can shift. A player on the senior troops while
    // {SENIOR} is open stands at 0, and at 1 once {JUNIOR, SENIOR, TACTICS} opens. Without a
    // match, Reedmere starts on its own tab and other cities on the first.
    const auto kept = std::ranges::find(categories, keptCategory);
    const int first = kept != categories.end()        ? static_cast<int>(kept - categories.begin())
                      : cityOrder() == kReedmereOrder ? reedmereTab()
                                                      : 0;
    troopSubTab->SelectTab(first);
    showList(first);
  }

  /// Reedmere opens on its tactical troops. They come last but in the four lists of a prestige barracks, where the
  /// sworn troops, which Reedmere never trains, come after them.
  int reedmereTab() const {
    // In {JUNIOR, SENIOR, TACTICS, LEGENDARY} this finds index 2, where simply taking the last tab
    // would give 3.
    const auto tactical = std::ranges::find(categories, TACTICS);
    if (tactical != categories.end()) return static_cast<int>(tactical - categories.begin());
    // Reached when no tactical list is open. With a single list this gives 0, and with none the -1
    // is raised to 0, the index that `showList` accepts for an empty set.
    return std::max(0, static_cast<int>(categories.size()) - 1);
  }

  void showList(int index) {
    // With no list open the category is 0 and the index is not used, since `at` would throw on the
    // empty vector. The category is remembered for `followBuildings`.
    const int category = shownCategory = categories.empty() ? 0 : categories.at(std::size_t(index));
    Troops listed = roster;
    // Works on a copy, so the other categories stay in the roster for the next tab.
    std::erase_if(listed, [&](const auto& troop) { return troop->category != category; });
    troopList->SetData(listed);
    troopList->ResetPos();
    legendaryTitle->visible = category == LEGENDARY && !listed.empty();
    // The notice takes the place of an empty legendary list, and the title goes with a filled one,
    // so the two do not show together.
    showsLegendaryNotice = category == LEGENDARY && listed.empty();
  }

  Ref<ToolBar> troopSubTab;
  Ref<ScrollList> troopList;
  Ref<Label> legendaryTitle;
  Ref<UIObject> legendaryNotice;
  bool showsLegendaryNotice = false;
  int shownCategory = 0;
  Troops roster;
  std::vector<int> categories;
};

VG_DESCRIBE(BarrackTroops) { VG_FIELDS(troopSubTab, troopList, legendaryTitle, legendaryNotice); }

// TrainingMenu decides when to refresh, and the overrides below pass each refresh on to the troop
// tab.
class BarrackMenu : public TrainingMenu {
  VG_CLASS(BarrackMenu, TrainingMenu)

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    // The roster is read anew at each push, because `OnPopOver` empties it.
    troopTab->open();
    queueTab->setData(Barracks::instance().Queue);
  }

  void OnPopOver() override {
    troopTab->Clear();
    Super::OnPopOver();
  }

 protected:
  void CheckTroopReq() override { troopTab->checkRequirements(); }
  void followBuildings() override { troopTab->followBuildings(); }
  void showCounts() override { troopTab->showCounts(); }

 private:
  Ref<BarrackTroops> troopTab;
};

VG_DESCRIBE(BarrackMenu) { VG_FIELDS(troopTab); }

}  // namespace vellgard
