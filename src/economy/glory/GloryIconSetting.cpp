/*
 * Lets the player tick at most one glory badge of each kind and sends the three choices to the
 * server. The list settles which badge of a kind is chosen and which ones keep a tick box, and the
 * pane turns each badge into a row of the permanent or the temporary view. A tap flips the row's
 * own tick and calls back into the pane, which then shows or hides the boxes of that kind. Saving
 * reads the rows, not the badge records, and a good answer stores the badges and closes the pane.
 */
#include "economy/glory/GloryIconSetting.h"

#include <chrono>

#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void GloryIconSettingList::chooseSelections(const std::array<Shared<GloryIconSettingVo>, 3>& temporaryOfKind) {
  for (int kind = 1; kind <= 3; ++kind) {
    const Shared<GloryIconSettingVo>& temporary = temporaryOfKind[std::size_t(kind - 1)];
    Shared<GloryIconSettingVo> chosen;
    if (temporary && temporary->isSelected) chosen = temporary;
    // Runs after the temporary badge is considered, so a selected permanent badge replaces it, and
    // a later permanent one replaces an earlier one.
    for (const auto& badge : list)
      if (badge->isForever && badge->gloryType == kind && badge->isSelected) chosen = badge;
    for (const auto& badge : list) {
      if (badge->gloryType != kind) continue;
      // With nothing chosen, the kind's tick boxes are left as they are, so each of its badges can
      // still be picked.
      if (!chosen)
        badge->isSelected = false;
      else if (badge == chosen)
        badge->isSelected = true;
      else
        badge->isDrawSelected = false;
    }
  }
}

}  // namespace vellgard

namespace vellgard::Glory {
namespace {

using namespace Constant::GloryIconsType;

constexpr int kNoBadge = -2;
// The first second of the year 10000 in UTC, used as an exclusive bound that keeps the year to
// four digits.
constexpr std::int64_t kYear10000 = 253'402'300'800;

/// "Best of 11-2023"; nothing for an unknown kind or an impossible date.
std::string captionOf(const GloryIconSettingVo& badge) {
  using namespace std::chrono;
  constexpr std::array kKeys{"Glory.IconL7D", "Glory.IconIndividual", "Glory.IconAlliance"};
  // Must come before the lookup below, which takes the kind's distance from LASTSEVENDAYS as an
  // index into the keys.
  if (badge.gloryType < LASTSEVENDAYS || badge.gloryType > ALLIANCES) return {};
  if (badge.startTime < 0 || badge.startTime >= kYear10000) return {};
  // Cut down to the day in UTC: 1700000000 falls on 14 November 2023 and gives "11-2023". The
  // month gets no leading zero.
  const year_month_day date{floor<days>(sys_seconds{seconds{badge.startTime}})};
  return Datas::getArString(kKeys[std::size_t(badge.gloryType - LASTSEVENDAYS)],
                            {fmt::format("{}-{}", unsigned(date.month()), int(date.year()))});
}

}  // namespace

VG_DESCRIBE(GloryItem) {
  VG_FIELDS(icon, selected, title, time);
  VG_MESSAGES(OnClick);
}

void GloryItem::OnDataChanged() {
  badge = itemData().as<Shared<GloryIconSettingVo>>();
  title->text = Datas::getArString(badge->gloryTitle);
  time->text = captionOf(*badge);
  // The row ticks its own copy, so closing the pane without saving leaves the badge record
  // unchanged. It is set before showTickBox, which picks the picture from it.
  isSelected = badge->isSelected;
  showTickBox(badge->isDrawSelected);
  if (const auto picture = engine::Picture::find("Atlas/Glory_Icons/" + badge->iconName)) icon->picture = picture;
}

void GloryItem::showTickBox(bool shown) {
  selected->setPicture(isSelected ? "check_on" : "check_off");
  selected->node().setActive(shown);
}

void GloryItem::OnClick() {
  if (!onClicked || !selected->node().active()) return;
  // Flipped before the callback, because the pane reads the ticks of the rows to decide which
  // boxes to show.
  isSelected = !isSelected;
  onClicked();
}

VG_DESCRIBE(GloryIconSetting) {
  VG_FIELDS(itemView, ownItemView, noForeverList, noOwnerList);
  VG_MESSAGES(SaveData, CloseWindow);
}

void GloryIconSetting::OnInitWithData(const Value& obj) {
  itemView->Clear();
  ownItemView->Clear();
  // These refer to rows of the two views, so they have to go when the views are emptied.
  rows.clear();
  for (const auto& badge : obj.as<Shared<GloryIconSettingList>>()->list) {
    GloryItem& row = *(badge->isForever ? itemView : ownItemView)->AddAndReset(badge).get<GloryItem>();
    row.onClicked = guard([this] { showTickBoxes(); });
    rows.emplace_back(row);
  }
  noForeverList->node().setActive(itemView->GetItemCount() == 0);
  noOwnerList->node().setActive(ownItemView->GetItemCount() == 0);
}

const GloryItem* GloryIconSetting::tickedOfKind(int gloryType) const {
  for (const auto& row : rows)
    if (row->isSelected && row->badge->gloryType == gloryType) return row.get();
  return nullptr;
}

void GloryIconSetting::showTickBoxes() {
  // With two alliance badges, ticking the first hides the box of the second; clearing that tick
  // brings both boxes back.
  for (const auto& row : rows) row->showTickBox(row->isSelected || !tickedOfKind(row->badge->gloryType));
}

IGloryNet& GloryIconSetting::GloryNetObject() {
  constexpr std::string_view kImplementation = "GloryNetJSImpl";
  // A failed attempt leaves this null, so the next call looks the class up again.
  if (!gloryNet) {
    if (const auto* type = Global::GetType(kImplementation)) gloryNet = type->createAs<IGloryNet>();
    if (!gloryNet) throw std::logic_error("No described class GloryNetJSImpl saves the glory badges");
  }
  return *gloryNet;
}

void GloryIconSetting::SaveData() {
  const auto choiceOf = [this](int kind) {
    const GloryItem* row = tickedOfKind(kind);
    return std::to_string(row ? row->badge->arrayIndex : kNoBadge);
  };
  // The object before the dot is evaluated ahead of the arguments, so gloryNet is already made
  // when the callback copies it.
  GloryNetObject().SaveGloryIconData(choiceOf(LASTSEVENDAYS), choiceOf(INDIVIDUAL), choiceOf(ALLIANCES),
                                     [pane = Ref(this), net = gloryNet](const Hash& answer) {
                                       // A refusal leaves the pane open with its ticks, ready for
                                       // another try.
                                       if (!answer["ok"].toBool()) return;
                                       if (const Hash badges = answer["gloryIcons"]) net->UpdateGloryIconData(badges);
                                       // CloseWindow does not tell the menu manager which pane to
                                       // pop, so a pane that is no longer active must not call it.
                                       if (pane && pane->node().active()) pane->CloseWindow();
                                     });
}

void GloryIconSetting::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::Glory
