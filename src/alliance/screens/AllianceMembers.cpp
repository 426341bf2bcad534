#include "alliance/screens/AllianceMembers.h"

#include "alliance/screens/AssignLeaderMenu.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::size_t kLongestPosition = 20;

}  // namespace

VG_DESCRIBE(MemberItem) { VG_FIELDS(l_line, l_pos, l_might, l_time, l_raceIcon, btn_name); }

void MemberItem::Init() {
  Super::Init();
  btn_name->OnClick = guard([this] { onClick(); });
}

void MemberItem::onClick() {
  if (handlerDelegate && amvo) handlerDelegate->HandleItemAction("alliance_memb_name", Value(amvo));
}

std::string MemberItem::lastLoginText(std::int64_t elapsed) {
  if (elapsed >= 2 * kDay) return Datas::getArString("Alliance.MemberXDaysAgo", {static_cast<int>(elapsed / kDay)});
  if (elapsed >= kDay) return Datas::getArString("Alliance.MemberYesterday");
  return Datas::getArString("Alliance.MemberToday");
}

void MemberItem::SetRowData(const Value& data) {
  amvo = data.as<Shared<AllianceMemberVO>>();
  if (!amvo) return;
  btn_name->txt = amvo->name;
  l_pos->txt = amvo->positionStr.substr(0, kLongestPosition);
  l_might->txt = std::to_string(amvo->might);
  const std::int64_t elapsed =
      amvo->userId == Datas::Instance().tvuid() ? 0 : GameMain::unixtime() - amvo->lastLoginTimeStemp;
  online = elapsed < kOnlineSeconds;
  l_time->txt = lastLoginText(elapsed);
  l_raceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race48", amvo->race);
}

void MemberItem::Draw() {
  const WidgetGroup group(*this);
  const float shade = online ? 1.0f : 0.55f;
  for (Label* widget : {l_pos.get(), l_might.get(), l_time.get(), l_raceIcon.get()}) widget->alpha = shade;
  drawAll(l_line, btn_name, l_pos, l_might, l_time, l_raceIcon);
}

VG_DESCRIBE(AllianceMembers) { VG_FIELDS(tl_1, tl_2, tl_3, tl_4, b4g, scroll_list, leadCon, tab_); }

void AllianceMembers::Init() {
  Super::Init();
  scroll_list->itemDelegate = this;
  scroll_list->Init();
  leadCon->scroll_list->itemDelegate = this;
  leadCon->Init();
  b4g->Init();
  b4g->pageChangedHandler = guard([this](int page) { pageChangedHandler(page); });
  tl_1->txt = Datas::getArString("Alliance.MemberNameAndPosition");
  tl_2->txt.clear();
  tl_3->txt = Datas::getArString("Common.Might");
  tl_4->txt = Datas::getArString("Alliance.MemberLastLogin");
  tab_->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
}

void AllianceMembers::showMembers() {
  tab_->toolbarStrings = {Datas::getArString("Alliance.Regulars"), Datas::getArString("Alliance.Leader")};
  viewIndex = 0;
  tab_->SelectTab(0);
  curPage = 1;
  pageChangedHandler(1);
  leadCon->showLeaders();
}

void AllianceMembers::pageChangedHandler(int page) {
  Alliance::getInstance().reqAllianceMemberList(
      page,
      guard([this](int current, int total, const Alliance::Members& members) { pageLoaded(current, total, members); }));
}

void AllianceMembers::pageLoaded(int current, int total, const Alliance::Members& members) {
  b4g->setPages(std::max(current, 1), std::max(total, 1));
  curPage = std::max(current, 1);
  scroll_list->Clear();
  scroll_list->SetData(members);
  scroll_list->ResetPos();
}

void AllianceMembers::indexChangedFunc(int index) { viewIndex = index; }

void AllianceMembers::HandleItemAction(const std::string& action, const Value& data) {
  if (action == "alliance_memb_name" || action == "alliance_lditem_name")
    return MenuMgr::Instance().PushMenu("AllianceUserProfile", data, "trans_pop");
  if (action != "alliance_lditem_mail") return;
  const auto member = data.as<Shared<AllianceMemberVO>>();
  if (!member) return;
  const Hash mail{{"title", Datas::getArString("Alliance.MessageLeader")},
                  {"toIds", member->userId},
                  {"type", "user"},
                  {"tileId", ""},
                  {"toname", member->name}};
  MenuMgr::Instance().PushMenuForTap("AllianceMail", mail.toValue(), "trans_pop");
}

void AllianceMembers::Update() {
  if (viewIndex == 0)
    scroll_list->Update();
  else
    leadCon->Update();
}

void AllianceMembers::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  tab_->Draw();
  if (viewIndex == 0) {
    drawAll(tl_1, tl_2, tl_3, tl_4, scroll_list, b4g);
  } else {
    leadCon->Draw();
  }
}

void AllianceMembers::Clear() {
  scroll_list->Clear();
  scroll_list->ClearData();
  leadCon->clearUIObject(true);
}

}  // namespace vellgard
