// The column of bars under one of the HUD's queue tabs. It grows upwards, and drops the rows that have finished.
#pragma once

#include "ui/widgets/UIList.h"

namespace vellgard {

class ProgressList : public UIList {
  VG_CLASS(ProgressList, UIList)

 public:
  /// How many rows `ShowCur` leaves in view.
  static constexpr int kBoxRows = 3;

  void Init() override;
  void UpdateData() override;
  /// A row stands in the list once, however often it is added.
  void Add(const Ref<UIObject>& row);
  bool Holds(const Ref<UIObject>& row) const { return std::ranges::find(items, row) != items.end(); }

  void ShowAll() { show(Mode::All); }
  /// An empty list stays as it was.
  void ShowPart() { show(items.empty() ? mode : Mode::Part); }
  /// Only the newest rows.
  void ShowCur() { show(Mode::Newest); }
  void Hide() { show(Mode::Hidden); }
  bool IsHide() const { return mode == Mode::Hidden; }
  bool IsShowAll() const { return mode == Mode::All; }

 private:
  enum class Mode { Part, All, Newest, Hidden };

  void show(Mode wanted);

  Mode mode = Mode::Part;
};

}  // namespace vellgard
