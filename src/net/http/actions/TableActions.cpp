#include "net/http/actions/TableActions.h"

#include "app/Datas.h"
#include "net/http/ActionForm.h"

namespace vellgard {
namespace {

int worldId() { return Datas::Instance().worldid(); }

/// The form of a table that has one version for all languages.
ActionForm campaignForm(std::string_view type, const Params& param) {
  ActionForm form(param);
  form.add("type", type).take({"version"}).add("worldId", worldId()).take({"gzip"});
  return form;
}

ActionForm tableForm(const Params& param) {
  ActionForm form(param);
  form.take({"type", "version"}).add("worldId", worldId()).take({"gzip"});
  return form;
}

ActionForm chestForm(std::string_view type, const Params& param) {
  ActionForm form(param);
  form.add("type", type).take({"language", "version"}).add("worldId", worldId()).take({"gzip"});
  return form;
}

}  // namespace

void TableActions::checkData(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  campaignForm("data", {param.at(1), param.at(2)}).download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkPVEData(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  campaignForm("campaign", param).download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkPVEData_Elite(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  campaignForm("elitecampaign", param).download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkPVEData_Epic(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  campaignForm("epiccampaign", param).download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkMystryChest(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  chestForm("mysteryChest", param).download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkCustomChest(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  chestForm("customChest", param).download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkString(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"type", "language", "version", "racestring", "gzip"})
      .add("worldId", worldId())
      .add("format", "text")
      .take({"range", "otherVersion", "thirdVersion"})
      .download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkPVEString(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .add("type", "string")
      .take({"language", "version"})
      .add("worldId", worldId())
      .add("format", "text")
      .download("upgrade.php", okFunc, errorFunc);
}

void TableActions::checkGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  tableForm(param).takeIfPresent("format").download("gds.php", okFunc, errorFunc);
}

void TableActions::checkAllianceBoss(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkKnightSkillGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkMountGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkMountGearGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkMountAdvanceGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkGDS_Gear(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkDragonGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkSuitGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkPersonalBossConfigGDS(const Params& param, const DownloadFunc& okFunc,
                                              const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkPersonalBossLevelGDS(const Params& param, const DownloadFunc& okFunc,
                                             const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkRallyBossConfigGDS(const Params& param, const DownloadFunc& okFunc,
                                           const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkRallyBossLevelGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS(param, okFunc, errorFunc);
}

void TableActions::checkGDS_Building(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  tableForm(param).download("gds.php", okFunc, errorFunc);
}

void TableActions::checkGDS_Troop(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  checkGDS_Building(param, okFunc, errorFunc);
}

void TableActions::getWorldMap(const Params& /*param*/, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().lang().download("getMapByte.php", okFunc, errorFunc);
}

void TableActions::checkGDSVersion(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"building", "troop", "gear", "gearLevelUp", "sysConfig", "gearItemChest", "gearSkill"})
      .add("worldId", worldId())
      .post("gdsVersion.php", okFunc, errorFunc);
}

}  // namespace vellgard
