// The three campaign tabs of the campaign menu: the panel of the current chapter or the running time-period chapter,
// the campaign's energy, and its chapters group by group.
#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "hud/MainChrom.h"
#include "pve/PVEManager.h"
#include "pve/StoryNode.h"
#include "pve/screens/CampaignMenu.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {
namespace {

// Distances of the energy row, all used by updateNum. kDigitStep runs from the left edge of one
// digit to that of the next, and kTimeGap from the left edge of the last digit to the countdown,
// so both include the width of a digit. kAddGap is the least distance from the start of the
// countdown to the buy button's background.
constexpr float kDigitStep = 17, kTimeGap = 23, kAddGap = 70, kAddButtonGap = 8, kAddButtonShift = 2,
                kEpicPotionGap = 15;
// The story is pushed this long after the map screen, so that it lies over that screen and not
// under it.
constexpr double kStoryDelay = 0.3;
/// The time-period chapter's name stands higher, over its description.
constexpr float kPeriodTitleRise = 41;

std::string T(std::string_view key) { return Datas::getArString(key); }

// Puts a story over whatever menu is on top. The kind travels as an integer, inside a table that
// repeats the key NodeType. Nothing is tested here: both callers make sure first that the chapter
// has a narrative with something in it.
void pushStory(const PVEChapter& chapter, StoryNodeType kind) {
  MenuMgr::Instance().PushMenu("StoryMenu",
                               Hash{{"narratives", chapter.narrative},
                                    {"NodeType", Hash{{"NodeType", static_cast<int>(kind)}}},
                                    {"param", Hash{{"Id", chapter.Id}}}},
                               "trans_immediate");
}

// Low-end devices get no chapter stories. showFTE asks this before it moves its mark of the
// stories seen, so a story skipped here does not count as shown.
bool storiesShown() {
  const auto& device = Datas::Instance().getDeviceInfo();
  return !device.LowendDevices();
}

/// The maps of a chapter that the ruler has won. The chapters are read again each time a tab is built, without the
/// levels that the ruler has played, so a map counts as won also when the map after it is open, or, for the last map,
/// when the next chapter is: neither opens before it is won. Only the map that collects keys for a next map still
/// shut can be won with nothing open after it; its chapter's history tells (see `chapterCollectingKeys`).
int mapsWon(const PVEChapter& chapter) {
  const auto maps = chapter.PveMaps();
  // The lookup uses the chapter's own campaign type, not the tab's. With no next chapter, nextOpen
  // stays false and the last map counts only through passedAll.
  const auto next = PVEManager::instance().GetPveChapter(chapter.nextChapterID, chapter.CampaignType());
  const bool nextOpen = next && !next->Locked;
  int won = 0;
  // Example: three maps, none with passedAll, the first two open, the third and the next chapter
  // shut. Map 0 counts because map 1 is open, map 1 does not because map 2 is shut, and map 2
  // falls back on nextOpen, which is false: one map won.
  for (std::size_t i = 0; i < maps.size(); ++i)
    won += maps[i]->passedAll || (i + 1 < maps.size() ? !maps[i + 1]->locked : nextOpen) ? 1 : 0;
  return won;
}

/// The open chapter whose map collects keys for the next map, while its history is not read yet.
Shared<PVEChapter> chapterCollectingKeys(int type) {
  auto& campaign = PVEManager::instance();
  const auto* ids = campaign.GetChapterIDsByCampaignType(type);
  if (!ids) return nullptr;
  for (const int id : *ids) {
    const auto chapter = campaign.GetPveChapter(id, type);
    // A chapter whose history is already read is passed over, so redrawing the tab does not ask
    // for the same history again. The first chapter that fits is returned, and the rest are not
    // looked at.
    if (!chapter || chapter->Locked || chapter->hasSyncHistory) continue;
    for (const auto& map : chapter->PveMaps())
      if (map->showKey && !map->locked) return chapter;
  }
  return nullptr;
}

}  // namespace

/// A row of the chapter list: a chapter, or the name of the group that the chapters below belong to.
class ChapterItem : public ListItem {
  VG_CLASS(ChapterItem, ListItem)

  void SetRowData(const Value& data) override {
    chapter = data.as<Shared<PVEChapter>>();
    if (!chapter) return;
    // Group rows come from chapterRows and carry little more than a group number, so nothing else
    // of the chapter may be read for them. The visibility of both kinds of widget is set on each
    // call, which lets one row change from a group's name to a chapter and back.
    const bool separator = chapter->bGroupSep;
    groupName->SetVisible(separator);
    for (const auto& widget : {title, description, icon, card}) widget->SetVisible(!separator);
    btnSelect->SetVisible(!separator);
    showLock(!separator && chapter->Locked);
    if (separator) {
      groupName->txt = chapter->getGroupName();
      return;
    }
    title->txt = chapter->Name();
    showProgress();
    // Six pictures are used in turn: Id 1 gives picture 1, Id 6 gives 6 and Id 7 gives 1 again.
    // This counts on Ids that start at 1.
    icon->image = Picture::find(fmt::format("pve_chapter_{}", (chapter->Id - 1) % 6 + 1));
    // The handler reads the row's chapter and its lock when the tap comes, not when the row is
    // filled, so a chapter opened in the meantime reacts as an open one. The row reaches the menu
    // by name and does nothing if that menu is no longer there.
    btnSelect->OnClick = guard([this] {
      if (chapter->Locked) return MenuMgr::Instance().PushMessage(T("Campaign.ChapterLocked"));
      if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu"))
        menu->SendMenuMessage("pushChapterMenu", chapter);
    });
  }

  /// The count and the lock follow the ruler's wins on the map screen, over which this list stays open: the last map
  /// of a chapter won there opens the next chapter.
  void Update() override {
    Super::Update();
    if (!chapter || chapter->bGroupSep) return;
    showLock(chapter->Locked);
    showProgress();
  }

 private:
  /// A shut chapter shows its padlock; only an open one carries the arrow that invites a tap. A group's name has
  /// neither.
  void showLock(bool locked) {
    lockMark->SetVisible(locked);
    arrow->SetVisible(!chapter->bGroupSep && !locked);
    // Without the arrow the line of a shut chapter runs on to the card's edge, where it has room for its last word.
    constexpr float kBeforeArrow = 10, kCardMargin = 16;
    // Must follow the line that shows or hides the arrow, since it reads that result. With the
    // description at x 120, an arrow at 500 leaves 500 - 10 - 120 = 370; with no arrow, a card 560
    // wide leaves 560 - 16 - 120 = 424. The card's width serves as its right edge, which holds for
    // a card that starts at x 0.
    description->rect.width =
        (arrow->visible ? arrow->rect.x - kBeforeArrow : card->rect.width - kCardMargin) - description->rect.x;
  }

  // The total comes from getMapCount, while mapsWon walks the list of PveMaps; the two must agree
  // for the line to read right.
  void showProgress() {
    description->txt = chapter->Locked
                           ? T("Campaign.ChapterLocked")
                           : Datas::getArString("Campaign.MapsWon", {mapsWon(*chapter), chapter->getMapCount()});
  }

  Ref<Label> card, arrow, groupName, lockMark;
  Shared<PVEChapter> chapter;
};

VG_DESCRIBE(ChapterItem) { VG_FIELDS(card, arrow, groupName, lockMark); }

// Puts the panel into its waiting state and only then asks for the data. The order matters: an
// answer that came at once would have its widgets hidden again if the request went first.
void CampaignMenu::WindowDrawer_Campaign::InitComponents() {
  CampaignMenu& m = *menu;
  m.bShowFlash = false;
  m.selectBossID = m.selectMapID = -1;
  m.InitComponetForCampaign();
  SendRequestForPVEData();
}

// The countdown is the one widget shown here, and its text is emptied so that the time of the tab
// before does not stand there until the new data arrives.
void CampaignMenu::InitComponetForCampaign() {
  for (const auto& widget : {timeLeft, iconChest, iconChestShadow, iconWomen}) widget->SetVisible(false);
  iconWomen->image = keeperPicture();
  flashBackLight->SetVisible(false);
  timeRemaining->SetVisible(true);
  timeRemaining->txt.clear();
}

// The common drawer has no data of its own. The normal and the hard tabs each send their own
// request and draw themselves when the answer comes.
void CampaignMenu::WindowDrawer_Campaign::SendRequestForPVEData() {}

// The part of the drawing that the normal and the hard tabs share. Both call it after they have
// switched their widget groups, because showing a group afterwards would bring back what is hidden
// here, such as the time-period widgets.
void CampaignMenu::WindowDrawer_Campaign::ResetComponentByPveData() {
  CampaignMenu& m = *menu;
  m.titleRec->txt = T("Common.Current");
  m.itemTitle->SetVisible(true);
  if (m.showPVE && Datas::EnablePVE) m.ShowTimePve();
  m.iconWomen->SetVisible(true);
  m.UpdateChapterList();
  m.UpdateEnergy();
  // The summary cannot tell whether the map collecting keys is won; the chapter's history can, and the chapter then
  // opens without asking for it again.
  const int type = m.CampaignTypeOfTab();
  if (const auto chapter = chapterCollectingKeys(type))
    chapter->CheckPastPveData(chapter->Id, type, guard([this] {
                                // The answer can come after the ruler has closed the menu or
                                // changed the tab, so the drawer checks that it is still the
                                // current one. Only the rows are refreshed: UpdateChapterList
                                // would call ResetPos and lose the place to which the ruler has
                                // scrolled.
                                if (menu->menuOpen && menu->currentWindowDrawer.get() == this)
                                  menu->GetCurrentScrollList()->UpdateItems(true);
                              }));
}

void CampaignMenu::WindowDrawer_Campaign_Normal::SendRequestForPVEData() {
  auto& campaign = PVEManager::instance();
  // The mark is set before the check, so that the check already finds the normal campaign due for
  // a sync.
  campaign.SetNeedSync(CampaignType::Normal);
  campaign.CheckPveData(guard([this] { ResetComponentByPveData(); }));
}

void CampaignMenu::WindowDrawer_Campaign_Normal::ResetComponentByPveData() {
  CampaignMenu& m = *menu;
  // The history of a tab that the ruler has left would draw its chapters under the tab he chose since.
  if (!m.menuOpen || m.currentWindowDrawer.get() != this) return;
  // The groups of the other tabs are hidden before this tab's own is shown. In the reverse order a
  // widget that belongs to two groups would end up hidden.
  for (const auto* group : {&m.allianceBossUIList, &m.eliteCampaignUIList, &m.epicCampaignUIList})
    m.SetUIObjectVisibleByGroup(*group, false);
  m.SetUIObjectVisibleByGroup(m.campainUIList, true);
  // Showing the group has just made its widgets visible, so those that make sense only in an open
  // campaign are set again here, after it.
  for (const auto& widget : std::initializer_list<Ref<UIObject>>{
           m.EnergyNum1, m.EnergyNum2, m.EnergyNum3, m.timeLeft, m.iconChest, m.iconChestShadow, m.flashBackLight,
           m.timeRemaining, m.btnAddEnergy, m.btnEnergyExplain, m.EnergyHeart})
    widget->SetVisible(m.showPVE);
  // When both reasons apply, the second text replaces the first. The chosen text survives the
  // shared drawing below, because that writes a chapter's name only when showPVE and EnablePVE are
  // both set.
  if (!m.showPVE || !Datas::EnablePVE) {
    m.btnGoto->SetVisible(false);
    if (!m.showPVE) m.itemTitle->txt = T("Pve.FeaturedLocked");
    if (!Datas::EnablePVE) m.itemTitle->txt = T("Common.ComingSoon");
  }
  m.menuHead->setTitle(T("ModalTitle.Campaign"));
  WindowDrawer_Campaign::ResetComponentByPveData();
  m.showGroup(m.campainUIList);
}

// One class serves the elite and the epic tab, and kind tells which of the two this drawer is.
bool CampaignMenu::WindowDrawer_Campaign_Hard::CheckNeedSyncPveData() {
  return kind == CampaignType::Elite ? menu->CheckCouldEnableEliteCampaign() : menu->CheckCouldEnableEpicCampaign();
}

void CampaignMenu::WindowDrawer_Campaign_Hard::SendRequestForPVEData() {
  // A campaign that cannot be enabled yet is neither marked for a sync nor asked for, so no answer
  // will come to redraw the tab.
  if (!CheckNeedSyncPveData()) return;
  auto& campaign = PVEManager::instance();
  campaign.SetNeedSync(kind);
  auto ready = guard([this] { ResetComponentByPveData(); });
  if (kind == CampaignType::Elite)
    campaign.CheckPveData_Elite(std::move(ready));
  else
    campaign.CheckPveData_Epic(std::move(ready));
}

void CampaignMenu::WindowDrawer_Campaign_Hard::ResetComponentByPveData() {
  CampaignMenu& m = *menu;
  if (!m.menuOpen || m.currentWindowDrawer.get() != this) return;
  const bool elite = kind == CampaignType::Elite;
  const auto& own = elite ? m.eliteCampaignUIList : m.epicCampaignUIList;
  // Hides the groups of the three other tabs, the other hard campaign included, before its own
  // group is shown.
  for (const auto* group :
       {&m.allianceBossUIList, &m.campainUIList, elite ? &m.epicCampaignUIList : &m.eliteCampaignUIList})
    m.SetUIObjectVisibleByGroup(*group, false);
  m.SetUIObjectVisibleByGroup(own, true);
  Label& potion = *(elite ? m.eliteUI_potionIcon : m.epicUI_potionIcon);
  potion.SetVisible(m.showPVE);
  if (!elite) potion.image = Picture::load("Textures/UI/PVE_Epic/icon_potion_epicCamp");
  // The lock needs both conditions: a campaign that is unlocked but has showPVE off shows no lock.
  const bool unlocked = elite ? m.isUnlockedEliteCampaign : m.isUnlockedEpicCampaign;
  (elite ? m.eliteUI_lockPVE : m.epicUI_lockPVE)->SetVisible(!m.showPVE && !unlocked);
  m.menuHead->setTitle(T(elite ? "Campaign.EliteCampaign" : "Campaign.EpicCampaign"));
  WindowDrawer_Campaign::ResetComponentByPveData();
  m.showGroup(own);
}

// The normal colour is the fallback, so the alliance boss tab gets it too.
void CampaignMenu::ResetFontColor() {
  const Color colour = CheckIsCampaign_Elite()  ? fontColor_elite
                       : CheckIsCampaign_Epic() ? fontColor_epic
                                                : fontColor_normal;
  for (const auto& label : {itemTitle, itemDesc, titleRec, timeLeft}) label->SetTextColor(colour);
}

// Fills the panel with the running time-period chapter, or hands over to ShowChapterName when none
// runs. The time widgets are hidden first, so the early return leaves none of them from a period
// that has ended.
void CampaignMenu::ShowTimePve() {
  for (const auto& widget : {timeLeft, iconChest, iconChestShadow}) widget->SetVisible(false);
  flashBackLight->SetVisible(false);
  const auto* period = PVEManager::instance().GetPeriodChapterInfo();
  periodShown = period != nullptr;
  if (!period) return ShowChapterName();
  itemTitle->txt = period->GetName();
  timeLeft->txt = period->FormatTimeLeft(CheckIsCampaign_Normal());
  // The height is taken from the stored titleY and not from where the title stands now, so
  // repeated calls do not push it up step by step.
  setFont(*itemTitle, FontType::Font_Big, engine::Align::Left, titleY - kPeriodTitleRise);
  iconWomen->image = Picture::load(period->icon);
  itemDesc->txt = period->GetDesc();
  for (const auto& widget : {timeLeft, itemDesc, iconChest, iconChestShadow, itemTitle, titleRec})
    widget->SetVisible(true);
  flashBackLight->SetVisible(true);
  flashBackLight->Begin();
}

// Takes back what ShowTimePve changes for a period: the picture, the title's font, alignment and
// height, and the description. Without a current chapter the title is empty.
void CampaignMenu::ShowChapterName() {
  const auto chapter = PVEManager::instance().CurrentChapter();
  itemTitle->txt = chapter ? chapter->Name() : std::string();
  iconWomen->image = keeperPicture();
  setFont(*itemTitle, FontType::Font_Middl_Bold, engine::Align::Center, titleY);
  itemDesc->SetVisible(false);
}

std::vector<Shared<PVEChapter>> CampaignMenu::chapterRows(int campaignType) {
  std::vector<Shared<PVEChapter>> rows;
  // Needed besides group because the first chapter may have groupID 0, which equals the starting
  // value and would otherwise get no header.
  bool first = true;
  int group = 0;
  for (const auto& chapter : PVEManager::instance().GetChaptersArray(campaignType)) {
    // A header is added wherever the group changes from one chapter to the next. Groups 1, 1, 2
    // give five rows: header, chapter, chapter, header, chapter. The chapters must therefore come
    // sorted by group; an order of 1, 2, 1 would show the header of group 1 twice.
    if (first || chapter->groupID != group) {
      // A header is a chapter made up for the list and not kept in the store. Whoever takes a row
      // has to test bGroupSep before using it as a chapter, as ChapterItem and pushChapterMenu do.
      auto separator = makeShared<PVEChapter>();
      separator->campaignType = campaignType;
      separator->groupID = chapter->groupID;
      separator->bGroupSep = true;
      rows.push_back(std::move(separator));
    }
    first = false;
    group = chapter->groupID;
    rows.push_back(chapter);
  }
  return rows;
}

// Builds the rows anew and returns the list to its start, as suits a tab just opened. The alliance
// boss tab has no chapter rows and is left alone.
void CampaignMenu::UpdateChapterList() {
  if (CheckIsCampaign_AllianceBoss()) return;
  g_chapterList = chapterRows(CampaignTypeOfTab());
  const auto list = GetCurrentScrollList();
  list->SetData(g_chapterList);
  list->ResetPos();
  for (const auto& widget : std::initializer_list<Ref<UIObject>>{btnGoto, list, chapterTitle, chapterGoto})
    widget->SetVisible(showPVE);
}

// The lighter refresh: it replaces the title's text and the rows, but unlike UpdateChapterList
// does not call ResetPos, and it leaves the title's font and place as they are.
void CampaignMenu::updateCurChapter() {
  if (CheckIsCampaign_AllianceBoss()) return;
  const auto* period = PVEManager::instance().GetPeriodChapterInfo();
  const auto chapter = PVEManager::instance().CurrentChapter();
  itemTitle->txt = period ? period->GetName() : chapter ? chapter->Name() : std::string();
  g_chapterList = chapterRows(CampaignTypeOfTab());
  GetCurrentScrollList()->SetData(g_chapterList);
}

// Null on the alliance boss tab, which has no chapter energy, so callers test the result.
PVEEnergy* CampaignMenu::GetEnergyObject() {
  if (CheckIsCampaign_AllianceBoss()) return nullptr;
  return PVEManager::instance().GetCurEnergy(CampaignTypeOfTab());
}

void CampaignMenu::UpdateEnergy() {
  const PVEEnergy* energy = GetEnergyObject();
  if (!energy) return;
  const bool full = energy->isEnergyLimited();
  EnergyAddBG->SetVisible(!full);
  btnAddEnergy->SetVisible(!full);
  btnEnergyExplain->SetVisible(true);
  timeRemaining->SetVisible(true);
  const std::int64_t seconds = energy->getEnergyTimeRemaining();
  // With less than a second to go timeFormat would give an empty text, so blanks stand in for it.
  timeRemaining->txt = full ? T("Pve.StaminaFull") : seconds >= 1 ? timeFormat(seconds) : "  ";
  // Has to come last: updateNum measures the countdown's text, just set, to place the buy button.
  updateNum(energy->GetCurEnergy());
}

// Draws the number as up to three digit pictures and lines up the countdown and the buy button
// behind them. The row starts at the right edge of the icon of the current tab, so it must be laid
// out again when the tab changes.
void CampaignMenu::updateNum(int num) {
  const auto right = [](const Ref<Label>& widget) { return widget->rect.x + widget->rect.width; };
  const float start = CheckIsCampaign_Elite()  ? right(eliteUI_potionIcon)
                      : CheckIsCampaign_Epic() ? right(epicUI_potionIcon) + kEpicPotionGap
                                               : right(EnergyHeart);
  const auto digit = [](const Ref<Label>& widget, int value) {
    widget->image = Picture::load("Textures/UI/icon/" + std::to_string(value));
    widget->SetVisible(true);
  };
  // A negative amount is drawn as 0, since there is no picture for a minus sign here.
  num = std::max(0, num);
  EnergyNum1->rect.x = start;
  Ref<Label> last = EnergyNum1;
  if (num <= 9) {
    digit(EnergyNum1, num);
    EnergyNum2->SetVisible(false);
    EnergyNum3->SetVisible(false);
  } else if (num <= 99) {
    digit(EnergyNum1, num / 10);
    digit(EnergyNum2, num % 10);
    EnergyNum2->rect.x = EnergyNum1->rect.x + kDigitStep;
    EnergyNum3->SetVisible(false);
    last = EnergyNum2;
  } else {
    // For 305 the digits are 305 / 100 = 3, 305 % 100 / 10 = 0 and 305 % 10 = 5. They stand at
    // start, start + 17 and start + 34, and the countdown follows at start + 57.
    digit(EnergyNum1, std::min(num / 100, 9));
    digit(EnergyNum2, num % 100 / 10);
    digit(EnergyNum3, num % 10);
    EnergyNum2->rect.x = EnergyNum1->rect.x + kDigitStep;
    EnergyNum3->rect.x = EnergyNum2->rect.x + kDigitStep;
    last = EnergyNum3;
  }
  timeRemaining->rect.x = last->rect.x + kTimeGap;
  // The wait for the next point can be as long as "4m59s": the buy button keeps clear of it.
  const float waitWidth = timeRemaining->mystyle.widthOf({timeRemaining->txt, timeRemaining->image});
  // A text 50 wide needs 58 and the button stays at the usual 70; one 80 wide pushes it to 88.
  EnergyAddBG->rect.x = timeRemaining->rect.x + std::max(kAddGap, waitWidth + kAddButtonGap);
  btnAddEnergy->rect.x = EnergyAddBG->rect.x - kAddButtonShift;
}

// Shows the two largest units and drops the rest: 3725 gives "1h2m", 3600 gives "1h0m", 299 gives
// "4m59s" and 45 gives "45s". Zero and negative times give an empty text.
std::string CampaignMenu::timeFormat(std::int64_t seconds) {
  const std::int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
  if (hours >= 1) return fmt::format("{}h{}m", hours, minutes);
  if (minutes >= 1) return fmt::format("{}m{}s", minutes, rest);
  if (rest >= 1) return fmt::format("{}s", rest);
  return {};
}

void CampaignMenu::handleBuyEnergy(const Value& /*param*/) {
  if (CheckIsCampaign_AllianceBoss()) return;
  // Empty options mean that there is nothing to buy, and the ruler is told that the energy is
  // full.
  if (const Hash options = PVEManager::instance().openBuyEnergy(CampaignTypeOfTab()))
    MenuMgr::Instance().PushEventDoneDialog(options);
  else
    MenuMgr::Instance().PushMessage(T("Pve.StaminaFull"));
}

void CampaignMenu::handleEnergyExplain(const Value& /*param*/) {
  struct Rule {
    int tab;
    const char *config, *text, *prefix;
  };
  // Each tab's settings lie in a table of their own, and their keys carry a prefix: on the elite
  // tab "interval" is read as "elite_interval".
  static constexpr Rule kRules[] = {{TOOLBAR_INDEX_CAMPAIGN, "energy_config", "PveStamiaRule.Common", ""},
                                    {TOOLBAR_INDEX_ELITE, "elite_energy_config", "PveStamiaRule.Elite", "elite_"},
                                    {TOOLBAR_INDEX_EPIC, "epic_energy_config", "PveStamiaRule.Epic", "epic_"}};
  std::string text;
  const Hash seed = GameMain::getSeed();
  for (const Rule& rule : kRules) {
    const Hash config = seed.child(rule.config);
    if (rule.tab != GetSelectedIndex() || !config) continue;
    const std::string prefix = rule.prefix;
    // The order of the arguments is part of the text's contract: interval, common item limit, item
    // use limit.
    text = Datas::getArString(
        rule.text, {config.child(prefix + "interval").toText(), config.child(prefix + "item_common_limit").toText(),
                    config.child(prefix + "item_use_limit").toText()});
  }
  MenuMgr::Instance().PushMenu("EnergyExplain", text, "trans_pop");
}

void CampaignMenu::handleClick(const Value& /*param*/) {
  drawFrameTile = true;
  // The chapter comes through a callback, perhaps later. It needs no test here, because
  // pushChapterMenu drops an empty one.
  PVEManager::instance().RetrieveHighlightChapter(
      CheckIsCampaign_Elite(), guard([this](Shared<PVEChapter> chapter) { pushChapterMenu(Value(chapter)); }));
}

void CampaignMenu::pushChapterMenu(const Value& param) {
  const auto chapter = param.as<Shared<PVEChapter>>();
  if (!chapter || chapter->bGroupSep) return;
  // The first chapter opened clears the mark for new chapters. The setting is stored before the
  // main screen's icon is updated, so that the icon can follow it.
  if (newChapter->isVisible()) {
    Datas::SetNewPVEChapter(1);
    newChapter->SetVisible(false);
    if (const Ref<MainChrom> hud = MenuMgr::Instance().mainChrom) hud->UpdatePVEIcon();
  }
  // The Id is kept instead of the chapter, because openChapter and the stories run later and look
  // the chapter up afresh.
  _ClickChapterId = chapter->Id;
  const int type = chapter->isPeriodPVE ? CampaignType::Period : CampaignTypeOfTab();
  // The row may hold a chapter of an older build of the campaign: the one in the store is the one that opens.
  const auto current = PVEManager::instance().GetPveChapter(chapter->Id, type);
  if (!current) return;
  // With the history at hand the chapter opens at once; otherwise it is fetched first and
  // openChapter runs on the answer.
  if (current->hasSyncHistory) return openChapter();
  current->CheckPastPveData(current->Id, type, guard([this] { openChapter(); }));
}

void CampaignMenu::openChapter() {
  const int type = CampaignTypeOfTab();
  const auto chapter = PVEManager::instance().GetPveChapter(_ClickChapterId, type);
  if (!chapter) return;
  MenuMgr::Instance().PushMenu("PVEMapMenu", Value(chapter), "trans_horiz");
  const bool period = chapter->isPeriodPVE;
  // Only the flag goes into the delayed call. The story methods find the chapter again through
  // _ClickChapterId and give up if it is gone.
  callAfter("chapterStory", kStoryDelay, guard([this, period] { period ? showPeriodStory() : showFTE(); }));
}

void CampaignMenu::showFTE() {
  if (!storiesShown()) return;
  auto& campaign = PVEManager::instance();
  const int type = CampaignTypeOfTab();
  const auto chapter = campaign.GetPveChapter(_ClickChapterId, type);
  if (!chapter) return;
  const int order = campaign.getOrderById(chapter->Id, type);
  // The stored order is a high-water mark, so a chapter's story comes up once. With 3 stored,
  // chapter 4 sets the mark to 4 and shows its story; opened again, or after it chapter 2, nothing
  // is shown.
  if (Datas::CurPVEChapterOrder() >= order) return;
  // Moved before the narrative is tested, so a chapter without a story advances the mark too.
  Datas::SetCurPVEChapterOrder(order);
  if (chapter->narrative && chapter->narrative.size() > 0) pushStory(*chapter, StoryNodeType::pveChapter);
}

// Unlike showFTE it keeps no mark: the story returns each time the chapter is opened, until its
// first level is passed.
void CampaignMenu::showPeriodStory() {
  if (!storiesShown()) return;
  const auto chapter = PVEManager::instance().GetPveChapter(_ClickChapterId, CampaignType::Period);
  if (!chapter || !chapter->narrative || chapter->narrative.size() == 0 || chapter->HasPassedFirstLevel()) return;
  pushStory(*chapter, StoryNodeType::periodChapter);
}

}  // namespace vellgard
