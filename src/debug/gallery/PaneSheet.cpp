// The gallery's sheets of retained widgets.
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInputWidgets.h"
#include "ui/menus/IconWidgets.h"
#include "ui/menus/PageBarControl.h"

namespace vellgard::Views::Common {

// Sets up only the widgets that are present, so one component can serve layouts with different
// contents. The status label is not optional in this way: the callbacks write to it without a
// test.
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
    // The flag is read as the state before the tap, so true is reported as "Box cleared" and false
    // as "Box ticked".
    if (box) box->Init(true, guard([this](bool wasTicked) { tell(wasTicked ? "Box cleared" : "Box ticked"); }));
    if (knight) {
      const auto shown = makeShared<CommonVO::GeneralIconViewObject>();
      shown->generalId = 3007;
      shown->cityId = 1;
      shown->starLevel = 7;
      shown->level = 24;
      knight->Init(shown);
    }
    if (troop) {
      const auto shown = makeShared<CommonVO::TroopViewObject>();
      shown->typeId = 4;
      shown->race = 1;
      shown->level = 3;
      troop->Init(shown);
    }
    if (pages) {
      // The callback itself moves the control to the page it is given, and then reports it.
      pages->ShowPageCallBack = guard([this](int page) {
        pages->SetCurPage(page);
        tell(fmt::format("Page {}", page));
      });
      pages->SetPageInfo(2, 5);
    }
  }

 private:
  // Takes the text by value and moves it on, so a freshly formatted string is not copied.
  void tell(std::string what) { status->text = std::move(what); }
  // No code in this class calls it; it is listed by name in VG_MESSAGES below, so a rename has to
  // cover both places.
  void Report(Ref<PaneLabel> source) { tell("Last: " + source->text); }

  Ref<PaneLabel> status;
  Ref<UiInputSlider> chooser;
  Ref<VistaCheckBox> box;
  Ref<Dialog_TwoContent> dialog;
  Ref<GameCommonWidgets::GeneralIconWidget> knight;
  Ref<GameCommonWidgets::TroopIconWidget> troop;
  Ref<PageBarControl> pages;
};
VG_DESCRIBE(PaneSheet) {
  VG_FIELDS(status, chooser, box, dialog, knight, troop, pages);
  VG_MESSAGES(Report);
}

}  // namespace vellgard::Views::Common
