// Gives the engine's pane widgets the game's strings and tap sound.
#include "Views/Common/Panes.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widget.h"

namespace vellgard {
namespace {

[[maybe_unused]] const bool installed = [] {
  PaneLabel::setTranslator(templateText);
  PaneButton::setClickFeedback([] { SoundMgr::instance().PlayEffect("on_tap"); });
  return true;
}();

}  // namespace
}  // namespace vellgard
