/*
 * Shows requirements as rows of a scrolling table that takes its height from them. showRequire
 * stores the list, settles the distance of the rows and whether they scroll, and hands them to the
 * scroll list, whose rows are filled through SetRowData. An unmet row may offer a button that
 * opens the resources or leads to a building. Update and Draw then work from the sizes and the
 * flag that showRequire left.
 */
#include "economy/RequireContent.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/IBuildingController.h"
#include "city/screens/PrestigeStars.h"
#include "core/Constant.h"
#include "core/ServiceLocator.h"
#include "economy/Resource.h"
#include "engine/gui/Theme.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;

bool isObtainableHere(int resource) {
  const int order = GameMain::instance().getCurCityOrder();
  return (resource >= GOLD && resource <= IRON) || (resource == PEARL && order == Constant::CityType::REEDMERE) ||
         (resource == AURALITE && order == Constant::CityType::HOLLOWPEAKS);
}

void openResources() {
  constexpr char kMenu[] = "ResourceMenu";
  MenuMgr::Instance().PushMenu(kMenu);
  // The handler keeps its own copy of the name, since the local array ends with this call.
  if (const auto menu = MenuMgr::Instance().getMenu(kMenu); menu && menu->menuHead)
    menu->menuHead->SetLeftHandler([kMenu] { MenuMgr::Instance().PopMenu(kMenu); });
}

void pointAtBuilding(int type) {
  if (TipFTEMgr* tips = ServiceLocator::GetTipFteMgr()) tips->SetStep(0);
  MenuMgr::Instance().PopMenu();
  IBuildingController* city = GameMain::instance().GetBuildingController();
  if (!city) return;
  // The camera reports where the building stands, and only then does the tip move to step 1; the
  // tips are fetched anew, as they may be gone by then.
  city->MoveCameraToSlot2(Building::instance().getPositionOfMaxLevelForType(type), true, [](auto point) {
    if (TipFTEMgr* tips = ServiceLocator::GetTipFteMgr()) tips->SetStep(1, point.x, point.y);
  });
}

}  // namespace

VG_DESCRIBE(RequireItem) { VG_FIELDS(l_need, l_have, l_met, l_gobtn); }

void RequireItem::SetRowData(const Value& data) {
  const auto line = data.as<Requirement>();
  icon->image = line.typeId >= 0 ? Resource::getResourceTexure(line.typeId) : Picture::find(line.icon);
  title->txt = line.type;
  l_need->txt = line.required;
  l_need->image = prestigeStars(line.reqPrestige);
  l_have->txt = line.own;
  l_have->image = prestigeStars(line.ownPrestige);
  l_have->SetTextColor(engine::Theme::color(line.ok ? "ink" : "red"));
  // Has to run before the mark's visibility is set, because it decides whether the button shows,
  // and the mark appears only where the button does not.
  offerShortcut(line);
  l_met->image = Picture::load(line.ok ? "icon_requirement_met" : "icon_requirement_unmet");
  l_met->SetVisible(!l_gobtn->visible);
}

void RequireItem::offerShortcut(const Requirement& requirement) {
  l_gobtn->SetVisible(!requirement.ok);
  if (requirement.ok) return;
  const int building = requirement.buildingTypeId;
  if (isObtainableHere(requirement.typeId)) {
    l_gobtn->txt = Datas::getArString("paymentLabel.get");
    l_gobtn->OnClick = openResources;
  } else if (Building::instance().getMaxLevelForType(building, GameMain::instance().getCurCityId()) > 0) {
    l_gobtn->txt = Datas::getArString("Common.LevelUp_title");
    l_gobtn->OnClick = [building] { pointAtBuilding(building); };
  } else {
    // Neither obtainable here nor a building that the city has, so the row falls back to its mark.
    l_gobtn->SetVisible(false);
  }
}

void RequireItem::lowerTo(float y) {
  // Only the difference moves, so repeated calls do not add up: from 10 to 4, the parts rise by 6
  // and the row shrinks by 12.
  const float by = y - lowered;
  if (by == 0) return;
  for (UIObject* part : std::initializer_list<UIObject*>{icon, title, l_need, l_have, l_met, l_gobtn})
    if (part) part->rect.y += by;
  // The row grows with it, so that nothing of it is cut at its foot.
  rect.height += 2 * by;
  lowered = y;
}

VG_DESCRIBE(RequireContent) { VG_FIELDS(l_bg, scroll, MAX_SHOW, maxHeight, fillsRoom); }

void RequireContent::Init() {
  if (laidRowDist == 0) laidRowDist = scroll->rowDist;
  scroll->Init();
}

namespace {

/// How much further apart than laid out the rows of a table that fills its room may stand.
constexpr float kMostSpread = 1.5f;

}  // namespace

void RequireContent::showRequire(Requirements requirements, bool autoSize) {
  constexpr float kBottomMargin = 6;
  requireMentItems = std::move(requirements);
  req_ok = Utility::areRequimentsAllOk(requireMentItems);

  const int rows = int(requireMentItems.size());
  if (laidRowDist == 0) laidRowDist = scroll->rowDist;
  // Undoes the spread of an earlier call, which would stay when the new rows need none.
  scroll->rowDist = laidRowDist;
  // With 300 of room, three rows laid 50 apart could stand 100 apart, but kMostSpread stops them
  // at 75.
  const float roomBelow = maxHeight - scroll->rect.y - kBottomMargin;
  // A few rows share out the room down to what stands below the table, rather than leave a band of it bare.
  if (fillsRoom && rows > 0 && !autoSize && rows * laidRowDist < roomBelow)
    scroll->rowDist = int(std::min(roomBelow / float(rows), kMostSpread * float(laidRowDist)));
  const float allRows = float(rows * scroll->rowDist);
  const float room = std::min(float(MAX_SHOW * scroll->rowDist), roomBelow);
  scroll->rect.height = autoSize ? allRows : std::min(allRows, room);
  scrolls = scroll->rect.height < allRows;
  rect.height = l_bg->rect.height = scroll->rect.y + scroll->rect.height + kBottomMargin;

  scroll->Clear();
  scroll->Init();
  // What is missing must not hide below the edge.
  if (scrolls) std::ranges::stable_partition(requireMentItems, std::not_fn(&Requirement::ok));
  // If the table scrolls, the partition has reordered the stored list too, so shown() returns the
  // rows in this order.
  scroll->SetData(requireMentItems);
  scroll->ResetPos();
  // Half of the added distance centres a row: 75 against 50 gives 12.5. Without a spread it is 0,
  // which lifts back rows lowered earlier.
  const float lower = float(scroll->rowDist - laidRowDist) / 2;
  for (const Ref<ListItem>& item : scroll->Items())
    if (const Ref<RequireItem> row = item.as<RequireItem>()) row->lowerTo(lower);
}

void RequireContent::Clear() {
  requireMentItems.clear();
  scroll->ClearData();
  scroll->Clear();
}

void RequireContent::Update() { ForceUpdate(scrolls); }

void RequireContent::ForceUpdate(bool force) {
  if (force) scroll->Update();
}

void RequireContent::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  l_bg->Draw();
  DrawDecor();
  scroll->Draw();
}

bool RequireContent::CanBuy() const {
  // True for an empty list; one line that is neither met nor for sale makes it false.
  return std::ranges::all_of(requireMentItems, [](const Requirement& line) { return line.ok || line.CanBuy(); });
}

int RequireContent::TotalResourceNeed() const { return Utility::totalResourceNeed(requireMentItems); }

}  // namespace vellgard
