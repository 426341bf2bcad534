// The campaign map screen: a chapter's maps as pages side by side, clouds over them, and two lines of chat below.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/runtime/Random.h"
#include "hud/MainChrom.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
class PVEMapMenu : public NuvexMenu {
  VG_CLASS(PVEMapMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    menuHead->setTitle(Datas::getArString("ModalTitle.Campaign"));
    // The chapter view has a back button of its own; the head's stays hidden.
    menuHead->btn_back->OnClick = guard([this] { handleBack(); });
    menuHead->btn_back->SetVisible(false);
    chapterSub->Init();
    btnChat->OnClick = guard([] { MenuMgr::Instance().PushMenu("ChatMenu"); });
    btnShowHideChat->OnClick = guard([this] { clickShowHideChat(); });
    btnShowHideChat->image = chatUp;
    HideChatBar();
    for (const auto& line : {text1, text2}) line->txt.clear();
    for (const auto& icon : {icon1, icon2}) icon->SetBackground({});
    updateChat = true;
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    const auto chapter = param.as<Shared<PVEChapter>>();
    if (!chapter) return;
    curChapterID = chapter->Id;
    campaignType = chapter->campaignType;
    const char* bosses = campaignType == CampaignType::Normal  ? "activeApLevel"
                         : campaignType == CampaignType::Elite ? "activeApEliteLevel"
                         : campaignType == CampaignType::Epic  ? "activeApEpicLevel"
                                                               : nullptr;
    if (bosses)
      if (const Hash active = GameMain::getSeed().child(bosses))
        PVEManager::instance().UpdateAllianceBoss(active, campaignType);
    chapterSub->SetData(chapter);
    // The chapter view starts the map's tune; the campaign's own takes over while its map is open.
    SoundMgr::instance().PlayPVEMusic();
    InitChat();
  }

  void Update() override {
    Super::Update();
    chapterSub->Update();
    timer += static_cast<float>(engine::clock::deltaTime());
    // The first preview, forced, fills at once: the strip does not stand blank through the map's first second.
    if (timer <= 1 && !updateChat) return;
    timer = 0;
    if (const auto hud = GameMain::hud()) hud->UpdateChatText(*text1, *text2, *icon1, *icon2, false, updateChat);
    updateChat = false;
  }

  void handleNotification(const std::string& type, const Value& body) override {
    Super::handleNotification(type, body);
    if (type == "onMarchOK") chapterSub->UpdateData();
  }

  void OnPopOver() override {
    chapterSub->Clear();
    Super::OnPopOver();
    GameMain::instance().PlaySceneMusic();
  }

  // The back key does what the screen's back button does, and nothing while a battle's answer has locked it.
  bool OnBackButton() override {
    if (!chapterSub->btnBack->GetDisabled()) handleBack();
    return true;
  }

 public:
  void refreshPVEMapViewLater() {
    constexpr double kDelay = 0.5;
    callAfter("refreshPVEMapView", kDelay, [this] { refreshPVEMapView(); });
  }
  void refreshPVEMapView() { chapterSub->UpdateData(); }
  void LockMenu() {
    menuHead->btn_back->SetDisabled(true);
    chapterSub->btnBack->SetDisabled(true);
  }
  void UnLockMenu() {
    menuHead->btn_back->SetDisabled(false);
    chapterSub->btnBack->SetDisabled(false);
    // The battle's report is coming: the march that held the pages still is over, and the back key closes the
    // report as it closes any pop-up.
    chapterSub->enableTouch();
  }
  int GetCurChapterId() { return curChapterID; }
  ChapterSub* chapterView() { return chapterSub.get(); }
  /// The campaign asks which chapter is shown when a time-period chapter ends; the pages and their markers ask for the
  /// chapter view, whose touch and clouds they hold still while a lock falls, a key flies or a march is on its way.
  Value SendMenuMessage(std::string_view method, const Value& param) override {
    if (method == "GetCurChapterId") return GetCurChapterId();
    if (method == "chapterView") return Value(chapterView());
    return Super::SendMenuMessage(method, param);
  }

  void handleBack() {
    auto& menus = MenuMgr::Instance();
    // The map may have been opened from mail or the quests, with no campaign menu under it to return to.
    if (const auto campaign = menus.openMenu("CampaignMenu")) {
      campaign->SendMenuMessage("popSubMenu", true);
      return;
    }
    menus.PopMenu("PVEMapMenu");
    menus.PushMenu("CampaignMenu", campaignType == CampaignType::Elite ? 1 : 0, "trans_immediate");
  }

 private:
  /// Folds the chat strip away, or opens it; the toggle moves with the strip's top edge.
  void clickShowHideChat() {
    const bool expanded = btnChat->visible;
    btnShowHideChat->image = expanded ? chatUp : chatDown;
    btnShowHideChat->rect.y += expanded ? text->rect.height : -text->rect.height;
    for (const auto& widget : {text, text1, text2, icon1, icon2}) widget->SetVisible(!expanded);
    btnChat->SetVisible(!expanded);
  }
  void HideChatBar() {
    if (btnChat->visible) clickShowHideChat();
  }
  void InitChat() {
    if (!btnChat->visible) clickShowHideChat();
  }

  Ref<ChapterSub> chapterSub;
  Ref<Button> btnShowHideChat, btnChat;
  Picture chatUp, chatDown;
  Ref<Label> text, text1, text2, icon1, icon2;
  int curChapterID = 0;
  int campaignType = 0;
  bool updateChat = true;
  float timer = 0;
};

VG_DESCRIBE(PVEMapMenu) {
  VG_FIELDS(chapterSub, btnShowHideChat, btnChat, text, text1, text2, icon1, icon2, chatUp, chatDown);
  VG_MESSAGES(refreshPVEMapViewLater, refreshPVEMapView, LockMenu, UnLockMenu, GetCurChapterId, chapterView,
              handleBack);
}

}  // namespace vellgard
