// What a feature tutorial's guide layer costs a frame on top of the screen it guides: the mask, the typed dialog, the
// rocking arrow and the pulsing frame, and the traced button drawn again above them in every GUI pass.
#include <benchmark/benchmark.h>

#include "core/Global.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Scene.h"
#include "engine/window/App.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

constexpr double kFrame = 0.05;

/// The guided screen: a button, as a menu draws it.
struct Screen : Component {
  void Update() override { button->Update(); }
  void OnGuiPass() override {
    Global::setGUIMatrix();
    button->Draw();
  }
  Ref<Button> button;
};

struct GuideLayer : Component {
  void Update() override { NewFteDisplayMgr::Instance().Update(); }
  void OnGuiPass() override { NewFteDisplayMgr::Instance().Draw(); }
};

Screen& guidedScreen() {
  engine::Screen::setSize(640, 960);
  Screen& screen = Node::create("screen").add<Screen>();
  Button& button = Node::create("button", &screen.node()).add<Button>();
  button.rect = {200, 400, 240, 80};
  button.txt = "Go";
  button.SetNeedScreenRect(true);
  screen.button = &button;
  return screen;
}

void guide(Button& button) {
  auto& display = NewFteDisplayMgr::Instance();
  display.Init();
  auto data = makeShared<NewFteDisplayData>();
  data->hasDialog = data->hasNextArrow = data->hasArrow = data->hasHighlight = true;
  data->arrowLayout = "Downwards";
  data->dialogLayout = "Bottom";
  data->dialogAvatar = "HalvekAvatar";
  data->traceObj = &button;
  display.ShowBGMask(true);
  display.ShowDialog(true)->Data(data);
  display.ShowDialog(true)->SetDialogueContent(std::string(400, 'a'));
  display.AddTraceUIObject(&button);
  display.CreateGuideArrow(data);
  display.CreateHighLightBorder(data);
  Node::create("guide").add<GuideLayer>();
}

void GuidedFrame(benchmark::State& state) {
  Screen& screen = guidedScreen();
  if (state.range(0) != 0) guide(*screen.button);
  engine::App::frame(kFrame);
  for ([[maybe_unused]] auto run : state) engine::App::frame(kFrame);
  engine::scene::clear();
}
BENCHMARK(GuidedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellgard
