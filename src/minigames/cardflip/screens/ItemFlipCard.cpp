/*
 * Draws a board card and the counter of a found symbol, and animates the card's turn, reveal and
 * shake. InitCovered and InitFaceUped set a card's state and look at once; the animations only
 * play over that state, so a caller runs the matching Init first. Each animation is a task that
 * checks after every wait whether its card still exists. Card and counter share their colour and
 * icon rules, so a symbol looks alike in both places.
 */
#include "minigames/cardflip/screens/ItemFlipCard.h"

#include <algorithm>

#include "app/Phrases.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Task.h"
#include "minigames/cardflip/CardFlipGameController.h"

namespace vellgard::Views::CardFlipGame {
namespace {

using Controller = Controllers::CardFlipGame::CardFlipGameController;

// Both animations come to 0.05 s a step. The main pane waits by fixed times of its own, 0.6 s for
// a cover and 0.5 s for a shake, so longer values here would be cut into by its next step.
constexpr double kTurnSeconds = 0.4, kSettleSeconds = 0.1, kShakeSeconds = 0.5;
constexpr int kTurnSteps = 8, kShakeSteps = 10;
constexpr float kPressedScale = 0.94f, kShakeReach = 6;

}  // namespace

VG_DESCRIBE(ItemFlipCard) {
  VG_FIELDS(bgTex, stoneTex, symbolSp, matchedTex, noMatchedTex, aniMeshGo);
  VG_MESSAGES(OnClick, OnPress);
}

// Orders count from 1, so order 1 reads entry 0, and anything below 1 gives white.
engine::Color ItemFlipCard::ColorOf(int order) {
  if (order < 1 || order >= int(std::size(Data::CARD_BG_COLOR))) return engine::Color::white();
  const auto& [r, g, b] = Data::CARD_BG_COLOR[order - 1];
  return {r / 255.f, g / 255.f, b / 255.f, 1};
}

void ItemFlipCard::OnCreate() {
  // Turns scale from this stored value rather than the current one, so a turn begun while the card
  // is narrow still ends at full width.
  restScale_ = node().localScale();
  if (aniMeshGo) aniMeshGo->setActive(false);
  if (noMatchedTex) noMatchedTex->node().setActive(false);
}

void ItemFlipCard::InitCovered(int pos) {
  Pos = pos;
  IsMatched = false;
  SetIsCovered(true);
  matchedTex->node().setActive(false);
  symbolSp->node().setActive(false);
  // The stone is hidden during the turn, so a tint left on the background would show while the
  // card closes.
  bgTex->tint = engine::Color::white();
}

void ItemFlipCard::InitFaceUped(int pos, int symbol, int showOrder, bool isMatched) {
  SetIsCovered(false);
  Pos = pos;
  // Must precede SetSymbol, which reads ShowOrder to tint a default icon.
  ShowOrder = showOrder;
  SetSymbol(symbol);
  symbolSp->node().setActive(true);
  matchedTex->node().setActive(isMatched);
  IsMatched = isMatched;
  bgTex->tint = ColorOf(showOrder);
}

// A symbol without an icon of its own shows the items' default icon, tinted like its face so that two such symbols
// still tell apart.
void ItemFlipCard::ShowIcon(engine::PaneImage& sprite, int symbol, int order) {
  const std::string icon = Controller::SymbolIcon(symbol);
  sprite.setPicture(icon);
  sprite.tint = icon == Controller::kDefaultIcon ? ColorOf(order) : engine::Color::white();
}

void ItemFlipCard::SetSymbol(int symbol) {
  mSymbol = symbol;
  ShowIcon(*symbolSp, symbol, ShowOrder);
}

void ItemFlipCard::SetIsCovered(bool covered) {
  mIsCovered = covered;
  // Only a covered card takes touches; OnClick checks the state again for itself.
  if (auto* widget = node().get<engine::PaneWidget>()) widget->touchable = covered;
  stoneTex->node().setActive(covered);
}

void ItemFlipCard::SetIsPressed(bool pressed) {
  // Scales the stone alone, because the node's own scale belongs to the turning animation.
  stoneTex->node().setLocalScale(pressed ? engine::Vec3(kPressedScale, kPressedScale, 1) : engine::Vec3(1));
}

void ItemFlipCard::PlayEvertAni(bool isUp) { CoHelper::Instance().StartCo(DoPlayEvertAni(isUp)); }

// The card narrows to an edge and opens on its other side, with the glow behind it.
engine::Task ItemFlipCard::DoPlayEvertAni(bool isUp) {
  const engine::Ref<ItemFlipCard> self(this);
  // All faces are hidden while the card turns, and only the one chosen by isUp returns. The
  // matched mark does not come back here; a later InitFaceUped has to show it.
  symbolSp->node().setActive(false);
  stoneTex->node().setActive(false);
  matchedTex->node().setActive(false);
  if (aniMeshGo) aniMeshGo->setActive(true);
  for (int step = 1; step <= kTurnSteps; ++step) {
    co_await engine::seconds(kTurnSeconds / kTurnSteps);
    if (!self) co_return;
    const float phase = float(step) / kTurnSteps;
    // Width runs from 1 to 0 and back: step 1 gives 0.75, step 4 gives 0, raised to 0.05 so the
    // card never vanishes, and step 8 gives 1.
    const float width = std::abs(1 - 2 * phase);
    node().setLocalScale({restScale_.x * std::max(width, 0.05f), restScale_.y, restScale_.z});
  }
  node().setLocalScale(restScale_);
  if (isUp)
    symbolSp->node().setActive(true);
  else
    stoneTex->node().setActive(true);
  co_await engine::seconds(kSettleSeconds);
  if (self && aniMeshGo) aniMeshGo->setActive(false);
}

// Reveals the symbol without turning the card. InitFaceUped must have set the symbol already,
// since only its visibility and size change here.
engine::Task ItemFlipCard::ShowUnflipAni() {
  const engine::Ref<ItemFlipCard> self(this);
  symbolSp->node().setActive(false);
  if (aniMeshGo) aniMeshGo->setActive(true);
  matchedTex->node().setActive(false);
  stoneTex->node().setActive(false);
  for (int step = 1; step <= kTurnSteps; ++step) {
    co_await engine::seconds(kTurnSeconds / kTurnSteps);
    if (!self) co_return;
    // The icon grows from 0.65 at step 1 to 1 at step 8, and becomes visible at step 4, at 0.8.
    const float grow = 0.6f + 0.4f * float(step) / kTurnSteps;
    symbolSp->node().setLocalScale({grow, grow, 1});
    symbolSp->node().setActive(step >= kTurnSteps / 2);
  }
  symbolSp->node().setLocalScale(engine::Vec3(1));
  symbolSp->node().setActive(true);
  co_await engine::seconds(kSettleSeconds);
  if (self && aniMeshGo) aniMeshGo->setActive(false);
}

void ItemFlipCard::PlayNotMatchAni() { CoHelper::Instance().StartCo(DoPlayNotMatchAni()); }

engine::Task ItemFlipCard::DoPlayNotMatchAni() {
  const engine::Ref<ItemFlipCard> self(this);
  engine::Node& icon = symbolSp->node();
  // Taken before the first shift, so the icon returns exactly to where it stood.
  const engine::Vec3 rest = icon.localPosition();
  noMatchedTex->node().setActive(true);
  for (int step = 1; step <= kShakeSteps; ++step) {
    co_await engine::seconds(kShakeSeconds / kShakeSteps);
    if (!self) co_return;
    const float fade = 1 - float(step) / kShakeSteps;
    // Odd steps go right and even steps left, each less far: 5.4, then -4.8, down to 0 at step 10.
    icon.setLocalPosition(rest + engine::Vec3((step % 2 ? kShakeReach : -kShakeReach) * fade, 0, 0));
  }
  noMatchedTex->node().setActive(false);
  icon.setLocalPosition(rest);
}

void ItemFlipCard::OnClick() {
  if (mIsCovered && onFlipAction) onFlipAction(Pos);
}

void ItemFlipCard::OnPress(bool pressed) {
  if (mIsCovered) SetIsPressed(pressed);
  // Reported whichever side is up, so a listener also hears the release of a card that has since
  // been turned.
  if (onPressAction) onPressAction(Pos, pressed);
}

VG_DESCRIBE(ItemMatchInfo) {
  VG_FIELDS(bgTex, symbolSp, numLab);
  VG_MESSAGES(OnClick);
}

void ItemMatchInfo::Init(int symbol, int order, int num, std::optional<engine::Color> numColor) {
  mSymbol = symbol;
  bgTex->tint = ItemFlipCard::ColorOf(order);
  ItemFlipCard::ShowIcon(*symbolSp, symbol, order);
  SetNum(num);
  // Without a colour the label keeps the one it has.
  if (numColor) numLab->setTextColor(*numColor);
}

void ItemMatchInfo::SetNum(int num) { numLab->text = timesCount("x{}", Global::NumSimlify(num)); }

void ItemMatchInfo::OnClick() {
  if (onClick) onClick(mSymbol);
}

// Narrows the row to the cells it really fills: with 5 columns of width 80, 3 symbols give 240 and
// 7 give 400. With no symbols or no columns the size stays as it was.
void FitSymbolRow(engine::PaneGrid& row, int symbols) {
  if (symbols > 0 && row.columns > 0) row.size.x = row.cell.x * float(std::min(symbols, row.columns));
}

}  // namespace vellgard::Views::CardFlipGame
