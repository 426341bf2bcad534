// The base of the sheets that show every widget in each of its states, for journeys to try and for people to look at.
// Their templates are in Prefabs/gallery.
#pragma once

#include "ui/widgets/Label.h"

namespace vellgard {

class GallerySheet : public UIObject {
  VG_CLASS(GallerySheet, UIObject)

  void Draw() override {
    const WidgetGroup group(*this);
    DrawFields();
  }

  void Update() override {
    for (const Node* child : node().children())
      if (auto* widget = child->get<UIObject>()) widget->Update();
  }

 protected:
  /// Tells what last happened on the sheet.
  Ref<Label> status;
};

}  // namespace vellgard
