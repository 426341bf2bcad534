// The marches that are encamped on a tile. The player's own can be opened and recalled.
#include "Map/popup/TileInfoPopUp.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "knights/GeneralHelper.h"
#include "knights/GeneralIcon.h"
#include "march/screens/RallyMarchInfo.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// One row of the list, filled from a shared troop record. The click hands that same record back to
// the menu, which opens the march from it, so the row itself keeps no troop.
class TileTroopItem : public ListItem {
  VG_CLASS(TileTroopItem, ListItem)

  void SetRowData(const Value& data) override {
    const auto troop = data.as<Shared<Attack::TileTroopInfo>>();
    const int order = Global::INT32(troop->fromCitySequence);
    const std::string knight = troop->general.empty()
                                   ? Datas::getArString("Common.None")
                                   : GeneralHelper::getKnightShowName(troop->general, order, troop->race);
    generalLabel->txt = captioned("Common.General", knight);
    allianceLabel->txt = captioned("Common.Player", engine::Markup::escape(troop->alliance));
    fromLabel->txt = captioned("Common.From", troop->from);
    genIcon->InitKnightData(troop->general, order, troop->race, troop->star);
    // A troop that cannot be recalled gets no button, and so no way from its row to the march
    // page.
    btnSelect->SetVisible(troop->canRecall);
    btnSelect->OnClick = guard([this, data] { handlerDelegate->HandleItemAction("", data); });
  }

 private:
  Ref<Label> generalLabel, allianceLabel, fromLabel;
  Ref<GeneralIcon> genIcon;
};

VG_DESCRIBE(TileTroopItem) { VG_FIELDS(generalLabel, allianceLabel, fromLabel, genIcon); }

// Keeps two pages on one navigator: the troop list at the bottom, and the march page pushed over
// it when a row is chosen. Going back from the march is the moment when the list catches up with
// recalls.
class TileTroopMenu : public PopMenu, public IEventHandler {
  VG_CLASS(TileTroopMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override { nc.u_Update(); }
  void FixedUpdate() override { nc.u_FixedUpdate(); }
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& troop) override;
  INavigatorController* getmyNavigator() override { return &nc; }

 private:
  void DrawItem() override;
  void popedFunc();
  void showTroops();

  Ref<ComposedUIObj> troops;
  Ref<ScrollList> list;
  Ref<Label> troopEmpty;
  Ref<RallyMarchInfo> marchInfo;
  Rect pages;  ///< Where the list and the march slide.
  NavigatorController nc;
  Shared<TileInfoPopUp::TileTroopMenuParam> tileTroopMenuParam;
};

VG_DESCRIBE(TileTroopMenu) { VG_FIELDS(troops, list, troopEmpty, marchInfo, pages); }

void TileTroopMenu::Init() {
  Super::Init();
  // The list and the text for an empty list form one page, so they slide together.
  troops->component = {list, troopEmpty};
  list->itemDelegate = this;
  list->Init();
  nc.soundOn = false;
  nc.popedFunc = guard([this](NavigatorController&) { popedFunc(); });
  marchInfo->Init(&nc);
}

void TileTroopMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // This is the opener's own object and not a copy, so what popedFunc erases is gone from the list
  // that was passed in as well.
  tileTroopMenuParam = param.as<Shared<TileInfoPopUp::TileTroopMenuParam>>();
  title->txt = tileTroopMenuParam->title;
  showTroops();
  // Clearing first makes the list the only page, whatever was pushed before.
  nc.clear();
  nc.push(troops.get());
}

void TileTroopMenu::showTroops() {
  list->SetData(tileTroopMenuParam->troopList);
  list->ResetPos();
  troopEmpty->SetVisible(tileTroopMenuParam->troopList.empty());
}

void TileTroopMenu::DrawItem() {
  const GuiGroup group(pages);
  nc.DrawItems();
}

void TileTroopMenu::HandleItemAction(const std::string&, const Value& troop) {
  nc.push(marchInfo.get());
  marchInfo->showMarchInfo(troop.as<Shared<Attack::TileTroopInfo>>());
}

void TileTroopMenu::popedFunc() {
  // A recall only marks the troop, and the marked ones are dropped here, after a page has been
  // popped. If none is marked, showTroops is not called and the list keeps its scroll position,
  // which ResetPos would lose.
  const auto isRecalled = [](const auto& troop) { return troop->c_willBeRemoved; };
  if (std::erase_if(tileTroopMenuParam->troopList, isRecalled) > 0) showTroops();
}

void TileTroopMenu::OnPopOver() {
  list->Clear();
  nc.clear();
  marchInfo->Clear();
}

}  // namespace vellgard
