/*
 * Builds the campaign requests for the normal, elite and epic modes and posts them with the
 * caller's callbacks, without keeping state. Most operations exist once per mode with the same
 * fields, and the script name carries the mode; a few take campaignType as a field instead. Where
 * the fields need a decision, a helper builds the form and returns it, and the public method only
 * adds the script and the callbacks. A field changed in a helper therefore changes for all three
 * modes at once.
 */
#include "net/http/actions/CampaignActions.h"

#include "net/http/ActionForm.h"

namespace vellgard {
namespace {

// type is added only for a time period map and is otherwise absent, not empty: map 12 gives
// map_id=12 alone, or map_id=12 with type=timeperiod. The form is returned by value so that the
// caller can post it directly.
ActionForm unlockForm(int mapId, bool isTimePeriod) {
  ActionForm form;
  form.add("map_id", mapId);
  if (isTimePeriod) form.add("type", "timeperiod");
  return form;
}

// Fields go in through addIfGiven rather than add, so an argument that does not count as given
// leaves its field out. The sent names are item, gem and mid, unlike the map_id of unlockForm.
ActionForm keyForm(int itemId, int gems, int mapId) {
  ActionForm form;
  form.addIfGiven("item", itemId).addIfGiven("gem", gems).addIfGiven("mid", mapId);
  return form;
}

ActionForm leaderboardForm(const Params& param) {
  constexpr std::size_t kSizeWithTimePeriod = 6;
  ActionForm form(param);
  form.take({"rank_type", "map_id", "aid", "rank_page", "page_size"});
  // The number of entries in param decides, not a look for the name: five entries send the five
  // fields above, and exactly six also send timeperiod_id. A caller who adds any other entry to
  // param shifts this count.
  if (param.size() == kSizeWithTimePeriod) form.take({"timeperiod_id"});
  return form;
}

}  // namespace

void CampaignActions::GetPVEHistory(const OkFunc& okFunc) { ActionForm().post("pastCampaign.php", okFunc); }

void CampaignActions::GetPVEHistory_Elite(const OkFunc& okFunc) { ActionForm().post("pastEliteCampaign.php", okFunc); }

void CampaignActions::GetPVEHistory_Epic(const OkFunc& okFunc) { ActionForm().post("pastEpicCampaign.php", okFunc); }

// Same script as GetPVEHistory, narrowed by chapterId; without that field the request names no
// chapter.
void CampaignActions::GetChapterHistory(int chapterId, const OkFunc& okFunc) {
  ActionForm().add("chapterId", chapterId).post("pastCampaign.php", okFunc);
}

void CampaignActions::GetChapterHistory_Elite(int chapterId, const OkFunc& okFunc) {
  ActionForm().add("chapterId", chapterId).post("pastEliteCampaign.php", okFunc);
}

void CampaignActions::GetChapterHistory_Epic(int chapterId, const OkFunc& okFunc) {
  ActionForm().add("chapterId", chapterId).post("pastEpicCampaign.php", okFunc);
}

// The time period chapters share the script of the normal mode, and type=timeperiod is what
// separates this from GetChapterHistory.
void CampaignActions::GetPeriodChapterData(int chapterId, const OkFunc& okFunc) {
  ActionForm().add("chapterId", chapterId).add("type", "timeperiod").post("pastCampaign.php", okFunc);
}

void CampaignActions::UnlockMap(int mapId, bool isTimePeriod, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  unlockForm(mapId, isTimePeriod).post("campaignUnlockMap.php", okFunc, errorFunc);
}

void CampaignActions::UnlockEliteMap(int mapId, bool isTimePeriod, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  unlockForm(mapId, isTimePeriod).post("eliteCampaignUnlockMap.php", okFunc, errorFunc);
}

void CampaignActions::UnlockEpicMap(int mapId, bool isTimePeriod, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  unlockForm(mapId, isTimePeriod).post("epicCampaignUnlockMap.php", okFunc, errorFunc);
}

void CampaignActions::UsePVEKey(int itemId, int gems, int mapId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  keyForm(itemId, gems, mapId).post("pveKey.php", okFunc, errorFunc);
}

void CampaignActions::UseElitePVEKey(int itemId, int gems, int mapId, const OkFunc& okFunc,
                                     const ErrorFunc& errorFunc) {
  keyForm(itemId, gems, mapId).post("eliteCampaignKey.php", okFunc, errorFunc);
}

void CampaignActions::UseEpicPVEKey(int itemId, int gems, int mapId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  keyForm(itemId, gems, mapId).post("epicCampaignKey.php", okFunc, errorFunc);
}

// The three energy calls take the same two entries and differ by script, so param can be built the
// same way for each mode.
void CampaignActions::reqAddPVEEnergy(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid", "g"}).post("fillupEnergy.php", okFunc, errorFunc);
}

void CampaignActions::reqAddElitePVEEnergy(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid", "g"}).post("fillEliteEnergy.php", okFunc, errorFunc);
}

void CampaignActions::reqAddEpicPVEEnergy(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid", "g"}).post("fillEpicEnergy.php", okFunc, errorFunc);
}

// Sends no campaignType, so the request does not say which mode the level belongs to; the overload
// below does.
void CampaignActions::ResetPVEScore(std::int64_t levelId, const OkFunc& okFunc) {
  ActionForm().add("levelId", levelId).post("campaignLevelReset.php", okFunc);
}

void CampaignActions::ResetPVEScore(std::int64_t levelId, int campaignType, const OkFunc& okFunc) {
  ActionForm().add("levelId", levelId).add("campaignType", campaignType).post("campaignLevelReset.php", okFunc);
}

// One script serves all modes here, so campaignType has to match the mode of levelId. The action
// is fixed, and the level id keeps its 64 bits up to the form.
void CampaignActions::GetPVELevelEnemyInfo(std::int64_t levelId, int campaignType, const OkFunc& okFunc,
                                           const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", "getConfigInfo")
      .add("levelId", levelId)
      .add("campaignType", campaignType)
      .post("campaignData.php", okFunc, errorFunc);
}

void CampaignActions::reqPVELeaderboardInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  leaderboardForm(param).post("campaignRank.php", okFunc, errorFunc);
}

void CampaignActions::reqPVELeaderboardInfo_Elite(const Params& param, const OkFunc& okFunc,
                                                  const ErrorFunc& errorFunc) {
  leaderboardForm(param).post("campaignEliteRank.php", okFunc, errorFunc);
}

void CampaignActions::reqPVELeaderboardInfo_Epic(const Params& param, const OkFunc& okFunc,
                                                 const ErrorFunc& errorFunc) {
  leaderboardForm(param).post("campaignEpicRank.php", okFunc, errorFunc);
}

// All four entries are taken by name from param, including campaignType, which the caller must
// fill in because the script is the same for every mode.
void CampaignActions::reqUpdateTimePeriodLimit(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"curMapId", "curLevelId", "curChapterId", "campaignType"})
      .post("updateTimePveDropLimit.php", okFunc, errorFunc);
}

// okFunc comes before type here, unlike in the other methods, where the callbacks follow the data.
void CampaignActions::GetAllianceBoss(const OkFunc& okFunc, const std::string& type, const ErrorFunc& errorFunc) {
  ActionForm().add("type", type).post("allianceBoss.php", okFunc, errorFunc);
}

}  // namespace vellgard
