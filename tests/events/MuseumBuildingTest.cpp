// The museum's menu serves three museums, one object for all: what it asks for belongs to the building it opens on.
#include <gtest/gtest.h>

#include "city/Building.h"
#include "core/ServiceLocator.h"
#include "engine/runtime/Templates.h"
#include "events/Museum.h"
#include "events/museum/screens/MuseumBuilding.h"
#include "tests/support/IdleGame.h"

namespace vellgard {
namespace {

/// Notes which museum each question is about.
class AskedMuseum : public Museum {
 public:
  void GetEvents(int towerType, Done) override { asked.push_back(fmt::format("events {}", towerType)); }
  void GetArtifactCategory(int towerType, CategoriesDone) override {
    asked.push_back(fmt::format("artifacts {}", towerType));
  }
  bool HasEvent(int towerType) const override {
    asked.push_back(fmt::format("running {}", towerType));
    return false;
  }

  mutable std::vector<std::string> asked;
};

class MuseumMenu : public IdleGame {
 protected:
  MuseumMenu() {
    ServiceLocator::RegisterMuseum(museum);
    menu->Init();
  }
  ~MuseumMenu() override { ServiceLocator::RegisterMuseum(nullptr); }

  /// Opens the menu on a museum of that type, on that tab, as the city and the links do.
  void openOn(int type, int tab) {
    auto info = makeShared<BuildingInfo>();
    info->typeId = type;
    info->curLevel = 3;
    info->slotId = 7;
    info->buildName = "Museum";
    menu->OnPush(Hash{{"buildingInfo", info}, {"tabIndex", tab}});
    menu->OnPop();
  }

  const std::shared_ptr<AskedMuseum> museum = std::make_shared<AskedMuseum>();
  const Ref<MuseumBuilding> menu = engine::templates::instantiate<MuseumBuilding>("Prefabs/menu/Museum/MuseumBuilding");
};

TEST_F(MuseumMenu, TheFirstPageIsBuiltForTheMuseumItOpensOnAfterAnother) {
  openOn(Museum::MUSEUM, 1);
  museum->asked.clear();
  openOn(Museum::REEDMERE_MUSEUM, 1);
  ASSERT_FALSE(museum->asked.empty());
  EXPECT_EQ(museum->asked.front(), "artifacts 24");
  museum->asked.clear();
  openOn(Museum::HOLLOWPEAKS_MUSEUM, 2);
  ASSERT_FALSE(museum->asked.empty());
  EXPECT_EQ(museum->asked.front(), "running 27");
}

}  // namespace
}  // namespace vellgard
