#include "tutorial/feature/NewFteDisplayMgrVista.h"

#include "core/CoHelper.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Templates.h"
#include "tutorial/feature/NewFteDisplayData.h"

namespace vellgard {

VG_DESCRIBE(NewFteRender) { VG_FIELDS(mCamera, mScreenCollider); }

void NewFteRender::Init() {
  if (!mCamera) mCamera = node().getInTree<engine::PaneCamera>();
  // The tutorial's layer is laid out on the same design screen as the menus.
  if (mCamera) mCamera->aspect = engine::paneScreenSize.x / engine::paneScreenSize.y;
  if (!mScreenCollider)
    for (PaneWidget* widget : node().getAllInTree<PaneWidget>())
      if (widget->takesTouches()) {
        mScreenCollider = widget;
        break;
      }
}

void NewFteRender::EnableScreenMask(bool enable) {
  if (mScreenCollider) mScreenCollider->node().setActive(enable);
}

bool NewFteRender::IsScreenMaskEnabled() const { return mScreenCollider && mScreenCollider->node().active(); }

void NewFteRender::Draw() {
  if (mCamera) mCamera->draw();
}

VG_DESCRIBE(NewFteDisplayMgrVista) {}

void NewFteDisplayMgrVista::Init() { node().layer = kLayer; }

void NewFteDisplayMgrVista::InitRender() {
  if (mFteRenderTf) return;
  const engine::templates::Held original = engine::templates::hold(kRenderPath);
  if (!original) return;
  Node& render = engine::clone(*original, &node());
  render.setLocalPosition({0, 0, 0});
  render.layer = node().layer;
  mFteRenderTf = &render;
  mRender = render.get<NewFteRender>();
  if (mRender) mRender->Init();
}

void NewFteDisplayMgrVista::EnableScreenMask(bool enable) {
  if (!mFteRenderTf) InitRender();
  if (mRender) mRender->EnableScreenMask(enable);
}

void NewFteDisplayMgrVista::Active(bool isActive) {
  mIsVisable = isActive;
  node().setActive(isActive);
}

template <class T>
Ref<T> NewFteDisplayMgrVista::widget(Ref<T>& slot) {
  if (slot || !mFteRenderTf) return slot;
  const Ref<Views::Common::VistaItem> item = Views::Common::VistaItem::CreateVistaItem(mFteRenderTf.get(), T::ResPath);
  slot = dynamic_cast<T*>(item.get());
  // An item of another kind is of no use, and is asked for again next time.
  if (item && !slot) engine::destroyNodeOf(item.get());
  return slot;
}

void NewFteDisplayMgrVista::ShowFteWidget(Shared<NewFteDisplayData> displayData, std::function<void()> onDoneDelegate) {
  InitRender();
  CoHelper::Instance().StartCo(showTask(std::move(displayData), std::move(onDoneDelegate)));
}

engine::Task NewFteDisplayMgrVista::showTask(Shared<NewFteDisplayData> displayData,
                                             std::function<void()> onDoneDelegate) {
  // The display may be freed while this waits; it is then a different object, or none.
  const Ref<NewFteDisplayMgrVista> self = this;
  // Where the traced object stands on this layer; a pane that is still coming in grows or glides into its place.
  const auto whereTraced = [&]() -> std::optional<engine::Extent> {
    const Ref<Node> traced = displayData ? displayData->traceObjGo : nullptr;
    if (!self || !self->mFteRenderTf || !traced) return std::nullopt;
    return shownBoundsIn(*traced, *self->mFteRenderTf);
  };
  auto before = whereTraced();
  co_await engine::nextFrame();
  if (!self || !self->mRender || !displayData) co_return;
  // The widgets measure the traced object once, as they begin: they wait for it to come to rest, for a while. On a
  // screen where the panes keep their shape it is measured where it was last painted, a frame behind, which stands
  // still for a frame as a pane begins to grow in; there it must rest for two frames on end.
  const engine::PaneCamera* drawer =
      displayData->traceObjGo ? engine::PaneCamera::of(*displayData->traceObjGo) : nullptr;
  const int restsNeeded = drawer && drawer->reshapes() ? 2 : 1;
  int restingFrames = 0;
  for (float waited = 0; waited < kSettleTime; waited += engine::clock::deltaTime()) {
    const auto now = whereTraced();
    const bool resting =
        now.has_value() == before.has_value() && (!now || (glm::all(glm::equal(now->min, before->min, kSettleSlack)) &&
                                                           glm::all(glm::equal(now->max, before->max, kSettleSlack))));
    restingFrames = resting ? restingFrames + 1 : 0;
    if (restingFrames >= restsNeeded) break;
    before = now;
    co_await engine::nextFrame();
    if (!self || !self->mRender) co_return;
  }
  if (displayData->hasArrow || displayData->hasHighlight) self->mLitObj = displayData->traceObjGo;
  Ref<NewFteWidgetBase> handle;
  if (displayData->hasDialog) {
    if (const auto dialog = self->DialogCom()) {
      dialog->Show();
      dialog->Begin(displayData);
      handle = dialog.get();
    }
  }
  if (displayData->hasArrow) {
    const auto arrow = self->GuideArrowCom();
    if (arrow) arrow->Show();
    co_await engine::nextFrame();
    if (!self || !arrow) co_return;
    arrow->Begin(displayData);
    handle = arrow.get();
  }
  if (displayData->hasHighlight) {
    const auto border = self->HighLightBorderCom();
    if (border) border->Show();
    co_await engine::nextFrame();
    if (!self || !border) co_return;
    border->Begin(displayData);
  }
  if (displayData->hasDragIndicator) {
    if (const auto indicator = self->DragIndicatorCom()) {
      indicator->Show();
      indicator->Begin(displayData);
      indicator->SetDoneDelegate(onDoneDelegate);
    }
  }
  if (handle) handle->SetDoneDelegate(onDoneDelegate);
}

void NewFteDisplayMgrVista::HideFteWidget() {
  mLitObj = nullptr;
  for (NewFteWidgetBase* shown :
       {static_cast<NewFteWidgetBase*>(mDialogCom.get()), static_cast<NewFteWidgetBase*>(mGuideArrowCom.get()),
        static_cast<NewFteWidgetBase*>(mHighLightBorderCom.get())})
    if (shown) {
      shown->Hide();
      shown->SetDoneDelegate(nullptr);
    }
}

void NewFteDisplayMgrVista::Draw() {
  if (mIsVisable && mRender) mRender->Draw();
}

std::optional<engine::Rect> NewFteDisplayMgrVista::LitPixels() {
  if (!exists()) return std::nullopt;
  const NewFteDisplayMgrVista& display = Instance();
  if (!display.mIsVisable || !display.mLitObj) return std::nullopt;
  const engine::PaneCamera* camera = engine::PaneCamera::of(*display.mLitObj);
  // A pane that a menu hides is not painted, and what it showed last is not on the screen.
  if (!camera || !camera->paintedThisFrame()) return std::nullopt;
  return camera->shownPixels(*display.mLitObj);
}

void NewFteDisplayMgrVista::Free() {
  if (HaveInstance()) OnRestart();
}

}  // namespace vellgard
