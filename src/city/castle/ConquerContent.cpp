/*
 * Lists the wilds a city holds, with buttons to visit or abandon each. setData empties the display
 * and asks CityCastle for the wilds, and resetDisplay shows the answer. A row sends its
 * abandonment through Attack and reports the outcome to its delegate; the tab's HandleItemAction
 * then calls setData without a castle, which fetches the list afresh.
 */
#include "city/castle/ConquerContent.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "march/Attack.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ConquertItem) { VG_FIELDS(labelTypeAndCoor, labelLevel, btnAbandon, btnPositionWild); }

void ConquertItem::SetRowData(const Value& data) {
  const auto wild = data.as<Shared<CityCastle::ConquerItem>>();
  icon->image = Picture::find(fmt::format("wild_icon_{}", wild->type));
  labelTypeAndCoor->txt = wild->tileName;
  labelLevel->txt = fmt::format("({} {})", Datas::getArString("Common.Lv"), wild->level);
  btnPositionWild->txt = fmt::format("({},{})", wild->xCoor, wild->yCoor);
  // Holds the wild itself rather than the row, which may be given other data later.
  btnPositionWild->OnClick = [wild] {
    MenuMgr::Instance().PopMenu();
    GameMain::instance().gotoMap(wild->xCoor, wild->yCoor);
  };
  btnAbandon->OnClick = guard([this, wild] { askToAbandon(wild); });
}

void ConquertItem::askToAbandon(Shared<CityCastle::ConquerItem> wild) {
  // Both callbacks carry the delegate instead of the row, as the answer comes later, and test it
  // before use. The tab treats "abandoned" and "refused" alike; only success shows a message.
  const auto onAbandoned = [tab = handlerDelegate](auto&&...) {
    MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.AbandonWildSuccess"));
    if (tab) tab->HandleItemAction("abandoned", {});
  };
  // A refusal lists the wilds again: the realm's list is the truth, whoever gave the wild up.
  const auto onRefused = [tab = handlerDelegate] {
    if (tab) tab->HandleItemAction("refused", {});
  };
  const auto abandon = [wild, onAbandoned, onRefused] {
    Attack::instance().wildernessAbandon(wild->id, wild->xCoor, wild->yCoor, onAbandoned, onRefused);
  };
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Common.SureAbandon"), "", abandon, nullptr, true);
}

VG_DESCRIBE(ConquerContent) { VG_FIELDS(labelTip, maxNumWilds, scrolList); }

void ConquerContent::Init() {
  scrolList->itemDelegate = this;
  scrolList->Init();
}

void ConquerContent::setData(Shared<BuildingInfo> castle) {
  // A null castle keeps the previous one, which a refresh after an abandonment depends on.
  if (castle) buildInfor = std::move(castle);
  // Shows a count of 0 and the tip until the answer arrives.
  resetDisplay({});
  CityCastle::instance().getCityWilds(guard([this](const CityCastle::Wilds& wilds) { resetDisplay(wilds); }));
}

void ConquerContent::resetDisplay(const CityCastle::Wilds& wilds) {
  // Clear drops the castle, so an answer that arrives afterwards changes nothing.
  if (!buildInfor) return;
  // The limit follows from the castle's current level; the effect is a float and is shown as a
  // whole number.
  const float most = GDS_Building::instance().getBuildingEffect(
      buildInfor->typeId, buildInfor->curLevel, Constant::BuildingEffectType::EFFECT_TYPE_CONQUER_TILE_COUNT);
  maxNumWilds->txt = fmt::format("{} {} ({} {})", withColon(Datas::getArString("Common.youOwn")), wilds.size(),
                                 Datas::getArString("Common.Maximum"), Value(most).toInt());
  labelTip->visible = wilds.empty();
  scrolList->visible = !wilds.empty();
  scrolList->SetData(wilds);
}

void ConquerContent::Update() { scrolList->Update(); }

void ConquerContent::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

void ConquerContent::Clear() {
  buildInfor = {};
  scrolList->Clear();
}

}  // namespace vellgard
