// Puts any template on the screen, to look at it without playing the way there.
#include "app/Datas.h"
#include "core/Global.h"
#include "core/LocaleUtil.h"
#include "engine/device/Files.h"
#include "engine/runtime/Scene.h"
#include "tools/drive/Verb.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/UIObject.h"

namespace drive {
namespace {

using namespace vellgard;

/// In front of every menu and dialog.
constexpr int kEaselDepth = -1000;

/// Plays the owner that steps and draws a widget.
class Easel : public engine::Component {
 public:
  Easel() { guiDepth = kEaselDepth; }

  void FixedUpdate() override {
    if (widget) widget->FixedUpdate();
  }
  void Update() override {
    if (widget) widget->Update();
  }
  void OnGuiPass() override {
    Global::setGUIMatrix();
    if (widget) widget->Draw();
  }

  // Null until `show` assigns it, and still null if the template's node has no UIObject; the
  // passes then skip it.
  Ref<UIObject> widget;
};

// A name ending in .yaml is read from the journey's folder and parsed, and fails the step if it
// cannot be read; any other goes to the engine's templates. Either way the result is built under
// `parent`.
engine::Node& makeTemplate(const Step& step, engine::Node& parent) {
  const std::string& path = step.word(0);
  if (!path.ends_with(".yaml")) return engine::templates::instantiate(path, &parent);
  const std::optional<std::string> text = engine::files::read(step.folder() / path);
  if (!text) throw Failure(fmt::format("there is no {} beside the journey", path));
  return engine::templates::build(engine::Data::parse(*text, path), &parent);
}

}  // namespace

void prepareWithoutGame(Driver& driver) {
  driver.startEngine();
  LocaleUtil::Instance().Init();
  Datas::Instance().init();
  Datas::Instance().loadPreStr();
  UIConstants::Init();
  FontMgr::Init();
}

VG_VERB(show, "show PATH | FILE.yaml: draws a template, or a file beside the journey, in place of the last one") {
  // Static, so that the next `show` finds the last easel and destroys it. Once set, it also keeps
  // `prepareWithoutGame` from running again.
  static Ref<engine::Node> shown;
  if (shown)
    engine::destroy(shown.get());
  else if (!driver.launched())
    prepareWithoutGame(driver);

  // Held before the template is built: if `makeTemplate` throws, the next `show` still has this
  // node to destroy.
  shown = engine::Node::create("Easel");
  Easel& easel = shown->add<Easel>();
  easel.widget = makeTemplate(step, *shown).get<UIObject>();
  if (easel.widget) easel.widget->Init();
  driver.settle();
}

}  // namespace drive
