// Gives the engine's pane widgets the game's strings and tap sound, and the captions of pictures their strings.
#include "Views/Common/Panes.h"
#include "app/Datas.h"
#include "engine/gui/Captions.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widget.h"

namespace vellgard {
namespace {

[[maybe_unused]] const bool installed = [] {
  PaneLabel::setTranslator(templateText);
  engine::captions::setReader([](const std::string& key) { return Datas::getArString(key); });
  PaneButton::setClickFeedback([] { SoundMgr::instance().PlayEffect("on_tap"); });
  return true;
}();

}  // namespace
}  // namespace vellgard
