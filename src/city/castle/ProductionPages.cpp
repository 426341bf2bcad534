/*
 * Fills the production table and the page that explains one resource's figure. The table turns
 * each shown resource type into a row, and a tap passes that type to the delegate. The detail page
 * builds a list of caption and value pairs, by one recipe for gold and another for the rest, and
 * joins them into two parallel labels.
 */
#include "city/castle/ProductionPages.h"

#include <cmath>

#include "app/GameMain.h"
#include "app/Phrases.h"
#include "economy/Resource.h"
#include "economy/screens/ResourceMenu.h"
#include "economy/screens/ResourceTexts.h"
#include "engine/device/Device.h"
#include "engine/gui/Theme.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;
using namespace resourceTexts;

/// The key of a caption, and its value.
using Lines = std::vector<std::pair<const char*, std::string>>;

std::string percent(std::int64_t points) { return withPercent(std::to_string(points)); }

Lines goldLines(int cityId, int taxRate) {
  const Resource& model = Resource::instance();
  const std::int64_t base = model.TaxRevenueBase(cityId);
  // The item counts as a whole extra base or nothing: with a base of 500 it shows 100% and 500,
  // without it 0% and 0.
  const int boost = model.TaxItemBouns() ? 1 : 0;
  return {{"OpenPalace.baseprod", Global::NumFormat(base)},
          {"MainChrome.TaxRate", percent(taxRate)},
          {"Common.Population", Global::NumFormat(model.populationCount(cityId))},
          {"ShowGoldToolTip.GeneralSalary",
           Global::NumFormat(model.GetGoldUpkeep(cityId)) + " " + Datas::getArString("Generals.Ghr")},
          {"OpenPalace.ItemBonus", percent(100 * boost)},
          {"OpenPalace.TotalBonus", percent(100 * boost)},
          {"OpenPalace.TotalTimeReduction", Global::NumFormat(base * boost)}};
}

Lines yieldLines(int cityId, int type) {
  const Resource& model = Resource::instance();
  // Listed in the order shown. The last line merges two sources, so their separate shares can't be
  // seen on the page.
  const std::pair<const char*, float> bonuses[] = {
      {"OpenPalace.UrbanPraefectBonus", model.getPraefectBonus(cityId)},
      {"OpenPalace.resbonus", model.getResearchBonus(type)},
      {"OpenPalace.WildsBonus", model.getWildernessBonus(cityId, type)},
      {"OpenPalace.ItemBonus", model.getItemBonus(type)},
      {"OpenPalace.OtherBonus", model.getGodBuffBonus(cityId, type) + model.getRaceBonus(type)}};
  const std::int64_t base = model.GetBaseProduction(type, cityId);
  Lines lines{{"OpenPalace.BaseBuildingProduction", Global::NumFormat(base)}};
  std::int64_t total = 0;
  for (const auto& [key, bonus] : bonuses) {
    // Each bonus becomes whole points before it is added, so the total matches the sum of the
    // lines above it. The total is 64-bit, so several bonuses at the limit of int still fit.
    const int points = engine::saturate<int>(bonus);
    total += points;
    lines.emplace_back(key, percent(points));
  }
  lines.emplace_back("OpenPalace.TotalBonus", percent(total));
  // The extra output, not the whole of it, rounded to a whole number: a base of 1210 with bonuses
  // of 10, 5, 0, 15 and 3 gives 33%, and 399.3 is shown as 399.
  lines.emplace_back("OpenPalace.TotalTimeReduction",
                     Global::NumFormat(std::llrint(double(base) * double(total) / 100)));
  return lines;
}

}  // namespace

VG_DESCRIBE(ProductionRow) { VG_FIELDS(current, upkeep, arrow); }

void ProductionRow::SetRowData(const Value& data) {
  const Hash row = data.as<Hash>();
  const int type = row["ID"].toInt();
  // Types above FOOD take no upkeep from the row and show a plain 0.
  const std::int64_t cost = type <= FOOD ? row["upkeep"].toLong() : 0;
  // Food's upkeep is added back to its product, so that output and upkeep stand side by side. A
  // product of -50 with an upkeep of 200 is shown as 150 against 200, in red because 150 is less.
  const std::int64_t gross = row["product"].toLong() + (type == FOOD ? cost : 0);
  title->txt = Resource::nameOf(type);
  title->image = Picture::load(iconOf(type));
  current->txt = perHour(Global::NumFormat(gross));
  upkeep->txt = type <= FOOD ? perHour(Global::NumFormat(cost)) : "0";
  upkeep->SetTextColor(engine::Theme::color(type == FOOD && gross < cost ? "red" : "ink"));
  arrow->visible = engine::device::isIOS();
  // The type is captured by value, so the tap doesn't depend on the row table after this call.
  btnDefault.OnClick = guard([this, type] { handlerDelegate->HandleItemAction("open_resource", type); });
}

VG_DESCRIBE(ResourceViewObj) { VG_FIELDS(rows); }

void ResourceViewObj::Init() { rows->Init(); }

void ResourceViewObj::Update() { rows->Update(); }

void ResourceViewObj::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

void ResourceViewObj::setData() {
  std::vector<Hash> figures;
  for (const int type : ResourceMenu::shownTypes()) figures.push_back(ResourceMenu::getData(type));
  rows->SetData(figures);
}

VG_DESCRIBE(ResourceItemObj) { VG_FIELDS(btnBack, labelName, picIcon, labelItemsName, labelItemsValues); }

void ResourceItemObj::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

void ResourceItemObj::setData(int type, int taxRate) {
  const int cityId = GameMain::instance().getCurCityId();
  labelName->txt = Resource::nameOf(type);
  picIcon->image = Picture::load(iconOf(type));
  labelItemsName->txt = labelItemsValues->txt = "";
  for (const auto& [key, value] : type == GOLD ? goldLines(cityId, taxRate) : yieldLines(cityId, type)) {
    // Both labels get the same gap, a blank line between entries and none before the first, which
    // keeps each value level with its caption as long as neither wraps.
    const char* gap = labelItemsName->txt.empty() ? "" : "\n\n";
    labelItemsName->txt += gap + Datas::getArString(key);
    labelItemsValues->txt += gap + value;
  }
}

}  // namespace vellgard
