#include "tutorial/feature/NewFteDisplayMgr.h"

#include "Map/popup/TileInfoPopUpBase.h"
#include "Map/popup/TilePopUpManager.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/runtime/Templates.h"
#include "tutorial/feature/FteDragSource.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/GuidePlace.h"

namespace vellgard {
namespace {

constexpr std::string_view kMaskPath = "Prefabs/menu/NewFte/NewFteBGMask";
constexpr std::string_view kDialogPath = "Prefabs/menu/NewFte/NewFteDialog";
constexpr std::string_view kDragIndicatorPath = "Prefabs/menu/NewFte/NewFteDragIndicator";
constexpr std::string_view kArrowPath = "Prefabs/menu/NewFte/NewFteGuideArrow";
constexpr std::string_view kBorderPath = "Prefabs/menu/NewFte/NewFteHighlightBorder";
constexpr std::string_view kFlagPath = "Prefabs/menu/NewFte/NewFteFlagIcon";

void destroyWidget(const Ref<UIObject>& widget) {
  if (widget) UIObject::TryDestroy(widget.get());
}

void drawPixels(const Ref<UIObject>& widget) {
  if (widget) widget->Draw();
}

// A widget that keeps its shape on a tall phone is drawn at its own size about the middle of where the finger meets
// it: the menu's fold has made that place squatter than the widget, and the widget would keep the squat shape.
Rect laidOutAs(const UIObject& widget, const Rect& own, const Rect& laidOut) {
  if (!widget.keepsShape || widget.keepsShapeAbout.width != 0 || widget.keepsShapeAbout.height != 0) return laidOut;
  const Vec2 middle = laidOut.center();
  return {middle.x - own.width / 2, middle.y - own.height / 2, own.width, own.height};
}

}  // namespace

NewFteDisplayMgr& NewFteDisplayMgr::Instance() { return PerSession<NewFteDisplayMgr>::get(); }

bool NewFteDisplayMgr::exists() { return PerSession<NewFteDisplayMgr>::exists(); }

NewFteDisplayMgr::NewFteDisplayMgr() { Init(); }

NewFteDisplayMgr::~NewFteDisplayMgr() {
  if (holder) engine::destroy(holder.get());
}

void NewFteDisplayMgr::Init() {
  if (holder) engine::destroy(holder.get());
  holder = SingletonNodes::makeInContainer(typeid(NewFteDisplayMgr));
  bgMask = nullptr;
  dialog = nullptr;
  dragIndicator = nullptr;
  isActive = true;
  fteUIObjects.clear();
  rmFteUIObjects.clear();
  tracerGetRectMethods.clear();
  rmTraceUIObjects.clear();
  topObjPairInfo = {};
  timerList.clear();
  arrowTemplate = engine::templates::hold(kArrowPath);
  borderTemplate = engine::templates::hold(kBorderPath);
  flagTemplate = engine::templates::hold(kFlagPath);
}

void NewFteDisplayMgr::SetIsActive(bool active) {
  if (bgMask) bgMask->SetVisible(active);
  isActive = active;
}

template <class T>
Ref<T> NewFteDisplayMgr::shared(Ref<T>& element, std::string_view path, bool show) {
  if (const engine::templates::Held original = element ? engine::templates::Held() : engine::templates::hold(path)) {
    element = engine::clone(*original, holder.get()).template get<T>();
    if (element) element->Init();
  }
  if (!element) return nullptr;
  element->ChangeScreenRectCount(1);
  element->SetVisible(show);
  return element;
}

Ref<NewFteBGMask> NewFteDisplayMgr::ShowBGMask(bool show) { return shared(bgMask, kMaskPath, show); }
Ref<NewFteDialog> NewFteDisplayMgr::ShowDialog(bool show) { return shared(dialog, kDialogPath, show); }
Ref<NewFteDragIndicator> NewFteDisplayMgr::ShowDragIndicator(bool show) {
  return shared(dragIndicator, kDragIndicatorPath, show);
}

template <class T>
Ref<T> NewFteDisplayMgr::copyOf(engine::templates::Held& original, std::string_view path) {
  if (!original) original = engine::templates::hold(path);
  const T* prototype = original ? original->get<T>() : nullptr;
  if (!prototype) return nullptr;
  Ref<T> copy = engine::clone(prototype->node(), holder.get()).template get<T>();
  if (copy) copy->Init();
  return copy;
}

template <class T, class Setup>
Ref<T> NewFteDisplayMgr::create(engine::templates::Held& original, std::string_view path, const Setup& setup) {
  const Ref<T> widget = copyOf<T>(original, path);
  if (!widget) return nullptr;
  setup(*widget);
  widget->ChangeScreenRectCount(1);
  widget->SetVisible(true);
  fteUIObjects.emplace_back(widget.get());
  return widget;
}

Ref<NewFteGuideArrow> NewFteDisplayMgr::CreateGuideArrow(const Shared<NewFteDisplayData>& data) {
  if (!data) return nullptr;
  return create<NewFteGuideArrow>(arrowTemplate, kArrowPath, [&](NewFteGuideArrow& arrow) { arrow.Data(data); });
}

Ref<NewFteHighlightBorder> NewFteDisplayMgr::CreateHighLightBorder(const Shared<NewFteDisplayData>& data) {
  if (!data) return nullptr;
  return create<NewFteHighlightBorder>(borderTemplate, kBorderPath,
                                       [&](NewFteHighlightBorder& border) { border.Data(data); });
}

Ref<NewFteHighlightBorder> NewFteDisplayMgr::CreateHighLightBorder(const Ref<UIObject>& relObj) {
  return create<NewFteHighlightBorder>(borderTemplate, kBorderPath,
                                       [&](NewFteHighlightBorder& border) { border.SetTraceObject(relObj); });
}

Ref<NewFteFlagIcon> NewFteDisplayMgr::CreateFlagIcon(const Ref<UIObject>& relObj) {
  return create<NewFteFlagIcon>(flagTemplate, kFlagPath, [&](NewFteFlagIcon& flag) { flag.SetTraceObject(relObj); });
}

void NewFteDisplayMgr::queueRemoval(const Ref<UIObject>& widget) {
  if (widget) rmFteUIObjects.push_back(widget);
}

NewFteDisplayMgr::Traced* NewFteDisplayMgr::find(const UIObject* obj) {
  const auto found = std::ranges::find_if(tracerGetRectMethods, [obj](const Traced& t) { return t.object == obj; });
  return found == tracerGetRectMethods.end() ? nullptr : &*found;
}

bool NewFteDisplayMgr::IsTraced(const UIObject* obj) const {
  return std::ranges::any_of(tracerGetRectMethods, [obj](const Traced& t) { return t.object == obj; });
}

std::size_t NewFteDisplayMgr::TracerCount(const UIObject* traced) const {
  for (const Traced& entry : tracerGetRectMethods)
    if (entry.object == traced) return entry.tracers.size();
  return 0;
}

void NewFteDisplayMgr::AddTraceUIObject(const Ref<UIObject>& obj) {
  if (obj && !find(obj.get())) tracerGetRectMethods.push_back({obj, {}});
}

void NewFteDisplayMgr::RemoveTraceUIObject(const Ref<UIObject>& obj) {
  if (obj) rmTraceUIObjects.push_back(obj);
}

void NewFteDisplayMgr::AddTracerGetRect(const Ref<UIObject>& obj, const Ref<UIObject>& tracer) {
  if (!obj) return;
  AddTraceUIObject(obj);
  find(obj.get())->tracers.push_back(tracer);
  obj->ChangeScreenRectCount(1);
}

// Each tracer that goes takes back the count it asked of its widget, so that a widget that no longer has anything
// following it stops working out its place on every draw.
void NewFteDisplayMgr::RemoveTracerGetRect(const UIObject* tracer) {
  for (Traced& entry : tracerGetRectMethods) {
    const auto gone = std::erase_if(entry.tracers, [tracer](const Ref<UIObject>& t) { return t == tracer; });
    if (entry.object) entry.object->ChangeScreenRectCount(-int(gone));
  }
}

void NewFteDisplayMgr::AddTimer(const TimerHandle& timer) {
  if (!timer) return;
  if (std::ranges::find(timerList, timer) != timerList.end())
    timer->Reset();
  else
    timerList.push_back(timer);
}

bool NewFteDisplayMgr::IsBGMaskVisible() const { return bgMask && bgMask->isVisible(); }

bool NewFteDisplayMgr::IsUIObjsVisible() const {
  return IsBGMaskVisible() || (dialog && dialog->isVisible()) || (dragIndicator && dragIndicator->isVisible()) ||
         !tracerGetRectMethods.empty() || !fteUIObjects.empty() || !timerList.empty();
}

bool NewFteDisplayMgr::IsTouched() {
  return engine::Input::touchCount() > 0 && engine::Input::touch(0).phase == engine::TouchPhase::Began;
}

// A traced widget is drawn where its menu last put it on the screen, outside that menu's groups and scrolling, and
// then asks for its place once more, so that the next pass follows it if the menu moves it. One that its menu has not
// drawn since it asked has no place yet, and would stand in the screen's corner: it waits for the menu.
// On a tall phone the finger meets it where the design screen lays it out, and its menu draws it elsewhere, as tall for
// its width as on a phone of the design's shape: it is laid out there, so that what it hits matches the finger, and
// drawn where and as its menu draws it.
void NewFteDisplayMgr::drawAtScreenPlace(UIObject& widget) const {
  if (const auto place = guideplace::ofWidget(widget)) {
    const Rect own = widget.rect, laidOut = guideplace::designOf(*place);
    const engine::GuiMatrixScope restore;
    if (laidOut != *place && laidOut.width > 0 && laidOut.height > 0) {
      const Rect pixels = virtualToPixels(*place);
      const Vec2 scale = pixels.size() / laidOut.size();
      Gui::setStretchedMatrix(scale);
      const engine::Mat4 moved = glm::translate(engine::Mat4(1), Vec3(pixels.position(), 0));
      Gui::setMatrix(glm::translate(glm::scale(moved, Vec3(scale, 1)), Vec3(-laidOut.position(), 0)));
    }
    widget.rect = laidOutAs(widget, own, laidOut);
    widget.Draw();
    widget.rect = own;
  }
  widget.MakeNeedScreenRectOnce();
}

void NewFteDisplayMgr::drawTilePopup() const {
  if (!Gui::isRepaint() || !GameMain::exists() || !NewFteMgr::exists()) return;
  const auto popups = GameMain::instance().GetTilePopupManager();
  const auto popup = popups ? popups->GetOldTilePopUpCom() : nullptr;
  if (!popup || !NewFteMgr::Instance().IsDoingFte()) return;
  if (popups->node().isActiveInScene() && popup->node().isActiveInScene())
    if (auto* drawn = dynamic_cast<TileInfoPopUpBase*>(popup.get())) drawn->Draw(true);
}

void NewFteDisplayMgr::drawTopObject() {
  if (!topObjPairInfo) return;
  auto* owner = topObjPairInfo.owner.find<engine::Described>();
  UIObject* dragged = nullptr;
  if (const auto* source = dynamic_cast<const FteDragSource*>(owner))
    dragged = source->FteDraggedWidget(topObjPairInfo.fieldName);
  else if (owner)
    dragged = dynamic_cast<UIObject*>(owner->findMember(topObjPairInfo.fieldName));
  if (!dragged) {
    topObjPairInfo = {};
    return;
  }
  drawAtScreenPlace(*dragged);
}

void NewFteDisplayMgr::Draw() {
  if (!isActive) return;
  const engine::GuiScope restore;
  Global::setGUIMatrix();
  if (bgMask) {
    const std::optional<Rect> lit = NewFteDisplayMgrVista::LitPixels();
    bgMask->hole = lit ? std::optional(pixelsToVirtual(*lit)) : std::nullopt;
    bgMask->Draw();
  }
  drawTilePopup();
  if (dialog) dialog->Draw();

  // A widget's own drawing may end its step and so change these lists.
  std::vector<Ref<UIObject>> traced;
  for (const Traced& entry : tracerGetRectMethods) traced.push_back(entry.object);
  for (const Ref<UIObject>& object : traced)
    if (object) drawAtScreenPlace(*object);

  for (std::size_t at = 0; at < tracerGetRectMethods.size(); ++at) {
    const Ref<UIObject> object = tracerGetRectMethods[at].object;
    if (!object) continue;
    const std::vector<Ref<UIObject>> tracers = tracerGetRectMethods[at].tracers;
    for (const Ref<UIObject>& tracer : tracers)
      if (auto* follower = dynamic_cast<FteTracer*>(tracer.get())) follower->GetTraceRect(object->ScreenRect());
  }

  Gui::setStretchedMatrix({1, 1});
  for (const Ref<UIObject>& widget : std::vector(fteUIObjects)) drawPixels(widget);

  Global::setGUIMatrix();
  drawTopObject();

  Gui::setStretchedMatrix({1, 1});
  drawPixels(Ref<UIObject>(dragIndicator.get()));
}

void NewFteDisplayMgr::Update() {
  if (!isActive) return;
  if (dialog) dialog->Update();
  if (dragIndicator) dragIndicator->Update();

  for (std::size_t at = 0; at < timerList.size();) {
    const TimerHandle timer = timerList[at];
    timer->Update();
    if (timer->IsFinish() && timer->IsAutoRemove() && at < timerList.size() && timerList[at] == timer)
      timerList.erase(timerList.begin() + std::ptrdiff_t(at));
    else
      ++at;
  }

  for (const Ref<UIObject>& widget : std::vector(fteUIObjects))
    if (widget) widget->Update();
  for (const Ref<UIObject>& widget : std::exchange(rmFteUIObjects, {})) {
    std::erase(fteUIObjects, widget);
    RemoveTracerGetRect(widget.get());
    destroyWidget(widget);
  }
  std::erase_if(fteUIObjects, [](const Ref<UIObject>& widget) { return !widget; });

  std::vector<Ref<UIObject>> traced;
  for (const Traced& entry : tracerGetRectMethods) traced.push_back(entry.object);
  for (const Ref<UIObject>& object : traced)
    if (object) object->Update();
  for (const Ref<UIObject>& object : std::exchange(rmTraceUIObjects, {}))
    std::erase_if(tracerGetRectMethods, [&](const Traced& entry) { return entry.object == object; });
  std::erase_if(tracerGetRectMethods, [](const Traced& entry) { return !entry.object; });
}

void NewFteDisplayMgr::forgetShared() {
  // The forgotten ones are fetched again on their next use; their nodes go, so that they neither linger nor leak.
  for (UIObject* element : {static_cast<UIObject*>(bgMask.get()), static_cast<UIObject*>(dialog.get()),
                            static_cast<UIObject*>(dragIndicator.get())})
    if (element) engine::destroyNodeOf(element);
  bgMask = nullptr;
  dialog = nullptr;
  dragIndicator = nullptr;
}

// The waits of the tutorial that ended go with it: a look for a menu that will never open would otherwise keep a
// tutorial on the screen, and the menus without input, for the rest of the run.
void NewFteDisplayMgr::Clear() {
  forgetShared();
  timerList.clear();
  for (const Traced& entry : tracerGetRectMethods) rmTraceUIObjects.push_back(entry.object);
  for (const Ref<UIObject>& widget : fteUIObjects) rmFteUIObjects.push_back(widget);
}

}  // namespace vellgard
