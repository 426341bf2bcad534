// The smallest unit of the pane layer: something made from a template that is shown, hidden and destroyed.
#pragma once

#include <vector>

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

class VistaItem : public Component {
  VG_CLASS(VistaItem, Component)

  /// Each kind of item hides this with the path of its own template.
  static constexpr std::string_view ResPath = "";

  /// A new, inactive item below `parentTf`; empty when the template holds none.
  static Ref<VistaItem> CreateVistaItem(Node* parentTf, std::string_view resPath);

  /// Whether it has been shown, whatever became of its node meanwhile.
  bool IsActive() const { return shown_; }

  virtual void AwakeInit() {}
  virtual void Show();
  virtual void Hide();
  virtual void HideAndClean();
  virtual void SetVisiable(bool isVisiable) { isVisiable ? Show() : Hide(); }

  void OnCreate() override { AwakeInit(); }

 private:
  bool shown_ = false;
};

/// The rows of one kind that a list's grid holds, in their order.
template <class Row>
std::vector<Row*> rowsUnder(const Node* grid) {
  std::vector<Row*> found;
  if (grid)
    for (Node* child : grid->children())
      if (auto* row = child->template get<Row>()) found.push_back(row);
  return found;
}

}  // namespace vellgard::Views::Common
