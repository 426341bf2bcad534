// The offer to reshape a mount into items: what it yields, its price in gems, and the wait until it may be bought.
// Its parameter is a table of "gems", "coolTime", "mMountUid", "itemId" and "num".
#include "Views/Common/Panes.h"
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/runtime/Log.h"
#include "items/MyItems.h"
#include "mount/MountManager.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Common {

class MountReshapeMenu : public VistaMenuPane {
  VG_CLASS(MountReshapeMenu, VistaMenuPane)

 public:
  void OnInitWithData(const Value& param) override {
    data = param.as<Hash>();
    ReshapNameLab->text = Datas::getArString("Reshape.Lable_title");
    ReshapeTitleLab->text = Datas::getArString("Reshape.Lable_getitem");
    const int uid = data["mMountUid"].toInt();
    if (const auto mount = uid > 0 ? MountManager::Instance().GetMountByUniqueId(uid) : nullptr)
      DescTxtLab->text = Datas::getArString("Reshape.Text_comfirm", {MountContants::MountName(mount->mountId)});
    const int itemId = data["itemId"].toInt();
    MountItemIcon->picture = engine::Picture::find(MyItems::GetItemTileName(itemId));
    // French counts what it yields with the multiplication sign after a space, as the game's other counts read.
    const int num = data["num"].toInt();
    MountItemNameLab->text = inFrench() ? Datas::getItemName(itemId) + " " + timesCount("x {}", num)
                                        : fmt::format("{}*{}", Datas::getItemName(itemId), num);
    coolTime = GameMain::unixtime() + data["coolTime"].toLong();
    gems = data["gems"].toInt();
    engine::log::info("Reshape offer: {} gems, cool time {}", gems, data["coolTime"].toLong());
    showPrice();
  }

  void Update() override {
    VistaMenuPane::Update();
    showPrice();
  }

  void ClickPurchase() {
    const int uid = data["mMountUid"].toInt();
    const auto mount = uid > 0 ? MountManager::Instance().GetMountByUniqueId(uid) : nullptr;
    if (!mount || mount->IsEquiped() || coolTime - GameMain::unixtime() >= 1) return;
    const auto pane = MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::ConfirmDialog);
    const Ref dialog = pane->get<ConfirmDialogCS>();
    dialog->SetContent(Datas::getArString("Reshape.Tips_multiblemount"));
    dialog->HaveRightBtn(true);
    dialog->HaveCloseBtn(true);
    // The dialog closes itself whichever way it is answered; cancelling leaves this offer open.
    dialog->OkDelegation = [uid] { MountManager::Instance().ReqPurchaseShapeMount(uid); };
  }

  void ClickClose() { CloseMenu(); }

 private:
  void showPrice() {
    const std::int64_t remaining = coolTime - GameMain::unixtime();
    PurchaseBtn->setIsEnabled(remaining < 1);
    PurchaseBtn->text =
        remaining < 1 ? std::to_string(gems) : fmt::format("{}（{}）", gems, Global::timeFormatStr(remaining));
  }

  Ref<PaneLabel> ReshapNameLab, ReshapeTitleLab, MountItemNameLab, DescTxtLab;
  Ref<PaneImage> MountItemIcon;
  Ref<PaneButton> closeBtn, PurchaseBtn;
  Hash data;
  std::int64_t coolTime = 0;
  int gems = 0;
};

VG_DESCRIBE(MountReshapeMenu) {
  VG_FIELDS(ReshapNameLab, ReshapeTitleLab, MountItemNameLab, DescTxtLab, MountItemIcon, closeBtn, PurchaseBtn);
  VG_MESSAGES(ClickPurchase, ClickClose);
}

}  // namespace vellgard::Views::Common
