/*
 * Draws a replayed battle: one widget for each fighter it can show, whose bar slides to the hit
 * points set for it, and a log in words. InitEntities comes first, since it fills the map in which
 * GetEntityWidget looks an id up and makes the view each widget's log listener. A caller then sets
 * a target on a widget, and Update moves the shown figure there frame by frame. A bar that arrives
 * at zero only sends OnCrash to its state machine; the log line is written when
 * NotifyLogListenerCrash is called, which leads back to NotifyCrash here.
 */
#include "alliance_war/replay/ReplayView.h"

#include <cmath>

#include "Views/Common/VistaInput.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"
#include "engine/tween/StateMachine.h"

namespace vellgard::Views::AllianceWar::Replay {
namespace {

void tell(Node& node, const char* event) {
  if (auto* machine = node.get<engine::StateMachine>()) machine->sendEvent(event);
}

std::string localized(std::string_view key, std::initializer_list<Value> arguments = {}) {
  return Datas::getArString(key, arguments);
}

}  // namespace

VG_DESCRIBE(EntityWidget) {
  VG_FIELDS(maxHpDropTime, hpSlider);
  VG_MESSAGES(NotifyLogListenerCrash);
}
VG_DESCRIBE(TroopWidget) {
  VG_FIELDS(attackWidget, defendWidget, attackNameLabel, defendNameLabel, iconParent, widgetColor, nameLength);
  VG_MESSAGES(ResetLocalPosition);
}
VG_DESCRIBE(ReplayView) {
  VG_FIELDS(attacker, defender, wallObject, vehicleObject, troopTemplate, textList, logView, logLines, resultGo,
            resultLabel);
  VG_MESSAGES(AddRoundLog);
}

// The bar.

void EntityWidget::InitWithData(const EntityInfoData& data) {
  infoData_ = data;
  setMaxHp(data.hp);
  currentHp_ = static_cast<float>(data.hp);
  redraw();
}

// Sets the target too, so a fresh bar stands still until setTargetHp gives it another figure. The
// speed follows from the full bar: 500 hit points over 2 seconds make 250 a second, however much
// is left to drop.
void EntityWidget::setMaxHp(int hp) {
  maxHp_ = targetHp_ = hp;
  hpDropSpeed_ = static_cast<float>(hp) / (maxHpDropTime > 0.001f ? maxHpDropTime : 1.f);
}

void EntityWidget::setCurrentHp(float hp) {
  currentHp_ = hp;
  redraw();
}

// A troop without hit points to begin with shows an empty bar rather than none at all.
void EntityWidget::redraw() {
  if (hpSlider) hpSlider->setValue(maxHp_ > 0 ? currentHp_ / static_cast<float>(maxHp_) : 0.f);
}

void EntityWidget::Update() { stepBar(engine::clock::deltaTime()); }

// With 100 shown, a target of 60 and a speed of 100, a frame of 0.25 seconds gives 75; the next
// would give 50, past the target, so the figure is set to exactly 60. That exact value lets the
// first test stop the bar, and so OnCrash goes out once on arrival and not on every later frame.
void EntityWidget::stepBar(float seconds) {
  if (currentHp_ == static_cast<float>(targetHp_)) return;
  const float diff = static_cast<float>(targetHp_) - currentHp_;
  const float step = std::copysign(hpDropSpeed_ * seconds, diff);
  setCurrentHp(currentHp_ + step);
  if (std::abs(diff) > std::abs(step)) return;
  setCurrentHp(static_cast<float>(targetHp_));
  if (targetHp_ <= 0) tell(node(), "OnCrash");
}

void EntityWidget::NotifyLogListenerCrash() {
  if (logListener) logListener->NotifyCrash(*this);
}

// A troop.

std::string TroopWidget::shortName(const std::string& name, int nameLength) {
  std::string shown = Global::TrimStringByAsciiLength(name, nameLength);
  // A name that was not cut stays whole, and an empty cut is returned before the letter count
  // below could fall to -1. Otherwise the dots replace the last letter: a cut of ABCDEF is shown
  // as ABCDE...
  if (shown.size() >= name.size() || shown.empty()) return shown;
  // The last letter goes whole: the shared cut leaves out a letter of two units that it would split.
  const int units = static_cast<int>(Text::toUtf16(shown).size());
  return Text::substring(shown, 0, units - 1) + "...";
}

void TroopWidget::InitWithData(const EntityInfoData& data) {
  EntityWidget::InitWithData(data);
  auto icon = makeShared<CommonVO::GeneralIconViewObject>();
  icon->cityId = data.cityOrder;
  icon->level = data.level;
  icon->generalId = data.protoId;
  icon->starLevel = data.starLevel;
  icon->race = data.race;
  if (iconParent) {
    if (Node* clone = iconParent->Init())
      if (auto* widget = clone->getInTree<GameCommonWidgets::GeneralIconWidget>()) {
        widget->Init(icon);
        generalIcon = widget->GetIconSprite();
      }
  }
  if (attackWidget) attackWidget->setActive(data.attack);
  if (defendWidget) defendWidget->setActive(!data.attack);
  const Ref<engine::PaneLabel>& label = data.attack ? attackNameLabel : defendNameLabel;
  // Escaping comes after shortening, so the cut counts the name's own letters and cannot split an
  // escape.
  if (label) label->text = engine::Markup::escape(shortName(data.name, nameLength));
}

void TroopWidget::ResetLocalPosition() { node().setLocalPosition({0, 0, 0}); }

void TroopWidget::Update() {
  EntityWidget::Update();
  // Both colours start white, so the parts keep their own tints until widgetColor first changes.
  if (widgetColor == cachedWidgetColor) return;
  for (Node* part : {generalIcon ? &generalIcon->node() : nullptr, attackWidget.get(), defendWidget.get()})
    if (part)
      if (auto* widget = part->get<engine::PaneWidget>()) widget->tint = widgetColor;
  cachedWidgetColor = widgetColor;
}

// The view.

void ReplayView::InitEntities(const std::vector<EntityInfoData>& allInfo) {
  if (!std::exchange(initialized, true)) {
    if (wallObject) citywall = wallObject->getInTree<EntityWidget>();
    if (vehicleObject) vehicle = vehicleObject->getInTree<EntityWidget>();
  }
  bool hasVehicle = false;
  for (const EntityInfoData& entity : allInfo) {
    // Stays null for a type without a widget here or a missing template or object; such a fighter
    // is skipped, and GetEntityWidget gives null for its id.
    EntityWidget* widget = nullptr;
    switch (entity.type) {
      case EntityType::Troop:
        if (troopTemplate) {
          Node* side = (entity.attack ? attacker : defender).get();
          Node& clone = engine::clone(*troopTemplate, side ? side : &node());
          clone.setActive(true);
          widget = clone.get<TroopWidget>();
        }
        break;
      case EntityType::Wall:
        widget = citywall.get();
        break;
      case EntityType::Vehicle:
        widget = vehicle.get();
        hasVehicle = widget != nullptr;
        break;
      default:
        break;
    }
    if (!widget) continue;
    widget->InitWithData(entity);
    // A bare pointer: the view must outlive any crash message its widgets can still send.
    widget->logListener = this;
    entityMap[entity.id] = widget;
  }
  // A battle without a siege engine shows none.
  if (vehicleObject) vehicleObject->setActive(hasVehicle);
}

EntityWidget* ReplayView::GetEntityWidget(const std::string& id) const {
  const auto found = entityMap.find(id);
  return found == entityMap.end() ? nullptr : found->second.get();
}

void ReplayView::AddBattleLogText(const std::string& text) {
  lines_.push_back(text);
  if (!textList) return;
  std::string shown;
  // Without a scroll view at least one line stays, even for a logLines of 0. With 8 lines and a
  // logLines of 6, first is 2 and the two oldest are not shown.
  const std::size_t kept = logView ? lines_.size() : std::size_t(std::max(1, logLines));
  const std::size_t first = lines_.size() > kept ? lines_.size() - kept : 0;
  for (std::size_t line = first; line < lines_.size(); ++line) shown += (shown.empty() ? "" : "\n") + lines_[line];
  textList->text = shown;
  if (!logView) return;
  // The label grows down from its top to hold every line, and the view moves to its foot, where the newest stands.
  textList->size.y = std::max(logView->size.y, textList->textHeight());
  // Back to the start first, so that the distance below is not measured from where the last shift
  // left the view.
  logView->resetPosition();
  if (const auto content = logView->contentBounds()) {
    const float below = logView->extent().min.y + logView->clipSoftness.y - content->min.y;
    // Whole lines: the top line is never cut in half, and the gap at the foot is less than a line.
    const float line = textList->style.lineHeight();
    if (below > 0) logView->shift({0, line > 0 ? std::ceil(below / line - 0.01f) * line : below});
  }
}

void ReplayView::AddRoundLog(int roundLeft) {
  // Counts up from the rounds left: with a totalRound of 10, 10 left is round 1 and 1 left is
  // round 10. totalRound must be set before.
  AddBattleLogText(localized("Battlerecord.round", {totalRound - roundLeft + 1}));
}

void ReplayView::NotifyCrash(EntityWidget& widget) {
  if (!widget.infoData()) return;
  switch (widget.infoData()->type) {
    case EntityType::Troop:
      // The log gives the full name, not the shortened one on the troop, and escapes it because
      // the label reads markup.
      return AddBattleLogText(localized("Battlerecord.defeated", {engine::Markup::escape(widget.infoData()->name)}));
    case EntityType::Wall:
      return AddBattleLogText(localized("Battlerecord.citywallcrush"));
    case EntityType::Vehicle:
      return AddBattleLogText(localized("Battlerecord.destroy"));
    default:
      return;
  }
}

void ReplayView::ShowResult(bool attackersWon) {
  if (resultLabel) resultLabel->text = localized(attackersWon ? "Battlerecord.attackwin" : "Battlerecord.defendwin");
  if (resultGo) resultGo->setActive(true);
}

}  // namespace vellgard::Views::AllianceWar::Replay
