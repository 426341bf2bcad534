// Asks before a building enters its next prestige stage, and shows what the stage brings from its first level to its
// last. Its parameter is a `Shared<BuildingInfo>`.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "city/IBuildingController.h"
#include "city/racemap/RQMap.h"
#include "city/screens/PrestigeStars.h"
#include "city/view/BuildingPrefabProviderBase.h"
#include "core/Constant.h"
#include "engine/render/Texture.h"
#include "engine/world/Camera.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

/// Where the preview is staged, far out of the town's sight.
constexpr Vec3 cameraPos{100, 100, 100};
// The target is square, so the view is as wide as it is high: for a palace 2 * 1.85 = 3.7 units
// over 384 pixels, about 104 pixels to a unit.
constexpr int kPreviewPixels = 384;

/// Half the height of the view, and how far above the plot its middle is.
struct Framing {
  float size, lift;
};

Framing framingOf(int type) {
  if (type == Constant::Building::PALACE) return {1.85f, 0.8f};
  return type == Constant::Building::WALL ? Framing{1.15f, 0.65f} : Framing{0.95f, 0.4f};
}

/// The player's own colours, which the stars of a stage stand on.
Picture raceShield() {
  return TextureMgr::instance().LoadTextureByPath("Textures/UI/Level/Shield", TextureType::RACE_DIFF);
}

}  // namespace

// One row of the list, drawn from a Hash made by bonusAt; the keys read here must be those written
// there.
class PrestigeDescItem : public ListItem {
  VG_CLASS(PrestigeDescItem, ListItem)

  void SetRowData(const Value& data) override {
    const auto row = data.as<Hash>();
    l_Shield->image = raceShield();
    title->txt = row["lvBonus"].toText();
    description->txt = row["lvDesc"].toText();
    icon->image = prestigeStars(row["prestige"].toInt());
  }

 private:
  Ref<Label> l_Shield;
};

VG_DESCRIBE(PrestigeDescItem) { VG_FIELDS(l_Shield); }

class PrestigeConfirmMenu : public PopMenu {
  VG_CLASS(PrestigeConfirmMenu, PopMenu)

  void Init() override {
    Super::Init();
    l_Shield->image = raceShield();
    scroll->Init();
  }
  void OnPush(const Value& param) override;
  void OnPopOver() override;

 private:
  static Hash bonusAt(int type, int realLevel);
  /// Films the building as the town will show it.
  void showPreview(int type, int level);

  Ref<Label> l_Img, l_Shield, l_Star1, l_Description, l_ConfirmTips;
  Ref<ScrollList> scroll;
  Ref<Button> btnCancel, btnPrestige;
  Ref<Node> stage;  ///< The preview's camera and building.
};

VG_DESCRIBE(PrestigeConfirmMenu) {
  VG_FIELDS(l_Img, l_Shield, l_Star1, l_Description, l_ConfirmTips, scroll, btnCancel, btnPrestige);
}

// realLevel runs on across the stages, and the table turns it into the stage and level that the
// player reads. The description is asked for with one level less, because the call tells of the
// level after the one it is given: for level 31 it gets 30.
Hash PrestigeConfirmMenu::bonusAt(int type, int realLevel) {
  const PrestigeData shown = GDS_Building::instance().getPrestigeDataFromRealLv(type, realLevel);
  return {{"prestige", shown.prestige},
          {"lvBonus", Datas::getArString("Prestige.LevelXBonus", {shown.level})},
          {"lvDesc", Building::instance().getNextLevelDescription(type, realLevel - 1)}};
}

void PrestigeConfirmMenu::showPreview(int type, int level) {
  engine::destroy(stage);
  const IBuildingController* town = GameMain::instance().GetBuildingController();
  const Node* prefab = town ? town->buildingPrefabProvider()->LoadBuilding(type, level) : nullptr;
  if (!prefab) return;

  const auto [size, lift] = framingOf(type);
  stage = Node::create("building_for_prestiage", &node());
  stage->setPosition(cameraPos);
  // The building hangs lift below the camera and one unit along z from it. lift is captured with
  // an initialiser, since a structured binding cannot be captured by its bare name before C++20.
  Node& building = engine::clone(*prefab, stage, [lift = lift](Node& copy) { copy.setLocalPosition({0, -lift, 1}); });
  if (auto* pile = building.get<RQMap>()) pile->ResetTintColor();

  auto& camera = stage->add<engine::Camera>();
  camera.orthographicSize = size;
  camera.background = Color::clear();
  camera.target = engine::Texture::renderTarget(kPreviewPixels, kPreviewPixels);
  l_Img->image = Picture(camera.target);
}

void PrestigeConfirmMenu::OnPopOver() {
  scroll->Clear();
  // The picture shows the camera's target, so it is dropped before the stage and its camera are
  // destroyed.
  l_Img->image = {};
  engine::destroy(stage);
}

void PrestigeConfirmMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const auto info = param.as<Shared<BuildingInfo>>();
  btnPrestige->SetVisible(static_cast<bool>(info));
  if (!info) return;

  const GDS_Building& table = GDS_Building::instance();
  const int next = info->curLevel + 1;
  // This number hides the node of the same name within this method; showPreview still works on the
  // node.
  const int stage = table.getPrestigeDataFromRealLv(info->typeId, next).prestige;
  showPreview(info->typeId, next);
  l_Star1->image = prestigeStars(stage);
  l_Description->txt = Datas::getArString("Prestige.BuildingModalDesc", {info->buildName});
  l_ConfirmTips->txt = Datas::getArString("Prestige.ModalWarning", {info->buildName});
  // The first and last level of the stage: if next is 31 and the stage ends at 35, the rows tell
  // of 31 and 35.
  scroll->SetData(std::array{bonusAt(info->typeId, next),
                             bonusAt(info->typeId, table.getMaxLevelOfThisPrestige(info->typeId, stage))});
  scroll->ResetPos();
  btnPrestige->OnClick = [info] {
    // The action is given the present level, not the next one, just as for an ordinary upgrade.
    Building::instance().upgradeAction(info->typeId, info->curLevel, info->slotId);
    MenuMgr::Instance().SwitchMenu("MainChrom");
  };
}

}  // namespace vellgard
