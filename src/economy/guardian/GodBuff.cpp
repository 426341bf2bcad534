// The guardian's screen, which the statue in the city square opens: the city's buffs, and those of its troops.
#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/GuardianStatueLogic.h"
#include "core/Constant.h"
#include "economy/GodBuffData.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Decides both the label of the second troop tab and the category behind it, so that the two
// agree.
bool hasLegendaryTroops() { return GameMain::instance().getCurCityOrder() == Constant::CityType::HOLLOWPEAKS; }

/// Family by family, each with its four effects in order.
GodBuffData::Rows GetBuffListByCategory(GodBuffData::Category category) {
  // A list of its own, so that filtering and sorting leave the model's order alone.
  auto rows = GodBuffData::getInstance().getBufferList(GameMain::instance().getCurCityId());
  std::erase_if(rows, [=](const auto& row) { return GodBuffData::GetCategoryByType(row->bufferType) != category; });
  // Sorts by family alone and must be stable: the effects within a family keep the order in which
  // the model gave them. Families 6, 5, 6 become 5, 6, 6, with the two of family 6 still in their
  // first order.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return GodBuffData::targetOf(row->bufferType).family; });
  return rows;
}

void openHelp() { openInGameHelp("building", "22", Datas::getArString("buildingName.b22")); }

}  // namespace

// The main tool bar picks city or troops, and toolBar_sp splits the troops into two tiers. Both
// lead to showTab, which picks the visible list, and onUpdateData fills that list from the model.
// The list that is not shown is neither filled nor updated until its tab is picked.
class GodBuff : public NuvexMenu {
  VG_CLASS(GodBuff, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;

 private:
  // Compares a tab's position with a category's value, so the order of the tabs has to match the
  // enumeration.
  bool CheckIsCityBuffs() const { return toolBar->selectedIndex() == GodBuffData::BUFF_CATEGORY_CITY; }
  GodBuffData::Category shownCategory() const;
  ScrollList& shownList() const { return CheckIsCityBuffs() ? *bufferList_city : *bufferList_troop; }
  void showTab();
  void onUpdateData();

  Ref<Label> thumb, des, legendaryNotice;
  Ref<Button> btnHelp;
  Ref<ToolBar> toolBar, toolBar_sp;
  Ref<ScrollList> bufferList_city, bufferList_troop;
};

VG_DESCRIBE(GodBuff) {
  VG_FIELDS(thumb, des, legendaryNotice, btnHelp, toolBar, toolBar_sp, bufferList_city, bufferList_troop);
}

void GodBuff::Init() {
  Super::Init();
  bufferList_city->Init();
  bufferList_troop->Init();
  toolBar->Init();
  toolBar_sp->Init();
  // The order matters: shownCategory takes index 0 as the low tier and anything else as the second
  // tier.
  toolBar_sp->toolbarStrings = {
      Datas::getArString("OpenBarracks.LowTier"),
      Datas::getArString(hasLegendaryTroops() ? "OpenBarracks.Legendary" : "OpenBarracks.Tactical")};
  // Both bars share one callback that ignores the index it gets, since showTab reads the state of
  // the bars itself.
  toolBar->indexChangedFunc = toolBar_sp->indexChangedFunc = guard([this](int) { showTab(); });
  btnHelp->OnClick = openHelp;
  btnHelp->SetVisible(hasInGameHelp());
  thumb->image = Picture::load(TextureMgr::instance().LoadTileNameFromSetting(
      "building_99_1", TextureType::ICON_BUILDING, GameMain::instance().getCurCityOrder()));
}

void GodBuff::OnPush(const Value& param) {
  Super::OnPush(param);
  // The model is a shared instance that outlives the screen, so OnPopOver takes this callback away
  // again.
  GodBuffData::getInstance().onSucceed = guard([this] { onUpdateData(); });
  showTab();
}

GodBuffData::Category GodBuff::shownCategory() const {
  if (CheckIsCityBuffs()) return GodBuffData::BUFF_CATEGORY_CITY;
  if (toolBar_sp->selectedIndex() == 0) return GodBuffData::BUFF_CATEGORY_TROOP;
  return hasLegendaryTroops() ? GodBuffData::BUFF_CATEGORY_TROOP_LEGENDARY : GodBuffData::BUFF_CATEGORY_TROOP_TACTICAL;
}

void GodBuff::showTab() {
  bufferList_city->visible = CheckIsCityBuffs();
  bufferList_troop->visible = toolBar_sp->visible = !CheckIsCityBuffs();
  des->txt = Datas::getArString(CheckIsCityBuffs() ? "buildingDesc.b22" : "buildingDesc2.b22");
  onUpdateData();
  // Done only when the tab changes. A refresh after a model update goes through onUpdateData
  // alone, without this call.
  shownList().ResetPos();
}

void GodBuff::onUpdateData() {
  const auto rows = GetBuffListByCategory(shownCategory());
  shownList().SetData(rows);
  // An empty list is explained only for legendary troops; other categories just show no rows.
  legendaryNotice->visible = rows.empty() && shownCategory() == GodBuffData::BUFF_CATEGORY_TROOP_LEGENDARY;
}

void GodBuff::Update() {
  Super::Update();
  shownList().Update();
}

void GodBuff::OnPopOver() {
  GodBuffData::getInstance().onSucceed = nullptr;
  bufferList_city->Clear();
  bufferList_troop->Clear();
  GuardianStatueLogic::UpdateBuildingState();
}

}  // namespace vellgard
