/*
 * Steps the three recognisers once per GUI event and passes what they report to the receivers,
 * along with the touchables under the pointer. Registering alone brings no gestures: touchables
 * and receivers report each time they are drawn, which sets a countdown, and only those whose
 * countdown is above 0 take part. The countdowns drop after the recognisers have run.
 */
#include "ui/widgets/GestureManager.h"

#include "engine/input/Input.h"
#include "ui/widgets/Widget.h"

namespace vellgard {
namespace {

constexpr double kLongPressSeconds = 0.4;
/// For how many steps something counts as on screen after it was drawn.
constexpr int kActiveSteps = 5;

template <class Entries, class Interface>
auto* entryOf(Entries& entries, Interface* object) {
  // The result points into the list and is good only until the list changes.
  const auto found = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.object == object; });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entries>
void age(Entries& entries) {
  std::erase_if(entries, [](const auto& entry) { return !entry.object; });
  // Something last drawn with a count of 5 still takes part in the next five steps and not in the
  // sixth.
  for (auto& entry : entries) entry.activation = std::max(0, entry.activation - 1);
}

}  // namespace

GestureManager::GestureManager() {
  using enum GestureEventType;
  longPress.timeSpan = kLongPressSeconds;
  longPress.OnLongPress = [this](auto&, double seconds) {
    dispatch(LongPress, seconds);
    // Keeps a slide from being announced in the very step that reported a long press. This works
    // only because `Draw` steps the long press before the slide.
    mCanInvoke = false;
  };
  longPress.OnLongPressRelease = [this](auto&, double seconds) { dispatch(LongRelease, seconds); };
  longPress.OnMove = [this](auto&, double seconds) { dispatch(LongMove, seconds); };

  click.Init({});
  click.OnClicked = [this](auto&) { dispatch(Clicked); };
  click.OnDoubleClicked = [this](auto&) { dispatch(DoubleClicked); };

  slide.Init();
  slide.OnSlidePress = [this](auto&, const auto& data) {
    if (mCanInvoke) dispatch(SlidePress, Value::box(data));
  };
  slide.OnSlide = [this](auto&, const auto& data) { dispatch(SlideMove, Value::box(data)); };
  slide.OnSlideOver = [this](auto&, const auto& data) { dispatch(SlideOver, Value::box(data)); };
  // `click.Init` leaves its recogniser off and `slide.Init` leaves its own on; this brings all
  // three to the same state.
  SetEnable(true);
}

GestureManager& GestureManager::Instance() {
  static GestureManager instance;
  return instance;
}

void GestureManager::RegistTouchable(ITouchable* touch) {
  if (!touch) return;
  // Must come before the sort, which asks each object for its order.
  std::erase_if(mTouchables, [](const auto& entry) { return !entry.object; });
  if (!entryOf(mTouchables, touch)) mTouchables.push_back({touch});
  // Highest order first; equal ones stay in the order they were registered. Registering a
  // touchable again sorts the list anew by the current orders.
  std::stable_sort(mTouchables.begin(), mTouchables.end(),
                   [](const auto& a, const auto& b) { return a.object->GetZOrder() > b.object->GetZOrder(); });
  touch->SetTouchableActiveFunction([this](ITouchable* drawn) {
    // Looked up at each call, because entries move when the list is sorted or shortened.
    if (auto* entry = entryOf(mTouchables, drawn)) entry->activation = kActiveSteps;
  });
}

void GestureManager::RegistReceiver(GestureReceiver* receiver) {
  // Unlike with touchables, a second registration changes nothing.
  if (!receiver || entryOf(mReceivers, receiver)) return;
  mReceivers.push_back({receiver});
  receiver->SetReceiverActiveFunction([this](GestureReceiver* drawn) {
    if (auto* entry = entryOf(mReceivers, drawn)) entry->activation = kActiveSteps;
  });
}

void GestureManager::RemoveTouchable(ITouchable* touchable) {
  std::erase_if(mTouchables, [&](const auto& entry) { return entry.object == touchable; });
}

void GestureManager::RemoveReceiver(GestureReceiver* receiver) {
  std::erase_if(mReceivers, [&](const auto& entry) { return entry.object == receiver; });
}

void GestureManager::SetEnable(bool value) {
  enable = value;
  longPress.SetEnable(value);
  click.SetEnable(value);
  slide.SetEnable(value);
}

void GestureManager::Draw() {
  if (!enable || mReceivers.empty() || mTouchables.empty()) {
    // A finger lifted while no screen listens ends its press all the same: kept, it would swallow the next long press
    // (a stone held as its screen closed left the first hold on the screen that came next without a reaction).
    if (Gui::eventType() == engine::GuiEventType::MouseUp) {
      longPress.Forget();
      click.Forget();
      slide.Forget();
    }
    return;
  }
  mCanInvoke = true;
  // Decided only as a finger comes down, so a press begun while touches were off stays without
  // effect after they are switched on again.
  if (Gui::rawEventType() == engine::GuiEventType::MouseDown) pressedWhileDisabled = disableTouch;
  longPress.Draw();
  click.Draw();
  slide.Draw();
  age(mTouchables);
  age(mReceivers);
}

void GestureManager::dispatch(GestureEventType type, const Value& payload) {
  if (disableTouch || pressedWhileDisabled) return;
  const Vec2 point = AbsoluteVectore2(engine::Input::pointer());
  mList.clear();
  for (const auto& [touchable, activation] : mTouchables)
    if (touchable && activation > 0 && touchable->GetAbsoluteRect().contains(point)) mList.push_back(touchable);

  // A copy, because a receiver may close its screen and so leave the list.
  for (const auto& [receiver, activation] : std::vector(mReceivers))
    if (receiver && activation > 0) receiver->OnGesture(type, mList, payload);
}

Vec2 GestureManager::AbsoluteVectore2(Vec2 point) { return pointerToVirtual(point); }
Rect GestureManager::AbsoluteRect(const Rect& rect) { return pixelsToVirtual(rect); }

}  // namespace vellgard
