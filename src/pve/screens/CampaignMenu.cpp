// The campaign menu's frame: which tabs the player may open, the tab switch and its refusals, and drawing.
#include "pve/screens/CampaignMenu.h"

#include <algorithm>

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/runtime/Clock.h"
#include "gamedata/assets/TextureMgr.h"
#include "pve/AllianceBossItem.h"
#include "pve/PVEManager.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {
namespace {

// Alpha bounds between which stepFlash swings the flash of the boss tab.
constexpr float kFlashLow = 0.3f, kFlashHigh = 1.0f;
constexpr float kLightSpeed = 16;

}  // namespace

// Any other tab, the alliance bosses' included, counts as the normal campaign.
int CampaignMenu::GetCampaignTypeByTabIndex(int tab) {
  return tab == TOOLBAR_INDEX_ELITE  ? CampaignType::Elite
         : tab == TOOLBAR_INDEX_EPIC ? CampaignType::Epic
                                     : CampaignType::Normal;
}

void CampaignMenu::Init() {
  Super::Init(true);
  tabArray.clear();
  titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
  titleTab->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
  titleTab->toolbarStrings = {Datas::getArString("ModalTitle.Campaign"), Datas::getArString("Campaign.EliteCampaign"),
                              Datas::getArString("Campaign.EpicCampaign"), Datas::getArString("Campaign.AllianceBoss")};

  btnAddEnergy->OnClick = guard([this] { handleBuyEnergy(); });
  btnEnergyExplain->OnClick = guard([this] { handleEnergyExplain(); });
  btnGoto->OnClick = guard([this] { handleClick(); });
  btnRefresh->OnClick = guard([this] { RefreshBoss(false); });
  btnAttack->OnClick = guard([this] { AttckBoss(); });
  btnGetReward->OnClick = guard([this] { GetRewards(); });
  btnCooldown->OnClick = guard([this] { handleBuyCoolDown(); });
  inputPager->Init();
  inputPager->pageChangedHandler = guard([this](int page) { inputPager_Changed(page); });

  scrolllistChapters->Init(chapterListItem);
  eliteUI_scrollListChapter->Init(eliteUI_chapterListItem);
  epicUI_scrollListChapter->Init(epicUI_chapterListItem);
  scrollAllianceBoss->Init(aBossItem);

  // Widgets such as btnGoto and the energy numbers stand in several of these lists. They are the
  // same objects, so a change made through one list shows in the others.
  campainUIList = {scrolllistChapters, itemBg,         titleBg,         EnergyHeart,      EnergyNum1,    EnergyNum2,
                   EnergyNum3,         EnergyAddBG,    btnAddEnergy,    btnEnergyExplain, timeRemaining, itemTitle,
                   itemDesc,           btnGoto,        iconWomen,       chapterGoto,      titleRec,      itemDivide,
                   framelbl,           flashBackLight, iconChestShadow, iconChest,        timeLeft};
  // Elite and epic share one arrangement and differ in the nine widgets passed in; a widget added
  // here reaches both tabs.
  const auto kindList = [this](const Ref<Label>& scrollBg, const Ref<ScrollList>& list, const Ref<Label>& bg,
                               const Ref<Label>& mask, const Ref<Label>& titleBack, const Ref<Label>& potion,
                               const Ref<Label>& iconGoto, const Ref<Label>& chainLeft, const Ref<Label>& chainRight) {
    return std::vector<Ref<UIObject>>{
        scrollBg,        list,       bg,         mask,        titleBack,    potion,
        EnergyNum1,      EnergyNum2, EnergyNum3, EnergyAddBG, btnAddEnergy, btnEnergyExplain,
        timeRemaining,   itemTitle,  itemDesc,   btnGoto,     iconWomen,    iconGoto,
        chainLeft,       chainRight, titleRec,   itemDivide,  framelbl,     flashBackLight,
        iconChestShadow, iconChest,  timeLeft};
  };
  eliteCampaignUIList =
      kindList(eliteUI_scrollListBg, eliteUI_scrollListChapter, eliteUI_bg, eliteUI_maskBg, eliteUI_titleBg,
               eliteUI_potionIcon, eliteUI_iconGoto, eliteUI_chainLeft, eliteUI_chainRight);
  epicCampaignUIList = kindList(epicUI_scrollListBg, epicUI_scrollListChapter, epicUI_bg, epicUI_maskBg, epicUI_titleBg,
                                epicUI_potionIcon, epicUI_iconGoto, epicUI_chainLeft, epicUI_chainRight);
  allianceBossUIList = {scrollAllianceBoss, titleBg,    titleRec,        coolDwonBG,     btnCooldown,
                        coolDownTime,       actionBack, btnRefresh,      btnAttack,      btnGetReward,
                        inputPager,         framelbl,   newAllianceMask, newAllianceBoss};
  showGroup(campainUIList);

  btnAttack->txt = Datas::getArString("Common.Attack");

  g_chapterList.clear();
  g_allianceBoss.clear();
  marchResult = {};
  selectBossItem = {};
  g_rewardCount = 0;
  // -1 means that no boss is chosen, as it does for selectMapID.
  selectBossID = -1;
  // The menu comes back as its last visit left it, the raid's title lifted over its description: the place that the
  // template gives the panel's title is taken once.
  if (titleY == 0) titleY = itemTitle->rect.y;
  flashBackLight->InitSpeed(kLightSpeed, 1);
  bShowFlash = false;
  periodShown = false;
}

// Reads from the seed which campaigns the player may open. A setting that the seed lacks keeps its
// former value, except the "_campaign_on" flags, which are rewritten on each call.
void CampaignMenu::InitUnlockConditionBySeed() {
  const Hash seed = GameMain::getSeed();
  if (const Hash config = seed.child("campaign_config");
      config && config.has("pve_enable") && config.has("unlock_level"))
    showPVE =
        config["pve_enable"].toInt() != 0 && GameMain::instance().getPlayerLevel() >= config["unlock_level"].toInt();
  const int level = seed.at("xp.lvl").toInt();
  // The kind forms the key names: "elite" reads elite_pve_enable and elite_unlock_level from
  // elite_campaign_config. With an unlock level of 20 and a player at level 18, enoughLevel
  // becomes false and limit 20, the number that the refusal text shows.
  const auto read = [&](const std::string& kind, bool& enabled, bool& unlocked, bool& enoughLevel, int& limit) {
    if (const Hash config = seed.child(kind + "_campaign_config")) {
      if (config.has(kind + "_pve_enable")) enabled = config[kind + "_pve_enable"].toInt() > 0;
      if (config.has(kind + "_unlock_level")) {
        limit = config[kind + "_unlock_level"].toInt();
        enoughLevel = level >= limit;
      }
    }
    unlocked = seed.child(kind + "_campaign_on").toInt() > 0;
  };
  read("elite", isEnabledEliteCampaign, isUnlockedEliteCampaign, isEnoughLevelForElite, limitLevel_Elite);
  read("epic", isEnabledEpicCampaign, isUnlockedEpicCampaign, isEnoughLevelForEpic, limitLevel_Epic);
}

// Clears what the last visit left, rereads the unlock conditions and the boss data from the seed,
// and then picks the tab. The choice comes last because building a tab uses the state set before
// it.
void CampaignMenu::OnPush(const Value& param) {
  bodyPicture = "Textures/UI/background/ui_paper_bottom";
  menuHead->setTitle({});
  itemTitle->txt.clear();
  itemDesc->txt.clear();
  selectMapID = -1;
  g_openReport = false;
  resultDue = false;
  newAllianceBoss->SetVisible(false);
  newAllianceMask->SetVisible(false);
  Super::OnPush(param);
  menuOpen = true;
  InitUnlockConditionBySeed();

  btnGoto->SetVisible(false);
  drawFrameTile = false;
  newChapter->SetVisible(Datas::HasNewPVEChapter());
  const Hash seed = GameMain::getSeed();
  lockPVE->SetVisible(!showPVE || seed.at("campaign_config.pve_enable").toInt() == 0);
  for (const auto& widget :
       std::initializer_list<Ref<UIObject>>{scrolllistChapters, timeRemaining, chapterTitle, chapterGoto, EnergyHeart})
    widget->SetVisible(showPVE);
  for (const auto& widget : std::initializer_list<Ref<UIObject>>{EnergyNum1, EnergyNum2, EnergyNum3, EnergyAddBG,
                                                                 btnAddEnergy, btnEnergyExplain})
    widget->SetVisible(false);
  timeRemaining->txt.clear();

  auto& campaign = PVEManager::instance();
  const std::pair<const char*, int> prices[] = {{"apResetCdGem", CampaignType::Normal},
                                                {"apEliteResetCdGem", CampaignType::Elite},
                                                {"apEpicResetCdGem", CampaignType::Epic}};
  // A price missing from the seed leaves the manager's value as it was.
  for (const auto& [key, type] : prices)
    if (seed.has(key)) campaign.SetAllianceBossCoolDownPrice(type, seed[key].toInt());
  const std::pair<const char*, int> bosses[] = {{"activeApLevel", CampaignType::Normal},
                                                {"activeApEliteLevel", CampaignType::Elite},
                                                {"activeApEpicLevel", CampaignType::Epic}};
  // The boss rows are handed over once the manager has its campaign data; before that they are
  // passed over.
  for (const auto& [key, type] : bosses)
    if (seed.has(key) && campaign.IsInited()) campaign.UpdateAllianceBoss(seed[key], type);

  eliteUI_lockPVE->SetVisible(!CheckCouldEnableEliteCampaign());
  epicUI_lockPVE->SetVisible(!CheckCouldEnableEpicCampaign());

  // Without a tab asked for, the hardest open campaign comes first. A number from 2 on stands for the alliance's
  // bosses, and above 3 it names the map whose boss is to be chosen.
  int tab = TOOLBAR_INDEX_CAMPAIGN;
  if (param.isNull()) {
    tab = CheckCouldEnableEliteCampaign()  ? TOOLBAR_INDEX_ELITE
          : CheckCouldEnableEpicCampaign() ? TOOLBAR_INDEX_EPIC
                                           : TOOLBAR_INDEX_CAMPAIGN;
  } else if (const std::int64_t asked = param.toInt64(); asked < 2) {
    // Here 0 and 1 are tab numbers; anything negative falls back to 0.
    tab = static_cast<int>(std::max<std::int64_t>(0, asked));
  } else {
    tab = TOOLBAR_INDEX_ALLIENCEBOSS;
    // A boss's call for help in the alliance's chat names a level of the boss's map, the map's own row its map.
    constexpr std::int64_t kFirstLevelId = 1'000'000;
    // 12003004 is a level id and gives map 12003, while 12003 is below the limit and is taken as
    // the map itself. 2 and 3 open the tab without naming a map.
    if (asked > 3) selectMapID = static_cast<int>(asked >= kFirstLevelId ? asked / 1000 : asked);
  }
  SetToolbarSelectedIndex(tab);
  // SetToolbarSelectedIndex does nothing for the tab already selected, which the campaign's is
  // after Init, so its content is built here directly.
  if (tab == TOOLBAR_INDEX_CAMPAIGN) resetCampaignUI();
}

// Returns early when the tab does not change. Code that needs a tab rebuilt in place has to call
// indexChangedFunc itself.
void CampaignMenu::SetToolbarSelectedIndex(int index) {
  if (index == titleTab->selectedIndex()) return;
  titleTab->SelectTab(index);
  indexChangedFunc(index);
}

// Opens the tab or refuses it. The conditions are tested from the most general to the player's
// own: switched on at all, then unlocked, then level. The player is thus told the first one that
// fails, and a level is named just when level is all that is lacking.
void CampaignMenu::indexChangedFunc(int index) {
  switch (index) {
    case TOOLBAR_INDEX_CAMPAIGN:
      return resetCampaignUI();
    case TOOLBAR_INDEX_ELITE:
      if (!isEnabledEliteCampaign) return refuseTab(Datas::getArString("Common.ComingSoon"));
      if (!isUnlockedEliteCampaign) return refuseTab(Datas::getArString("Campaign.EliteCampaignUnlock"));
      if (!isEnoughLevelForElite) return refuseTab(Datas::getArString("ElitePve.FeaturedLocked", {limitLevel_Elite}));
      return resetEliteCampaignUI();
    case TOOLBAR_INDEX_EPIC:
      if (!isEnabledEpicCampaign) return refuseTab(Datas::getArString("Common.ComingSoon"));
      if (!isUnlockedEpicCampaign) return refuseTab(Datas::getArString("Campaign.EpicCampaignUnlock"));
      if (!isEnoughLevelForEpic) return refuseTab(Datas::getArString("ElitePve.FeaturedLocked", {limitLevel_Epic}));
      return resetEpicCampaignUI();
    case TOOLBAR_INDEX_ALLIENCEBOSS:
      g_refreshTime = GameMain::unixtime();
      if (!GameMain::getSeed().has("allianceDiplomacies"))
        return refuseTab(Datas::getArString("Allianceboss.noalliance"));
      // The chosen boss is dropped but selectMapID is kept: OnPush and popAllianceMenu set it just
      // before, to name the map whose boss is wanted.
      selectBoss = {};
      selectBossID = -1;
      return resetAllianceBoss();
    default:
      return;
  }
}

// Puts the lit tab back and explains the refusal in a dialog. shownTab is written by the reset
// methods after a tab has been built, so during a refusal it still names the tab whose content is
// on screen.
void CampaignMenu::refuseTab(const std::string& text) {
  // The refused tab does not stay lit over the one still shown, however the dialog is closed.
  // A tab refused as the menu opens leaves nothing built behind the dialog: the campaign's own tab stands there.
  titleTab->SelectTab(currentWindowDrawer ? shownTab : TOOLBAR_INDEX_CAMPAIGN);
  if (!currentWindowDrawer) resetCampaignUI();
  // The button's handler goes through guard and is wrapped as a ClickAction, the form in which the
  // table carries it to the dialog.
  PushEventDoneDialog(Hash{{"Msg", text},
                           {"isShowCloseButton", false},
                           {"isShowInputText", false},
                           {"btnHandler", Value(ClickAction(guard([this] { OnRefusedAndReturnNomral(); })))},
                           {"btnTxt", Datas::getArString("Common.OK_Button")}});
}

void CampaignMenu::OnRefusedAndReturnNomral() {
  MenuMgr::Instance().PopMenu();
  // The campaign's tab is built anew even where it is already the one lit.
  titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
  indexChangedFunc(TOOLBAR_INDEX_CAMPAIGN);
}

// The dialog comes from the menu manager and is not this menu's own, so its layout is set on each
// use before it is pushed.
void CampaignMenu::PushEventDoneDialog(Hash table) {
  auto& menus = MenuMgr::Instance();
  const auto dialog = menus.getEventDoneDialog();
  dialog->DisableLabels();
  dialog->setLayout(600, 380);
  dialog->setMsgLayout(70, 140, 0, 100);
  // Centres the button in the width of 600: 160 on either side of its 280.
  dialog->btnConfirm->rect = {160, 251, 280, 80};
  menus.PushEventDoneDialog(std::move(table));
}

// Replaces the content of the window with a new drawer of the given type. The former drawer is
// moved to oldDrawers rather than destroyed, so a switch started from inside it does not free the
// object that is still running; OnPopOver frees them together.
template <class Drawer, class... Args>
void CampaignMenu::buildTab(Args... args) {
  // The test keeps null entries out of oldDrawers when the first tab is built.
  if (currentWindowDrawer) oldDrawers.push_back(std::move(currentWindowDrawer));
  currentWindowDrawer = std::make_unique<Drawer>(args...);
  IWindowerDrawer& drawer = *currentWindowDrawer;
  // The drawer must know its window before it draws the components, which belong to this menu.
  drawer.SetWindow(*this);
  drawer.DrawComponents();
}

// The three methods below follow the same order: build the tab, record it in shownTab, then colour
// the labels that the tabs share.
void CampaignMenu::resetCampaignUI() {
  buildTab<WindowDrawer_Campaign_Normal>();
  shownTab = TOOLBAR_INDEX_CAMPAIGN;
  ResetFontColor();
}

// Elite and epic use the same drawer class and are told apart by the type passed to it.
void CampaignMenu::resetEliteCampaignUI() {
  buildTab<WindowDrawer_Campaign_Hard>(CampaignType::Elite);
  shownTab = TOOLBAR_INDEX_ELITE;
  ResetFontColor();
}

void CampaignMenu::resetEpicCampaignUI() {
  buildTab<WindowDrawer_Campaign_Hard>(CampaignType::Epic);
  shownTab = TOOLBAR_INDEX_EPIC;
  ResetFontColor();
}

void CampaignMenu::resetAllianceBoss() {
  buildTab<WindowDrawer_AllianceBoss>();
  shownTab = TOOLBAR_INDEX_ALLIENCEBOSS;
  // The rest's caption stands on paper, whichever tab coloured the shared labels last.
  ResetFontColor();
}

// Hiding a group also hides the widgets it shares with others, so when groups are swapped the old
// one has to be hidden before the new one is shown. Null entries are skipped.
void CampaignMenu::SetUIObjectVisibleByGroup(const std::vector<Ref<UIObject>>& group, bool shown) {
  for (const auto& widget : group)
    if (widget) widget->SetVisible(shown);
}

// Replaces the whole list that componentRec draws, in the group's order. The visibility of the
// widgets is not touched.
void CampaignMenu::showGroup(const std::vector<Ref<UIObject>>& group) {
  componentRec->component.assign(group.begin(), group.end());
}

// Any index that is not one of the three campaigns gets the boss list, so the result can be used
// without a check for an unknown tab.
Ref<ScrollList> CampaignMenu::GetCurrentScrollList() {
  switch (GetSelectedIndex()) {
    case TOOLBAR_INDEX_CAMPAIGN:
      return scrolllistChapters;
    case TOOLBAR_INDEX_ELITE:
      return eliteUI_scrollListChapter;
    case TOOLBAR_INDEX_EPIC:
      return epicUI_scrollListChapter;
    default:
      return scrollAllianceBoss;
  }
}

// Handles the message for leaving the map screen. The conditions are read again first, since the
// badges and the panel below depend on showPVE.
void CampaignMenu::popSubMenu(const Value& /*isBack*/) {
  InitUnlockConditionBySeed();
  MenuMgr::Instance().PopMenu("PVEMapMenu");
  drawFrameTile = false;
  newChapter->SetVisible(Datas::HasNewPVEChapter());
  lockPVE->SetVisible(!showPVE || !Datas::EnablePVE);
  // Leaving a map while the boss tab is selected leads to the campaign's tab, built anew by the
  // direct call; the return skips ShowTimePve for this path.
  if (CheckIsCampaign_AllianceBoss()) {
    titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
    indexChangedFunc(GetSelectedIndex());
    return;
  }
  // A chapter won to its end on the map has made the next one current: the panel names the chapter that Go opens.
  if (showPVE && Datas::EnablePVE) ShowTimePve();
}

// Leaves the map screen for the boss tab. `param` carries mapId and campaignType.
void CampaignMenu::popAllianceMenu(const Value& param) {
  const Hash at = Hash::fromValue(param);
  MenuMgr::Instance().PopMenu("PVEMapMenu");
  drawFrameTile = false;
  // Both values are stored before indexChangedFunc runs, because that call builds the boss tab for
  // which they are meant.
  selectMapID = at.child("mapId").toInt();
  selectedBossCampaignType = at.child("campaignType").toInt();
  newAllianceBoss->SetVisible(false);
  newAllianceMask->SetVisible(false);
  titleTab->SelectTab(TOOLBAR_INDEX_ALLIENCEBOSS);
  // Called directly because the boss tab may already be the selected one, in which case
  // SetToolbarSelectedIndex would build nothing.
  indexChangedFunc(GetSelectedIndex());
}

// Later calls paint over earlier ones: the frame lies at the bottom, then the tab's group, the
// badges, the flash, and the reward count on top. The badges, flashLabel and rewardCount are in
// none of the lists that Init builds, so they are drawn by hand here.
void CampaignMenu::DrawItem() {
  if (drawFrameTile) framelbl->Draw();
  componentRec->Draw();
  for (const auto& badge : {newChapter, lockPVE, eliteUI_lockPVE, epicUI_lockPVE})
    if (badge->isVisible()) badge->Draw();
  drawFlash();
  if (CheckIsCampaign_AllianceBoss() && rewardCount->isVisible()) rewardCount->Draw();
}

// Direction 0 brightens and 1 dims. The step is scaled by the frame time, so the pace does not
// depend on the frame rate.
void CampaignMenu::stepFlash() {
  if (!bShowFlash) return;
  const float step = flashAlphaSpeed * engine::clock::deltaTime();
  curFlashAlpha += curFlashDir == 0 ? step : -step;
  // The bound is checked after the step, so alpha can overshoot: with a step of 0.05, 0.98 becomes
  // 1.03 and turns round. drawFlash clamps it for that reason.
  if (curFlashAlpha <= kFlashLow) curFlashDir = 0;
  if (curFlashAlpha >= kFlashHigh) curFlashDir = 1;
}

void CampaignMenu::drawFlash() {
  if (!bShowFlash || !CheckIsCampaign_AllianceBoss()) return;
  // The drawing colour is shared by whatever is drawn next, so it is saved here and put back after
  // the label.
  const Color before = Gui::color();
  Gui::setAlpha(std::clamp(curFlashAlpha, 0.f, 1.f));
  flashLabel->Draw();
  Gui::setColor(before);
}

// Draws just the shadow: the widget itself in translucent black, shifted by 10 on both axes. The
// caller draws the widget afterwards, or the shadow would lie on top of it.
void CampaignMenu::DrawShadow(UIObject& widget) {
  constexpr float kShadowShift = 10, kShadowAlpha = 0.64f;
  // Position and colour are saved before the change and restored at the end; without that the
  // widget would wander by 10 with each call and stay black.
  const Rect was = widget.rect;
  const Color colour = widget.GetColor();
  widget.rect.x += kShadowShift;
  widget.rect.y += kShadowShift;
  widget.SetColor({0, 0, 0, kShadowAlpha});
  widget.Draw();
  widget.rect = was;
  widget.SetColor(colour);
}

// Brings the time texts up to date without moving lists or animations, which Update does as well.
void CampaignMenu::FollowClock() {
  if (!CheckIsCampaign_AllianceBoss()) UpdateEnergy();
  if (const auto* period = PVEManager::instance().GetPeriodChapterInfo())
    timeLeft->txt = period->FormatTimeLeft(CheckIsCampaign_Normal());
}

void CampaignMenu::Update() {
  Super::Update();
  stepFlash();
  // One list is stepped per frame, that of the selected tab. The boss tab counts down its rest,
  // the campaign tabs their energy.
  if (CheckIsCampaign_AllianceBoss()) {
    scrollAllianceBoss->Update();
    RefreshAllianceBossCoolDownTime();
  } else {
    GetCurrentScrollList()->Update();
    UpdateEnergy();
  }
  // The pointer is null while no period chapter runs; it is asked for anew each frame and not
  // kept.
  if (const auto* period = PVEManager::instance().GetPeriodChapterInfo()) {
    timeLeft->txt = period->FormatTimeLeft(CheckIsCampaign_Normal());
    flashBackLight->Update();
  } else if (periodShown && !CheckIsCampaign_AllianceBoss()) {
    // The chapter has ended where no notice tells of it (on another tab, or under another screen): the panel stops
    // counting a time that is over, and its Go leads to the current chapter, as it now says.
    ShowTimePve();
  }
}

Picture CampaignMenu::keeperPicture() {
  return TextureMgr::instance().LoadTextureByRace("character_Vethra", TextureType::FTE);
}

// Writes the locked state again on each tick, so text set by other code does not stay. It concerns
// the normal tab alone.
void CampaignMenu::FixedUpdate() {
  Super::FixedUpdate();
  if (!CheckIsCampaign_Normal()) return;
  if (!showPVE) {
    itemTitle->txt = Datas::getArString("Pve.FeaturedLocked");
    iconWomen->image = keeperPicture();
    setFont(*itemTitle, FontType::Font_Middl_Bold, engine::Align::Center, titleY);
  }
  // Comes second on purpose: where both conditions hold, "coming soon" replaces the text about the
  // locked feature.
  if (!Datas::EnablePVE) itemTitle->txt = Datas::getArString("Common.ComingSoon");
}

// `y` is an absolute position and not an offset, so FixedUpdate can call this on every tick
// without the label drifting.
void CampaignMenu::setFont(Label& label, FontType font, engine::Align align, float y) {
  label.rect.y = y;
  label.font = font;
  label.mystyle.text.align = align;
}

// Takes the menu down. The lists are emptied first, and pending calls are cancelled before the
// drawers are destroyed, so that none of them reaches a drawer that is gone.
void CampaignMenu::OnPopOver() {
  for (const auto& list : {scrolllistChapters, eliteUI_scrollListChapter, epicUI_scrollListChapter, scrollAllianceBoss})
    list->ClearData();
  g_chapterList.clear();
  g_allianceBoss.clear();
  GameMain::instance().PlaySceneMusic();
  menuOpen = false;
  cancelAllCalls();
  currentWindowDrawer.reset();
  oldDrawers.clear();
  // OnPush clears g_openReport; while it is still false, the report gets its chance to open now.
  // marchResult is emptied after this call, not before it.
  if (!g_openReport) OnpenMarchReportOnClose();
  marchResult = {};
  Super::OnPopOver();
}

VG_DESCRIBE(CampaignMenu) {
  VG_FIELDS(framelbl, titleRec, titleBg, itemBg, actionBack, newChapter, lockPVE, eliteUI_lockPVE, epicUI_lockPVE,
            flashLabel, componentRec);
  VG_FIELDS(scrolllistChapters, chapterListItem, eliteUI_chapterListItem, epicUI_chapterListItem, aBossItem,
            chapterTitle, chapterTitleBg, chapterGoto, iconWomen, itemTitle, itemDesc, itemDivide, timeLeft, iconChest,
            iconChestShadow, flashBackLight, btnGoto, btnAddEnergy, btnEnergyExplain);
  VG_FIELDS(EnergyHeart, EnergyNum1, EnergyNum2, EnergyNum3, EnergyAddBG, EnergyAddMask, timeRemaining,
            eliteUI_scrollListChapter, epicUI_scrollListChapter, eliteUI_bg, eliteUI_titleBg, eliteUI_iconGoto,
            eliteUI_potionIcon, eliteUI_maskBg, eliteUI_chainLeft, eliteUI_chainRight, eliteUI_scrollListBg);
  VG_FIELDS(epicUI_bg, epicUI_titleBg, epicUI_iconGoto, epicUI_potionIcon, epicUI_maskBg, epicUI_chainLeft,
            epicUI_chainRight, epicUI_scrollListBg, scrollAllianceBoss, inputPager, btnRefresh, btnAttack, btnGetReward,
            btnCooldown, coolDwonBG, coolDownTime, newAllianceBoss, newAllianceMask, rewardCount);
  VG_FIELDS(fontColor_normal, fontColor_elite, fontColor_epic);
  // Other menus reach these methods by name through SendMenuMessage: AllianceWinMenu sends
  // "EnableScrollist" and "OpenResult", AllianceBossRewards sends "RefreshBoss". Renaming a method
  // here means changing those strings too, which the compiler does not check.
  VG_MESSAGES(GetSelectedIndex, popSubMenu, popAllianceMenu, EnableScrollist, resetCampaignUI, updateCurChapter,
              updateCouldEnableEliteCampaign, updateCouldEnableEpicCampaign, pushChapterMenu, SelectBoss, RefreshBoss,
              RefreshCoolDown, OnAllianceBossMarch, SetBossAttack, OpenResult);
}

}  // namespace vellgard
