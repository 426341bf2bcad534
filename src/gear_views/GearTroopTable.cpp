/*
 * Turns a map of troop records into a scrolled list of rows with six cells each, four for bonuses
 * and two for debuffs. The table keeps its own copy of the map and rebuilds the rows from it,
 * cloning the template row once per id. A row hands each value to a cell, and the cell picks its
 * sign, colour and layout by mode. Cells and values are matched by index alone, so both arrays
 * must keep one order. A row needs `Init` before its data, as its cell array is empty until then.
 */
#include "gear_views/GearTroopTable.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "engine/runtime/Templates.h"
#include "gear/GearManager.h"
#include "troops/screens/UnitIcon.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr Color kRise{86 / 255.f, 120 / 255.f, 7 / 255.f, 1}, kFall{243 / 255.f, 21 / 255.f, 62 / 255.f, 1},
    kPlain{253 / 255.f, 1, 206 / 255.f, 1};
constexpr int kWheelTroops = 100;

}  // namespace

VG_DESCRIBE(GearCell) { VG_FIELDS(data, sign, leftLine); }
VG_DESCRIBE(GearTroopItem) { VG_FIELDS(unitIcon, attack, life, speed, load, deattack, delife, hilight); }
VG_DESCRIBE(GearTroopTable) { VG_FIELDS(view, attack, life, speed, load, deattack, delife, item, mode); }
VG_ENUM(GearTroopItem::Mode, Display, Compare);

// Cells

void GearCell::Init() {
  UIObject::Init();
  data->Init();
  sign->Init();
  sign->SetVisible(false);
  TheMode(Mode::Normal);
}

void GearCell::TheMode(Mode value) {
  mode = value;
  switch (mode) {
    case Mode::Increase:
      sign->SetVisible(true);
      sign->image = Picture::find(TexturePath::GEAR + "Rise");
      data->SetTextColor(kRise);
      break;
    case Mode::Decrease:
      sign->SetVisible(true);
      sign->image = Picture::find(TexturePath::GEAR + "Decline");
      data->SetTextColor(kFall);
      break;
    case Mode::Normal:
      sign->SetVisible(false);
      data->SetTextColor(kPlain);
      break;
  }
  SetLayout();
}

void GearCell::SetLayout() {
  sign->rect.y = 30;
  if (mode != Mode::Normal) {
    // The pair straddles the middle: in a cell 100 wide with a sign 16 wide, the sign starts at 50
    // - 32 = 18 and the text at 34, 50 wide. Without a picture, 16 by 18 is used.
    const Vec2 size = sign->image ? sign->image.size() : Vec2{16, 18};
    sign->rect.x = rect.width / 2 - 2 * size.x;
    sign->rect.width = size.x;
    sign->rect.height = size.y;
    data->rect.x = sign->rect.x + sign->rect.width;
    data->rect.width = rect.width / 2;
    data->mystyle.text.align = engine::Align::TopLeft;
  } else {
    data->mystyle.text.align = engine::Align::Top;
  }
  data->rect.height = 20;
}

void GearCell::Text(const std::string& text) { data->txt = text; }
void GearCell::CenterX(int x) { rect.x = float(x); }
void GearCell::CenterY(int y) { rect.y = float(y); }

void GearCell::Interval(int width) {
  rect.width = float(width);
  SetLayout();
}

void GearCell::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(leftLine, data, sign);
}

void GearCell::OnPopOver() {
  data->OnPopOver();
  sign->OnPopOver();
  TryDestroy(this);
}

// Rows

void GearTroopItem::Init() {
  ListItem::Init();
  for (auto* cell : {attack.get(), life.get(), speed.get(), load.get(), deattack.get(), delife.get()}) cell->Init();
  // The order of `TheDatas`, with load before speed, unlike the order in which the cells are
  // declared and drawn. A swap here would put figures under the wrong captions without any error.
  items = {attack, life, load, speed, deattack, delife};
  if (hilight) {
    hilight->Init();
    hilight->SetVisible(false);
    hilight->image = Picture::find("Textures/UI/icon/Pve_Brown");
  }
}

void GearTroopItem::TheMode(Mode value) {
  mode = value;
  Show();
}

void GearTroopItem::Data(const GearTroopItemData& value) {
  // The assignment replaces the cached values too, so `Show` never mixes the figures of two
  // records.
  data = value;
  Show();
}

void GearTroopItem::SetUIData(const Value& value) {
  if (const auto* record = value.find<GearTroopItemData>()) Data(*record);
}

void GearTroopItem::HiLighted(bool shown) {
  if (hilight) hilight->SetVisible(shown);
}

void GearTroopItem::Show() {
  // `TheMode` may be called before `Data`; the row then only remembers the mode.
  if (!data) return;
  if (unitIcon) {
    unitIcon->ID(data->id);
    if (unitIcon->level) {
      unitIcon->level->rect.x = 97;
      unitIcon->level->CurPosType(StarRating::InRoomForFive);
      // Ids up to 100 show the star rating; from 101 on, the wheel troop icon shows instead.
      unitIcon->level->SetVisible(data->id <= kWheelTroops);
    }
    unitIcon->ChangeTypeToTex();
    if (unitIcon->wheelTroopIcon) unitIcon->wheelTroopIcon->SetVisible(data->id > kWheelTroops);
  }
  const auto& values = data->TheDatas();
  for (std::size_t i = 0; i < items.size(); ++i) {
    GearCell& cell = *items[i];
    // In the buff view `!isBuff` is false, so cells 0 to 3 show; in the debuff view it is true, so
    // cells 4 and 5 show. The seventh value has no cell.
    cell.SetVisible((i < 4) != !isBuff);
    const double v = values[i];
    if (mode == Mode::Display) {
      if (v != 0) {
        cell.TheMode(GearCell::Mode::Normal);
        cell.Text(GearManager::FormatString(v, false));
      } else {
        cell.Text("-");
      }
    } else if (v > 0) {
      cell.TheMode(GearCell::Mode::Increase);
      cell.Text(GearManager::FormatString(v, false));
    } else if (v < 0) {
      cell.TheMode(GearCell::Mode::Decrease);
      // The falling sign already tells the direction, so -0.05 is formatted as 0.05.
      cell.Text(GearManager::FormatString(-v, false));
    } else {
      cell.TheMode(GearCell::Mode::Normal);
      cell.Text("-");
    }
  }
}

void GearTroopItem::CenterX(const std::vector<int>& xs) {
  // Places are taken in the order of `items`, and a short list leaves the remaining cells where
  // they are. A row 60 high puts each cell at int(30 - 19.5) = 10.
  for (std::size_t i = 0; i < std::min<std::size_t>(xs.size(), items.size()); ++i) {
    items[i]->CenterX(xs[i]);
    items[i]->CenterY(int(rect.height / 2 - 19.5f));
  }
}

void GearTroopItem::Interval(const std::vector<int>& widths) {
  // Unlike in `CenterX`, a list of any length other than six is ignored as a whole.
  if (widths.size() != items.size()) return;
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->Interval(widths[i]);
}

void GearTroopItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(hilight, unitIcon, attack, life, speed, load, deattack, delife);
}

void GearTroopItem::OnPopOver() {
  if (unitIcon) UIObject::TryDestroy(unitIcon.get());
  for (const auto& cell : items)
    if (cell) cell->OnPopOver();
  if (hilight) hilight->OnPopOver();
  TryDestroy(this);
}

// The table

void GearTroopTable::Init() {
  UIObject::Init();
  if (view) view->Init();
  const auto caption = [](const Ref<Label>& label, const char* key) {
    if (!label) return;
    label->Init();
    label->txt = key ? Datas::getArString(key) : std::string();
  };
  // The figure a troop has, not the order on the attack buttons: the two read apart in French.
  caption(attack, "Gear.Attack");
  caption(life, "Common.Life");
  caption(speed, "Common.Speed");
  caption(load, nullptr);
  caption(deattack, "Common.DeAttack");
  caption(delife, "Common.DeLife");
  items.clear();
}

// Listed types come first in the order of `troopIds`; the rest follow by ascending id, since the
// map is sorted. Ids 1, 2, 9 and 101 give 1, 9, 2, 101.
std::vector<int> GearTroopTable::Order(const std::map<int, GearTroopItemData>& values) {
  std::vector<int> order;
  for (const int id : troopIds)
    if (values.contains(id)) order.push_back(id);
  for (const auto& [id, record] : values)
    if (std::find(troopIds.begin(), troopIds.end(), id) == troopIds.end()) order.push_back(id);
  return order;
}

void GearTroopTable::SetDatas(const std::optional<std::map<int, GearTroopItemData>>& values, bool buff) {
  // No value keeps the present rows and half, whereas an empty map is a value and leads to an
  // empty list.
  if (!values) return;
  datas = values;
  isBuff = buff;
  Refresh();
}

void GearTroopTable::Refresh() {
  if (!datas || !item || !view) return;
  DestroyResource();
  int index = 0;
  for (const int id : Order(*datas)) {
    auto& row = engine::clone(*item);
    view->addUIObject(&row);
    items.emplace_back(&row);
    row.Init();
    // Set before `Data`, which fills the cells: `IsBuff` itself does not refresh the row.
    row.IsBuff(isBuff);
    row.TheMode(mode);
    // `at` cannot throw, as `Order` returns only keys of this map.
    row.Data(datas->at(id));
    row.HiLighted(index++ % 2 == 0);
  }
  view->AutoLayout();
}

void GearTroopTable::OnPush() {
  if (view) view->AutoLayout();
}

void GearTroopTable::DestroyResource() {
  for (const auto& row : items)
    if (row) row->OnPopOver();
  items.clear();
  if (view) view->clearUIObject(true);
}

void GearTroopTable::Update() {
  if (view) view->Update();
}

void GearTroopTable::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(view);
  if (isBuff)
    drawAll(attack, life, speed, load);
  else
    drawAll(deattack, delife);
}

void GearTroopTable::ShowPair(GearTroopTable& buffs, GearTroopTable& debuffs,
                              const std::optional<std::map<int, GearTroopItemData>>& values) {
  buffs.SetDatas(values, true);
  debuffs.SetDatas(values, false);
  buffs.OnPush();
  debuffs.OnPush();
  const auto caption = [](const Ref<Label>& label, const char* key) {
    if (label) label->txt = key ? Datas::getArString(key) : std::string();
  };
  // `Init` writes captions too, so both tables must be initialised before this call, or these
  // would be overwritten. A null key blanks the label.
  caption(buffs.attack, "Gear.EquipmentAttributeAttack");
  caption(buffs.life, "Gear.EquipmentAttributeLife");
  caption(buffs.speed, "Gear.EquipmentAttributeSpeed");
  caption(buffs.load, "Gear.EquipmentAttributeLoad");
  caption(buffs.deattack, nullptr);
  caption(buffs.delife, nullptr);
  caption(debuffs.deattack, "Gear.EquipmentAttributeAtkdebuff");
  caption(debuffs.delife, "Gear.EquipmentAttributeLifdebuff");
}

}  // namespace vellgard
