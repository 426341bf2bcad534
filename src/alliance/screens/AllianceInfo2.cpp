#include "alliance/screens/AllianceInfo2.h"

#include <cstdint>

#include "account/InGameHelpSetting.h"
#include "alliance/AllianceExtInfo.h"
#include "alliance/screens/AllianceMenu.h"
#include "alliance/screens/AllianceTabs.h"
#include "alliance/screens/GloryOrRanking.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "chat/ChatMenu.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }
std::string caption(std::string_view key) { return withColon(text(key)); }

/// Where the values of the details start, and how far a glory badge pushes its title.
constexpr float kValueX = 270, kBadgeRoom = 44;
/// Where the head ends and a menu's body begins.
constexpr float kHeadBottom = 100;
/// What the level block takes of the details: the level's row, and the donate buttons' row below the rest.
constexpr float kLevelRow = 40, kDonateRow = 52;

Ref<AllianceMenu> allianceMenu() { return MenuMgr::Instance().getMenu("AllianceMenu").as<AllianceMenu>(); }

}  // namespace

VG_DESCRIBE(Info2_Main) {
  VG_FIELDS(l_bg1, ld_name, sv_l_leader, ld_leader, sv_l_members, ld_members, sv_l_ranking, ld_ranking, glory_icon,
            sv_l_might, ld_might, sv_l_des, ld_des, sv_l_join, lv, percent, apNew, percentBar, btnDonateRules,
            btnDonate, btnDonateItem, btn_des, btn_joinMatch, btnRename, btnHelp, scroll_view, sv_b_ib1, sv_b_ib2,
            sv_b_ib3, sv_b_ib4, sv_b_ib5, sv_b_ib6, sv_b_ib8, btn_message, btn_leave);
}

void Info2_Main::Init() {
  Super::Init();
  scroll_view->hasMargin = false;
  scroll_view->Init();
  btnDonateRules->OnClick = guard([this] { DonateRules(); });
  btnDonate->OnClick = guard([this] { Donate(); });
  btnRename->OnClick = [] { MenuMgr::Instance().PushMenu("AllianceRename", {}, "trans_pop"); };
  btnDonateItem->OnClick = guard([this] { DonateItem(); });
  if (tallLayout.empty())
    for (UIObject* part : std::initializer_list<UIObject*>{l_bg1.get(), sv_l_des.get(), ld_des.get(), btn_des.get(),
                                                           sv_l_join.get(), btn_joinMatch.get(), scroll_view.get()})
      tallLayout.emplace_back(part, part->rect);
  btnHelp->OnClick = [] { openInGameHelp("other", "alliance", text("Common.Alliance")); };
  btnHelp->SetVisible(hasInGameHelp());
}

void Info2_Main::Donate() {
  if (AllianceExtInfo::instance().DonateEnable) MenuMgr::Instance().PushMenu("DonatePopup", {}, "trans_pop");
}

void Info2_Main::DonateItem() {
  if (AllianceExtInfo::instance().DonateItemEnable) MenuMgr::Instance().PushMenu("DonateItemPop", {}, "trans_pop");
}

void Info2_Main::DonateRules() { MenuMgr::Instance().PushMenu("ClaimAlliancePointPop", {}, "trans_pop"); }

void Info2_Main::showGloryOrRanking(const AllianceVO& avo) {
  const GloryOrRanking line = gloryOrRanking(avo);
  sv_l_ranking->txt = line.caption;
  ld_ranking->txt = line.value;
  // The badge stands before the title that it goes with.
  glory_icon->visible = bool(line.badge);
  glory_icon->image = line.badge;
  ld_ranking->rect.x = line.badge ? kValueX + kBadgeRoom : kValueX;
}

void Info2_Main::showAllianceInfo(const Shared<AllianceVO>& avo) {
  ld_name->txt = engine::Markup::escape(avo->name);
  sv_l_leader->txt = caption("allianceTitle.title1");
  ld_leader->txt = engine::Markup::escape(avo->leaderName);
  sv_l_members->txt = caption("Alliance.Members");
  ld_members->txt =
      std::to_string(avo->membersCount) + " (" + Datas::getArString("Alliance.InfoPosition", {avo->role}) + ")";
  showGloryOrRanking(*avo);
  sv_l_might->txt = caption("Common.Might");
  ld_might->txt = Global::NumFormat(avo->might);
  sv_l_des->txt = caption("Common.Description");
  // The chancellor's own words: any tags in them show as he typed them.
  ld_des->mystyle.text.markup = false;
  ld_des->txt = avo->description;
  btn_des->txt = text(avo->isChairman() ? "Alliance.ChangeAllianceDescription" : "Alliance.ViewAllianceDescription");
  btn_des->OnClick = [avo] { MenuMgr::Instance().PushMenu("AllianceDesPopup", avo, "trans_pop"); };
  sv_l_join->txt = caption("Alliance.InfoJoinReqs");
  btn_joinMatch->txt = btn_des->txt;
  btn_joinMatch->OnClick = [avo] { MenuMgr::Instance().PushMenu("AllianceMatchMenuPopup", avo, "trans_pop"); };
  btnRename->txt = text("Common.Rename");
  // Only the chancellor of the player's own alliance renames it.
  const auto& own = Alliance::getInstance().myAlliance();
  btnRename->SetVisible(avo->isChairman() && own && own->allianceId == avo->allianceId);
  showLevel();

  // The rows stand in order; the officers' rows only for the chancellor and the vice chancellors.
  const bool admin = avo->isAdmin();
  const bool points = AllianceExtInfo::instance().Enable();
  // Each count may stand at the top of the range, so their sums are taken wider.
  const std::int64_t rewards = std::int64_t{avo->allianceBossReward_normal} + avo->allianceBossReward_elite;
  const std::int64_t bosses = std::int64_t{avo->allianceBossNum_normal} + avo->allianceBossNum_elite;
  const std::string rewardText = rewards < 1
                                     ? text("Allianceboss.NoReward")
                                     : Datas::getArString("Allianceboss.RewardList", {Global::NumFormat(rewards)});
  sv_b_ib4->setStrings(bosses < 1 ? text("Allianceboss.bosslistnone")
                                  : Datas::getArString("Allianceboss.bosslistnum", {Global::NumFormat(bosses)}),
                       text("Alliance.bosslist") + " (" + rewardText + ")");
  sv_b_ib5->setStrings(text("AllianceInfo.ViewAllianceBuff_Title"), text("AllianceInfo.ViewAllianceBuff_Desc"));
  sv_b_ib6->setStrings(text("AllianceInfo.ViewAllianceShop_Title"), text("AllianceInfo.ViewAllianceShop_Desc"));
  sv_b_ib1->setStrings(Datas::getArString("Alliance.Pending_Member_Content",
                                          {static_cast<int>(Alliance::getInstance().pendingApprovals().size())}),
                       text("Alliance.ShowPending"));
  sv_b_ib2->setStrings(text("AllianceInfo.SetDiplomacy_Content"), text("AllianceInfo.SetDiplomacy"));
  sv_b_ib3->setStrings(text("AllianceInfo.ViewDiplomacy_Content"), text("AllianceInfo.ViewDiplomacy"));
  sv_b_ib8->setStrings(text("Alliance.ReportsWall"), text("Alliance.ReportsWallSub"));
  sv_b_ib5->visible = sv_b_ib6->visible = points;
  sv_b_ib1->visible = sv_b_ib2->visible = admin;
  scroll_view->Clear();
  for (Info_Button* row : {sv_b_ib5.get(), sv_b_ib6.get(), sv_b_ib4.get(), sv_b_ib1.get(), sv_b_ib2.get(),
                           sv_b_ib3.get(), sv_b_ib8.get()}) {
    row->DisplaynewIcon(false);
    if (row->visible) scroll_view->addUIObject(Ref<UIObject>(row));
  }
  scroll_view->AutoLayout();
  scroll_view->MoveToTop();
  btn_message->txt = text("MembersInfo.MsgEveryone");
  btn_leave->txt = text("AllianceInfo.LeaveAlliance");
}

void Info2_Main::showLevel() {
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  const bool shown = ext.Enable();
  for (UIObject* part : std::initializer_list<UIObject*>{lv.get(), percent.get(), percentBar.get(),
                                                         btnDonateRules.get(), btnDonate.get(), btnDonateItem.get()})
    part->SetVisible(shown);
  apNew->SetVisible(shown && ext.MyUnclaimedAlliancePoint > 0);
  fitDetails(shown);
  if (!shown) return;
  lv->txt = Datas::getArString("Alliance.LevelNumber", {ext.Level});
  if (ext.IsTopLevel) {
    percentBar->Init(100, 100);
    percent->txt = text("Alliance.FullLevel");
  } else {
    percentBar->Init(static_cast<double>(ext.OverPoint), static_cast<double>(std::max<std::int64_t>(ext.FullPoint, 1)));
    percent->txt = Global::NumFormat(ext.OverPoint) + "/" + Global::NumFormat(ext.FullPoint);
  }
  btnDonateRules->txt = text("Alliance.InstructionForAP_Button");
  ext.PaymentAPEnable ? btnDonateRules->changeToBlue() : btnDonateRules->changeToGrey();
  btnDonate->txt = text("Alliance.Donate");
  btnDonateItem->txt = text("AllianceDummyItem.Donate");
  ext.DonateEnable ? btnDonate->changeToBlue() : btnDonate->changeToGrey();
  ext.DonateItemEnable ? btnDonateItem->changeToBlue() : btnDonateItem->changeToGrey();
}

void Info2_Main::fitDetails(bool withLevel) {
  for (auto& [part, tall] : tallLayout) {
    part->rect = tall;
    if (withLevel) continue;
    if (part == l_bg1.get()) {
      part->rect.height -= kLevelRow + kDonateRow;
    } else if (part == scroll_view.get()) {
      part->rect.y -= kLevelRow + kDonateRow;
      part->rect.height += kLevelRow + kDonateRow;
    } else {
      part->rect.y -= kLevelRow;
    }
  }
}

void Info2_Main::Update() {
  Super::Update();
  scroll_view->Update();
}

void Info2_Main::FixedUpdate() {
  Super::FixedUpdate();
  showLevel();
}

void Info2_Main::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The link rows scroll in their own view; the rest stands.
  drawAll(l_bg1, ld_name, sv_l_leader, ld_leader, sv_l_members, ld_members, sv_l_ranking, ld_ranking, glory_icon,
          sv_l_might, ld_might, lv, percentBar, percent, btnDonateRules, btnDonate, btnDonateItem, btn_des, btnRename,
          btnHelp, apNew, sv_l_des, ld_des, sv_l_join, btn_joinMatch, scroll_view, btn_message, btn_leave);
}

VG_DESCRIBE(AllianceInfo2) { VG_FIELDS(info2_main, info2_pend, info2_dipSet, info2_dipView, info2_buffs, info2_shop); }

void AllianceInfo2::Init() {
  Super::Init();
  info2_main->Init();
  info2_pend->Init();
  info2_dipSet->Init();
  info2_dipSet->stack = &nc;
  info2_dipView->Init();
  info2_dipView->setNController(&nc);
  info2_buffs->Init();
  info2_shop->Init();
  for (auto [row, parameter] : {std::pair{info2_main->sv_b_ib1, "IB1"},
                                {info2_main->sv_b_ib2, "IB2"},
                                {info2_main->sv_b_ib3, "IB3"},
                                {info2_main->sv_b_ib4, "IB4"},
                                {info2_main->sv_b_ib5, "IB5"},
                                {info2_main->sv_b_ib6, "IB6"},
                                {info2_main->sv_b_ib8, "IB8"}}) {
    row->Init();
    row->clickParam = std::string(parameter);
    row->nextHandler = guard([this](const Value& param) { buttonHandler(std::string(param.text())); });
  }
  info2_main->btn_leave->OnClick = guard([this] { buttonHandler("IM_LEAVE"); });
  info2_main->btn_message->OnClick = guard([this] { buttonHandler("IM_MESSAGE"); });
  info2_pend->btn_accept->OnClick = guard([this] { buttonHandler("PM_ACCEPT"); });
  info2_pend->btn_refuse->OnClick = guard([this] { buttonHandler("PM_REFUSE"); });
  info2_pend->btn_back->OnClick = guard([this] { nc.pop(); });
  nc.push(info2_main.get());
}

void AllianceInfo2::showAllianceInfo(const Shared<AllianceVO>& alliance) {
  avo = alliance;
  if (avo) info2_main->showAllianceInfo(avo);
  // Lowered from another device, the player is no administrator any more: the pages of those asking to join and of
  // the standings to set close, rather than offer decisions that the realm would refuse.
  if (avo && !avo->isAdmin()) {
    if (holds(info2_dipSet.get()))
      menuLeftHandler();
    else if (holds(info2_pend.get()))
      showRoot();
  }
  if (avo && nc.topUI().get() == info2_pend.get()) info2_pend->refresh();
}

void AllianceInfo2::buttonHandler(const std::string& parameter) {
  const bool admin = Alliance::getInstance().IsAdmin();
  if (parameter == "IB1" && admin) {
    nc.push(info2_pend.get());
    info2_pend->showMemberList();
    // The menu holds the requests as they were when it opened: those made since come with the alliance's answer.
    Alliance::getInstance().reqAllianceInfo();
  } else if (parameter == "IB2" && admin) {
    nc.push(info2_dipSet.get());
    info2_dipSet->show();
  } else if (parameter == "IB4") {
    MenuMgr& menus = MenuMgr::Instance();
    menus.PopMenuImmidiate("AllianceMenu");
    if (const auto campaign = menus.getMenu("CampaignMenu"))
      // No map of the campaign asked for it, so no boss stands chosen, as when the campaign opens afresh.
      campaign->SendMenuMessage("popAllianceMenu", Hash{{"mapId", -1}, {"campaignType", -1}});
    else
      menus.PushMenuForTap("CampaignMenu", 2, "trans_immediate");
  } else if (parameter == "IM_MESSAGE") {
    // The letter goes to the ruler's own alliance, whatever a stale or garbled page holds; out of one, it says so
    // and asks again, which turns the menu to the join page.
    const int own = Alliance::getInstance().MyAllianceId();
    if (!avo || own <= 0) {
      MenuMgr::Instance().PushMessage(text("Error.err_9181"));
      Alliance::getInstance().reqAllianceInfo();
      return;
    }
    const Hash mail{{"title", text("MembersInfo.MsgEveryone")},
                    {"toIds", own},
                    {"type", "allianceall"},
                    {"tileId", ""},
                    {"toname", avo->name}};
    MenuMgr::Instance().PushMenuForTap("AllianceMail", mail.toValue(), "trans_pop");
  } else if (parameter == "IB5") {
    nc.push(info2_buffs.get());
    info2_buffs->show(nc);
  } else if (parameter == "IB6") {
    nc.push(info2_shop.get());
    info2_shop->show(nc, AllianceExtInfo::instance().EnableShop());
  } else if (parameter == "IB3") {
    nc.push(info2_dipView.get());
    info2_dipView->showDipList();
  } else if (parameter == "IB8") {
    if (const auto menu = allianceMenu()) menu->indexChangedFunc(4);
  } else if (parameter == "IM_LEAVE") {
    IM_leaveAlliance();
  } else if (parameter == "PM_ACCEPT" || parameter == "PM_REFUSE") {
    pendingDecision(parameter == "PM_ACCEPT");
  }
}

namespace {

/// The points that leaving costs, written as every other figure of points is, when the realm gives a whole number.
std::string pointsToLose() {
  const std::string& points = AllianceExtInfo::instance().LBS();
  const auto figure = Text::parseInteger(points);
  return figure ? Global::NumFormat(*figure) : points;
}

}  // namespace

void AllianceInfo2::IM_leaveAlliance() {
  Alliance& model = Alliance::getInstance();
  const auto& cooldown = model.getjoinCoolDown();
  const auto quitCantJoin = [&] {
    std::string content = text("MessagesModal.QuitCantJoin");
    // The time stays on one line: "2h 0m" never breaks between its hours and its minutes.
    std::string time = *cooldown;
    for (std::size_t at = time.find(' '); at != std::string::npos; at = time.find(' ', at))
      time.replace(at, 1, "\u00A0");
    if (const auto at = content.find("%1$s"); at != std::string::npos) content.replace(at, 4, time);
    return content;
  };
  MenuMgr& menus = MenuMgr::Instance();
  const auto leave = [] { Alliance::getInstance().reqLeaveAlliance([] { IM_leaveResult(); }); };
  const auto dialog = menus.getConfirmDialog();
  // A chancellor's question, whether she hands the alliance over or it disbands with her, has the taller dialog.
  model.IsChancellor() ? dialog->setTallLayout() : dialog->setShortLayout();
  if (model.IsChancellor() && avo && avo->membersCount > 1) {
    // The dialog stays under the choice of a successor, so its Cancel closes it.
    dialog->setButtonText(text("AllianceInfo.Resign"), text("Common.Cancel"));
    menus.PushConfirmDialog(
        text("AllianceInfo.ResignDescription"), text("AllianceInfo.LeaveAlliance"),
        [] { MenuMgr::Instance().PushMenu("AssignLeaderMenu", {}, "trans_pop"); },
        [] { MenuMgr::Instance().PopMenu(); });
    return;
  }
  std::string content;
  if (cooldown)
    content = quitCantJoin();
  else if (model.IsChancellor())
    content = text("AllianceInfo.YouAreOnlyPersonDescription");
  else if (AllianceExtInfo::instance().Enable())
    content = text("Alliance.LeaveAllianceDescription") + "\r\n" +
              Datas::getArString("Alliance.FPLost_LeaveAlliance", {pointsToLose()});
  else
    content = text("Alliance.LeaveAllianceDescription");
  dialog->setButtonText(text("Common.Leave"), text("Common.Cancel"));
  // The question stays until the realm lets him go, which closes it with the menu; refused, he may ask again.
  menus.PushConfirmDialog(content, text("AllianceInfo.LeaveAlliance"), leave, nullptr);
}

void AllianceInfo2::IM_leaveResult() {
  MenuMgr::Instance().PopMenu("AllianceMenu");
  MenuMgr::Instance().PushMessage(text("ToastMsg.Alliance_LeaveSucess"));
  if (const auto chat = MenuMgr::Instance().getMenu("ChatMenu").as<ChatMenu>()) chat->clearAllianceChat();
}

void AllianceInfo2::pendingDecision(bool approve) {
  const std::vector<int> ids = info2_pend->getSelectedIDs();
  if (ids.empty()) return ErrorMgr::instance().PushError("", text("AllianceInfo.SelectAtLeastOne"));
  Alliance::getInstance().reqPendingAction(ids, approve ? "approve" : "reject", guard([this] {
                                             if (nc.topUI().get() == info2_pend.get()) nc.pop();
                                           }));
  nc.pop();
}

const char* AllianceInfo2::fullScreenTitle() const {
  const UIObject* top = nc.topUI().get();
  if (top == info2_dipSet.get()) return "AllianceInfo.SetDiplomacy";
  if (top == info2_buffs.get()) return "Alliance.AllianceBuff";
  if (top == info2_shop.get()) return "Alliance.AllianceShop";
  return nullptr;
}

void AllianceInfo2::setFullScreen(bool full) {
  if (menuHead) menuHead->SetLeftHandler(full ? guard([this] { menuLeftHandler(); }) : std::function<void()>());
  if (const auto menu = allianceMenu()) {
    menu->SetBgDrawAble(!full);
    menu->toolBar->visible = !full;
    // Such a page also takes the place of the tab bar.
    if (!tabbedTop) tabbedTop = rect.y;
    rect.y = full ? *tabbedTop - (menu->toolBar->rect.yMax() - kHeadBottom) : *tabbedTop;
  }
}

void AllianceInfo2::updateTitle() {
  const UIObject* top = nc.topUI().get();
  if (const char* title = fullScreenTitle()) {
    if (menuHead) menuHead->setTitle(text(title));
    return setFullScreen(true);
  }
  // A buff's page lies over the buffs' list, whose frame it keeps, also when an answer of the alliance's redraws the
  // pages beneath.
  if (top == info2_buffs->buffDetail.get()) return setFullScreen(true);
  // A page popped by its own arrow brings the frame back as well.
  if (top == info2_main.get() || top == info2_pend.get() || top == info2_dipView.get()) {
    if (menuHead) menuHead->setTitle(text("Common.Alliance"));
    setFullScreen(false);
  }
}

bool AllianceInfo2::holds(const UIObject* page) {
  return std::ranges::any_of(nc.NCStack(), [page](const Ref<UIObject>& each) { return each.get() == page; });
}

void AllianceInfo2::menuLeftHandler() {
  const bool buffs = holds(info2_buffs.get()), shop = holds(info2_shop.get());
  if (buffs || shop || holds(info2_dipSet.get())) {
    // Those pages lie right above the alliance's page; a buff's own page may lie above them, or be sliding away.
    if (nc.isNormaState() && nc.GetStackSize() == 2)
      nc.pop();
    else
      nc.pop3Root();
  }
  if (buffs) info2_buffs->clearUIObject(true);
  if (shop) info2_shop->clearUIObject(true);
  if (menuHead) menuHead->setTitle(text("Common.Alliance"));
  setFullScreen(false);
}

bool AllianceInfo2::OnBackButton() {
  if (nc.GetStackSize() < 2) return false;
  if (fullScreenTitle()) {
    menuLeftHandler();
    return true;
  }
  // A buff's page closes through the buffs' own list, which knows that it is open.
  if (nc.topUI().get() == info2_buffs->buffDetail.get()) {
    info2_buffs->popSubMenu();
    return true;
  }
  nc.pop();
  return true;
}

void AllianceInfo2::SyncAllianceBuffInfo() { info2_buffs->Sync(); }

void AllianceInfo2::Clear() {
  info2_pend->clearUIObject(true);
  info2_dipSet->clearUIObject(true);
  info2_buffs->clearUIObject(true);
  info2_shop->clearUIObject(true);
}

}  // namespace vellgard
