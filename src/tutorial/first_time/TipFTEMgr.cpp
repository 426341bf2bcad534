#include "tutorial/first_time/TipFTEMgr.h"

#include <algorithm>

#include "tutorial/first_time/FTEDialog.h"
#include "tutorial/first_time/StepVO.h"

namespace vellgard {

TipFTEMgr::TipFTEMgr() = default;
TipFTEMgr::~TipFTEMgr() = default;

Hash TipFTEMgr::steps() {
  const Hash hand{
      {"type", "hand"}, {"pos", 2}, {"rect", Hash{{"x", 0}, {"y", 0}, {"width", BoxWidth}, {"height", BoxHeight}}}};
  return {{"step1",
           Hash{{"desc", ""}, {"rollStep", ""}, {"nextStep", ""}, {"mask", 0}, {"uiElements", Hash::array({hand})}}}};
}

void TipFTEMgr::Init() {
  if (fteDlg) return;
  fteDlg = std::make_unique<FTEDialog>();
  fteDlg->Init({});
  static const Hash table = steps();
  fteDlg->SetFTEData(table);
}

void TipFTEMgr::SetStep(int step) {
  curStep = step;
  if (step != 0 && fteDlg) curSVO = fteDlg->loadStep(step);
}

void TipFTEMgr::SetStep(int step, float x, float y) {
  SetStep(step);
  if (fteDlg) fteDlg->SetOffset(x, y);
}

bool TipFTEMgr::isVisible(std::initializer_list<int> steps) const {
  return std::ranges::find(steps, curStep) != steps.end();
}

void TipFTEMgr::Draw(std::initializer_list<int> steps) {
  if (fteDlg && isVisible(steps)) fteDlg->Draw();
}

void TipFTEMgr::Update() {
  if (fteDlg) fteDlg->Update();
}

void TipFTEMgr::FixedUpdate() {
  if (fteDlg) fteDlg->FixedUpdate();
}

}  // namespace vellgard
