/*
 * Sends marches and the requests around them, such as recalls, tile views, skins and scans. The
 * march calls add the caller's whole `FieldTable` and the language, and differ only in the
 * endpoint, so what a march consists of is settled before it gets here. The smaller requests name
 * the values of a `Params` list in a fixed order. `ReqScanTiles` is the one that chooses its
 * fields itself and reads the current city from `GameMain`.
 */
#include "net/http/actions/MarchActions.h"

#include "app/GameMain.h"
#include "net/http/ActionForm.h"

namespace vellgard {

// The table is added as it is, without a check for missing fields, so the caller must have filled
// in what this kind of march needs.
void MarchActions::reqExecuteMarch(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("march.php", okFunc, errorFunc);
}

// The campaign has one endpoint per level: this one, elite and epic. The level isn't added as a
// field, so choosing the method is what chooses it.
void MarchActions::reqExecutePVEMarch(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchCampaignInstant.php", okFunc, errorFunc);
}

void MarchActions::reqExecuteElitePVEMarch(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchEliteCampaignInstant.php", okFunc, errorFunc);
}

void MarchActions::reqExecuteEpicPVEMarch(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchEpicCampaignInstant.php", okFunc, errorFunc);
}

void MarchActions::reqExecuteTimePeriodMarch(const FieldTable& fields, const OkFunc& okFunc,
                                             const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchTimePeriod.php", okFunc, errorFunc);
}

// The alliance boss follows the same pattern, with its own endpoint for each of the three levels.
void MarchActions::reqAllianceBossMarch(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchAlliance.php", okFunc, errorFunc);
}

void MarchActions::reqAllianceBossMarch_Elite(const FieldTable& fields, const OkFunc& okFunc,
                                              const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchEliteAlliance.php", okFunc, errorFunc);
}

void MarchActions::reqAllianceBossMarch_Epic(const FieldTable& fields, const OkFunc& okFunc,
                                             const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchEpicAlliance.php", okFunc, errorFunc);
}

void MarchActions::RequestAttackWorldBoss(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchWorldBossFight.php", okFunc, errorFunc);
}

void MarchActions::RequestAttackLadderWar(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("marchLadderWarFight.php", okFunc, errorFunc);
}

// Posts to the general allianceWar.php, which also serves the personal attack below.
void MarchActions::reqAllianceReinforce(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("allianceWar.php", okFunc, errorFunc);
}

void MarchActions::reqAlliancePersonalAttack(const FieldTable& fields, const OkFunc& okFunc,
                                             const ErrorFunc& errorFunc) {
  // Both calls make the same request for the same table, so anything that tells an attack from a
  // reinforcement must already be in `fields`. A change to `reqAllianceReinforce` changes attacks
  // too.
  reqAllianceReinforce(fields, okFunc, errorFunc);
}

void MarchActions::reqUndefend(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "mid"}).post("undefend.php", okFunc, errorFunc);
}

void MarchActions::reqFetchMarch(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"rid"}).post("fetchMarch.php", okFunc, errorFunc);
}

// Sends the language along with the tile id, unlike the call to abandon a tile.
void MarchActions::reqWildernessView(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"tid"}).lang().post("viewTile.php", okFunc, errorFunc);
}

// The order is tile id, x, y and then the city; the city comes last here, though it leads in
// `reqUndefend`.
void MarchActions::reqWildernessAbandon(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"tid", "x", "y", "cid"}).post("abandonWilderness.php", okFunc, errorFunc);
}

void MarchActions::reqMarchSkins(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The skin type is optional and must come last, behind the city: a list of just 5 sends cid=5,
  // while 5, 2 also sends marchSkinType=2.
  ActionForm(param).take({"cid"}).takeIfPresent("marchSkinType").post("getMarchSkinList.php", okFunc, errorFunc);
}

void MarchActions::reqEditGeneralNote(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"kid", "note"}).post("editKnightNote.php", okFunc, errorFunc);
}

// The type comes first and the event last; the city and the user id stand between them, after the
// knight.
void MarchActions::reqLadderWarKnight(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "kid", "cid", "userId", "eventId"}).post("ladderPalyerInfo.php", okFunc, errorFunc);
}

void MarchActions::reqUseHide(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid"}).post("antiscouting.php", okFunc, errorFunc);
}

void MarchActions::ReqScanTiles(int x, int y, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // History is meant only if both coordinates are `kNone`. With just one of them missing the call
  // is still a scan, and `kNone` is sent as that coordinate.
  const bool history = x == kNone && y == kNone;
  // A scan at 12, 34 sends xy as "12,34". The history request has no place of its own but still
  // fills the field, with a fixed "100,100". In both cases the city is the one current at the time
  // of the call, not one chosen by the caller.
  ActionForm()
      .add("_ac", history ? "scanHistory" : "scanForMines")
      .add("xy", history ? "100,100" : fmt::format("{},{}", x, y))
      .add("cid", GameMain::instance().getCurCityId())
      .lang()
      .post("searchMapTiles.php", okFunc, errorFunc);
}

}  // namespace vellgard
