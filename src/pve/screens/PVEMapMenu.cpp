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
namespace {

constexpr float kPageWidth = 640;
constexpr float kTouchOffSeconds = 8, kPeriodTouchOffSeconds = 4;
constexpr float kCloudsAgain = 2;

}  // namespace

VG_DESCRIBE(ChapterSub) { VG_FIELDS(list, clouds, score, score_cup); }

void ChapterSub::Init() {
  list->Init();
  for (const auto& cloud : clouds) cloud->Init();
  if (score) score->OnClick = guard([this] { openLeaderBoard(); });
}

Shared<PVEMap> ChapterSub::currentMap() const { return list->GetDataItem(list->GetCurentPage()).as<Shared<PVEMap>>(); }

void ChapterSub::openLeaderBoard() {
  const auto map = currentMap();
  const int kind = chapter ? chapter->CampaignType() : 0;
  const Hash table = Hash::make();
  table.setLeaf("curMapID", map ? std::to_string(map->Id) : std::string("100100"));
  table.setLeaf("isElitePVE", kind == 1);
  table.setLeaf("isEpicPVE", kind == 3);
  Global::Log("the boards of campaign kind " + std::to_string(kind));
  MenuMgr::Instance().PushMenu("LeagueBoardMenu", table.toValue(), "trans_pop");
}

void ChapterSub::UpdateLBbtnState() {
  if (!score) return;
  const auto map = currentMap();
  score->SetVisible(map != nullptr);
  if (map) score->txt = map->score.newMapScore != 0 ? Global::NumSimlify(map->score.newMapScore) : " ";
  if (score_cup) score_cup->SetVisible(score->isVisible());
}

void ChapterSub::SetData(const Shared<PVEChapter>& shown) {
  chapter = shown;
  if (!chapter) return;
  const auto maps = chapter->PveMaps();
  list->SetData(maps);
  const int opened = chapter->getFirstUnlockIndex();
  baseCloudRectW = kPageWidth * std::max(1, opened);
  // The page of the current map, or the last open one.
  int page = std::max(0, std::min(opened, chapter->getMapCount()) - 1);
  if (const auto current = chapter->CurrentMap()) page = chapter->getMapOrderById(current->Id);
  list->ResetPos();
  list->SetToPage(page);
  resetClouds();
}

void ChapterSub::UpdateData() { list->UpdateData(); }

void ChapterSub::Clear() {
  for (const auto& cloud : clouds) cloud->setState(PVECloud::invisible);
  for (const auto& row : list->Items())
    if (const auto page = row.as<PVEMapItem>()) page->Clear();
  list->ClearData();
  chapter = nullptr;
}

void ChapterSub::DisableTouch(bool disable) {
  list->SetDisabled(disable);
  touchOffFor_ = disable ? (chapter && chapter->isPeriodPVE ? kPeriodTouchOffSeconds : kTouchOffSeconds) : 0;
}

void ChapterSub::DisapearClouds() {
  for (const auto& cloud : clouds) cloud->setState(PVECloud::disapear);
  cloudsAgain_ = kCloudsAgain;
}

bool ChapterSub::canResetClouds() const { return cloudsAgain_ < 0; }

void ChapterSub::resetClouds() {
  for (std::size_t index = 0; index < clouds.size(); ++index) {
    const auto& cloud = clouds[index];
    if (cloud->getState() != PVECloud::invisible && cloud->getState() != PVECloud::reset) continue;
    cloud->parentCS = this;
    const bool right = index % 2 == 0;
    const float x = right ? -300.0f + static_cast<float>(engine::random::range(0, 200))
                          : baseCloudRectW - 300.0f - static_cast<float>(engine::random::range(0, 200));
    const float y = 40.0f + 150.0f * static_cast<float>(index) + static_cast<float>(engine::random::range(0, 60));
    cloud->reset_(x, y, (right ? 1.0f : -1.0f) * static_cast<float>(engine::random::range(12, 24)));
    cloud->setAlpha(0);
    cloud->setState(PVECloud::firstShow);
  }
  for (const auto& cloud : clouds)
    if (cloud->getState() == PVECloud::reset) cloud->setState(PVECloud::invisible);
}

void ChapterSub::Update() {
  const float seconds = static_cast<float>(engine::clock::deltaTime());
  if (touchOffFor_ > 0 && (touchOffFor_ -= seconds) <= 0) list->SetDisabled(false);
  if (cloudsAgain_ >= 0 && (cloudsAgain_ -= seconds) < 0) resetClouds();
  list->Update();
  for (const auto& row : list->Items())
    if (const auto page = row.as<PVEMapItem>(); page && page->visible) page->Update();
  for (const auto& cloud : clouds) cloud->Update();
  UpdateLBbtnState();
}

void ChapterSub::Draw() {
  const WidgetGroup group(*this);
  list->Draw();
  {
    const GuiGroup clip(list->rect, {-list->getOffset(), 0});
    for (const auto& cloud : clouds) cloud->Draw();
  }
  // The score floats over the pages, whichever is in view.
  if (score && score->isVisible()) {
    score->Draw();
    if (score_cup) score_cup->Draw();
  }
}

class PVEMapMenu : public NuvexMenu {
  VG_CLASS(PVEMapMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    menuHead->setTitle(Datas::getArString("ModalTitle.Campaign"));
    menuHead->btn_back->OnClick = guard([this] { handleBack(); });
    chapterSub->Init();
    btnChat->OnClick = guard([] { MenuMgr::Instance().PushMenu("ChatMenu"); });
    btnShowHideChat->OnClick = guard([this] { clickShowHideChat(); });
    for (const auto& line : {text1, text2}) line->txt.clear();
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
    SoundMgr::instance().PlayPVEMusic();
    showChat(true);
  }

  void Update() override {
    Super::Update();
    chapterSub->Update();
    timer += static_cast<float>(engine::clock::deltaTime());
    if (timer <= 1) return;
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

  bool OnBackButton() override {
    handleBack();
    return true;
  }

 public:
  void refreshPVEMapViewLater() {
    constexpr double kDelay = 0.5;
    callAfter("refreshPVEMapView", kDelay, [this] { refreshPVEMapView(); });
  }
  void refreshPVEMapView() { chapterSub->UpdateData(); }
  void LockMenu() { menuHead->btn_back->SetDisabled(true); }
  void UnLockMenu() { menuHead->btn_back->SetDisabled(false); }
  int GetCurChapterId() { return curChapterID; }
  ChapterSub* chapterView() { return chapterSub.get(); }
  /// The campaign asks which chapter is shown when a time-period chapter ends.
  Value SendMenuMessage(std::string_view method, const Value& param) override {
    if (method == "GetCurChapterId") return GetCurChapterId();
    return Super::SendMenuMessage(method, param);
  }

  void handleBack() {
    auto& menus = MenuMgr::Instance();
    if (const auto campaign = menus.GetMenu("CampaignMenu")) {
      campaign->SendMenuMessage("popSubMenu", true);
      return;
    }
    menus.PopMenu("PVEMapMenu");
    menus.PushMenu("CampaignMenu", campaignType == CampaignType::Elite ? 1 : 0, "trans_immediate");
  }

 private:
  void showChat(bool expanded) {
    for (const auto& widget : {text, text1, text2, icon1, icon2}) widget->SetVisible(expanded);
    btnChat->SetVisible(expanded);
    btnShowHideChat->image = Picture::find(expanded ? "pve_chat_down" : "pve_chat_up");
  }
  void clickShowHideChat() { showChat(!btnChat->visible); }

  Ref<ChapterSub> chapterSub;
  Ref<Button> btnShowHideChat, btnChat;
  Ref<Label> text, text1, text2, icon1, icon2;
  int curChapterID = 0;
  int campaignType = 0;
  bool updateChat = true;
  float timer = 0;
};

VG_DESCRIBE(PVEMapMenu) {
  VG_FIELDS(chapterSub, btnShowHideChat, btnChat, text, text1, text2, icon1, icon2);
  VG_MESSAGES(refreshPVEMapViewLater, refreshPVEMapView, LockMenu, UnLockMenu, GetCurChapterId, chapterView);
}

}  // namespace vellgard
