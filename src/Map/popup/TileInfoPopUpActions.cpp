// What the buttons of the tile pop-up do.
#include "Map/mines/MineMgr.h"
#include "Map/popup/TileInfoPopUp.h"
#include "account/PlayerInfo.h"
#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UserDetailInfo.h"
#include "city/Building.h"
#include "city/City.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/AcademyBuilding.h"
#include "economy/Research.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

namespace MarchType = Constant::MarchType;

void popUp(std::string menu, Value param = {}) {
  MenuMgr::Instance().PushMenuForTap(std::move(menu), std::move(param), "trans_pop");
}

// A negative slot means no academy was found, and the player gets an error instead of a menu.
// Otherwise the flag is set on the AcademyBuilding menu before the building opens, so that the
// menu already carries it when shown.
void openAcademy() {
  const int slot = Building::instance().getPositionForType(Constant::Building::ACADEMY);
  if (slot < 0) return ErrorMgr::instance().PushError("", Datas::getArString("Scout.NoUniversityDesc"));
  MenuMgr::Instance().GetMenu<AcademyBuilding>()->SetOpenReserch(true);
  Building::instance().openStandardBuilding(Constant::Building::ACADEMY, slot);
}

// The layout calls change the dialog that MenuMgr hands out, so they come before the push that
// shows it. Confirming leads to the academy, while cancelling has no callback. For a tile at 120,
// 45 the title ends in "(120, 45)".
void offerScoutingResearch(const ITileInfoPopUp::DetailInfo& tile) {
  MenuMgr& menus = MenuMgr::Instance();
  menus.getConfirmDialog()->setLayout(600, 400);
  menus.getConfirmDialog()->setTitleY(60);
  menus.getConfirmDialog()->setContentRect(70, 140, 0, 260);
  menus.getConfirmDialog()->setButtonText(Datas::getArString("Common.University"),
                                          Datas::getArString("Common.Cancel_Button"));
  menus.PushConfirmDialog(
      Datas::getArString("Scout.ResearchNeededDesc"),
      fmt::format("{} ({}, {})", Datas::getArString("Common.Scout"), tile.x, tile.y), [] { openAcademy(); }, nullptr,
      true);
}

}  // namespace

// Taken from the map record rather than from the texts in detailInfo. openMarch copies these keys
// into its options, so a key added here reaches the march dialog too.
Hash TileInfoPopUp::place() const { return {{"x", slotInfo["xCoord"].value()}, {"y", slotInfo["yCoord"].value()}}; }

// Holder 0 means nobody. With one's own id 57, holders 0 and 57 both give an empty string, and
// holder 58 gives that ruler's name. On a mine the id is the miner's, since describeMiner replaces
// the one from the map record.
std::string TileInfoPopUp::rival() const {
  const int holder = Global::INT32(detailInfo.tileUserId);
  return holder != 0 && holder != Datas::Instance().tvuid() ? detailInfo.userName : std::string();
}

// The details are read after Dismiss, here and in other handlers, so dismissing must leave
// detailInfo and slotInfo filled.
void TileInfoPopUp::onLabel1BtnClick() {
  Dismiss();
  const auto user = makeShared<UserDetailInfo>();
  user->userId = Global::INT32(detailInfo.tileUserId);
  user->userName = detailInfo.userName;
  user->userLevel = detailInfo.userLevel;
  user->might = detailInfo.might;
  user->allianceId = detailInfo.allianceId;
  user->allianceName = detailInfo.allianceName;
  user->allianceDip = detailInfo.allianceDip;
  user->desc = detailInfo.desc;
  user->race = detailInfo.userRace;
  user->glory = detailInfo.glory;
  user->viewFrom = UserDetailInfo::ViewFromTilePopUp;
  popUp("PlayerProfile", user);
}

void TileInfoPopUp::onMailBtnClick() {
  Dismiss();
  MenuMgr::Instance().PushMenuForTap("EmailMenu", Hash{{"subMenu", "compose"}, {"name", detailInfo.userName}});
}

// waitingBuildCity is dereferenced at once, so it must be set before this button can be pressed.
// Its bCreat flag decides between founding a city on this tile and viewing the one with that
// sequence.
void TileInfoPopUp::onBuildCityBtnClick() {
  Dismiss();
  if (!waitingBuildCity->bCreat) return PlayerInfo::ViewCity(waitingBuildCity->citySequence);
  popUp("CreatNewCity", Hash{{"plainId", tileId()}, {"buildCity", waitingBuildCity}});
}

// Unlike the march actions, this one does not call Dismiss, so the tile stays on view after the
// invitation.
void TileInfoPopUp::OnInviteBtn() {
  constexpr int kFromMap = 100;
  Alliance::getInstance().DoInviteUser(detailInfo.userName, Global::INT32(detailInfo.tileUserId));
  LoomNet::SendAllianceInvitationClickBI(kFromMap);
}

void TileInfoPopUp::onScoutBtnClick() {
  Dismiss();
  // Without any level of this research the player is offered the way to the academy, and the check
  // of the target below is not reached.
  if (Research::instance().getMaxLevelForType(Constant::Research::STEALTH) == 0)
    return offerScoutingResearch(detailInfo);
  if (!couldBeScout()) return showError("Error.err_208");
  const Hash target = place();
  target.set("rival", rival());
  popUp("ScoutMenu", target);
}

void TileInfoPopUp::onAttackBtnClick() {
  Dismiss();
  // The order decides which single prompt appears: picks first, then energy, and only then the
  // target's protection. The short circuit keeps checkEnergy from opening its menu on top of the
  // one for picks.
  if (!checkPicks() || !checkEnergy()) return;
  if (!couldBeAttack()) return showError("Error.err_208");
  openMarch(MarchType::ATTACK,
            {{"type", MarchType::ATTACK}, {"showCastarProTime", showCastarProTime}, {"rival", rival()}});
}

// Reinforcing a mine needs a pick but no march energy, so checkEnergy is left out. A transport
// asks for neither.
void TileInfoPopUp::onReinforceBtnClick() {
  Dismiss();
  if (checkPicks()) openMarch(MarchType::REINFORCE, {{"type", MarchType::REINFORCE}});
}

void TileInfoPopUp::onTransportBtnClick() {
  Dismiss();
  openMarch(MarchType::TRANSPORT, {{"type", MarchType::TRANSPORT}});
}

// The dialog offers three march types, but checkMarch sees only TRANSPORT, the preselected one.
// The limit on marches therefore applies, while the demand for a knight does not.
void TileInfoPopUp::onMyCityMarchBtnClick() {
  Dismiss();
  const Hash types = Hash::array({MarchType::TRANSPORT, MarchType::REINFORCE, MarchType::REASSIGN});
  openMarch(MarchType::TRANSPORT, {{"types", types}, {"defaultSelectType", MarchType::TRANSPORT}});
}

// Tiles without a mine pass at once. On a mine with no energy left, MineMgr takes over with its
// own prompt and the march is given up.
bool TileInfoPopUp::checkPicks() const {
  if (!mineData || MineMgr::Instance().GetEnergyCount() > 0) return true;
  MineMgr::Instance().CheckAddMineEnergy();
  return false;
}

// The larger of the two costs counts, not their sum. If a mine cost 5 and a ruler 8, a held mine
// would need 8, a free mine 5, and a free tile without a mine 0. When energy falls short,
// EnergyMenu opens here, so callers just return.
bool TileInfoPopUp::checkEnergy() const {
  const Hash seed = GameMain::getSeed();
  const int mineCost = mineData ? seed.at("march_energy_config.base_cost").toInt() : 0;
  const int rulerCost = detailInfo.userName.empty() ? 0 : seed.at("march_energy_config.type1_cost").toInt();
  if (seed.at("march_energy_data.energy").toInt() >= std::max(mineCost, rulerCost)) return true;
  popUp("EnergyMenu");
  return false;
}

// checkMarch shows its own error, so a refusal needs no message here. The coordinates are written
// into the caller's options, which are const only as a handle.
void TileInfoPopUp::openMarch(int marchType, const Hash& options) const {
  if (!checkMarch(marchType)) return;
  for (const auto& [axis, coordinate] : place()) options.set(axis, coordinate);
  popUp("MarchMenu", options);
}

// The menu opens only when the troops arrive. The title is finished before the request, so the
// reply does not depend on detailInfo, and the shared param stays alive through the callback's
// copy. The ruler's name is escaped because the title is read as markup.
void TileInfoPopUp::onViewTroopBtnClick() {
  Dismiss();
  const auto param = makeShared<TileTroopMenuParam>();
  param->title = fmt::format("{} ({},{})", engine::Markup::escape(detailInfo.userName), detailInfo.x, detailInfo.y);
  Attack::instance().wildernessView(std::to_string(tileId()), guard([param](Attack::TileTroops troops) {
                                      param->troopList = std::move(troops);
                                      popUp("TileTroopMenu", param);
                                    }));
}

void TileInfoPopUp::onViewCityBtnClick() {
  Dismiss();
  // The current city needs no switch, only a change of view. Any other tile is entered by its city
  // id.
  if (detailInfo.owner == DetailInfo::OWNER_OWN_CUR) return GameMain::instance().NextViewState();
  GameMain::instance().changeCity(detailInfo.tileCityId);
}

bool TileInfoPopUp::isBookmarking() const { return nc.topUI().get() == comUIObj3.get(); }

// The form goes on top of the root page, whichever page was open. The fitted name goes to both the
// text and SetLastStr, so the two start out equal. Tags are cleared before the buttons are drawn
// from them, or choices from an earlier bookmark would show.
void TileInfoPopUp::onBookmarkBtnClick() {
  nc.pop3Root();
  nc.push(comUIObj3.get());
  bookmarkTitle->txt = fmt::format("({},{})", detailInfo.x, detailInfo.y);
  originalBookMark = Bookmark::fitName(originalBookMark);
  inputTextBookmarkName->txt = originalBookMark;
  inputTextBookmarkName->SetLastStr(originalBookMark);
  labelPlayName->txt = detailInfo.userName.empty()
                           ? Datas::getArString("bookmark.Name")
                           : captioned("Common.PlayerInfo_Title", engine::Markup::escape(detailInfo.userName));
  tags = {};
  bookMarkTypeButtomsSetting();
}

// Buttons and frames are matched to tags by index, so both vectors must follow the order of
// Bookmark::Tag and be at least as long as tags; at() throws otherwise.
void TileInfoPopUp::bookMarkTypeButtomsSetting() {
  for (std::size_t tag = 0; tag < tags.size(); ++tag) {
    tagButtons.at(tag)->image = Picture::load(Bookmark::tagPicture(Bookmark::Tag(tag), tags[tag]));
    tagFrames.at(tag)->SetBackground(Picture::load(Bookmark::tagFramePicture(tags[tag])));
  }
}

void TileInfoPopUp::onBookmarkSaveBtnClick() {
  Dismiss();
  // A reference to the field's own text, so that text must not be changed before setLocation has
  // taken it.
  const std::string& name = inputTextBookmarkName->txt;
  // A name refused by acceptName ends here without a further message. The empty check covers what
  // acceptName lets through.
  if (!Bookmark::acceptName(name)) return;
  if (name.empty()) return showError("Error.NameNotAllowed");
  Bookmark::instance().setLocation(std::to_string(tileId()), name, detailInfo.x, detailInfo.y, tags, [] {
    MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.Bookmark_AddOk"));
  });
}

}  // namespace vellgard
