// The pop-up of a chosen campaign level: the enemy, the rewards and drops, the player's record and the energy it
// costs; Attack hands the level to the march dialog.
#include <memory>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/constants/World.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "knights/GeneralIcon.h"
#include "march/March.h"
#include "purchases/Payment.h"
#include "pve/CampaignMarch.h"
#include "pve/PVEManager.h"
#include "pve/StoryNode.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/components/ResLoadHandles.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/TemplateLook.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr char kDefaultPortrait[] = "pve_Default";

}  // namespace

class PVEMarchMenu : public PopMenu {
  VG_CLASS(PVEMarchMenu, PopMenu)

  void Init() override {
    Super::Init();
    btnAttack->OnClick = guard([this] { checkForMarch(); });
    btnReset->OnClick = guard([this] { ResetPVEScore(); });
    resetBtnTime->OnClick = guard([this] { ResetPVEScore(); });
    detailsBtn->OnClick = guard([this] { ShowDetailsChanceToFind(); });
    moreInfoBtn->OnClick = guard([this] { checkDetails(); });
    btnDialog->OnClick = guard([this] { openDialog(); });
    btnSpeedUp->OnClick = guard([this] { useSpeedUp(); });
    detailsBtn->SetVisible(false);
    detailsBtn->changeToGrey();
    lifeBar->Init(1000, 1000);
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    level = param.as<Shared<PVELevel>>();
    if (!level) return;
    fill();
    // The campaign menu's lists under the pop-up hold still until it closes.
    if (const auto campaign = MenuMgr::Instance().getMenu("CampaignMenu"))
      campaign->SendMenuMessage("EnableScrollist", false);
  }

  void OnPop() override {
    Super::OnPop();
    if (const auto campaign = MenuMgr::Instance().getMenu("CampaignMenu"))
      campaign->SendMenuMessage("EnableScrollist", true);
  }

  void handleNotification(const std::string& type, const Value& body) override {
    Super::handleNotification(type, body);
    if (type == "speed_march_ok" && level) resetActionCon();
    if (type == "res loaded" && level && body.toString() == iconName)
      portrait->image = TextureMgr::instance().LoadTextureByOTA(iconName, kDefaultPortrait, nullptr);
  }

  void Update() override {
    Super::Update();
    if (!mvo) return;
    mvo->calcRemainingTime();
    if (mvo->timeRemaining < 1) {
      mvo = nullptr;
      return resetActionCon();
    }
    marchBar->update(static_cast<double>(mvo->needed - mvo->timeRemaining));
    marchTime->txt = Global::timeFormatStr(mvo->timeRemaining);
  }

 private:
  void fill() {
    auto& campaign = PVEManager::instance();
    campaignType = level->campaignType;
    localTime = GameMain::unixtime();
    const auto map = campaign.GetMapByID(level->curMapID, campaignType);
    const auto chapter = map ? campaign.GetPveChapter(map->curChapterId, campaignType) : nullptr;
    period = chapter && chapter->isPeriodPVE;
    const bool allianceBoss = level->isAllianceBoss();
    iconBack->image = Picture::load(PVEManager::GetBackgroundTexture(campaignType));
    showPortrait();
    title->txt = level->Name();
    // The time-period chapter's levels and an alliance boss go by their enemy's name alone.
    title->SetVisible(!period && !allianceBoss);
    enemyName->txt = Datas::getArString(period         ? level->name_key
                                        : allianceBoss ? level->bossName
                                                       : "pve_kname.l_" + std::to_string(level->Id));
    enemyLevel->txt = Datas::getArString("Common.Lv") + " " + level->kLevel;
    might->txt = allianceBoss ? Datas::getArString("Allianceboos.round") + " " + std::to_string(level->bossRound)
                              : captioned("Common.Might", Global::NumFormat(level->Might));
    desc->txt = Datas::getArString(allianceBoss ? "pve_desc.l_" + std::to_string(level->bossTypeID)
                                   : period     ? "PveTimePeriod.lvlDesc" + level->desc_key
                                                : "pve_desc.l_" + std::to_string(level->Id));
    // While a level's knight fights there, his portrait and a word of him take the place of the description.
    const bool hero = level->heroShowsAt(localTime);
    if (hero) showDisplayHero(*genIcon, level->displayHero);
    genIcon->SetVisible(hero);
    genText->SetVisible(hero);
    desc->SetVisible(!hero);
    for (std::size_t index = 0; index < rewards.size(); ++index)
      rewards[index]->txt = Global::NumSimlify(level->offeredRes.at(index));
    experience->txt = Datas::getArString("Pve.KnightXp", {Global::NumFormat(level->xp)});
    experience->SetVisible(period);
    for (const auto& widget : resourceBox) widget->SetVisible(!allianceBoss);
    lblAllianceBoss->SetVisible(allianceBoss);
    dropCaption->txt = Datas::getArString(allianceBoss ? "Allianceboss.preview" : "Common.ChanceToFind");
    showBossReward(allianceBoss);

    std::array<int, 2> drops{};
    for (std::size_t index = 0; index < std::min<std::size_t>(2, level->DropItemIds.size()); ++index)
      drops[index] = level->DropItemIds[index];
    if (allianceBoss) drops = {level->PrizeId, 0};
    const bool limited = period && level->PrizeIdArray[0] != 0;
    if (limited) drops = {level->PrizeIdArray[0], level->PrizeIdArray[1]};
    // The time-period prizes stand apart, each with its count and how often it can still drop.
    constexpr float kSecondPrizeX = 296, kSecondDropX = 176;
    dropPics[1]->rect.x = limited ? kSecondPrizeX : kSecondDropX;
    showDropLimits(limited);
    for (std::size_t index = 0; index < drops.size(); ++index) {
      dropPics[index]->SetVisible(drops[index] > 0);
      if (drops[index] > 0) dropPics[index]->SetId(drops[index]);
    }
    noDrop->SetVisible(drops[0] == 0 && drops[1] == 0);
    detailsBtn->SetVisible(!allianceBoss && !period);
    // The list of drops tells more than the pictures only when there are two of them.
    detailsBtn->EnableBlueButton(drops[0] != 0 && drops[1] != 0);

    const bool boss = level->isBoss() || allianceBoss;
    lifeBar->SetVisible(boss);
    lifeText->SetVisible(boss);
    lifeText->txt = fmt::format("{} / {}", Global::NumFormat(level->curBossHP), Global::NumFormat(level->BossHP));
    lifeBar->Init(static_cast<double>(level->curBossHP), static_cast<int>(std::max<std::int64_t>(1, level->BossHP)));
    keyIcon->SetVisible(level->isBoss() && map && map->showKey &&
                        (!map->CurrentLevel() || campaign.GetLevelPos(*level) == lItemPos::lastSecond ||
                         campaign.GetLevelPos(*level) == lItemPos::end));
    for (const auto& label : rewards) label->SetVisible(!allianceBoss);
    record->SetVisible(!allianceBoss);
    record->txt = captioned("Pve.MyRecord", level->ScoreDetail.stt != 0 ? Global::NumFormat(level->ScoreDetail.stt)
                                                                        : Datas::getArString("Pve.NoScore"));
    moreInfoBtn->SetVisible(!allianceBoss);
    btnDialog->SetVisible(level->Guides && level->Guides.size() > 0 &&
                          !Datas::Instance().getDeviceInfo().LowendDevices());
    // Where the day asks one fixed price of every level, it shows in red beside the potion of the level's campaign;
    // in the time-period chapter the line tells the level's own stamina cost instead. Elsewhere it stays hidden.
    const bool potionCampaign = campaignType == CampaignType::Normal || campaignType == CampaignType::Elite ||
                                campaignType == CampaignType::Epic;
    const bool flat = potionCampaign && CampaignMarch::isFlatCost(campaignType);
    energyShown = !allianceBoss && (period || flat);
    energy->image = Picture::load(campaignType == CampaignType::Elite  ? "Textures/UI/PVE_Elite/icon_potion_eliteCamp"
                                  : campaignType == CampaignType::Epic ? "Textures/UI/PVE_Epic/icon_potion_epicCamp"
                                                                       : "Textures/UI/decoration/Pve_Health");
    energy->txt = period ? captioned("Pve.StaminaCost", std::to_string(level->staminaCost))
                         : "<color=#FF0000>-" + std::to_string(CampaignMarch::energyCost(*level)) + "</color>";
    resetActionCon();
  }

  /// The foe's portrait: one that the game carries shows at once; any other comes with its bundle, and until it has
  /// come the campaign's stand-in shows.
  void showPortrait() {
    iconName = Text::lower(level->kicon);
    if (const Picture carried = Picture::find(level->kicon)) {
      portrait->image = carried;
      return;
    }
    auto handle = std::make_shared<ResLoadHandles>();
    handle->SetMsgType(iconName);
    handle->SetCallBackMenu("PVEMarchMenu");
    portrait->image = TextureMgr::instance().LoadTextureByOTA(iconName, kDefaultPortrait, handle);
  }

  /// An alliance boss's better reward, which the blow that fells it wins: its name, what it is, and its contents
  /// where it has any to show.
  void showBossReward(bool allianceBoss) {
    const int reward = allianceBoss ? static_cast<int>(level->PrizeId) : 0;
    rewardName->SetVisible(reward > 0);
    rewardDesc->SetVisible(reward > 0);
    rewardName->txt = reward > 0 ? Datas::getItemName(reward) : "";
    rewardDesc->txt = reward > 0 ? Datas::getItemDesc(reward) : "";
    const int category = MyItems::GetItemCategory(reward);
    buttonI->SetVisible(reward > 0 && MyItems::IsItemHaveDetail(category, reward));
    buttonI->OnClick = guard([reward, category] {
      MenuMgr::Instance().PushMenu("ChestDetail", Hash{{"ID", reward}, {"Category", category}, {"inShop", false}},
                                   "trans_pop");
    });
  }

  void showDropLimits(bool limited) {
    const std::array<std::pair<std::int64_t, std::int64_t>, 2> left{
        {{level->curDropItemFirst, level->DropItemFirst}, {level->curDropItemSecond, level->DropItemSecond}}};
    for (std::size_t side = 0; side < dropLimits.size() && side < left.size(); ++side) {
      const int prize = level->PrizeIdArray[side];
      dropLimits[side]->SetVisible(limited && prize != 0);
      if (!dropLimits[side]->visible) continue;
      const auto [remaining, limit] = left[side];
      std::string count = fmt::format("{}/{}", remaining, limit);
      if (remaining <= 0) count = "<color=#FF0000>" + count + "</color>";
      // The prize's name, how many drop at a time, and how often it can still drop this period.
      dropLimits[side]->txt = Datas::getItemName(prize) + " x" + std::to_string(level->PrizeCountArray[side]) +
                              (limit != 0 ? "\n" + Datas::getArString("Pve.DropLeft") + " " + count : "");
    }
  }

  void resetActionCon() {
    mvo = March::instance().getPVEMarch(level->marchId);
    if (mvo) {
      mvo->calcRemainingTime();
      marchBar->Init(0, static_cast<double>(std::max<std::int64_t>(1, mvo->endTime - mvo->startTime)));
      marchBar->update(static_cast<double>(mvo->needed - mvo->timeRemaining));
      marchTime->txt = Global::timeFormatStr(mvo->timeRemaining);
    }
    // The screen follows a march on its way in its march row, but the row (label, time, bar and Speed up) stays
    // hidden: Attack and the energy keep their places whether or not a march runs.
    for (const Ref<Label>& part : {marchLabel, marchTime}) part->SetVisible(false);
    marchBar->SetVisible(false);
    btnSpeedUp->SetVisible(false);
    btnAttack->SetVisible(true);
    energy->SetVisible(energyShown);
    // In the time-period chapter a boss is reset from a button of its own, which takes the place of the other.
    btnReset->SetVisible(level->isBoss() && !period);
    resetBtnTime->SetVisible(level->isBoss() && period);
    const bool anyOut = March::instance().isPVEMarchExist();
    placeActionRow(anyOut);
    if (anyOut) {
      for (const Ref<Button>& button : {btnReset, resetBtnTime, btnAttack}) button->changeToGrey();
      return;
    }
    for (const Ref<Button>& button : {btnReset, resetBtnTime}) button->changeToBlue();
    const auto march = March::instance().getPVEMarch(level->marchId);
    const bool out = march && (march->marchStatus == Constant::MarchStatus::OUTBOUND ||
                               march->marchStatus == Constant::MarchStatus::WAITING_FOR_REPORT);
    out ? btnAttack->changeToGrey() : btnAttack->changeToBlue();
  }

  /// The buttons of the action row and the description's width, by the kind of level. The template lays the row out
  /// where it stands while no campaign march is out; while one is, the row stands a little lower, and the frame ends
  /// under it either way. The stamina line keeps the template's place: its own rows of this pop-up stand where the
  /// game would set it.
  void placeActionRow(bool anyMarchOut) {
    constexpr float kRowY = 157.4f, kRowYWhileMarching = 170.8f;
    constexpr float kNarrowDesc = 258.3f, kWideDesc = 328.1f;
    for (const auto& [look, button] : {std::pair{&attackLook, &*btnAttack}, std::pair{&resetLook, &*btnReset},
                                       std::pair{&resetTimeLook, &*resetBtnTime}, std::pair{&dropsLook, &*detailsBtn}})
      look->reset(*button);
    descLook.reset(*desc);
    const auto place = [](Button& button, float x, float width) {
      button.rect.x = x;
      button.rect.width = width;
    };
    const bool boss = level->isBoss();
    if (period) {
      place(*btnAttack, 200, 200);
      if (boss) {
        // Both as wide as the game makes them; Attack gives way to the right, as far as Reset stands from the left.
        place(*resetBtnTime, 65, 200);
        place(*btnAttack, rect.width - 65 - 200, 200);
        desc->rect.width = kNarrowDesc;
      }
    } else if (level->isAllianceBoss()) {
      place(*btnAttack, 200, 200);
      desc->rect.width = kWideDesc;
    } else if (boss) {
      place(*btnAttack, 400, 160);
      place(*btnReset, 233, 160);
      place(*detailsBtn, 65, 160);
      desc->rect.width = kNarrowDesc;
    } else {
      place(*btnAttack, 360, 200);
      place(*detailsBtn, 65, 200);
      desc->rect.width = kWideDesc;
    }
    const float lower = (anyMarchOut ? kRowYWhileMarching : kRowY) - kRowY;
    for (const Ref<Button>& button : {btnAttack, btnReset, resetBtnTime, detailsBtn}) button->rect.y += lower;
    endUnder(*btnAttack);
  }

  void checkForMarch() {
    auto& campaign = PVEManager::instance();
    // Troops that still rest from their last blow at an alliance boss may only strike again once the rest is bought
    // off; the realm would refuse the march.
    if (level && level->isAllianceBoss() && campaign.AllianceBossCoolDownLeft(campaignType) > 0) {
      // Short of gems, the store opens instead.
      if (!Payment::instance().CheckGems(campaign.GetAllianceBossCoolDownPrice(campaignType))) return;
      if (const Hash options = campaign.openBuyCoolDown(campaignType)) MenuMgr::Instance().PushEventDoneDialog(options);
      return;
    }
    if (campaign.CheckCaptchaTime())
      return MenuMgr::Instance().PushConfirmCodeDialog("Captcha.PvE", guard([this] { startMarch(); }));
    startMarch();
  }

  void startMarch() {
    const Shared<PVELevel> chosen = level;
    auto& menus = MenuMgr::Instance();
    menus.PopMenu();
    CampaignMarch::openDialog(*chosen, campaignType);
  }

  void useSpeedUp() {
    const Shared<MarchVO> march = mvo;
    if (!march) return;
    CloseMenu();
    MenuMgr::Instance().PushMenu("SpeedUpMenu", Value(march), "trans_pop");
  }

  void CloseMenu() { MenuMgr::Instance().PopMenu(); }

  void ResetPVEScore() {
    auto& menus = MenuMgr::Instance();
    const auto dialog = menus.getConfirmDialog();
    dialog->setLayout(600, 320);
    dialog->setContentRect(70, 75, 0, 140);
    dialog->setDefaultButtonText();
    menus.PushConfirmDialog(Datas::getArString("MessagesModal.PveResetConfirm"), "", guard([this] {
                              MenuMgr::Instance().PopMenu();
                              if (!level) return;
                              LoomNet::ResetPVEScore(level->Id, campaignType, guard([this](const Hash& answer) {
                                                       if (!answer.has("levelId") || !answer.has("data")) return;
                                                       level->ScoreDetail.mergeData(answer["levelId"].toLong(),
                                                                                    answer["data"]);
                                                       level->curBossHP = level->BossHP;
                                                       if (visible) fill();
                                                     }));
                            }),
                            nullptr);
  }

  void checkDetails() {
    if (level->CheckHasEnemiesDetail()) return MenuMgr::Instance().PushMenu("PVELSInfo", Value(level), "trans_pop");
    MenuMgr::Instance().SetNetBlock(true);
    LoomNet::GetPVELevelEnemyInfo(level->Id, campaignType, guard([this](const Hash& answer) {
                                    level->SetEnemiesDetail(answer);
                                    MenuMgr::Instance().SetNetBlock(false);
                                    MenuMgr::Instance().PushMenu("PVELSInfo", Value(level), "trans_pop");
                                  }));
  }

  void ShowDetailsChanceToFind() {
    const Shared<PVELevel> shown = level;
    MenuMgr::Instance().PopMenu();
    MenuMgr::Instance().PushMenu("PVEDroplistPop", Value(shown), "trans_pop");
  }

  void openDialog() {
    const Hash story{{"narratives", level->Guides},
                     {"NodeType", Hash{{"NodeType", static_cast<int>(StoryNodeType::pveLevel)}}},
                     {"param", Hash{{"Id", level->Id}}}};
    MenuMgr::Instance().PopMenu();
    MenuMgr::Instance().PushMenu("StoryMenu", story, "trans_immediate");
  }

  Ref<Label> iconBack, portrait, title, enemyName, enemyLevel, might, desc, lifeText, experience, noDrop, keyIcon,
      record, energy;
  Ref<Label> lblAllianceBoss, dropCaption, rewardName, rewardDesc, genText;
  Ref<GeneralIcon> genIcon;
  Ref<PercentBar> lifeBar;
  std::vector<Ref<Label>> rewards, resourceBox;
  std::vector<Ref<ItemPic>> dropPics;
  std::vector<Ref<Label>> dropLimits;
  Ref<Button> btnAttack, btnReset, resetBtnTime, detailsBtn, moreInfoBtn, btnDialog, buttonI, btnSpeedUp;
  Ref<Label> marchLabel, marchTime;
  Ref<PercentBar> marchBar;
  Shared<PVELevel> level;
  /// The level's campaign march while it runs.
  Shared<MarchVO> mvo;
  int campaignType = 0;
  std::int64_t localTime = 0;
  /// The lower-case name of the foe's portrait, whose bundle may still be on its way.
  std::string iconName;
  bool energyShown = false;
  bool period = false;
  TemplateLook attackLook, resetLook, resetTimeLook, dropsLook, descLook;
};

VG_DESCRIBE(PVEMarchMenu) {
  VG_FIELDS(iconBack, portrait, title, enemyName, enemyLevel, might, desc, lifeText, experience, noDrop, keyIcon,
            record, energy, lblAllianceBoss, dropCaption, rewardName, rewardDesc, genText, genIcon, lifeBar, rewards,
            resourceBox, dropPics, dropLimits, btnAttack, btnReset, resetBtnTime, detailsBtn, moreInfoBtn, btnDialog,
            buttonI, btnSpeedUp, marchLabel, marchTime, marchBar);
}

}  // namespace vellgard
