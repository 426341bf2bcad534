/*
 * Posts research, speed-up, city buff and glory setting requests. Most item speed-ups follow one
 * pattern: cid, iid, then an id whose key depends on what is being hurried. Since the lists are
 * positional, a list built for one kind fits another in length, but its third value would go out
 * under a different key, so the caller must pick the matching method.
 */
#include "net/http/actions/EconomyActions.h"

#include "net/http/ActionForm.h"

namespace vellgard {

void EconomyActions::reqUpgradeResearch(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "lv", "tid"}).post("research.php", okFunc, errorFunc);
}

void EconomyActions::reqInstantResearch(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Goes to the same research.php as reqUpgradeResearch and begins with the same three arguments;
  // gems and ilist are the values that the plain request lacks.
  ActionForm(param).take({"cid", "lv", "tid", "gems", "ilist"}).lang().post("research.php", okFunc, errorFunc);
}

void EconomyActions::reqConstructionApplySpeedUp(const Params& param, const OkFunc& okFunc,
                                                 const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "bid"}).post("speedupConstruction.php", okFunc, errorFunc);
}

void EconomyActions::reqResearchApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "tid"}).post("speedupResearch.php", okFunc, errorFunc);
}

void EconomyActions::reqTrainingApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The third key is tid, as for research, so only the endpoint separates the two requests.
  ActionForm(param).take({"cid", "iid", "tid"}).post("speedupTraining.php", okFunc, errorFunc);
}

void EconomyActions::reqFortifyingApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "fid"}).post("speedupFortifying.php", okFunc, errorFunc);
}

void EconomyActions::reqMarchApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "mid"}).post("speedupMarch.php", okFunc, errorFunc);
}

void EconomyActions::reqScoutApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Takes no third id, unlike the march speed-up: cid and iid are all the caller supplies.
  ActionForm(param).take({"cid", "iid"}).lang().post("speedupScout.php", okFunc, errorFunc);
}

void EconomyActions::reqScanApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).lang().post("speedupScan.php", okFunc, errorFunc);
}

void EconomyActions::reqGemsInstantSpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // act stands where the item speed-ups have iid. The optional mid must come fifth, after ilist; a
  // list of four leaves it out.
  ActionForm(param)
      .take({"cid", "act", "gems", "ilist"})
      .takeIfPresent("mid")
      .lang()
      .post("speedupUseGems.php", okFunc, errorFunc);
}

void EconomyActions::ExchangeGodBuff(int curCityId, int type, int lv, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                                     bool forceNoConnectMenu) {
  // forceNoConnectMenu is handed to post and is not a form field.
  ActionForm()
      .add("action", "exchange")
      .add("cityId", curCityId)
      .add("buffType", type)
      .add("buffLevel", lv)
      .post("cityBuff.php", okFunc, errorFunc, forceNoConnectMenu);
}

void EconomyActions::GetGlorySetting(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form(param);
  // One endpoint serves both uses: an empty list posts without these fields to read the settings,
  // while a list that is not empty must hold all four values to save them.
  if (!param.empty()) form.take({"action", "last", "individual", "alliance"});
  form.post("gloryIcon.php", okFunc, errorFunc);
}

}  // namespace vellgard
