/*
 * Holds up to two step views, the leaving one and the coming one, and runs updates and drawing
 * through both. loadStep makes the current view the leaving one, builds the new one and starts
 * both fades. Actions come back through HandleItemAction: the end of a fade-out drops the leaving
 * view, the end of a fade-in goes no further, and the rest reach the owner's handler.
 */
#include "tutorial/first_time/FTEDialog.h"

#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEStepView.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

std::shared_ptr<FTEStepView> creatStepView(const StepVO& step) {
  if (step.type == FTEConstant::StepType::ST_StoryCard) return std::make_shared<FTEStoryCardStepView>();
  return std::make_shared<FTEStepView>();
}

}  // namespace

Shared<StepVO> FTEDialog::loadStep(int step) {
  const Hash node = fteData.child(fmt::format("step{}", step));
  // Checked before anything changes, so a missing step leaves the present views playing.
  if (!node) {
    ErrorMgr::instance().PushError("FTE", fmt::format(" STEP: {} Missed!", step));
    return {};
  }
  const auto stepVO = makeShared<StepVO>();
  stepVO->mergeDataFrom(node);
  stepVO->setStep(step);
  // A view still fading out from an earlier step is let go here, as there is room for one leaving
  // view.
  prevStepView = std::exchange(nextStepView, creatStepView(*stepVO));
  nextStepView->Init(stepVO, *this);
  startStep();
  return stepVO;
}

// Here and in `eachView` the views are held on to, as one that reports an action may be dropped because of it.
void FTEDialog::startStep() {
  const auto leaving = prevStepView, coming = nextStepView;
  if (leaving) leaving->startFadeOut();
  coming->startFadeIn();
}

void FTEDialog::eachView(void (FTEStepView::*operation)()) {
  // The leaving view goes first, so the coming one is drawn over it.
  for (const auto& view : {prevStepView, nextStepView})
    if (view) (*view.*operation)();
}

void FTEDialog::hideStep() {
  if (nextStepView) nextStepView->hide();
}

void FTEDialog::showNext() {
  if (nextStepView) nextStepView->setGroupUIVisible(true);
}

void FTEDialog::SetOffset(float x, float y) {
  if (nextStepView) nextStepView->SetOffset(x, y);
}

void FTEDialog::HandleItemAction(const std::string& action, const Value& param) {
  if (action == FTEConstant::Action::FadeOut_End) return clearPrevStep();
  if (action != FTEConstant::Action::FadeIn_End && del) del(action, param);
}

void FTEDialog::Update() { eachView(&FTEStepView::Update); }
void FTEDialog::FixedUpdate() { eachView(&FTEStepView::FixedUpdate); }

void FTEDialog::Draw() {
  if (globalMask) Gui::fill({0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT}, Color::black());
  eachView(&FTEStepView::Draw);
}

}  // namespace vellgard
