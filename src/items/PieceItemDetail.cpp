/*
 * Shows one required piece as a row, with the owned count set against the needed count. SetData
 * fills the labels and hands gear on to showGear, which sets rareColor. Draw reads that colour to
 * choose between the gear layout and the plain one of name and description. A press on the button
 * goes through select to the row's delegate.
 */
#include "items/PieceItemDetail.h"

#include "app/Phrases.h"
#include "events/GearExchangeMan.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "items/ItemSupport.h"

namespace vellgard {

VG_DESCRIBE(PieceItemDetail) {
  VG_FIELDS(lblOwn, lblName, lblDes, iconState, labelArmName, labelSeparator, texLabel, lblIcon, btnSelect);
  VG_FIELDS(satisfied, unsatisfied);
}

void PieceItemDetail::Init() {
  Super::Init();
  visible = false;
  if (btnSelect) btnSelect->OnClick = guard([this] { select(); });
}

void PieceItemDetail::SetData(Shared<Piece> piece) {
  visible = bool(piece);
  if (!piece) return;
  data = std::move(piece);
  // Must be cleared before the gear test, or a row reused for a plain item would keep the gear
  // layout.
  rareColor.reset();
  iconState->image = data->IsEnough() ? satisfied : unsatisfied;
  if (GearGDSCS::Instance().IsGear(data->id)) showGear();

  const std::string own = std::to_string(data->own);
  lblIcon->SetId(data->id);
  // With 3 owned and 5 needed this ends in "3/5" with the 3 coloured; with 5 owned the number
  // stays plain.
  lblOwn->txt = fmt::format("{} {}/{}", withColon(Datas::getArString("Common.Owned")),
                            data->IsEnough() ? own : items::colored("d54457ff", own), data->need);
  lblName->txt = data->name;
  lblDes->txt = Datas::getArString(strKey + '.' + items::keyOf(data->id));
}

void PieceItemDetail::showGear() {
  const Shared<Arm> arm = GearDataFactory::CreateArm(data->id);
  rareColor = GearManagerCommon::GetRareColor(arm->Rare());
  if (labelArmName) labelArmName->txt = GearManager::Instance().GetArmName(arm);
  if (btnSelect) data->IsEnough() ? btnSelect->changeToNoEdgeBlueOnly() : btnSelect->changeToNoEdgeGreyOnly();
  // For gear the icon follows the pieces picked for the exchange, not those owned: with a need of
  // 2 and one picked it is blank. This replaces the picture that SetData has just set, so showGear
  // has to run after that.
  const bool isPicked = std::ssize(GearExchangeMan::Instance().GetSelectedGears(data->id)) >= data->need;
  iconState->image = isPicked ? satisfied : Picture();
}

void PieceItemDetail::select() const {
  if (!data->IsEnough()) return items::toast("GearExchange.NoticeNoGear");
  if (handlerDelegate) handlerDelegate->HandleItemAction("SelectGearsToExchange", data);
}

void PieceItemDetail::SetShowSeparator(bool show) {
  if (labelSeparator) labelSeparator->visible = show;
}

void PieceItemDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(lblOwn, lblIcon);
  if (rareColor) {
    drawAll(btnSelect, labelArmName);
    // Keeps the rarity colour to texLabel, so that the icon and separator below are drawn
    // untinted.
    const GuiScope restore;
    Gui::setColor(*rareColor);
    drawAll(texLabel);
  } else {
    drawAll(lblName, lblDes);
  }
  drawAll(iconState, labelSeparator);
}

}  // namespace vellgard
