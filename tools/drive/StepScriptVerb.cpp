// Plays a tutorial script over the running game, so that steps can be tried without the tutorial that owns them.
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"
#include "tools/drive/Verb.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEDialog.h"
#include "tutorial/first_time/StepVO.h"

namespace drive {
namespace {

using namespace vellgard;

/// In front of every menu and dialog.
constexpr int kScriptDepth = -1000;

// Hosts an FTEDialog on a node of its own: the component's fixed update, update and GUI pass are
// handed on to the dialog, and the actions it sends come back through hear(), which picks the next
// step or ends the play.
class ScriptPlayer : public engine::Component {
 public:
  ScriptPlayer() { guiDepth = kScriptDepth; }

  void play(const Hash& script, int firstStep) {
    dialog.Init([this](const std::string& action, const Value&) { hear(action); });
    dialog.SetFTEData(script);
    current = dialog.loadStep(firstStep);
  }

  void FixedUpdate() override { dialog.FixedUpdate(); }
  void Update() override { dialog.Update(); }
  void OnGuiPass() override {
    Global::setGUIMatrix();
    dialog.Draw();
  }

 private:
  void hear(const std::string& action) {
    // Logged before `current` is replaced, so the number is that of the step that sent the action.
    engine::log::info("step {} sends {}", current->curStep, action);
    // Next loads the step that the current one names, and Show_GlobalMask changes nothing here.
    // Any other action ends the script by destroying this player's node.
    if (action == FTEConstant::Action::Next)
      current = dialog.loadStep(current->nextStep);
    else if (action != FTEConstant::Action::Show_GlobalMask)
      engine::destroy(&node());
  }

  FTEDialog dialog;
  Shared<StepVO> current;
};

}  // namespace

VG_VERB(steps, "steps FILE.json: plays a tutorial script from its step 1, and logs \"step N sends ACTION\"") {
  // The script's path is taken relative to the journey's folder, not the working directory.
  const auto text = engine::files::read(step.folder() / step.word(0));
  if (!text) throw Failure(fmt::format("there is no {} beside the journey", step.word(0)));
  engine::Node::create("ScriptPlayer").add<ScriptPlayer>().play(JSONParse::Parse(*text), 1);
  driver.settle();
}

}  // namespace drive
