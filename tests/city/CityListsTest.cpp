/*
 * A seed of three cities drives the slots for new cities and the city selector, while the page of
 * a single slot is filled by hand. The fixture loads rules with no requirements for founding, and
 * afterwards it clears both the list of cities and Datas, because these are shared by all tests.
 */
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/CityQueue.h"
#include "city/MyCitiesController.h"
#include "city/founding/CityItem.h"
#include "city/founding/CitySelector.h"
#include "core/JSONParse.h"
#include "engine/runtime/Templates.h"
#include "tests/support/WidgetStage.h"
#include "tutorial/feature/NewFteMgr.h"

namespace vellgard {
namespace {

class CityLists : public WidgetStage {
 protected:
  CityLists() { Datas::Instance().setData(R"({"ok": true, "data": {"buildCityReqs": {}}})", true); }
  ~CityLists() override {
    MyCitiesController::Init({});
    Datas::free();
  }

  // The cities stand out of order on purpose: the last number of each row is its place, so Home
  // (1) comes before Ford (2) and Peak (100).
  const Hash seed = JSONParse::Parse(R"({
      "cities": [[9, "Peak", 1, 1, 0, 0, 100], [4, "Home", 2, 2, 0, 0, 1], [7, "Ford", 3, 3, 0, 0, 2]],
      "citystats": {"city4": {"gate": "0"}, "city7": {"gate": "1"}},
      "cityReleaseTime": {"city3": 500}})");
};

TEST_F(CityLists, ASlotOpensWhenItsAnnouncedTimeHasCome) {
  CityQueue slots;
  // One second before the announced time of slot 3, so no slot may open yet.
  GameMain::adjustUnixtime(499);
  slots.init(seed);
  EXPECT_FALSE(slots.CheckNewCtiyRequirement());
  EXPECT_TRUE(slots.GetCity(4)->isHiding);
  EXPECT_FALSE(slots.GetCity(7)->isHiding);

  GameMain::adjustUnixtime(500);
  EXPECT_EQ(slots.CheckNewCtiyRequirement()->citySequence, 3);
  std::vector<City::State> states;
  for (const auto& slot : slots.Cities) states.push_back(slot->state);
  using enum City::State;
  // In order of place these are slots 1 to 5 and then 100. Only slot 3 has a release time that has
  // come.
  EXPECT_EQ(states, (std::vector{Founded, Founded, Released, Unreleased, Unreleased, Founded}));
}

TEST_F(CityLists, ADeedThatTheRulesDoNotNameOffersNothingToBuy) {
  const Ref<CityItem> page = engine::templates::instantiate<CityItem>("Prefabs/castle/CityItem");
  owner->widgets.push_back(page);
  const auto slot = makeShared<City>();
  slot->state = City::Foundable;
  slot->citySequence = 3;
  slot->reqItem = {.title = "Obtain a deed", .isMet = false, .need = -1, .needItem = true};
  page->SetRowData(slot);
  frames();
  // The line is a member of the page that the test reaches by name. Each part must exist and be
  // hidden, so the assertion comes before the look at its visibility.
  const Value deedLine = NewFteMgr::GetClassMemberObject(Value(page), "reqItem");
  for (const char* part : {"btnSelect", "price", "owned", "icon", "itemName"}) {
    const auto widget = NewFteMgr::GetClassMemberObject(deedLine, part).find<UIObject>();
    ASSERT_TRUE(widget) << part;
    EXPECT_FALSE(widget->visible) << part;
  }
}

TEST_F(CityLists, TheSelectorAlwaysHasExactlyOneCity) {
  const Ref<CitySelector> selector = engine::templates::instantiate<CitySelector>("Prefabs/castle/CitySelector");
  owner->widgets.push_back(selector);
  selector->SetData();
  EXPECT_FALSE(selector->SelectedCity());

  MyCitiesController::Init(seed);
  selector->SetData();
  frames();
  EXPECT_EQ(selector->SelectedCity()->Name, "Home");
  // The second tap hits the row that is already chosen and must not clear the choice.
  for (int taps = 0; taps < 2; ++taps) {
    tap({30, 96});
    frames();
    EXPECT_EQ(selector->SelectedCity()->Name, "Peak");
  }
  // Setting the data anew drops the player's choice and goes back to the first city.
  selector->SetData();
  frames();
  EXPECT_EQ(selector->SelectedCity()->Name, "Home");
}

}  // namespace
}  // namespace vellgard
