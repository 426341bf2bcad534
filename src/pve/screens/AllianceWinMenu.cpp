// The pop-up that celebrates an alliance boss felled in the campaign: the boss before its campaign's backdrop, the
// line that tells of its fall, and the item that the kill brings. Closing it opens the battle's report.
#include <algorithm>
#include <memory>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "gamedata/CSVReader.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemPic.h"
#include "pve/PVEManager.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/components/ResLoadHandles.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/TemplateLook.h"

namespace vellgard {
namespace {

constexpr float kLightSpeed = 32;
constexpr char kDefaultPicture[] = "pve_Default";

void toCampaignMenu(const char* message, const Value& param = {}) {
  if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu")) menu->SendMenuMessage(message, param);
}

}  // namespace

class AllianceWinMenu : public PopMenu {
  VG_CLASS(AllianceWinMenu, PopMenu)

  void Init() override {
    Super::Init();
    congrateLabel->txt = Datas::getArString("AllianceBoss.Congratulation");
    reward_Des->txt = Datas::getArString("AllianceBoss.WillReward");
    lightBG->InitSpeed(kLightSpeed, 1);
    flag->image = Picture::load("Textures/UI/icon/pve_victory");
    grayColor = Color::white();
    btnClose->OnClick = guard([this] { CloseMenu(); });
    if (btnOk) btnOk->OnClick = guard([this] { CloseMenu(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    lightBG->Begin();
    const Hash table = Hash::fromValue(param);
    _CurRewardId = 0;
    for (const auto& widget : {CR_Icon_describle, CR_describle}) widget->txt.clear();
    CR_Icon->SetVisible(false);
    const Value boss = table ? table.child("allianceBoss").value() : Value();
    const BossInfo* row = boss.find<BossInfo>();
    if (!row) return;
    campaignType = Global::INT32(table.child("campaignType").value());
    iconBack->image = Picture::load(PVEManager::GetBackgroundTexture(campaignType));
    iconName = Text::lower(row->icon);
    // A portrait that the game carries needs no download; any other comes with its bundle, and until then the
    // campaign's stand-in shows.
    iconTex = Picture::find("Textures/UI/decoration/" + row->headIcon);
    if (!iconTex) {
      auto handle = std::make_shared<ResLoadHandles>();
      handle->SetMsgType(iconName);
      handle->SetCallBackMenu("AllianceWinMenu");
      iconTex = TextureMgr::instance().LoadTextureByOTA(iconName, kDefaultPicture, handle);
    }
    bossIcon->image = iconTex;
    bossIcon->Col = grayColor;
    bossName = Datas::getArString(row->name);
    bossDescribtion->txt = Datas::getArString("AllianceBoss.BossKilled", {row->level, bossName});
    _CurRewardId = Global::INT32(engine::Value(row->goodRewards));
    if (_CurRewardId != 0) {
      CR_Icon->SetVisible(true);
      CR_Icon->SetId(_CurRewardId);
      CR_Icon_describle->txt = Datas::getItemName(_CurRewardId);
      CR_describle->txt = Datas::getItemDesc(_CurRewardId);
    }
    WoL->SetVisible(true);
    WoL->Init(Datas::getArString("ModalMessagesViewReports.SceneWin"));
    // The word stands in the middle of its place, whatever its length in the player's language: a longer one, as
    // the French, is widened about that middle rather than cut at the place's right edge.
    const Rect place = wordLook.reset(*WoL).rect;
    WoL->rect.width = std::max(place.width, WoL->lineWidth());
    WoL->rect.x = place.x + (place.width - WoL->rect.width) / 2;
    toCampaignMenu("EnableScrollist", false);
  }

  void handleNotification(const std::string& type, const Value& body) override {
    Super::handleNotification(type, body);
    if (type != "res loaded" || body.toString() != iconName) return;
    iconTex = TextureMgr::instance().LoadTextureByOTA(iconName, kDefaultPicture, nullptr);
    bossIcon->image = iconTex;
  }

  void Update() override {
    Super::Update();
    lightBG->Update();
  }

  // The back key closes the pop-up as its buttons do: the campaign's lists move again and the report opens.
  bool OnBackButton() override {
    CloseMenu();
    return true;
  }

  void OnPopOver() override {
    WoL->Clear();
    Super::OnPopOver();
  }

 private:
  void CloseMenu() {
    MenuMgr::Instance().PopMenu();
    if (!MenuMgr::Instance().getMenu("CampaignMenu")) return;
    toCampaignMenu("EnableScrollist", true);
    toCampaignMenu("OpenResult");
  }

  Ref<ComposedUIObj> componentScene, ChanceReward_con;
  Ref<Label> flag, labelBack, descMark, iconBack, bossIcon, descBack, congrateLabel, bossDescribtion, winMark, topMask,
      CR_BG, CR_title, CR_Icon_describle, CR_describle, reward_Des;
  Ref<RotateUI> lightBG;
  Ref<ImageNumber> WoL;
  Ref<ItemPic> CR_Icon;
  Ref<Button> btnOk;
  int _CurRewardId = 0;
  Picture iconTex;
  std::string bossName, iconName;
  Color grayColor = Color::white();
  int campaignType = 0;
  TemplateLook wordLook;
};

VG_DESCRIBE(AllianceWinMenu) {
  VG_FIELDS(componentScene, flag, lightBG, WoL, labelBack, descMark, iconBack, bossIcon, descBack, congrateLabel,
            bossDescribtion, winMark, topMask, ChanceReward_con, CR_BG, CR_Icon, CR_title, CR_Icon_describle,
            CR_describle, reward_Des, btnOk);
}

}  // namespace vellgard
