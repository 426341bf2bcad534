// The verbs of the pane layer's shared dialogs.
#include "Views/Common/TextInputPop.h"
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/GameMain.h"
#include "engine/tween/Tweener.h"
#include "purchases/Payment.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using namespace vellgard;
using namespace vellgard::Views::Common;

// Opens the pane and hands back its Dialog component for the caller to fill in. Dialog has to be a
// component that this pane carries, since the result of get is dereferenced at once.
template <class Dialog>
Dialog& push(VistaMenuPaneName pane) {
  return *MenuMgr::Instance().PushVistaMenuPane(pane)->get<Dialog>();
}

// Counts as busy while a scaling tween that plays once is running anywhere under the pane menu's
// node.
class PaneZoom : public Extension {
  bool busy() override {
    // The manager's existence is asked first, so that Instance() is not called without one; no
    // manager or no such menu means not busy.
    const auto host = MenuMgr::exists() ? MenuMgr::Instance().getMenu("VistaMenuPanesMenu") : nullptr;
    if (!host) return false;
    const auto tweeners = host->node().getAllInTree<engine::ScaleTweener>(false);
    return std::any_of(tweeners.begin(), tweeners.end(), [](const engine::Tweener* tweener) {
      // A repeating tween is left out, as it would keep this true for as long as it runs.
      return tweener->isRunning() && tweener->repeat == engine::Repeat::Once;
    });
  }
};

}  // namespace

VG_EXTENSION(PaneZoom);

VG_VERB(
    pane,
    "pane confirm|picture|error|input \"TEXT\" | pane store: a dialog of the pane layer, and a toast tells what was "
    "answered; or the single-list gem store, which no screen of the game opens, with the catalogue") {
  const std::string& kind = step.word(0);
  // Empty when only the kind is given, as in "pane store".
  const std::string text = step.size() > 1 ? step.word(1) : std::string();
  const auto toast = [](const std::string& message) { MenuMgr::Instance().PushMessage(message); };
  const auto tellAnswer = [&](VistaChoiceDialog& dialog) {
    // These run when the dialog is answered, after this verb's locals may be gone, so they hold
    // toast by copy.
    dialog.OkDelegation = [=] { toast("Agreed"); };
    dialog.CancelDelegation = [=] { toast("Declined"); };
  };
  if (kind == "confirm")
    tellAnswer(push<ConfirmDialogCS>(VistaMenuPaneName::ConfirmDialog).SetContent(text));
  else if (kind == "picture")
    tellAnswer(push<ConfirmDialogWithTex>(VistaMenuPaneName::ConfirmDialogWithTex)
                   .SetContent(text)
                   .SetMainTex(Picture::load("icon_gem")));
  else if (kind == "error")
    push<ErrorPopCS>(VistaMenuPaneName::ErrorPopup).SetContent(text);
  else if (kind == "input")
    push<TextInputPop>(VistaMenuPaneName::TextInputPop).InitData(text, "", 20, toast);
  else if (kind == "mystery") {
    // Here the content comes from the client's seed and not from the step's text; without an entry
    // the step fails before a pane is pushed.
    const Hash entry = GameMain::getSeed().at("activity.t4.a0");
    if (!entry) throw Failure("no chest offer runs");
    MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::MysteryOffer,
                                          Hash{{"offer", entry["offer"]},
                                               {"offerType", entry["offerType"].value()},
                                               {"endTime", entry["endTime"].value()},
                                               {"offerId", entry.at("offer.offerId").value()}});
  } else if (kind == "store")
    Payment::instance().reqPaymentList(
        [](const Hash& table) { MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::PaymentMenuCS, table); });
  else
    throw UsageFailure("no such kind: " + kind);
  // Reached by each kind that did not throw. The store's pane is pushed from the payment list's
  // callback, so it may not be open yet at this point.
  driver.settle();
}

}  // namespace drive
