// Asks before a building enters its next prestige stage, and shows what the stage brings from its first level to its
// last. Its parameter is a `Shared<BuildingInfo>`.
#include "app/Datas.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "city/screens/PrestigeStars.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class PrestigeDescItem : public ListItem {
  VG_CLASS(PrestigeDescItem, ListItem)

  void SetRowData(const Value& data) override {
    const auto row = data.as<Hash>();
    title->txt = row["lvBonus"].toText();
    description->txt = row["lvDesc"].toText();
    icon->image = prestigeStars(row["prestige"].toInt());
  }
};

VG_DESCRIBE(PrestigeDescItem) {}

class PrestigeConfirmMenu : public PopMenu {
  VG_CLASS(PrestigeConfirmMenu, PopMenu)

  void Init() override {
    Super::Init();
    scroll->Init();
  }
  void OnPush(const Value& param) override;
  void OnPopOver() override { scroll->Clear(); }

 private:
  static Hash bonusAt(int type, int realLevel);

  Ref<Label> l_Img, l_Star1, l_Description, l_ConfirmTips;
  Ref<ScrollList> scroll;
  Ref<Button> btnCancel, btnPrestige;
};

VG_DESCRIBE(PrestigeConfirmMenu) {
  VG_FIELDS(l_Img, l_Star1, l_Description, l_ConfirmTips, scroll, btnCancel, btnPrestige);
}

Hash PrestigeConfirmMenu::bonusAt(int type, int realLevel) {
  const PrestigeData shown = GDS_Building::instance().getPrestigeDataFromRealLv(type, realLevel);
  return {{"prestige", shown.prestige},
          {"lvBonus", Datas::getArString("Prestige.LevelXBonus", {shown.level})},
          {"lvDesc", Building::instance().getNextLevelDescription(type, realLevel - 1)}};
}

void PrestigeConfirmMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const auto info = param.as<Shared<BuildingInfo>>();
  btnPrestige->SetVisible(static_cast<bool>(info));
  if (!info) return;

  const GDS_Building& table = GDS_Building::instance();
  const int next = info->curLevel + 1;
  const int stage = table.getPrestigeDataFromRealLv(info->typeId, next).prestige;
  l_Img->image = Picture::load(Building::iconOf(info->typeId, next));
  l_Star1->image = prestigeStars(stage);
  l_Description->txt = Datas::getArString("Prestige.BuildingModalDesc", {info->buildName});
  l_ConfirmTips->txt = Datas::getArString("Prestige.ModalWarning", {info->buildName});
  scroll->SetData(std::array{bonusAt(info->typeId, next),
                             bonusAt(info->typeId, table.getMaxLevelOfThisPrestige(info->typeId, stage))});
  scroll->ResetPos();
  btnPrestige->OnClick = [info] {
    Building::instance().upgradeAction(info->typeId, info->curLevel, info->slotId);
    MenuMgr::Instance().SwitchMenu("MainChrom");
  };
}

}  // namespace vellgard
