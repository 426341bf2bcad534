/*
 * Builds its rows anew on each push by cloning two template objects: the token row first, then one
 * row per offer. The rows are held both in `rows`, for updates and destruction, and in the scroll
 * view, for layout and drawing. After an exchange, UpdateDataInfo gathers the new numbers and
 * passes them to the rows; closing the menu destroys them.
 */
#include "minigames/wheel/screens/GainSpinMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/runtime/Log.h"
#include "items/ItemSupport.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

VG_DESCRIBE(GainSpinMenu) {
  VG_FIELDS(lineLabel, labelMaxLevl, scrollView, spinItemObj, inventoryobj);
  // GainSpinItem::ExchangeSucess sends this message by its name as text, so the two must be
  // renamed together.
  VG_MESSAGES(UpdateDataInfo);
}

void GainSpinMenu::Init() {
  Super::Init();
  scrollView->Init();
  if (title) title->txt = Datas::getArString("WheelGame.LabelExchange");
}

void GainSpinMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  clearRows();
  scrollView->MoveToTop();  // The menu is kept between visits; each opens at the token row.
  spinData = param.as<Hash>();

  WheelInventoryObj& token = engine::clone(*inventoryobj, &node());
  token.Init();
  token.SetRowData(Value::box(WheelInventoryObj::ItemData{.ID = spinData.child("tokenId").toInt(),
                                                          .Price = spinData.child("gems").toInt(),
                                                          .wheelId = spinData.child("wheelId").toInt()}));
  token.handlerDelegate = this;
  rows.push_back(&token);

  const Hash offers = spinData.child("spinConfig");
  for (int i = 0; i < offers.size(); ++i) {
    const Hash offer = offers.child(Hash::arrayKey(i));
    if (!offer) continue;
    // The offer does not get its wheel from the row's side: GainSpinItem::exchange reads wheelId
    // from its own data, so it is put there before SetRowData.
    offer.set("wheelId", spinData.child("wheelId").toInt());
    GainSpinItem& row = engine::clone(*spinItemObj, &node());
    row.Init();
    row.SetRowData(offer);
    row.handlerDelegate = this;
    rows.push_back(&row);
  }
  for (const auto& row : rows) scrollView->addUIObject(row);
  scrollView->AutoLayout();
}

void GainSpinMenu::Update() {
  Super::Update();
  scrollView->Update();
  // Comes after the scroll view's update, since popping the menu leads to OnPopOver, which clears
  // the rows.
  if (!WheelGameDataProvider::GetInstance().IsWheelGameEnabled()) MenuMgr::Instance().PopMenu();
}

void GainSpinMenu::DrawItem() { drawAll(lineLabel, scrollView, labelMaxLevl); }

void GainSpinMenu::OnPopOver() {
  clearRows();
  Super::OnPopOver();
}

// Empties the scroll view before the rows are destroyed, and drops the references last, as the
// loop still needs them.
void GainSpinMenu::clearRows() {
  scrollView->clearUIObject(true);
  for (auto& row : rows) UIObject::TryDestroy(row.get());
  rows.clear();
}

void GainSpinMenu::UpdateDataInfo(const Value& param) {
  const Hash answer = param.as<Hash>();
  const int tokenId = spinData.child("tokenId").toInt();
  // Read from the seed and not from the answer, so the seed must be updated before this message is
  // sent.
  const std::int64_t owned = GameMain::getSeed().child("items").child(items::keyOf(tokenId)).toLong();
  const std::int64_t left = answer.child("leftSpinTime").toLong();
  // "0" stands for no exchange: the id is then left out of `info`, and the offer rows keep their
  // limits and only recount the tokens. With id "7" and 3 left, row "7" takes the limit 3.
  const std::string exchangeId = answer.has("exchangeId") ? answer.child("exchangeId").toText() : "0";
  const Hash info = Hash::make();
  info.set("tokenId", tokenId);
  info.set("ownedNum", owned);
  if (left != 0) info.set("leftSpinTime", left);
  if (exchangeId != "0") info.set("exchangeId", exchangeId);
  for (const auto& row : rows) {
    if (auto* token = dynamic_cast<WheelInventoryObj*>(row.get()))
      token->UpdateWheelData();
    else if (auto* offer = dynamic_cast<GainSpinItem*>(row.get()))
      offer->UpdateSpinItemData(info);
  }
}

void GainSpinMenu::HandleItemAction(const std::string& action, const Value& param) {
  engine::log::info("GainSpinMenu: {} {}", action, param.as<Hash>().child("updateable").toInt());
}

}  // namespace vellgard
