// The campaign's entry screen: a tab for each campaign with its energy and its chapters, group by group.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/Unbuilt.h"
#include "pve/PVEManager.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int TOOLBAR_INDEX_CAMPAIGN = 0, TOOLBAR_INDEX_ELITE = 1, TOOLBAR_INDEX_EPIC = 2;

int GetCampaignTypeByTabIndex(int tab) {
  return tab == TOOLBAR_INDEX_ELITE ? CampaignType::Elite : tab == TOOLBAR_INDEX_EPIC ? CampaignType::Epic : 0;
}

}  // namespace

/// A row of the chapter list: a chapter, or the name of the group that the chapters below belong to.
class ChapterItem : public ListItem {
  VG_CLASS(ChapterItem, ListItem)

  void SetRowData(const Value& data) override {
    chapter = data.as<Shared<PVEChapter>>();
    if (!chapter) return;
    const bool separator = chapter->bGroupSep;
    groupName->SetVisible(separator);
    for (const auto& widget : {title, description, icon, card, arrow}) widget->SetVisible(!separator);
    btnSelect->SetVisible(!separator);
    lockMark->SetVisible(!separator && chapter->Locked);
    if (separator) {
      groupName->txt = chapter->getGroupName();
      return;
    }
    title->txt = chapter->Name();
    int passed = 0;
    for (const auto& map : chapter->PveMaps()) passed += map->passedAll ? 1 : 0;
    description->txt = chapter->Locked ? Datas::getArString("Campaign.ChapterLocked")
                                       : Datas::getArString("Campaign.MapsWon", {passed, chapter->getMapCount()});
    icon->image = Picture::find(fmt::format("pve_chapter_{}", (chapter->Id - 1) % 6 + 1));
    btnSelect->OnClick = guard([this] {
      if (const auto menu = MenuMgr::Instance().GetMenu("CampaignMenu"))
        menu->SendMenuMessage("pushChapterMenu", chapter);
    });
  }

 private:
  Ref<Label> card, arrow, groupName, lockMark;
  Shared<PVEChapter> chapter;
};

VG_DESCRIBE(ChapterItem) { VG_FIELDS(card, arrow, groupName, lockMark); }

class CampaignMenu : public ComposedMenu {
  VG_CLASS(CampaignMenu, ComposedMenu)

  void Init() override {
    Super::Init(true);
    menuHead->setTitle(Datas::getArString("ModalTitle.Campaign"));
    tabArray = {content, content, content};
    content->Init();
    chapters->Init();
    titleTab->indexChangedFunc = guard([this](int tab) { selectTab(tab); });
    btnAddEnergy->OnClick = guard([this] { addEnergy(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    menuOpen = true;
    readSwitches();
    const int tab = std::clamp(param.toInt(), TOOLBAR_INDEX_CAMPAIGN, TOOLBAR_INDEX_EPIC);
    titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
    selectTab(tab);
  }

  void OnPopOver() override {
    menuOpen = false;
    chapters->ClearData();
    Super::OnPopOver();
  }

  void DrawItem() override {
    Super::DrawItem();
    drawAll(chapters, energyNum, timeRemaining, btnAddEnergy);
  }

  void Update() override {
    Super::Update();
    chapters->Update();
    showEnergy();
  }

 public:
  int GetSelectedIndex() { return titleTab->selectedIndex(); }

  void popSubMenu(bool /*isBack*/) {
    MenuMgr::Instance().PopMenu("PVEMapMenu");
    resetCampaignUI();
  }

  void popAllianceMenu(const Value& /*param*/) {
    VG_UNBUILT();  // the alliance-boss tab comes with the alliance bosses
    MenuMgr::Instance().PopMenu("PVEMapMenu");
  }

  void EnableScrollist(bool enable) { chapters->updateable = enable; }

  void resetCampaignUI() {
    if (menuOpen) load(GetCampaignTypeByTabIndex(titleTab->selectedIndex()), true);
  }

  void updateCurChapter() { chapters->UpdateData(); }
  void updateCouldEnableEliteCampaign() { readSwitches(); }
  void updateCouldEnableEpicCampaign() { readSwitches(); }

  void pushChapterMenu(const Value& param) {
    const auto chapter = param.as<Shared<PVEChapter>>();
    if (!chapter || chapter->bGroupSep) return;
    if (chapter->Locked) return ErrorMgr::instance().PushError("", Datas::getArString("Campaign.ChapterLocked"));
    const int type = chapter->campaignType;
    const auto open = guard([chapter] {
      MenuMgr::Instance().PushMenu("PVEMapMenu", chapter, "trans_horiz");
      const bool storyDue = chapter->narrative && chapter->narrative.size() > 0 && !chapter->HasPassedFirstLevel() &&
                            !Datas::Instance().getDeviceInfo().LowendDevices();
      if (!storyDue || Datas::getPVEChapterOrder(chapter->Id) == chapter->Id) return;
      Datas::SetPVEChapterOrder(chapter->Id);
      CoHelperStory(chapter);
    });
    if (chapter->hasSyncHistory) return open();
    chapter->CheckPastPveData(chapter->Id, type, open);
  }

 private:
  static void CoHelperStory(const Shared<PVEChapter>& chapter) {
    constexpr double kStoryDelay = 0.3;
    CoHelper::Instance().callAfter("chapterStory", kStoryDelay, [chapter] {
      MenuMgr::Instance().PushMenu("StoryMenu",
                                   Hash{{"narratives", chapter->narrative},
                                        {"NodeType", Hash{{"NodeType", 0}}},
                                        {"param", Hash{{"Id", chapter->Id}}}},
                                   "trans_immediate");
    });
  }

  void readSwitches() {
    const Hash seed = GameMain::getSeed();
    const int level = GameMain::instance().getPlayerLevel();
    const auto open = [&](const char* on, const char* config) {
      return seed.child(on).toInt() != 0 && level >= seed.at(std::string(config) + ".unlock_level").toInt();
    };
    eliteOpen = open("elite_campaign_on", "elite_campaign_config");
    epicOpen = open("epic_campaign_on", "epic_campaign_config");
  }

  void selectTab(int tab) {
    const bool closed = (tab == TOOLBAR_INDEX_ELITE && !eliteOpen) || (tab == TOOLBAR_INDEX_EPIC && !epicOpen);
    if (closed) {
      const int level = GameMain::getSeed()
                            .at(tab == TOOLBAR_INDEX_ELITE ? "elite_campaign_config.unlock_level"
                                                           : "epic_campaign_config.unlock_level")
                            .toInt();
      ErrorMgr::instance().PushError("", Datas::getArString("ElitePve.FeaturedLocked", {level}), true,
                                     Datas::getArString("Common.OK_Button"), [this] {
                                       titleTab->SelectTab(TOOLBAR_INDEX_CAMPAIGN);
                                       selectTab(TOOLBAR_INDEX_CAMPAIGN);
                                     });
      return;
    }
    titleTab->SelectTab(tab);
    load(GetCampaignTypeByTabIndex(tab), true);
  }

  /// Asks for the campaign's progress when it is due, then lists its chapters; an answer for a tab that has been
  /// left meanwhile is not shown on the new one.
  void load(int type, bool sync) {
    auto& campaign = PVEManager::instance();
    if (sync) campaign.SetNeedSync(type);
    const int request = ++requests;
    const auto show = guard([this, type, request] {
      if (!menuOpen || request != requests) return;
      showChapters(type);
    });
    if (type == CampaignType::Elite)
      campaign.CheckPveData_Elite(show);
    else if (type == CampaignType::Epic)
      campaign.CheckPveData_Epic(show);
    else
      campaign.CheckPveData(show);
  }

  void showChapters(int type) {
    shownType = type;
    std::vector<Shared<PVEChapter>> rows;
    int group = -1;
    for (const auto& chapter : PVEManager::instance().GetChaptersArray(type)) {
      if (chapter->groupID != group) {
        group = chapter->groupID;
        auto separator = makeShared<PVEChapter>();
        separator->groupID = group;
        separator->bGroupSep = true;
        rows.push_back(std::move(separator));
      }
      rows.push_back(chapter);
    }
    chapters->SetData(rows);
    chapters->ResetPos();
    showEnergy();
  }

  void showEnergy() {
    const PVEEnergy* energy = PVEManager::instance().GetCurEnergy(shownType);
    energyNum->txt =
        energy ? std::to_string(energy->GetCurEnergy()) + " / " + std::to_string(energy->GetMaxEnergy()) : "";
    const bool full = !energy || energy->isEnergyLimited();
    timeRemaining->txt = full ? Datas::getArString("Pve.StaminaFull")
                              : Global::timeFormatStr(std::max<std::int64_t>(0, energy->getEnergyTimeRemaining()));
  }

  void addEnergy() {
    if (const Hash options = PVEManager::instance().openBuyEnergy(shownType))
      MenuMgr::Instance().PushEventDoneDialog(options);
    else
      MenuMgr::Instance().PushMessage(Datas::getArString("Pve.StaminaFull"));
  }

  Ref<UIObject> content;
  Ref<ScrollList> chapters;
  Ref<Label> energyNum, timeRemaining;
  Ref<Button> btnAddEnergy;
  bool menuOpen = false, eliteOpen = false, epicOpen = false;
  int shownType = 0;
  int requests = 0;
};

VG_DESCRIBE(CampaignMenu) {
  VG_FIELDS(content, chapters, energyNum, timeRemaining, btnAddEnergy);
  VG_MESSAGES(GetSelectedIndex, popSubMenu, popAllianceMenu, EnableScrollist, resetCampaignUI, updateCurChapter,
              updateCouldEnableEliteCampaign, updateCouldEnableEpicCampaign, pushChapterMenu);
}

}  // namespace vellgard
