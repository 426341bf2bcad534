/*
 * Builds and posts the requests about map tiles, bookmarks, scouting, bosses and world merging.
 * Most calls only name the caller's values. `fetchMapTiles` does more: it first has `Getncryption`
 * hash the texts of the request, then sends the hash along with them. The methods keep no state
 * between calls.
 */
#include "net/http/actions/MapActions.h"

#include "app/Datas.h"
#include "engine/runtime/Random.h"
#include "net/http/ActionForm.h"
#include "net/http/Envelope.h"

namespace vellgard {

// `order` is ignored. `param` needs both values, even if one is an empty text, as both go into the
// hash.
void MapActions::fetchMapTiles(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc, int /*order*/,
                               bool forceNoConnectMenu) {
  // The hash must cover the same blocks, changed and language that the form below sends, in this
  // order. Whoever changes one of these fields must change the hash input too.
  const std::string hash =
      Getncryption({param.at(0).toString(), param.at(1).toString(), Datas::Instance().GetLanguageAb()});
  ActionForm(param)
      .take({"blocks", "changed"})
      .lang()
      .add("encryption", hash)
      .post("fetchMapTiles.php", okFunc, errorFunc, forceNoConnectMenu);
}

std::string MapActions::Getncryption(const std::array<std::string, 3>& texts) {
  // Three separate draws are made on each call, so the same texts can give a different hash next
  // time; don't compare or cache the results.
  const auto pick = [] { return engine::random::range(0, 3); };
  return Envelope::current().mapRequestHash(texts, {pick(), pick(), pick()});
}

// Neither `isTest` nor `order` has an effect; the request carries only the blocks.
void MapActions::UpdateMineTiles(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc, bool /*isTest*/,
                                 int /*order*/) {
  ActionForm(param).take({"blocks"}).post("updateMineTiles.php", okFunc, errorFunc);
}

void MapActions::fetchMapTilesNew(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"blocks"}).post("testReadMapTile.php", okFunc, errorFunc);
}

// Takes the same two values as `fetchMapTiles`, but sends neither a hash nor the language.
void MapActions::fetchMapTilesForPlayer(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"blocks", "changed"}).post("fetchMapTilesForPlayer.php", okFunc, errorFunc);
}

// The three bookmark calls share one endpoint, so the caller's `requestType` has to fit the fields
// that the chosen method sends.
void MapActions::reqSetBookmarkLocation(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"requestType", "tileId", "bookmarkName", "type"}).post("tileBookmark.php", okFunc, errorFunc);
}

void MapActions::reqBookmarkInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"requestType"}).post("tileBookmark.php", okFunc, errorFunc);
}

void MapActions::reqDelBookmark(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"requestType", "bookmarkId"}).post("tileBookmark.php", okFunc, errorFunc);
}

void MapActions::reqAddMineEnergy(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"_ac", "itemId", "energy", "cost"}).post("mineEnergy.php", okFunc, errorFunc);
}

// Here the caller decides on `instant` and `useitem`; in the ladder war call below they are fixed.
void MapActions::reqScout(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"cid", "txcoord", "tycoord", "instant", "useitem", "gems", "ilist"})
      .lang()
      .post("scouting.php", okFunc, errorFunc);
}

void MapActions::reqLadderWarScout(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The fixed flags are the texts "true" and "false", not bools, and aren't part of `param`: its
  // six values are only those named in `take`.
  ActionForm(param)
      .take({"eventId", "attackUserId", "attackServerName", "gems", "cid", "rank"})
      .add("instant", "true")
      .add("useitem", "false")
      .lang()
      .post("ladderWarScouting.php", okFunc, errorFunc);
}

void MapActions::reqUpdatePersonalBossInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"bossId"}).post("personalBoss/info.php", okFunc, errorFunc);
}

// Differs from the personal boss call in the path alone, so a boss id passed to the wrong one
// still makes a well-formed request.
void MapActions::reqUpdateRallyBossInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"bossId"}).post("rallyBoss/info.php", okFunc, errorFunc);
}

void MapActions::reqWorldMergeData(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("mergeServerList.php", okFunc, errorFunc);
}

void MapActions::reqChangeSourceWorld(int targetWorldId, int sourceWorldId, const OkFunc& okFunc,
                                      const ErrorFunc& errorFunc) {
  // The target goes first, as "tid": the arguments 12, 30 send tid=12 and sid=30. Both are ints,
  // so a swap would compile and reverse the roles.
  ActionForm().add("tid", targetWorldId).add("sid", sourceWorldId).post("mergeServerSave.php", okFunc, errorFunc);
}

}  // namespace vellgard
