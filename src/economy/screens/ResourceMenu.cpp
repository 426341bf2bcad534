/*
 * Shows the current city's people and one row for each resource it deals in. `GetList` builds the
 * rows from `getData` and adds the protected amount; `ResItem` turns a row into texts, and a tap
 * hands that same row on to the `BoostResource` pop-up. Notices about used items rebuild the list,
 * and closing the menu refreshes a building menu beneath it, whose costs or stores may have
 * changed.
 */
#include "economy/screens/ResourceMenu.h"

#include "city/screens/CreatBuilding.h"

#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Text.h"
#include "economy/Resource.h"
#include "economy/screens/BoostResource.h"
#include "economy/screens/ResourceTexts.h"
#include "engine/gui/Theme.h"
#include "engine/text/Markup.h"
#include "items/Shop.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;
using namespace resourceTexts;

/// These show costs or stores, which an item used here may have changed.
constexpr std::string_view kBuildingMenus[] = {
    "AcademyBuilding", "BarrackMenu", "NewCastleMenu", "StandardBuilding", "RallyPointBuilding",
    "WatchTowerMenu",  "GeneralMenu", "WallMenu",      "EmbassyMenu",      "MuseumBuilding",
    "BlackSmithMenu",  "StablesMenu", "CreatBuilding"};

const char* protectionOf(int type) {
  using namespace Constant::BuildingEffectType;
  if (type == GOLD) return EFFECT_TYPE_PROTECT_GOLD;
  if (type == PEARL) return EFFECT_TYPE_PROTECT_PEARL;
  return type == AURALITE ? EFFECT_TYPE_PROTECT_AURALITE : EFFECT_TYPE_PROTECT_RESOURCE;
}

std::string shortened(const Hash& amount) { return Global::NumSimlify(amount.toLong()); }

}  // namespace

VG_DESCRIBE(ResItem) { VG_FIELDS(product, owned, cap, boostTime, protection, upkeep, upkeepContent); }

void ResItem::SetRowData(const Value& data) {
  const Hash row = data.as<Hash>();
  // Has to be set first, as `showUpkeep` and `InitBuff` read it.
  ID = row["ID"].toInt();
  title->txt = Resource::nameOf(ID);
  icon->image = Picture::load(iconOf(ID));
  owned->txt = captioned("Common.youOwn", shortened(row["owned"]));
  cap->txt = captioned(capacityKey(ID), shortened(row["cap"]));
  cap->visible = ID != GOLD;
  protection->txt = captioned("Common.Protection", row["protection"].toText());
  showUpkeep(row);

  const auto isSold = [](int item) { return Shop::instance().getPriceOfItem(item) > 0; };
  // Only auralite can lose its button, which happens when the shop has a price for none of its
  // items.
  btnSelect->EnableBlueButton(ID != AURALITE || std::ranges::any_of(BoostResource::itemsFor(ID), isSold));
  // The row is copied into the handler, so the pop-up opens with the same figures that the row was
  // filled from.
  btnSelect->OnClick = [type = ID, row] {
    MenuMgr::Instance().PushMenu("BoostResource", Hash{{"recType", type}, {"data", row}}, "trans_pop");
  };
  InitBuff();
}

void ResItem::showUpkeep(const Hash& row) {
  constexpr float kGap = 6;
  const std::int64_t cost = row["upkeep"].toLong();
  // "product" for food is net of upkeep, so the upkeep is added back: a net -50 with an upkeep of
  // 200 is a production of 150, less than it costs, and the upkeep turns red. Gold's product is
  // compared as it comes.
  const std::int64_t gross = row["product"].toLong() + (ID == FOOD ? cost : 0);
  product->txt = captioned("Common.Production", perHour(Global::NumSimlify(gross)));
  // `getData` gives the other types the food upkeep too, which means nothing in their rows and
  // stays hidden.
  upkeep->visible = upkeepContent->visible = ID == GOLD || ID == FOOD;
  upkeep->txt = withColon(Datas::getArString(upkeepKey(ID)));
  upkeepContent->txt = perHour(Global::NumSimlify(cost));
  // The caption's width depends on its text, so this must follow the line that sets it.
  upkeepContent->rect.x = upkeep->rect.x + upkeep->GetWidth() + kGap;
  upkeepContent->SetTextColor(engine::Theme::color(gross < cost ? "red" : "ink"));
}

// Types above IRON have no timed boost; an end time of 0 hides the label. Calling `Update` here
// keeps a refilled row from showing the previous resource's time.
void ResItem::InitBuff() {
  buffEndTime = ID <= IRON ? Resource::instance().boostEnd(ID) : 0;
  Update();
}

// Works from the end time each time, so the label counts down and disappears by itself, with no
// notice needed.
void ResItem::Update() {
  const std::int64_t left = buffEndTime - GameMain::unixtime();
  boostTime->visible = left > 0;
  if (left > 0) boostTime->txt = boostLeft(ID, left);
}

VG_DESCRIBE(ResourceMenu) { VG_FIELDS(resourceList, population, idle, populationCap, happy, baseHappy, taxRate); }

void ResourceMenu::Init() {
  Super::Init();
  resourceList->Init();
}

void ResourceMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  GetList();
  showCity();
}

void ResourceMenu::showCity() {
  constexpr int kShortName = 9;
  const int cityId = GameMain::instance().getCurCityId();
  const Hash city = GameMain::instance().GetCityInfo(cityId);
  const std::string name = city[1].toText(), place = fmt::format(" ({},{})", city[2].toInt(), city[3].toInt());
  // The name is shortened only if the title is too wide and the name is longer than nine
  // characters: one of twelve becomes its first nine and "...". The coordinates are kept whole.
  const bool fits = menuHead->l_title->GetWidth(name + place) <= menuHead->l_title->rect.width;
  // The name is cut before it is escaped, as a cut afterwards could split an escape sequence. Only
  // the name is escaped; the coordinates are built from numbers.
  menuHead->setTitle(engine::Markup::escape(fits || Text::length(name) <= kShortName
                                                ? name
                                                : Text::substring(name, 0, kShortName) + "...") +
                     place);

  const Resource& model = Resource::instance();
  const auto show = [](Label& label, std::string_view key, const std::string& value) {
    label.txt = fmt::format("<color=#fabc55ff>{} </color><color=#fffddeff>{}</color>",
                            withColon(Datas::getArString(key)), value);
  };
  show(*population, "Common.Population", Global::NumFormat(model.populationCount(cityId)));
  show(*populationCap, "ShowPopTooltip.PopLimit", Global::NumFormat(model.populationCap(cityId)));
  show(*idle, "ShowPopTooltip.IdlePop", Global::NumFormat(model.populationIdle(cityId)));
  show(*baseHappy, "Common.BaseHappiness", withPercent(model.baseHappiness(cityId)));
  show(*happy, "Common.Happiness",
       fmt::format("{} ({}+{})", withPercent(model.populationHappiness(cityId)), withPercent(model.happiness1(cityId)),
                   withPercent(model.happiness2(cityId))));
  // The castle sets the rate in whole percent.
  show(*taxRate, "Common.Tax", withPercent(fmt::format("{:g}", model.taxRate(cityId))));
}

std::vector<int> ResourceMenu::shownTypes() {
  std::vector<int> types{FOOD, LUMBER, STONE, IRON, GOLD};
  const int order = GameMain::instance().getCurCityOrder();
  if (order == Constant::CityType::REEDMERE) types.push_back(PEARL);
  if (order == Constant::CityType::HOLLOWPEAKS) types.push_back(AURALITE);
  return types;
}

// Static because `BoostResource` also calls it, to refresh its own figures after an item was used.
Hash ResourceMenu::getData(int type) {
  const Resource& model = Resource::instance();
  const int cityId = GameMain::instance().getCurCityId();
  return {{"ID", type},
          {"owned", model.getCountForTypeInSeed(type, cityId)},
          {"product", model.getFinalResourceProductivity(cityId, type)},
          {"cap", model.GetLimitForType(type, cityId)},
          {"upkeep", type == GOLD ? model.GetGoldUpkeep(cityId) : model.GetFoodUpkeep(cityId)}};
}

void ResourceMenu::GetList() {
  const int cityId = GameMain::instance().getCurCityId();
  std::vector<Hash> rows;
  for (const int type : shownTypes()) {
    const std::int64_t safe = Resource::instance().GetProtCntByType(cityId, protectionOf(type));
    // Already formatted here, since the row shows it as text; the pop-up has no use for it.
    rows.emplace_back(getData(type)).set("protection", Global::NumSimlify(safe));
  }
  resourceList->SetData(rows);
}

void ResourceMenu::Update() {
  Super::Update();
  resourceList->Update();
}

void ResourceMenu::handleNotification(const std::string& type, const Value&) {
  if (type == Constant::Notice::ADD_RESOURCE || type == Constant::Notice::BOSST_RESOURCE) GetList();
}

void ResourceMenu::OnPopOver() {
  resourceList->Clear();
  // Counts on this menu having left the stack by now, so that the top one is the menu beneath.
  // Menus outside the list are left as they are.
  const auto below = MenuMgr::Instance().Top();
  if (!below || !std::ranges::count(kBuildingMenus, below->GetMenuName())) return;
  // The build list shows what each building costs against what the city owns, which a used crate has just changed.
  if (const auto builder = below.as<CreatBuilding>())
    builder->UpdateSubContainer();
  else
    below->UpdateData();
}

}  // namespace vellgard
