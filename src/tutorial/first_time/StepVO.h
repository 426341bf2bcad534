// The records that read a step script: a table of "step<number>" nodes, each with its settings and screen elements.
#pragma once

#include "core/BaseVO.h"
#include "core/Engine.h"
#include "engine/gui/Style.h"

namespace vellgard {

class Effect;

class FTEBaseVO : public BaseVO {
 public:
  /// One record for each child of the node under `key`.
  template <class Item>
  std::vector<Item> getList(std::string_view key) const {
    std::vector<Item> items;
    for (const Hash& node : getValue(key).values()) items.emplace_back().mergeDataFrom(node);
    return items;
  }
  std::vector<int> parseArray(std::string_view key) const;
  Rect getRect(std::string_view key) const;
  engine::Insets getInsets(std::string_view key) const;
};

/// What the server's tracking is told when a step is left.
struct BIVO {
  /// Nothing for a missing or empty node.
  static std::optional<BIVO> read(const Hash& node);
  void send() const;

  int step = 0, slice = 0;
};

class ElementVO : public FTEBaseVO {
 public:
  void mergeDataFrom(const Hash& src) override;
  /// An anchor that the script does not name stays as it is.
  void resetTextAlign();
  void initDefaultGroup(std::string_view name);

  std::string type, action, group, text;
  Rect rect;
  engine::Align textAlignment = engine::Align::TopLeft;
  bool belowMask = false;
};

class StepVO : public FTEBaseVO {
 public:
  void mergeDataFrom(const Hash& src) override;
  /// Also fills in the steps that follow from the number.
  void setStep(int step);

  std::string type;
  int curStep = 0, nextStep = 0;
  /// Steps that are jumped to without being shown.
  std::vector<int> nextSteps;
  /// Where a tutorial that was left at this step goes on.
  int rollStep = 0;
  float time2Next = 0, fadeInTime = 0, fadeOutTime = 0;
  bool touchNext = false;
  Shared<Effect> fadeInEffect, fadeOutEffect;
  bool showMask = true;
  float maskAlpha = 0;
  std::vector<ElementVO> uiElements;
  Value data;
  bool focusCamera = false;
  std::string focusSlotId, scenes;
  /// Whether the "next" group appears by itself. The script's key of this name means the opposite.
  bool showNext = true;
  std::optional<BIVO> biVO;
};

}  // namespace vellgard
