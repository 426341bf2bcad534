// The gallery's sheets of retained widgets.
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInputWidgets.h"

namespace vellgard::Views::Common {

class PaneSheet : public Component {
  VG_CLASS(PaneSheet, Component)

  void Start() override {
    if (chooser) {
      chooser->Init(1, 500);
      chooser->onCurrentValueChanged = guard([this](std::int64_t value) { tell(fmt::format("Amount: {}", value)); });
    }
    if (dialog) {
      dialog->Init();
      dialog->InitDialog("Abandon the outpost?", "Its garrison will march home, and its stores will be lost.",
                         "This cannot be undone.", {}, {});
      dialog->SetConfirmBtnTxt("Abandon").SetCancelBtnTxt("Keep it");
    }
    if (box) box->Init(true, guard([this](bool wasTicked) { tell(wasTicked ? "Box cleared" : "Box ticked"); }));
  }

 private:
  void tell(std::string what) { status->text = std::move(what); }
  void Report(Ref<PaneLabel> source) { tell("Last: " + source->text); }

  Ref<PaneLabel> status;
  Ref<UiInputSlider> chooser;
  Ref<VistaCheckBox> box;
  Ref<Dialog_TwoContent> dialog;
};
VG_DESCRIBE(PaneSheet) {
  VG_FIELDS(status, chooser, box, dialog);
  VG_MESSAGES(Report);
}

}  // namespace vellgard::Views::Common
