/*
 * Turns a step's node into the record of what the step shows, and looks up its localized texts on
 * request. Related keys are read in groups: a group's leading key must be present, or the rest of
 * the group is ignored and keeps its defaults. An absent flag reads as false and an absent text as
 * empty, with the next arrow as the exception.
 */
#include "tutorial/feature/NewFteDisplayData.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "tutorial/feature/NewFteConstants.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

namespace {

using Key = NewFteConstants::StepNodeKey;

bool flag(const Hash& node, const char* key) { return node.has(key) && Global::ToBool(node[key]); }
std::string text(const Hash& node, const char* key) { return node.has(key) ? Global::GetString(node[key]) : ""; }

}  // namespace

Shared<NewFteDisplayData> NewFteDisplayData::BuildFromJson(const Hash& step) {
  auto data = makeShared<NewFteDisplayData>();
  // A node that tests false still gives a record with its defaults, so the caller does not get
  // null for it.
  if (!step) return data;
  data->isVistaFte = flag(step, Key::IsVistaFte);
  data->isVistaTab = flag(step, Key::IsVistaTab);
  if (step.has(Key::HasDialog)) {
    data->hasDialog = flag(step, Key::HasDialog);
    // Within a dialog the arrow is on unless the node says otherwise: HasDialog alone gives true,
    // HasDialog with a false HasNextArrow gives false, and without the HasDialog key it stays
    // false.
    data->hasNextArrow = !step.has(Key::HasNextArrow) || flag(step, Key::HasNextArrow);
    data->hasPlayButton = flag(step, Key::HasPlayButton);
    data->dialogAvatar = text(step, Key::DialogAvatar);
    data->dialogContentKey = text(step, Key::DialogContent);
    data->dialogLayout = text(step, Key::DialogLayout);
  }
  data->isTileObject = flag(step, Key::IsTileObject);
  if (step.has(Key::HasGuideArrow)) {
    data->hasArrow = flag(step, Key::HasGuideArrow);
    data->arrowLayout = text(step, Key::GuideArrowLayout);
  }
  if (step.has(Key::StepDoneFunctionName)) {
    data->stepDoneDelegateStr = text(step, Key::StepDoneFunctionName);
    data->stepDelegateReciverName = text(step, Key::StepDoneReciver);
    data->StepDoneFunctionParams = step.child(Key::StepDoneFunctionParams);
  }
  if (step.has(Key::HasHighlightBorder)) {
    data->hasHighlight = flag(step, Key::HasHighlightBorder);
    data->highLightLayout = text(step, Key::HighlightLayout);
  }
  data->traceObjName = text(step, Key::TraceUIObject);
  if (step.has(Key::HasDragIndicator)) {
    data->hasDragIndicator = flag(step, Key::HasDragIndicator);
    data->indicateTextKey = text(step, Key::IndicatorText);
  }
  if (step.has(Key::TraceDragDroppedTargetObj)) {
    data->dragDroppedTargetName = text(step, Key::TraceDragDroppedTargetObj);
    data->dragTraceTargetType = text(step, Key::TraceTargetType);
    data->dragTraceSourceType = text(step, Key::TraceSourceType);
  }
  data->waitTime = step.has(Key::WaitTime) ? Global::FLOAT(step[Key::WaitTime]) : 0.0f;
  data->traceObj = nullptr;
  return data;
}

// Looked up at each call, since the record keeps only the key.
std::string NewFteDisplayData::dialogContent() const { return Datas::getArString(dialogContentKey); }

std::string NewFteDisplayData::indicateText() const { return Datas::getArString(indicateTextKey); }

}  // namespace vellgard
