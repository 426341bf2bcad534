#include "minigames/cardflip/screens/ItemFlipCard.h"

#include "engine/runtime/Task.h"
#include "minigames/cardflip/CardFlipGameController.h"

namespace vellgard::Views::CardFlipGame {
namespace {

constexpr float kHalfTurnSeconds = 0.12f;
constexpr int kSteps = 4;

engine::Color tintOf(int order) {
  const int index = std::clamp(order, 1, 6) - 1;
  const auto& [r, g, b] = Data::CARD_BG_COLOR[index];
  return {r / 255.f, g / 255.f, b / 255.f, 1};
}

}  // namespace

VG_DESCRIBE(ItemFlipCard) {
  VG_FIELDS(bgTex, faceTex, symbolSp, matchedTex);
  VG_MESSAGES(OnClick);
}

void ItemFlipCard::InitCovered(int pos) {
  mPos = pos;
  show(0, 0, false);
}

void ItemFlipCard::InitFaceUped(int pos, int symbol, int order, bool isMatched) {
  mPos = pos;
  show(symbol, order, isMatched);
}

void ItemFlipCard::show(int symbol, int order, bool isMatched) {
  mSymbol = symbol;
  mIsCovered = symbol == 0;
  mIsMatched = !mIsCovered && isMatched;
  bgTex->node().setActive(mIsCovered);
  faceTex->node().setActive(!mIsCovered);
  symbolSp->node().setActive(!mIsCovered);
  matchedTex->node().setActive(mIsMatched);
  if (mIsCovered) return;
  faceTex->tint = tintOf(order);
  symbolSp->setPicture(Controllers::CardFlipGame::CardFlipGameController::SymbolIcon(symbol));
}

void ItemFlipCard::PlayEvertAni(int symbol, int order, bool isMatched) {
  if (!node().isActiveInScene()) return show(symbol, order, isMatched);
  startTask(Evert(symbol, order, isMatched));
}

engine::Task ItemFlipCard::Evert(int symbol, int order, bool isMatched) {
  const engine::Vec3 full = node().localScale();
  for (int step = kSteps - 1; step >= 0; --step) {
    co_await engine::seconds(kHalfTurnSeconds / kSteps);
    node().setLocalScale({full.x * float(step) / kSteps, full.y, full.z});
  }
  show(symbol, order, isMatched);
  for (int step = 1; step <= kSteps; ++step) {
    co_await engine::seconds(kHalfTurnSeconds / kSteps);
    node().setLocalScale({full.x * float(step) / kSteps, full.y, full.z});
  }
}

void ItemFlipCard::OnClick() {
  if (mIsCovered && onFlipAction) onFlipAction(mPos);
}

VG_DESCRIBE(ItemMatchInfo) {
  VG_FIELDS(bgTex, symbolSp, numLab);
  VG_MESSAGES(OnClick);
}

void ItemMatchInfo::Init(int symbol, int order) {
  mSymbol = symbol;
  bgTex->tint = tintOf(order);
  symbolSp->setPicture(Controllers::CardFlipGame::CardFlipGameController::SymbolIcon(symbol));
}

void ItemMatchInfo::SetNum(int num) { numLab->text = "x" + std::to_string(num); }

void ItemMatchInfo::OnClick() {
  if (onClick) onClick(mSymbol);
}

}  // namespace vellgard::Views::CardFlipGame
