// The rewards that the alliance's fallen bosses left for the player, each until it expires; one button claims all.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "items/ItemPic.h"
#include "pve/AllianceBossGDS.h"
#include "pve/PVEManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

void toCampaignMenu(const char* message, const Value& param) {
  if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu")) menu->SendMenuMessage(message, param);
}

}  // namespace

class AllianceBossRewards : public PopMenu {
  VG_CLASS(AllianceBossRewards, PopMenu)

  void Init() override {
    Super::Init();
    btnGetReward->txt = Datas::getArString("Allianceboss.get");
    btnGetReward->OnClick = guard([this] { GetReward(); });
    mtitle->txt = Datas::getArString("Allianceboss.Reward");
    lblDesc->txt = Datas::getArString("allianceboss.rewardleft");
    listItem->txt = Datas::getArString("Allianceboss.RewardItem");
    listFrom->txt = Datas::getArString("Allianceboss.From");
    g_rewards.clear();
    scrollList->Init();
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    g_rewards = PVEManager::instance().getAllainceRewards();
    listTitle->txt = Datas::getArString("Allianceboss.RewardList", {static_cast<int>(g_rewards.size())});
    scrollList->SetData(g_rewards);
    scrollList->ResetPos();
    // A reward or two bring the count and the claim up under them.
    endUnderRows(*scrollList, int(g_rewards.size()), listCard.get(),
                 {scrollbackDown.get(), listTitle.get(), btnGetReward.get()});
    toCampaignMenu("EnableScrollist", false);
  }

  void Update() override {
    Super::Update();
    scrollList->Update();
  }

  void OnPopOver() override {
    scrollList->ClearData();
    g_rewards.clear();
    toCampaignMenu("EnableScrollist", true);
    Super::OnPopOver();
  }

  /// A refused claim leaves the pop-up open with its list, to be claimed again. The request holds the screen while it
  /// is on its way, so a second tap cannot claim twice.
  void GetReward() {
    PVEManager::instance().GetAllianceReward(guard([this] { getRewardSuccess(); }));
  }

  void getRewardSuccess() {
    // Claimed from another device, or run out meanwhile, the rewards are not in the items: the toast says so.
    MenuMgr::Instance().PushMessage(Datas::getArString(
        PVEManager::instance().claimBroughtItems ? "Allianceboss.getrewardtoaster" : "Allianceboss.nothingtoclaim"));
    MenuMgr::Instance().PopMenu("AllianceBossRewards");
    toCampaignMenu("RefreshBoss", true);
  }

  Ref<Label> mtitle, divideLine, lblDesc, listTitle, listItem, listFrom, listCard;
  /// Shades over the ends of the list.
  Ref<Label> scrollback, scrollbackDown;
  Ref<ScrollList> scrollList;
  Ref<Button> btnGetReward;
  std::vector<Hash> g_rewards;
};

VG_DESCRIBE(AllianceBossRewards) {
  VG_FIELDS(mtitle, divideLine, lblDesc, listTitle, listItem, listFrom, listCard, scrollList, scrollback, btnGetReward,
            scrollbackDown);
}

}  // namespace vellgard
