/*
 * Clones a page for each item that is not null, moves the clones with the swipe position and fades
 * them by their distance from the centre. Begin clones the page and then hides it; Finish destroys
 * the clones and shows it again. In between, SetCurrent sets the position that the next Update
 * turns into places and alphas.
 */
#include "ui/menus/HorizontalTransition.h"

#include "ui/widgets/UIObject.h"

namespace vellgard {

void HorizontalTransition::Begin(UIObject* page, int distance, Items items) {
  if (!page || std::ranges::all_of(items, &Value::isNull)) return;
  isWorking = true;
  SetObject(page, distance, std::move(items));
  page->SetVisible(false);
}

void HorizontalTransition::SetObject(UIObject* page, int distance, Items items) {
  constexpr float kOffScreen = -1000;
  if (!page) return;
  OnPopOver();
  obj = page;
  interval = distance;
  datas = std::move(items);
  for (std::size_t i = 0; i < datas.size(); ++i) {
    if (datas[i].isNull()) continue;
    UIObject& copy = engine::clone(*page);
    objects[i] = copy;
    copy.SetVisible(true);
    copy.rect.x = kOffScreen;
    copy.alphaEnable = true;
    copy.alpha = 1;
    copy.Init();
    copy.SetUIData(datas[i]);
  }
}

void HorizontalTransition::Finish() {
  if (!std::exchange(isWorking, false)) return;
  OnPopOver();
  if (obj) obj->SetVisible(true);
}

void HorizontalTransition::OnPopOver() {
  for (auto& copy : objects) {
    if (copy) copy->OnPopOver();
    engine::destroyNodeOf(std::exchange(copy, nullptr));
  }
}

void HorizontalTransition::SetCurrent(double position) {
  // Steps of 2 bring the position into -1 to 1: 1.5 needs one wrap and becomes -0.5, while 1 and
  // -1 stay.
  const double wraps = std::max(0.0, std::ceil((std::abs(position) - 1) / 2));
  current = position - std::copysign(2 * wraps, position);
}

float HorizontalTransition::CalculateDestination(double position) const {
  // With a factor of 0.2, exactly -0.2 falls back to 0 but exactly 0.2 goes on to 1.
  if (position < -trasitionFactor && !datas.front().isNull()) return -1;
  return position >= trasitionFactor && !datas.back().isNull() ? 1 : 0;
}

Ref<UIObject> HorizontalTransition::GetObject(int offset) const {
  return offset >= -1 && offset <= 1 ? objects[std::size_t(offset + 1)] : nullptr;
}

void HorizontalTransition::Update() {
  if (!IsValid()) return;
  for (int offset = -1; offset <= 1; ++offset) {
    const auto copy = GetObject(offset);
    if (!copy) continue;
    const double fromCentre = offset - current;
    copy->rect.x = obj->rect.x + static_cast<float>(fromCentre * interval);
    // A copy half a page off centre is already transparent: at 0.25 the middle one has alpha 0.5,
    // the next one 0.
    copy->alpha = static_cast<float>(std::max(0.0, 1 - 2 * std::abs(fromCentre)));
    copy->Update();
  }
}

void HorizontalTransition::Draw() {
  if (IsValid()) drawAll(objects[0], objects[1], objects[2]);
}

}  // namespace vellgard
