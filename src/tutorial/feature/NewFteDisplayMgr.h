// Draws a feature tutorial's step over the menus: the mask, the guide's dialog, the arrows, frames and flags that
// follow widgets of the menu below, and the drag hint. The widgets that the player must touch are pulled out of their
// menu and drawn again above the mask, where they alone take the touches. It also counts the steps' timers.
#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Templates.h"
#include "tutorial/feature/NewFteWidgets.h"
#include "tutorial/feature/TimerSimulator.h"

namespace vellgard {

class NewFteDisplayMgr {
 public:
  /// Names the widget being dragged: the owner's field of that name holds it, whatever it holds by then.
  struct TopObjPair {
    std::string fieldName;
    Value owner;
    explicit operator bool() const { return !fieldName.empty() && !owner.isNull(); }
  };

  static NewFteDisplayMgr& Instance();
  static bool exists();

  NewFteDisplayMgr();
  ~NewFteDisplayMgr();
  NewFteDisplayMgr(const NewFteDisplayMgr&) = delete;
  NewFteDisplayMgr& operator=(const NewFteDisplayMgr&) = delete;

  /// Forgets everything and loads the templates of the arrow, the frame and the flag again.
  void Init();
  void Free() {}

  bool IsActive() const { return isActive; }
  /// Hides or shows the mask with the rest.
  void SetIsActive(bool active);

  Ref<NewFteBGMask> ShowBGMask(bool show);
  Ref<NewFteDialog> ShowDialog(bool show);
  Ref<NewFteDragIndicator> ShowDragIndicator(bool show);

  /// Empty without data.
  Ref<NewFteGuideArrow> CreateGuideArrow(const Shared<NewFteDisplayData>& data);
  Ref<NewFteHighlightBorder> CreateHighLightBorder(const Shared<NewFteDisplayData>& data);
  Ref<NewFteHighlightBorder> CreateHighLightBorder(const Ref<UIObject>& relObj);
  Ref<NewFteFlagIcon> CreateFlagIcon(const Ref<UIObject>& relObj);
  /// Each takes effect at the next `Update`.
  void DeleteGuideArrow(const Ref<UIObject>& arrow) { queueRemoval(arrow); }
  void DeleteHighLightBorder(const Ref<UIObject>& border) { queueRemoval(border); }
  void DeleteFlagIcon(const Ref<UIObject>& flag) { queueRemoval(flag); }

  void AddTraceUIObject(const Ref<UIObject>& obj);
  void RemoveTraceUIObject(const Ref<UIObject>& obj);
  /// Makes `obj` traced if it is not yet, and keeps its place on the screen up to date from now on.
  void AddTracerGetRect(const Ref<UIObject>& obj, const Ref<UIObject>& tracer);
  /// Traced widgets stay traced, even with no tracer left; the count that the tracer asked for is taken back.
  void RemoveTracerGetRect(const UIObject* tracer);

  const TopObjPair& TopObjPairInfo() const { return topObjPairInfo; }
  void SetTopObjPairInfo(TopObjPair pair) { topObjPairInfo = std::move(pair); }

  /// Restarts a timer that is already counting.
  void AddTimer(const TimerHandle& timer);

  bool IsBGMaskVisible() const;
  /// Whether the tutorial has anything on the screen, or still waiting.
  bool IsUIObjsVisible() const;
  /// A finger has just come down.
  static bool IsTouched();

  /// Once per GUI event.
  void Draw();
  /// Once per frame.
  void Update();
  /// Forgets the mask, the dialog and the drag hint and drops the timers, and takes every widget and traced widget
  /// away at the next `Update`. A visible mask stays visible: the tutorial hides it.
  void Clear();

  std::size_t TracedCount() const { return tracerGetRectMethods.size(); }
  std::size_t TracerCount(const UIObject* traced) const;
  std::size_t WidgetCount() const { return fteUIObjects.size(); }
  std::size_t TimerCount() const { return timerList.size(); }
  bool IsTraced(const UIObject* obj) const;

 private:
  struct Traced {
    Ref<UIObject> object;
    std::vector<Ref<UIObject>> tracers;
  };

  template <class T>
  Ref<T> shared(Ref<T>& element, std::string_view path, bool show);
  template <class T>
  Ref<T> copyOf(engine::templates::Held& original, std::string_view path);
  /// A copy of a template, set up, shown and drawn from now on.
  template <class T, class Setup>
  Ref<T> create(engine::templates::Held& original, std::string_view path, const Setup& setup);
  Traced* find(const UIObject* obj);
  void queueRemoval(const Ref<UIObject>& widget);
  void drawAtScreenPlace(UIObject& widget) const;
  void drawTilePopup() const;
  void drawTopObject();
  void forgetShared();

  bool isActive = true;
  Ref<Node> holder;
  Ref<NewFteBGMask> bgMask;
  Ref<NewFteDialog> dialog;
  Ref<NewFteDragIndicator> dragIndicator;
  /// The templates of what the tutorial makes again and again, held while it runs.
  engine::templates::Held arrowTemplate, borderTemplate, flagTemplate;
  std::vector<Ref<UIObject>> fteUIObjects;
  std::vector<Ref<UIObject>> rmFteUIObjects;
  std::vector<Traced> tracerGetRectMethods;
  std::vector<Ref<UIObject>> rmTraceUIObjects;
  TopObjPair topObjPairInfo;
  std::vector<TimerHandle> timerList;
};

}  // namespace vellgard
