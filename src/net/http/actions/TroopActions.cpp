/*
 * Turns requests about training, fortifications and the hospital into posts, each to its own
 * script. Most methods name the keys to take from param, so those strings are the contract with
 * both the caller and the server, and a renamed key must change on all sides. The three hospital
 * methods that take a FieldTable also add its entries to the form, and ReqInjuredTroopsList takes
 * its city from the running game.
 */
#include "net/http/actions/TroopActions.h"

#include "app/GameMain.h"
#include "net/http/ActionForm.h"

namespace vellgard {

void TroopActions::reqTrainUnit(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "type", "quant", "items", "tid"}).post("train.php", okFunc, errorFunc);
}

void TroopActions::reqDismissUnits(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "type", "quant"}).post("dismissUnits.php", okFunc, errorFunc);
}

void TroopActions::reqRemoveTraining(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The city travels as "cityId" here but as "cid" in reqTrainUnit, so the Params of a training
  // request cannot simply be reused to cancel it.
  ActionForm(param)
      .take({"requestType", "cityId", "typetrn", "numtrptrn", "trnETA", "trnTmp", "trnNeeded", "trainingId"})
      .post("cancelTraining.php", okFunc, errorFunc);
}

void TroopActions::reqTrainDefense(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Names the wall's queue entry "fid", where reqTrainUnit uses "tid", and is the only request
  // here that also calls lang().
  ActionForm(param).take({"cid", "type", "quant", "items", "fid"}).lang().post("fortify.php", okFunc, errorFunc);
}

void TroopActions::reqRemoveFortifications(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Mirrors reqRemoveTraining with "frt" names in place of the "trn" ones; the two key lists are
  // not interchangeable.
  ActionForm(param)
      .take({"requestType", "cityId", "typefrt", "numtrpfrt", "frtETA", "frtTmp", "frtNeeded", "frtid"})
      .post("cancelFortifications.php", okFunc, errorFunc);
}

void TroopActions::reqTreatUnit(const FieldTable& fields, const Params& param, const OkFunc& okFunc,
                                const ErrorFunc& errorFunc) {
  // The keys in fields are chosen by the caller and so do not appear here; only "cid" and "tid"
  // are taken from param by name.
  ActionForm(param).addAll(fields).take({"cid", "tid"}).post("hospital/treat.php", okFunc, errorFunc);
}

void TroopActions::reqDismiss(const FieldTable& fields, const Params& param, const OkFunc& okFunc,
                              const ErrorFunc& errorFunc) {
  ActionForm(param).addAll(fields).take({"cid"}).post("hospital/dismiss.php", okFunc, errorFunc);
}

void TroopActions::reqRemoveTreating(const FieldTable& fields, const Params& param, const OkFunc& okFunc,
                                     const ErrorFunc& errorFunc) {
  ActionForm(param)
      .addAll(fields)
      .take({"requestType", "cityId", "trnETA", "trnTmp", "trnNeeded", "treatingId"})
      .post("hospital/cancelTreating.php", okFunc, errorFunc);
}

void TroopActions::reqTreatingApplySpeedUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "tid"}).post("hospital/speedupTreating.php", okFunc, errorFunc);
}

void TroopActions::ReqInjuredTroopsList(const Params& /*param*/, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // A "cid" in param has no effect: the city is the one that is current at the moment of the call.
  ActionForm()
      .add("cid", GameMain::instance().getCurCityId())
      .post("hospital/getInjuredTroopsList.php", okFunc, errorFunc);
}

}  // namespace vellgard
