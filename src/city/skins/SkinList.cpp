/*
 * Lists the items that grant one skin and uses the one that the player picks. OnPush turns the
 * request's table into sorted rows, each row remembers its kind and offers its item, and use sends
 * the request for that kind. The answer ends in onUsed, which updates the stock, hands the
 * castle's menu the new list and then sends that menu back.
 */
#include "city/skins/SkinList.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/castle/NewCastleMenu.h"
#include "city/skins/SkinContent.h"
#include "city/skins/SkinItem.h"
#include "core/Text.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

void onUsed(SkinKind kind, int itemId, const Hash& answer) {
  MyItems::instance().subtractItem(itemId);
  UpdateSeed::instance().update_seed_ajax(true);
  if (kind == CastleSkinKind) {
    showSkins(kind, Value::box(readSkins<CityCastle::SkinItemData>(answer)));
  } else {
    const auto skins = readSkins<MarchSkinDataManager::MarchSkinItemData>(answer);
    // SkinContent::setData and MarchSkinItem::wear read the march list from the manager, so it is
    // stored there as well as shown.
    MarchSkinDataManager::instance().setSkinDisplayData(skins);
    showSkins(kind, Value::box(skins));
  }
  MenuMgr& menus = MenuMgr::Instance();
  if (const auto castle = menus.getMenu<NewCastleMenu>()) castle->GoBackMenu();
  menus.PushMessage(Datas::getArString("ToastMsg.UseItem"));
}

}  // namespace

VG_DESCRIBE(SkinListItem) {}

void SkinListItem::SetRowData(const Value& data) {
  const Hash row = data.as<Hash>();
  skinType = row["skinType"].toInt();
  offer(row["skinItemId"].toInt());
}

void SkinListItem::use(int itemId) {
  const Params fields{GameMain::instance().getCurCityId(), itemId};
  // Kind and item are bound by value, so the answer does not need this row. A kind other than
  // these two sends nothing.
  if (skinType == CastleSkinKind) LoomNet::reqChangeSkin(fields, std::bind_front(onUsed, CastleSkinKind, itemId));
  if (skinType == MarchSkinKind) LoomNet::reqChangeMarchSkin(fields, std::bind_front(onUsed, MarchSkinKind, itemId));
}

VG_DESCRIBE(SkinList) { VG_FIELDS(scrolList, skinTextTitle); }

void SkinList::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash request = param.as<Hash>();
  const int kind = request["skinType"].toInt();
  std::vector<Hash> rows;
  for (const std::string& key : request["skinItemObj"].keys())
    rows.push_back({{"skinItemId", Value(Text::substring(key, 1)).toInt()}, {"skinType", kind}});
  // Sorted as numbers, so 9 comes before 10, which text order would reverse.
  std::ranges::sort(rows, {}, [](const Hash& row) { return row["skinItemId"].toInt(); });
  skinTextTitle->txt = SkinContent::hintFor(kind);
  scrolList->Init();
  scrolList->SetData(rows);
}

void SkinList::Update() { scrolList->Update(); }

void SkinList::Clear() { scrolList->Clear(); }

}  // namespace vellgard
