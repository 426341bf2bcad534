/*
 * Shows one building with its present and next level, and turns its buttons into orders.
 * UpdateData keeps the building and runs showContent, which settles the removal buttons and the
 * next level first, then the layout, then the actions. That order matters: layOut makes room for
 * the buttons that are visible, and showActions goes by whether the requirements table is still
 * shown. The handlers work on the building last set and hand the order to Building, some of them
 * after a confirmation.
 */
#include "city/screens/StandardBuildingContent.h"

#include "account/InGameHelpSetting.h"
#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/GDS_Building.h"
#include "city/screens/BuildActionBar.h"
#include "city/screens/PrestigeStars.h"
#include "core/Constant.h"
#include "economy/RequireContent.h"
#include "engine/render/Texture.h"
#include "items/MyItems.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using namespace Constant::Building;

constexpr float kGap = 10;

/// The finished building as the current city draws it, which has the texels for a large showing; else its icon.
Picture showcaseOf(const BuildingInfo& info, const Picture& icon) {
  const int order = GameMain::instance().getCurCityOrder();
  const Picture drawn = Picture::find(
      Building::townDrawingOf(info.typeId, Building::shownLevelOf(info.typeId, info.curLevel), order).picture);
  return drawn ? drawn : icon;
}

/// The largest side at which a picture is as sharp as the interface's own icons, which have 1.25 texels to a unit.
float sharpSideOf(const Picture& picture) {
  constexpr float kTexelsPerUnit = 1.25f;
  if (!picture || !picture.texture()) return 0;
  // The uv rectangle gives the picture's share of the texture: 0.25 of a width of 2048 is 512
  // texels, which makes 512 / 1.25 = 409.6 units if the height has no more.
  const float texels = std::max(picture.uv().width * float(picture.texture()->width()),
                                picture.uv().height * float(picture.texture()->height()));
  return std::abs(texels) / kTexelsPerUnit;
}

void toMainChrome() { MenuMgr::Instance().SwitchMenu("MainChrom"); }

void confirm(std::string_view key, ClickAction ok) {
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString(key), "", std::move(ok), nullptr);
}

bool isAllowedHere(const BuildingInfo& info) {
  return Building::instance().CanBuildInThisCity(info.typeId, info.curLevel + 1,
                                                 GameMain::instance().getCurCityOrder());
}

// Asked with the present level: when true, the next upgrade is the prestige itself.
bool beginsPrestige(const BuildingInfo& info) {
  return GDS_Building::instance().isPrestigeLevel(info.typeId, info.curLevel);
}

bool awaitsPrestigeRelease(const BuildingInfo& info) {
  // A first step of 0 stands for a type without prestige. If it is 30 and the switch is off, level
  // 29 can still rise to 30, but from 30 on the building waits.
  const int firstStep = GDS_Building::instance().getPrestigeLevel(info.typeId, 1);
  return !GameMain::instance().getPrestigeOnOff() && firstStep != 0 && info.curLevel >= firstStep;
}

bool endsProtection(const BuildingInfo& info) {
  // Raising the palace from 4 to 5 is the step that needs a warning, and only while the end of the
  // protection still lies ahead.
  constexpr int kLastProtectedLevel = 4;
  return info.slotId == Constant::FixedBuildingSlot::PALACE && info.curLevel == kLastProtectedLevel &&
         GameMain::getSeed().at("player.beginnerProtectionExpireUnixTime").toLong() > GameMain::unixtime();
}

}  // namespace

VG_DESCRIBE(StandardBuildingContent) {
  VG_FIELDS(img_building, img_showcase, l_description, l_content1, con_title2, l_NextLevel, l_content2, btnHelp,
            requirecon, btn_destroy, btn_deconstruct, statuscon);
}

void StandardBuildingContent::Init() {
  requirecon->Init();
  btnHelp->OnClick = guard([this] { openHelp(); });
  btn_destroy->OnClick = guard([this] { callDestory(); });
  btn_deconstruct->OnClick = guard([this] { callDesconstruct(); });
}

void StandardBuildingContent::Update() { requirecon->Update(); }

void StandardBuildingContent::Draw() {
  if (!visible || !buildingInfo) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void StandardBuildingContent::Clear() { requirecon->Clear(); }

Ref<Button> StandardBuildingContent::sc_btn1() const { return statuscon->ordinaryButton(); }

void StandardBuildingContent::UpdateData(Shared<BuildingInfo> info, bool requireAutoSize) {
  buildingInfo = std::move(info);
  // If true, layOut stretches the panel to its content; if false, the height stays and the table
  // is limited to what is left.
  growsToFit = requireAutoSize;
  showContent();
}

void StandardBuildingContent::showContent() {
  if (!buildingInfo) return;
  const BuildingInfo& info = *buildingInfo;
  img_building->image = Picture::load(Building::iconOf(info.typeId, info.curLevel));
  // The finished building's large picture is drawn no larger than its texels keep it sharp.
  img_showcase->image = showcaseOf(info, img_building->image);
  img_showcase->mystyle.imageSize = sharpSideOf(img_showcase->image);
  l_description->txt = info.description;
  l_content1->txt = info.curLevel_description;
  const bool hasHelp = info.typeId != BLACKSMITH && info.typeId != WORKSHOP && info.typeId != STABLE;
  btnHelp->SetVisible(hasHelp && hasInGameHelp());
  btn_destroy->SetVisible(isRemovable());
  btn_deconstruct->SetVisible(isRemovable() && info.curLevel > 1);
  showNextLevel();
  layOut();
  showActions();
}

void StandardBuildingContent::showNextLevel() {
  const BuildingInfo& info = *buildingInfo;
  const PrestigeData next = GDS_Building::instance().getPrestigeDataFromRealLv(info.typeId, info.curLevel + 1);
  const bool isClosed = beginsPrestige(info) && !isAllowedHere(info);
  const char* title = info.isTopLevel        ? "BuildingModal.FullyBuilt"
                      : beginsPrestige(info) ? "Common.Prestige"
                                             : "BuildingModal.NextLevel";
  con_title2->txt = Datas::getArString(title);
  l_NextLevel->txt = fmt::format("{} {}", Datas::getArString("Common.Lv"), next.level);
  l_NextLevel->image = prestigeStars(next.prestige);
  l_NextLevel->SetVisible(!info.isTopLevel && !beginsPrestige(info));
  // Hiding the table has further effects: layOut puts the large picture in its place, and
  // showActions offers nothing unless a construction runs.
  requirecon->SetVisible(!info.isTopLevel && !isClosed);

  // The first case that fits wins, and a running construction skips only this one.
  if (!info.queueStatus && awaitsPrestigeRelease(info))
    l_content2->txt = Datas::getArString("Prestige.ComingSoon");
  else if (isClosed)
    l_content2->txt = Datas::getArString("Prestige.Notopen");
  else if (beginsPrestige(info))
    l_content2->txt = Datas::getArString("Prestige.BuildingModalDesc", {info.buildName});
  else
    l_content2->txt = info.nextLevel_description;
}

void StandardBuildingContent::layOut() {
  // btn_deconstruct is visible only along with btn_destroy and shares its row, so the one height
  // covers both.
  const float removalHeight = btn_destroy->visible ? btn_destroy->rect.height + kGap : 0;
  // With a panel of 600, a bar of 120, buttons of 40 and the table at 200, the table gets at most
  // 600 - 120 - 50 - 200 = 230. The buttons then start at 200 + 230 + 10 = 440 and end at 480,
  // just where the bar begins.
  requirecon->maxHeight = rect.height - statuscon->rect.height - removalHeight - requirecon->rect.y;
  requirecon->showRequire(buildingInfo->requirements, growsToFit);
  // With nothing left to ask for, the building takes the table's place.
  img_showcase->SetVisible(!requirecon->visible);
  const float below = requirecon->rect.y + (requirecon->visible ? requirecon->rect : img_showcase->rect).height + kGap;
  btn_destroy->rect.y = btn_deconstruct->rect.y = below;
  // The new height has to be set before the bar is placed, as the bar hangs from the bottom edge.
  if (growsToFit) rect.height = below + removalHeight + statuscon->rect.height;
  statuscon->rect.y = rect.height - statuscon->rect.height;
}

void StandardBuildingContent::showActions() {
  // A copy for the handlers below, which keep this building even after UpdateData has brought
  // another.
  const Shared<BuildingInfo> info = buildingInfo;
  // A construction of this building comes first, so it can be cancelled or sped up even where the
  // table is hidden.
  if (info->queueStatus) {
    statuscon->showRunning(*info, guard([this] { askToCancel(); }),
                           [info] { MenuMgr::Instance().PushMenu("SpeedUpMenu", info->queueStatus, "trans_pop"); });
    return;
  }
  if (!requirecon->visible) return statuscon->showNothing();
  if (beginsPrestige(*info)) {
    statuscon->showPrestige(*info, [info] { MenuMgr::Instance().PushMenu("PrestigeConfirmMenu", info, "trans_pop"); });
  } else {
    statuscon->showOffer(*info, *requirecon,
                         info->curLevel == 0 ? "ModalBuild.ManualBuild" : "ModalBuild.ManualUpgrade",
                         guard([this] { upgrade(); }), guard([this](int price) { upgradeInstantly(price); }));
  }
  // This has to follow the offer, which paints its buttons blue again. It also covers ordinary
  // levels that this city does not allow.
  if (awaitsPrestigeRelease(*info) || !isAllowedHere(*info)) statuscon->lock();
}

bool StandardBuildingContent::isRemovable() const {
  const BuildingInfo& info = *buildingInfo;
  if (!info.canbeDestoryed || info.isOtherUpgrade || info.queueStatus) return false;
  // A building of this type has to stay when checkAltarCapacity answers true for its slot; other
  // types are not asked.
  return info.typeId != HOLLOWPEAKS_HOSPITAL || !Building::instance().checkAltarCapacity(info.typeId, info.slotId);
}

void StandardBuildingContent::upgrade() {
  // The order carries the building as it was when the button was pressed, even if the panel is
  // refreshed while the question stands open.
  const auto proceed = [info = buildingInfo] {
    Building::instance().upgradeAction(info->typeId, info->curLevel, info->slotId);
    toMainChrome();
  };
  endsProtection(*buildingInfo) ? confirm("ModalBuild.CastleUpgrade", proceed) : proceed();
}

void StandardBuildingContent::upgradeInstantly(int price) {
  const auto proceed = [info = buildingInfo, price] {
    Building::instance().instantBuild(info->typeId, info->curLevel, info->slotId, 0, price);
  };
  if (!endsProtection(*buildingInfo)) return proceed();
  confirm("ModalBuild.CastleUpgrade", [proceed] {
    MenuMgr::Instance().PopMenu();
    proceed();
  });
}

void StandardBuildingContent::askToCancel() {
  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  dialog->setButtonText(Datas::getArString("Common.Confirm"), Datas::getArString("Common.Close"));
  confirm("ModalBuild.Confirm_Cancel", [slot = buildingInfo->slotId] {
    Building::instance().cancelAction(slot);
    toMainChrome();
  });
  // Once the construction has finished there is nothing left to cancel, so the dialog is set to
  // close by itself then.
  dialog->setCurNotificationType(ConfirmDialog::kCloseOnBuildingFinish);
}

void StandardBuildingContent::callDestory() {
  if (!checkBuilding("DeconstructBuilding.DeconstructInvalid")) return;
  confirm("ModalBuild.Confirm_Destory", [info = buildingInfo] {
    Building::instance().deleteAction(info->typeId, info->curLevel, info->slotId);
    toMainChrome();
  });
}

void StandardBuildingContent::callDesconstruct() {
  // A missing item is reported before a busy queue or an alliance, and the error's button leads to
  // the inventory.
  if (MyItems::instance().countForItem(Building::kDemolishItem) < 1) {
    ErrorMgr::instance().PushError(
        "", Datas::getArString("ModalBuildDemolish.DestroyDesc"), true, Datas::getArString("Common.Buy"), [] {
          MenuMgr::Instance().PushMenu("InventoryMenu", Hash{{"selectedTab", 0}, {"selectedList", 0}});
        });
    return MenuMgr::Instance().PopMenu();
  }
  if (!checkBuilding("ModalBuildDemolish.CannotDetroyWithOthers")) return;
  confirm("ModalBuild.Confirm_Demolish", [slot = buildingInfo->slotId] {
    Building::instance().destructAction(slot);
    toMainChrome();
  });
}

bool StandardBuildingContent::checkBuilding(const char* busyKey) const {
  // At most one reason is given, the busy queue first. Its wording comes from the caller, since
  // the two kinds of removal use different texts. A false result means the player has already been
  // told.
  const char* refusal = nullptr;
  if (BuildingQueueMgr::instance().first(buildingInfo->cityId))
    refusal = busyKey;
  else if (buildingInfo->typeId == EMBASSY && Alliance::getInstance().hasAllianceInSeed())
    refusal = "ModalBuildDemolish.EmbassyWithAlliance";
  if (refusal) ErrorMgr::instance().PushError("", Datas::getArString(refusal));
  return !refusal;
}

void StandardBuildingContent::openHelp() {
  openInGameHelp("building", std::to_string(buildingInfo->typeId), buildingInfo->buildName);
}

}  // namespace vellgard
