/*
 * Turns city and building commands into form posts, one endpoint per call. Most methods label a
 * positional Params list, so the names given to take must stay in the order in which callers pass
 * the values; swapping two names would send each value under the other's key. BuildCity takes
 * typed arguments instead, and reqSanctuaryChange adds device details to what the caller gives.
 */
#include "net/http/actions/CityActions.h"

#include "app/Datas.h"
#include "net/http/ActionForm.h"

namespace vellgard {

void CityActions::reqBuild(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // bid is optional and has to be the last argument, since a positional list cannot show a gap:
  // four values leave it out, a fifth is sent as bid.
  ActionForm(param).take({"cid", "pos", "lv", "type"}).takeIfPresent("bid").post("construct.php", okFunc, errorFunc);
}

void CityActions::reqInstantBuild(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Shares construct.php with reqBuild and is marked by instant=1. The argument order differs from
  // reqBuild: gems and ilist come second and third, and lv stands before pos, so the two lists are
  // not interchangeable.
  ActionForm(param)
      .take({"cid", "gems", "ilist", "lv", "pos", "type"})
      .lang()
      .add("instant", 1)
      .takeIfPresent("bid")
      .post("construct.php", okFunc, errorFunc);
}

void CityActions::reqDelete(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The list is laid out as for reqBuild, with the same optional bid at the end; only the endpoint
  // differs.
  ActionForm(param).take({"cid", "pos", "lv", "type"}).takeIfPresent("bid").post("destruct.php", okFunc, errorFunc);
}

void CityActions::reqCancelBuild(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"requestType", "cityId", "buildingPosition", "buildingId"})
      .post("cancelConstruction.php", okFunc, errorFunc);
}

void CityActions::reqDestruct(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Uses another endpoint and other keys than reqDelete: requestType comes first, the city goes
  // out as cityId, and pos is last.
  ActionForm(param).take({"requestType", "cityId", "buildingId", "pos"}).post("destroyBuilding.php", okFunc, errorFunc);
}

void CityActions::reqChangeTaxModal(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "rate"}).post("changeTax.php", okFunc, errorFunc);
}

void CityActions::reqraiseGoldModal(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid"}).post("levyGold.php", okFunc, errorFunc);
}

void CityActions::reqCityActionAbandon(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "xCoord", "yCoord", "tid"}).post("abandonCity.php", okFunc, errorFunc);
}

void CityActions::reqIncreaseHappinessModal(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "eventid"}).post("coliseumEvent.php", okFunc, errorFunc);
}

void CityActions::reqChariotRaceModal(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Both calls send the same form to coliseumEvent.php, so eventid is what tells a race from
  // another event.
  reqIncreaseHappinessModal(param, okFunc, errorFunc);
}

void CityActions::reqCityWilds(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid"}).post("getCityWilds.php", okFunc, errorFunc);
}

void CityActions::reqCastleSkins(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid"}).takeIfPresent("skinType").post("getCastleSkins.php", okFunc, errorFunc);
}

void CityActions::reqChangeSkin(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).post("useCastleSkinItems.php", okFunc, errorFunc);
}

void CityActions::reqChangeMarchSkin(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).post("useMarchSkinItems.php", okFunc, errorFunc);
}

void CityActions::reqSanctuaryChange(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The device details come from the shared Datas instance and not from the caller, so param holds
  // just the five values taken below.
  const auto& info = Datas::Instance().getDeviceInfo();
  ActionForm(param)
      .take({"cid", "state", "tax", "kid", "bid"})
      .add("m_mac", info.mac0)
      .add("m_iso", info.osName)
      .add("m_model", info.model)
      .post("gateSwitch.php", okFunc, errorFunc);
}

void CityActions::BuildCity(int cityId, int tid, const std::string& cityName, int cityType, const OkFunc& okFunc,
                            const ErrorFunc& errorFunc) {
  ActionForm()
      .gameLang()
      .add("cid", cityId)
      .add("tid", tid)
      .add("cname", cityName)
      .add("cityType", cityType)
      .post("buildCity.php", okFunc, errorFunc);
}

}  // namespace vellgard
