/*
 * Lets the player set a city's tax rate and gate, and shows its production on a second page. The
 * slider and the typed field both feed g_lastTax, which is handed to CityCastle when the change
 * button is pressed; the answer is merged into the seed and setData then reads everything back.
 * The production side is a stack of pages in controller, with the table as its root and one
 * resource's page pushed on top.
 */
#include "city/castle/OverviewContent.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/CityCastle.h"
#include "city/castle/GateSwitch.h"
#include "city/castle/ProductionPages.h"
#include "economy/Resource.h"
#include "quests/Quests.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kHighestTax = 100;

}  // namespace

VG_DESCRIBE(OverviewContent) {
  VG_FIELDS(toolBar, citySettings, sliderTax, inputTaxNum, btnChangeTax, btnOnAndOff, resourceContent,
            resourceSubContent);
}

void OverviewContent::Init() {
  toolBar->Init();
  sliderTax->Init(kHighestTax);
  sliderTax->valueChangedFunc = guard([this](std::int64_t percent) { showTax(int(percent)); });
  // The field belongs to this page and goes with it.
  inputTaxNum->filterInputFunc = [this](const std::string&, const std::string& typed) { return acceptTyped(typed); };
  // While the player types, a zero leaves the field blank so that a new number can be entered. On
  // finishing, the field gets the number itself, so a blank one ends as 0.
  inputTaxNum->inputDoneFunc = [this](const std::string& typed) {
    acceptTyped(typed);
    return std::to_string(g_lastTax);
  };
  btnChangeTax->OnClick = guard([this] {
    CityCastle::instance().changeTaxModal(g_lastTax, guard([this](const Hash& answer) { onTaxChanged(answer); }));
  });

  resourceContent->rows->itemDelegate = this;
  resourceContent->Init();
  resourceSubContent->btnBack->OnClick = guard([this] { popSubResource(); });
  // Emptied first, so that a repeated Init starts again with the table as the root.
  controller.clear();
  controller.Init();
  controller.push(resourceContent.get());
}

void OverviewContent::setData() {
  g_curCityID = GameMain::instance().getCurCityId();
  // Clamped while still a float, so the cast to int gets a value from 0 to 100.
  showTax(int(std::clamp<float>(Resource::instance().taxRate(g_curCityID), 0, kHighestTax)));
  btnOnAndOff->textOn = Datas::getArString("Settings.On");
  btnOnAndOff->textOff = Datas::getArString("Settings.Off");
  btnOnAndOff->show(g_curCityID);
  resourceContent->setData();
}

void OverviewContent::showTax(int percent) {
  g_lastTax = percent;
  sliderTax->SetCurValue(percent);
  inputTaxNum->txt = std::to_string(percent);
}

// Skips all but digits and caps the value after each one, so a long entry can't overflow: "1a50"
// goes 1, 15, 150 and ends as 100. Leading zeros vanish too, "07" becoming "7".
std::string OverviewContent::acceptTyped(std::string_view typed) {
  g_lastTax = 0;
  for (const char digit : typed)
    if (digit >= '0' && digit <= '9') g_lastTax = std::min(kHighestTax, g_lastTax * 10 + (digit - '0'));
  sliderTax->SetCurValue(g_lastTax);
  return g_lastTax == 0 ? "" : std::to_string(g_lastTax);
}

void OverviewContent::onTaxChanged(const Hash& answer) {
  const Hash update = answer["updateSeed"];
  // An answer without a seed update leaves the page as it is and shows no message.
  if (!update) return;
  UpdateSeed::instance().update_seed(update);
  // The new rate is also written to the city's gold stats, before setData reads the model again
  // and replaces g_lastTax.
  if (const Hash rate = update.at(fmt::format("city.{}.production.taxRate", g_curCityID)))
    GameMain::getSeed().at(fmt::format("citystats.city{}.gold", g_curCityID)).setLeaf("a1", rate.toInt());
  setData();
  MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.ChangeTaxSuccess"));
  Quests::instance().checkForElse();
}

void OverviewContent::pushSubResource(int type) {
  // The gold page is worked out with the rate now in the slider, even if it has not been sent.
  resourceSubContent->setData(type, g_lastTax);
  controller.push(resourceSubContent.get());
}

bool OverviewContent::showsProduction() const { return toolBar->selectedIndex() == 1; }

void OverviewContent::Update() {
  if (showsProduction()) controller.u_Update();
}

void OverviewContent::Draw() {
  const WidgetGroup group(*this);
  toolBar->Draw();
  if (showsProduction())
    controller.DrawItems();
  else
    drawAll(citySettings, sliderTax, inputTaxNum, btnChangeTax, btnOnAndOff);
}

void OverviewContent::Clear() {
  controller.pop3Root();
  resourceContent->rows->Clear();
}

}  // namespace vellgard
