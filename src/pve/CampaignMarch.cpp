#include "pve/CampaignMarch.h"

#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Constant.h"
#include "march/March.h"
#include "pve/CampaignResult.h"
#include "pve/PVEManager.h"
#include "troops/Barracks.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace Type = Constant::MarchType;
constexpr int kCampaignReport = 1;
/// The realm's word for a boss that is no longer there.
constexpr int kBossGone = 4290;

const char* energyConfigKey(int campaignType) {
  return campaignType == CampaignType::Elite  ? "elite_energy_config"
         : campaignType == CampaignType::Epic ? "epic_energy_config"
                                              : "energy_config";
}

const char* energyDataKey(int campaignType) {
  return campaignType == CampaignType::Elite  ? "elite_energy_data"
         : campaignType == CampaignType::Epic ? "epic_energy_data"
                                              : "energy_data";
}

/// The realm refuses a blow at a boss that the list still shows alive when an ally has felled it or it has gone: the
/// boss's row, marked as fighting when the march set out, is read again from the realm once the refusal is told, and
/// the march window for a boss that has gone closes onto that list.
ErrorFunc relistBossesOnRefusal() {
  return afterRefusalDialog([](const std::string&, const std::string& code) {
    auto& menus = MenuMgr::Instance();
    const auto menu = menus.getMenu("CampaignMenu");
    if (!menu) return;
    if (code == std::to_string(kBossGone)) menus.pop2Menu("CampaignMenu");
    menu->SendMenuMessage("RefreshBoss", false);
  });
}

void post(int campaignType, std::int64_t levelId, const FieldTable& fields, const OkFunc& ok) {
  if (fields.get("type").toInt() == Type::ALLIANCEBOSS) {
    if (campaignType == CampaignType::Elite)
      return LoomNet::reqAllianceBossMarch_Elite(fields, ok, relistBossesOnRefusal());
    if (campaignType == CampaignType::Epic)
      return LoomNet::reqAllianceBossMarch_Epic(fields, ok, relistBossesOnRefusal());
    return LoomNet::reqAllianceBossMarch(fields, ok, relistBossesOnRefusal());
  }
  if (PVEManager::instance().isTimePeriodLevel(levelId)) return LoomNet::reqExecuteTimePeriodMarch(fields, ok);
  if (campaignType == CampaignType::Elite) return LoomNet::reqExecuteElitePVEMarch(fields, ok);
  if (campaignType == CampaignType::Epic) return LoomNet::reqExecuteEpicPVEMarch(fields, ok);
  LoomNet::reqExecutePVEMarch(fields, ok);
}

/// The realm has fought the battle: what it took and gave goes into the seed at once, the report follows.
void accept(const Hash& answer, std::int64_t levelId, int campaignType, int marchId) {
  auto& campaign = PVEManager::instance();
  if (const Hash units = answer["updateCityUnits"]) Barracks::instance().update_cityUnits(units);
  UpdateSeed::instance().update_seed(answer["updateSeed"]);
  if (const Hash energy = answer["energy_data"]) {
    GameMain::getSeed().set(energyDataKey(campaignType), energy);
    UpdateSeed::instance().noteChangedHere(energyDataKey(campaignType));
    campaign.syncEnergySeed();
  }
  // The march stands at its level, swords drawn, until its report is shown.
  if (answer["march"]) March::instance().addSentMarch(answer);
  if (const auto level = campaign.getLevelbyId(levelId, campaignType)) level->SetMarchId(marchId);
  campaign.addMarchIdforLevel(levelId, marchId);
  campaign.SetCaptchaTime(answer.child("captcha").toLong());
  auto& menus = MenuMgr::Instance();
  // A blow at an alliance's boss is told by the campaign menu, which waits for the march before it shows the result.
  if (const auto campaign = menus.getMenu("CampaignMenu"); campaign && answer.has("updateMarch")) {
    menus.pop2Menu("CampaignMenu");
    campaign->SendMenuMessage("OnAllianceBossMarch", answer["updateMarch"]);
    return;
  }
  CampaignResult::store(answer, campaignType);
  if (const auto map = menus.getMenu("PVEMapMenu")) {
    menus.pop2Menu("PVEMapMenu");
    map->SendMenuMessage("LockMenu");
    // Its pages draw the march at the level it fought.
    if (answer["march"]) map->SendMenuMessage("refreshPVEMapView");
  }
  menus.InvokeFunc(kCampaignReport);
}

}  // namespace

bool CampaignMarch::isCampaign(int marchType) {
  return marchType == Type::CAMPAIGN || marchType == Type::ALLIANCEBOSS || marchType == Type::CAMPAIGN_ELITE ||
         marchType == Type::CAMPAIGN_EPIC;
}

int CampaignMarch::marchTypeOf(int campaignType, bool allianceBoss) {
  if (allianceBoss) return Type::ALLIANCEBOSS;
  return campaignType == CampaignType::Elite  ? Type::CAMPAIGN_ELITE
         : campaignType == CampaignType::Epic ? Type::CAMPAIGN_EPIC
                                              : Type::CAMPAIGN;
}

void CampaignMarch::openDialog(const PVELevel& level, int campaignType) {
  const Hash param{{"levelId", level.Id},
                   {"type", marchTypeOf(campaignType, level.isAllianceBoss())},
                   {"distance", level.Distance},
                   {"campaignType", campaignType}};
  MenuMgr::Instance().PushMenu("MarchMenu", param, "trans_pop");
}

bool CampaignMarch::isFlatCost(int campaignType) {
  return GameMain::getSeed().child(energyConfigKey(campaignType)).child("use_attck_flag").toText() == "1";
}

int CampaignMarch::energyCost(const PVELevel& level) {
  if (isFlatCost(level.campaignType))
    return GameMain::getSeed().child(energyConfigKey(level.campaignType)).child("todayenergy").toInt();
  return level.staminaCost;
}

void CampaignMarch::send(const FieldTable& fields, std::int64_t levelId, int campaignType, std::function<void()> sent) {
  auto& campaign = PVEManager::instance();
  const auto level = campaign.getLevelbyId(levelId, campaignType);
  if (!level) return;
  if (const PVEEnergy* energy = campaign.GetCurEnergy(campaignType);
      energy && !level->isAllianceBoss() && energy->GetCurEnergy() < energyCost(*level)) {
    if (const Hash options = campaign.openBuyEnergy(campaignType)) MenuMgr::Instance().PushEventDoneDialog(options);
    return;
  }
  const int marchId = fields.get("mid").toInt();
  if (level->isAllianceBoss())
    if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu"))
      menu->SendMenuMessage("SetBossAttack", Hash{{"levelId", levelId}, {"campaignType", campaignType}});
  post(campaignType, levelId, fields, [=](const Hash& answer) {
    if (sent) sent();
    accept(answer, levelId, campaignType, marchId);
  });
}

}  // namespace vellgard
