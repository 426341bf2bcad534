#include "alliance/screens/AllianceInfoItem.h"

#include "alliance/screens/GloryOrRanking.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/gui/Theme.h"
#include "engine/render/Picture.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(AllianceInfoItem) {
  VG_FIELDS(l_rank, l_name, l_leader, l_members, l_might, l_bg, l_icon, l_castle, l_level, l_buff, area_Btn,
            btn_select);
}

std::string AllianceInfoItem::gloryBuffText(const std::string& value, int type) {
  static constexpr const char* kAttributes[] = {"Gear.EquipmentAttributeAttack",    "Gear.EquipmentAttributeLife",
                                                "Gear.EquipmentAttributeAtkdebuff", "Gear.EquipmentAttributeLifdebuff",
                                                "Gear.EquipmentAttributeLoad",      "Gear.EquipmentAttributeSpeed",
                                                "Gear.EquipmentAttributeTroopLimit"};
  if (value.empty() || type < 1 || type > 7) return {};
  return fmt::format("+{} {}", withPercent(value), Datas::getArString(kAttributes[type - 1]));
}

void AllianceInfoItem::Init() {
  Super::Init();
  const auto open = guard([this] {
    if (handlerDelegate && avo) handlerDelegate->HandleItemAction("alliance_item_next", Value(avo));
  });
  area_Btn->OnClick = open;
  btn_select->OnClick = open;
  btn_select->visible = engine::device::isIOS();
}

void AllianceInfoItem::SetRowData(const Value& data) {
  avo = data.as<Shared<AllianceVO>>();
  if (!avo) return;
  isGloryDataFlag = avo->gloryValueFlag;
  adjustUiPosition();
  l_name->txt = engine::Markup::escape(avo->name);
  l_leader->txt = engine::Markup::escape(avo->leaderName);
  if (isGloryDataFlag) {
    // A row of the glory ranking shows the glory and its buff; its place is blank when it has none. The glory is
    // shortened as the directory's might is, in the same column, from twelve digits on.
    l_might->txt = Global::NumFormatSimlify(avo->glory, 12);
    l_rank->txt = avo->ranking == 0 ? "" : std::to_string(avo->ranking);
    const Picture badge = avo->gloryIcon.empty() ? Picture() : Picture::find(avo->gloryIcon);
    l_icon->SetBackground(badge);
    l_icon->visible = static_cast<bool>(badge);
    l_buff->txt = gloryBuffText(avo->gloryBuffValue, avo->gloryBuffType);
    // Without a buff under it, the name stands in the middle of the row, level with its chancellor.
    if (l_buff->txt.empty()) l_name->rect.y = (l_bg->rect.height - l_name->rect.height) / 2;
  } else {
    l_members->txt = std::to_string(avo->membersCount);
    l_might->txt = Global::NumFormatSimlify(avo->might, 12);
    l_rank->txt = std::to_string(avo->topIndex > 0 ? avo->topIndex : avo->ranking);
    l_level->txt = Datas::getArString("Common.Lv") + " " + std::to_string(std::max(avo->level, 1));
    // Whether the player may ask to join, and whether the alliance holds a castle.
    l_icon->SetBackground(Picture::find(avo->CanJoin() ? "icon_satisfactory" : "icon_unsatisfactory"));
    l_icon->visible = true;
    l_castle->alphaEnable = true;
    l_castle->alpha = avo->coordX != 0 || avo->coordY != 0 ? 1.f : 0.3f;
  }
  l_members->visible = l_level->visible = l_castle->visible = !isGloryDataFlag;
  l_buff->visible = isGloryDataFlag;
}

// The glory ranking's rows stand under its headings: the alliance with its glory buff, its chancellor in a column of
// his own, and its glory. There every name reads at its column's own size, the short with the long: a name too long
// for one line goes on to a second, and only one too long for two grows smaller. A directory row names the chancellor
// under the alliance.
void AllianceInfoItem::adjustUiPosition() {
  const auto fit = [](Label& label, engine::Fit how, float least, bool wrap) {
    label.mystyle.text.fit = how;
    label.mystyle.text.minSize = least;
    label.mystyle.text.wrap = wrap;
  };
  if (isGloryDataFlag) {
    // Two lines of a name, and the buff's line under them, fill the row's card.
    l_rank->rect = {8, 0, 64, 90};
    l_icon->rect = {76, 20, 50, 50};
    l_name->rect = {150, 4, 196, 60};
    l_buff->rect = {150, 62, 196, 26};
    l_leader->rect = {350, 4, 126, 82};
    l_might->rect = {480, 0, 100, 90};
    fit(*l_name, engine::Fit::Shrink, 16, true);
    fit(*l_leader, engine::Fit::Shrink, 14, true);
  } else {
    l_icon->rect = {12, 30, 30, 30};
    l_rank->rect = {44, 0, 50, 90};
    l_name->rect = {100, 8, 250, 40};
    l_buff->rect = {300, 48, 160, 34};
    l_leader->rect = {100, 48, 150, 34};
    l_might->rect = {440, 0, 140, 90};
    fit(*l_name, engine::Fit::Ellipsis, l_name->mystyle.text.minSize, false);
    fit(*l_leader, engine::Fit::Ellipsis, l_leader->mystyle.text.minSize, false);
  }
  // The arrow takes the right edge; the figures stand before it.
  if (btn_select->visible) l_might->rect.width -= btn_select->rect.width + 4;
}

void AllianceInfoItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_bg, area_Btn, btn_select, l_rank, l_name, l_leader, l_members, l_might, l_icon, l_castle, l_level, l_buff);
}

VG_DESCRIBE(AllianceDetail) {
  VG_FIELDS(l_paper, c_name, c_leader, c_members, c_level, c_ranking, c_might, c_des, c_reqs, l_name, l_leader,
            l_members, l_level, l_ranking, l_gloryIcon, l_might, l_des, l_reqMight, l_reqLevel, l_ruleDes, l_ruleReqs);
}

namespace {

std::string caption(std::string_view key) { return withColon(Datas::getArString(key)); }

/// A requirement as a sentence, "Might needed: 5,000,000", whose words agree as the language has them.
std::string requirement(std::string_view what, const std::string& value) { return captioned(what, value); }

/// Where the values begin, and how far a glory badge pushes its title.
constexpr float kValueX = 230, kBadgeRoom = 46;
/// The requirements stand at the foot of the block, whatever its height.
constexpr float kRequirementsRoom = 160;

}  // namespace

void AllianceDetail::Init() {
  Super::Init();
  c_name->txt = caption("Common.Name");
  c_leader->txt = caption("allianceTitle.title1");
  c_members->txt = caption("Alliance.Members");
  c_level->txt = caption("Common.Level");
  c_ranking->txt = caption("Common.Ranking");
  c_might->txt = caption("Common.Might");
  c_des->txt = caption("Common.Description");
  c_reqs->txt = Datas::getArString("Alliance.InfoJoinReqs");
  l_gloryIcon->visible = false;
  setRectHeight(rect.height);
}

void AllianceDetail::setRectHeight(float height) {
  rect.height = height;
  l_paper->rect.height = height;
  const float foot = height - kRequirementsRoom;
  l_ruleReqs->rect.y = foot + 10;
  c_reqs->rect.y = foot + 18;
  l_reqMight->rect.y = foot + 60;
  l_reqLevel->rect.y = foot + 104;
  l_des->rect.height = std::max(0.f, foot - l_des->rect.y);
}

// Where the realm runs glory, the alliance's glory badge stands in place of its rank.
void AllianceDetail::showGloryOrRanking(const AllianceVO& alliance) {
  const GloryOrRanking line = gloryOrRanking(alliance);
  c_ranking->txt = line.caption;
  l_ranking->txt = line.value;
  l_gloryIcon->visible = bool(line.badge);
  l_gloryIcon->SetBackground(line.badge);
  l_ranking->rect.x = line.badge ? kValueX + kBadgeRoom : kValueX;
}

void AllianceDetail::setAllianceInfo(const Shared<AllianceVO>& alliance) {
  if (!alliance) return Clear();
  l_name->txt = engine::Markup::escape(alliance->name);
  l_leader->txt = engine::Markup::escape(alliance->leaderName);
  l_members->txt = std::to_string(alliance->membersCount);
  l_level->txt = std::to_string(std::max(alliance->level, 1));
  showGloryOrRanking(*alliance);
  l_might->txt = Global::NumFormat(alliance->might);
  // The chancellor's own words: any tags in them show as he typed them.
  l_des->mystyle.text.markup = false;
  l_des->txt = alliance->description;

  // On the paper the lines that the player meets read in ink; red where he falls short.
  const QVRPlayer& player = QVRPlayer::CurrentPlayer();
  const bool mightMet = player.Might >= alliance->matchMight;
  const bool levelMet = player.Title >= alliance->matchLevel;
  l_reqMight->txt = requirement("Alliance.JoinRequireMight", Global::NumFormat(alliance->matchMight));
  l_reqLevel->txt = requirement("Alliance.JoinRequireLevel", std::to_string(alliance->matchLevel));
  l_reqMight->SetTextColor(engine::Theme::color(mightMet ? "ink" : "red"));
  l_reqLevel->SetTextColor(engine::Theme::color(levelMet ? "ink" : "red"));
}

void AllianceDetail::Clear() {
  for (Label* label : {l_name.get(), l_leader.get(), l_members.get(), l_level.get(), l_ranking.get(), l_might.get(),
                       l_des.get(), l_reqMight.get(), l_reqLevel.get()})
    if (label) label->txt.clear();
  if (l_gloryIcon) l_gloryIcon->visible = false;
}

void AllianceDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

VG_DESCRIBE(AllianceDetailCon2) { VG_FIELDS(head, detail, btn_send, btn_GotoMap, l_bottom); }

void AllianceDetailCon2::Init() {
  Super::Init();
  detail->Init();
  head->Init();
  head->SetTitleTxt(Datas::getArString("Common.Details"));
  btn_send->txt = Datas::getArString("Alliance.MessageLeader");
  btn_GotoMap->txt = Datas::getArString("Alliance.Gotomap");
  updateBackButton();
}

void AllianceDetailCon2::setNavigator(NavigatorController* stack) {
  head->controller = stack ? Ref<NavigatorController>(stack) : Ref<NavigatorController>();
  updateBackButton();
}

void AllianceDetailCon2::updateBackButton() {
  if (head->controller)
    head->updateBackButton();
  else
    head->showBackButton(false);
}

void AllianceDetailCon2::clearUIObject(bool keepElement) {
  detail->Clear();
  Super::clearUIObject(keepElement);
}

}  // namespace vellgard
