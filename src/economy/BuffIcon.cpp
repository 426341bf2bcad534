/*
 * Shows the running buffs and the count of incoming attacks on the HUD, both taken from
 * BuffAndAlert. Init draws everything once; after that Update lets the model advance, redraws only
 * what the model has flagged as changed, and clears the flags. UpdateFrame only moves the glow,
 * which marks a glory event until the strip is tapped. Taps on the strip open the buff menu, and
 * taps on the alert open the watch tower.
 */
#include "economy/BuffIcon.h"

#include "city/Building.h"
#include "core/Constant.h"
#include "economy/BuffAndAlert.h"
#include "engine/runtime/Clock.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using namespace Constant::BuffType;

constexpr int MAX_ATTACK_NUMBER = 99;
constexpr int kIdleIcon = 10;
constexpr int kAttacksTab = 1;
/// How far the backing and the tap area reach beyond the icons.
constexpr float kStripMargin = 14;

}  // namespace

VG_DESCRIBE(BuffIcon) {
  VG_FIELDS(slots, backing, gloryBufLight, iconAttack, iconAttackNum, simpleBtn, simpleBtnAlert);
}

void BuffIcon::Init() {
  simpleBtn->OnClick = guard([this] { handleClick(); });
  simpleBtnAlert->OnClick = handleClickAlert;
  showAlert(BuffAndAlert::instance().attackNum());
  showIcons(BuffAndAlert::instance().buffIconForMainChrome());
  Update();
}

void BuffIcon::Update() {
  BuffAndAlert& model = BuffAndAlert::instance();
  // The model goes first, so that a change it makes here can be shown in the same pass.
  model.update();
  if (model.isUpdateAlert()) showAlert(model.attackNum());
  model.setAlertFalse();
  if (model.isUpdateBuff()) showIcons(model.buffIconForMainChrome());
  model.setBuffFalse();
  gloryBufLight->visible = model.hasGloryEvent() && !model.hasClicked();
}

void BuffIcon::showAlert(int attacks) {
  g_isDisplayAlert = attacks > 0;
  iconAttackNum->txt = createAttackNum(attacks);
}

// Takes its own copy, because the list is reordered and cut here while the model keeps its order.
// An empty list becomes the idle icon, so at least one slot is asked for.
void BuffIcon::showIcons(std::vector<int> kinds) {
  if (kinds.empty()) kinds = {kIdleIcon};
  // Each pass moves its kind to the front, so the last one named leads: combat, glory, troop size
  // becomes troop size, glory, combat. This happens before the cut, so these two are the last to
  // be dropped.
  for (const int leading : {BUFF_TYPE_GLORY, BUFF_TYPE_TROOP_SIZE})
    std::ranges::stable_partition(kinds, [=](int kind) { return kind == leading; });
  kinds.resize(std::min(kinds.size(), slots.size()));

  // Icons are aligned to the right: with 5 slots and 2 kinds, first is 3 and slots 3 and 4 show.
  const std::size_t first = slots.size() - kinds.size();
  for (std::size_t index = 0; index < slots.size(); ++index) {
    Label& slot = *slots[index];
    slot.visible = index >= first;
    if (!slot.visible) continue;
    const int kind = kinds[index - first];
    slot.image = Picture::load(fmt::format("buff_{}", kind));
    if (kind == BUFF_TYPE_GLORY) gloryBufLight->rect.x = slot.rect.center().x - gloryBufLight->rect.width / 2;
  }
  // Backing and tap area span the visible icons plus the margin: icons from 100 to 220 give x 86
  // and width 148.
  for (Rect* area : {&backing->rect, &simpleBtn->rect}) {
    area->x = slots[first]->rect.x - kStripMargin;
    area->width = slots.back()->rect.xMax() + kStripMargin - area->x;
  }
}

// Gives at least two digits and stops at the maximum: 5 becomes 05 and 120 becomes 99.
std::string BuffIcon::createAttackNum(int count) { return fmt::format("{:02}", std::min(count, MAX_ATTACK_NUMBER)); }

void BuffIcon::UpdateFrame() {
  if (gloryBufLight->visible) gloryBufLight->alpha = glow.advance(engine::clock::deltaTime());
}

void BuffIcon::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  if (g_isDisplayAlert) drawAll(iconAttack, iconAttackNum, simpleBtnAlert);
  drawAll(backing, gloryBufLight);
  for (const auto& slot : slots) slot->Draw();
  simpleBtn->Draw();
}

void BuffIcon::SetDisabled(bool disable) {
  Super::SetDisabled(disable);
  simpleBtn->SetDisabled(disable);
  simpleBtnAlert->SetDisabled(disable);
}

Rect BuffIcon::stripArea() const { return simpleBtn->rect.moved(rect.position()); }
Rect BuffIcon::alertArea() const { return simpleBtnAlert->rect.moved(rect.position()); }

void BuffIcon::handleClick() {
  MenuMgr::Instance().PushMenu("BuffMenu", {}, "trans_pop");
  BuffAndAlert::instance().setClicked();
  // Hidden at once, as Update would only get to it on its next turn.
  gloryBufLight->visible = false;
}

void BuffIcon::handleClickAlert() {
  using Constant::Building::WATCH_TOWER;
  const int slot = Building::instance().getPositionForType(WATCH_TOWER);
  // A negative position means the city has no tower to open, so the tap does nothing.
  if (slot < 0) return;
  MenuMgr& menus = MenuMgr::Instance();
  menus.PushMenu("WatchTowerMenu", Building::instance().buildingInfo(slot, WATCH_TOWER));
  // The tower takes the tab once the push has opened it: a push may wait for its turn and sets the tower up afresh.
  menus.WhenOpen("WatchTowerMenu", [](NuvexMenu& tower) { tower.SendMenuMessage("SelectTab", kAttacksTab); });
}

}  // namespace vellgard
