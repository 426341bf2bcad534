// What one step of a feature tutorial shows: its dialog, arrow, border, flag, drag hint, and the widget it follows.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class UIObject;

class NewFteDisplayData : public engine::Record {
 public:
  /// Reads the display keys of a step's node. A node without "HasDialog" has no dialog keys at all.
  static Shared<NewFteDisplayData> BuildFromJson(const Hash& step);

  std::string dialogContent() const;  ///< The localized text of `dialogContentKey`.
  std::string indicateText() const;   ///< The localized text of `indicateTextKey`.

  bool isVistaFte = false;
  bool isVistaTab = false;
  bool hasDialog = false;
  bool hasNextArrow = false;
  bool hasPlayButton = false;
  std::string dialogAvatar;
  std::string dialogContentKey;
  std::string dialogLayout;
  bool isTileObject = false;
  bool hasArrow = false;
  std::string arrowLayout;
  std::string stepDoneDelegateStr;
  std::string stepDelegateReciverName;
  Hash StepDoneFunctionParams;
  bool hasHighlight = false;
  std::string highLightLayout;
  std::string traceObjName;
  bool hasDragIndicator = false;
  std::string indicateTextKey;
  std::string dragDroppedTargetName;
  std::string dragTraceTargetType;
  std::string dragTraceSourceType;
  float waitTime = 0;

  /// The widget that the step follows, once its action has found it.
  Ref<UIObject> traceObj;
  /// The scene object that a pane step follows.
  Ref<Node> traceObjGo;
};

}  // namespace vellgard
