#include "alliance/screens/AssignLeaderMenu.h"

#include <algorithm>

#include "alliance/screens/AllianceInfo2.h"
#include "alliance/screens/AllianceMenu.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(LeadersItem) { VG_FIELDS(l_line, l_cities, l_might, l_RaceIcon, l_pos, btn_name, btn_mail); }

void LeadersItem::Init() {
  Super::Init();
  btn_name->OnClick = guard([this] { buttonHandler("alliance_lditem_name"); });
  btn_mail->OnClick = guard([this] { buttonHandler("alliance_lditem_mail"); });
}

void LeadersItem::buttonHandler(const std::string& parameter) {
  if (handlerDelegate && amvo) handlerDelegate->HandleItemAction(parameter, Value(amvo));
}

void LeadersItem::SetRowData(const Value& data) {
  amvo = data.as<Shared<AllianceMemberVO>>();
  if (!amvo) return;
  btn_name->txt = engine::Markup::escape(amvo->name);
  l_pos->txt = amvo->positionStr;
  l_might->txt = Global::NumSimlify(amvo->might);
  l_cities->txt = std::to_string(amvo->cities);
  l_RaceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race48", amvo->race);
  // An officer writes to the others, not to himself.
  btn_mail->visible = amvo->userId > 0 && amvo->userId != Datas::Instance().tvuid();
}

void LeadersItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_line, l_RaceIcon, btn_name, l_pos, l_cities, l_might, btn_mail);
}

VG_DESCRIBE(Info2_Leaders) { VG_FIELDS(tl1, tl2, tl3, scroll_list); }

void Info2_Leaders::Init() {
  Super::Init();
  tl1->txt = text("Common.Name");
  tl2->txt = text("Common.Cities");
  tl3->txt = text("Common.Might");
  scroll_list->Init();
}

bool Info2_Leaders::leaderSort(const Alliance::Member& a, const Alliance::Member& b) {
  return a->positionType < b->positionType;
}

void Info2_Leaders::showLeaders() {
  list = Alliance::getInstance().allianceOfficers();
  std::ranges::stable_sort(list, leaderSort);
  scroll_list->ShowAnew(list);
}

void Info2_Leaders::Update() {
  Super::Update();
  scroll_list->Update();
}

void Info2_Leaders::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(tl1, tl2, tl3, scroll_list);
}

void Info2_Leaders::clearUIObject(bool keepElement) {
  scroll_list->Clear();
  scroll_list->ClearData();
  list.clear();
  Super::clearUIObject(keepElement);
}

VG_DESCRIBE(AllianceLeaveItem) { VG_FIELDS(l_line, l_name, l_might); }

void AllianceLeaveItem::Init() {
  Super::Init();
  btnSelect->txt = text("ResignAlliance.Assign");
  btnSelect->OnClick = guard([this] {
    if (handlerDelegate && mdata) handlerDelegate->HandleItemAction("", mdata.toValue());
  });
}

void AllianceLeaveItem::SetRowData(const Value& data) {
  mdata = Hash::fromValue(data);
  l_name->txt = engine::Markup::escape(mdata.child("displayName").toText());
  // A realm that does not say what a member's might is leaves the column blank, not a might of nothing.
  const Hash might = mdata.child("might");
  l_might->txt = might ? Global::NumSimlify(might.toLong()) : std::string();
}

void AllianceLeaveItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_line, l_name, l_might, btnSelect);
}

VG_DESCRIBE(AssignLeaderMenu) { VG_FIELDS(l_name, l_might, scroll_list); }

void AssignLeaderMenu::Init() {
  Super::Init();
  btnClose->OnClick = guard([this] { close(); });
  l_name->txt = text("Common.Name");
  l_might->txt = text("Common.Might");
  title->txt = text("ResignAlliance.Assign_Leader");
  scroll_list->itemDelegate = this;
  scroll_list->Init();
}

void AssignLeaderMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  scroll_list->Clear();
  Alliance::getInstance().reqAllianceMemberNames(guard([this](const std::vector<Hash>& records) {
    if (visible) memberLoaded(records);
  }));
}

void AssignLeaderMenu::memberLoaded(const std::vector<Hash>& records) {
  // The chancellor cannot hand the alliance to himself, so his own row is left out.
  std::vector<Value> rows;
  for (const Hash& record : records)
    if (record.child("userId").toInt() != Datas::Instance().tvuid()) rows.push_back(record.toValue());
  if (rows.empty()) return nobodyToTakeOver();
  showRows(rows);
}

// A few members bring the frame up under their rows.
void AssignLeaderMenu::showRows(const std::vector<Value>& rows) {
  scroll_list->SetData(rows);
  scroll_list->ResetPos();
  endUnderRows(*scroll_list, int(rows.size()));
}

// The others have all left since the alliance was read, and there is nobody to hand it to. The choice and the
// question under it close; once the alliance has been read again, the question is asked as it now stands.
void AssignLeaderMenu::nobodyToTakeOver() {
  close();
  MenuMgr::Instance().PopMenu();
  Alliance::getInstance().reqAllianceInfo([](const Value&) {
    MenuMgr& menus = MenuMgr::Instance();
    const auto alliance = menus.getMenu<AllianceMenu>();
    if (alliance && menus.hasMenuByName("AllianceMenu") && alliance->info2) alliance->info2->buttonHandler("IM_LEAVE");
  });
}

void AssignLeaderMenu::HandleItemAction(const std::string& /*action*/, const Value& record) {
  const Hash member = Hash::fromValue(record);
  if (!member) return;
  const int heir = member.child("userId").toInt();
  Alliance::getInstance().reqAllianceNewChancellor(
      member.child("userId").toText(), member.child("displayName").toText(), 6, guard([this] { onLeaved(); }),
      guard([this, heir](const std::string& code) {
        if (code == Alliance::Refusal::kNotAMember && visible) dropMember(heir);
      }));
}

// The realm has said that this ruler is no longer a member: his row leaves the choice, which keeps the others; with
// nobody left to choose, the question is asked again as the alliance now stands.
void AssignLeaderMenu::dropMember(int userId) {
  std::vector<Value> rows;
  for (const Value& row : *scroll_list->Datas())
    if (Hash::fromValue(row).child("userId").toInt() != userId) rows.push_back(row);
  if (rows.size() == scroll_list->Datas()->size()) return;
  if (rows.empty()) return nobodyToTakeOver();
  showRows(rows);
}

void AssignLeaderMenu::onLeaved() {
  MenuMgr::Instance().PushMessage(text("ToastMsg.Alliance_AssignSucess"));
  close();
  MenuMgr::Instance().PopMenu();
}

void AssignLeaderMenu::Update() {
  Super::Update();
  scroll_list->Update();
}

void AssignLeaderMenu::OnPopOver() {
  scroll_list->Clear();
  scroll_list->ClearData();
  Super::OnPopOver();
}

}  // namespace vellgard
