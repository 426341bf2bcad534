#include "core/JSONParse.h"
#include "engine/runtime/Clock.h"
#include "tests/support/WidgetStage.h"
#include "tutorial/feature/FteDragSource.h"
#include "tutorial/feature/Guide.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/TimerSimulator.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Label.h"

namespace vellgard {

/// A label that notes the rectangle of every repaint, by its menu or by the display.
class WatchedLabel : public Label {
  VG_CLASS(WatchedLabel, Label)

  void Draw() override {
    if (IsPaint()) drawnAt.push_back(rect);
    Label::Draw();
  }
  std::vector<Rect> drawnAt;
};

VG_DESCRIBE(WatchedLabel) {}

/// A screen that holds the widget in the hand outside its described fields, as the gear screens' drags do.
class HandHolder : public UIObject, public FteDragSource {
  VG_CLASS(HandHolder, UIObject)

  UIObject* FteDraggedWidget(std::string_view member) const override { return member == "inHand" ? inHand : nullptr; }
  UIObject* inHand = nullptr;
};

VG_DESCRIBE(HandHolder) {}

namespace {

constexpr float kStep = 0.05f;

TEST(TimerSimulator, FiresOnTheFirstFrameThatHasCountedTheInterval) {
  struct Case {
    float interval;
    int updatesToFire;
  };
  // The time counted before an update is compared, so 2.5 s of 0.05 s frames fire on the 51st update.
  for (const Case c : {Case{0, 1}, Case{2.5f, 51}, Case{0.5f, 11}}) {
    SCOPED_TRACE(c.interval);
    int fired = 0, updates = 0;
    TimerSimulator timer(c.interval, [&] { ++fired; });
    while (!timer.IsFinish() && updates < 1000) {
      timer.Update(kStep);
      ++updates;
    }
    EXPECT_EQ(updates, c.updatesToFire);
    timer.Update(kStep);
    EXPECT_EQ(fired, 1);
    timer.Reset();
    EXPECT_FALSE(timer.IsFinish());
  }
}

/// Steps and draws the display once per frame, after the menus, as the tutorial manager does.
struct DisplayDriver : Component {
  bool drawing = false;
  void Update() override { NewFteDisplayMgr::Instance().Update(); }
  void OnGuiPass() override {
    if (drawing) NewFteDisplayMgr::Instance().Draw();
  }
};

TEST(Guide, ReadsItsInfoAsTheMessage) {
  const Guide guide(JSONParse::Parse(R"({"icon":"scroll","title":"Forge","info":"Arms grow by eating arms."})"));
  EXPECT_EQ(guide.Icon, "scroll");
  EXPECT_EQ(guide.Title, "Forge");
  EXPECT_EQ(guide.Message, "Arms grow by eating arms.");
  EXPECT_FALSE(guide.Handler);
}

class FeatureDisplay : public WidgetStage {
 protected:
  FeatureDisplay() {
    display().Init();
    driver = Node::create("driver").add<DisplayDriver>();
  }

  static NewFteDisplayMgr& display() { return NewFteDisplayMgr::Instance(); }

  /// A widget of a menu that the display traces, with its place on the screen known.
  Label& traced(const Rect& rect) {
    Label& widget = add<Label>(rect);
    widget.SetNeedScreenRect(true);
    frames();
    return widget;
  }

  static Shared<NewFteDisplayData> dataFor(UIObject& widget, std::string arrowLayout = "Upwards") {
    auto data = makeShared<NewFteDisplayData>();
    data->traceObj = &widget;
    data->hasArrow = true;
    data->arrowLayout = std::move(arrowLayout);
    return data;
  }

  void stepDisplay(int count = 1) { frames(count); }

  Ref<DisplayDriver> driver;
};

TEST_F(FeatureDisplay, TimersRestartRatherThanDoubleAndLeaveInTheWalkThatFiresThem) {
  std::vector<std::string> heard;
  auto quick = std::make_shared<TimerSimulator>(0, [&] { heard.push_back("quick"); });
  auto slow = std::make_shared<TimerSimulator>(0.1f, [&] { heard.push_back("slow"); });
  auto later = std::make_shared<TimerSimulator>(0, [&] { heard.push_back("later"); });
  auto chaining = std::make_shared<TimerSimulator>(0, [&] {
    heard.push_back("chaining");
    display().AddTimer(later);
  });
  display().AddTimer(quick);
  display().AddTimer(chaining);
  display().AddTimer(slow);
  display().AddTimer(slow);
  EXPECT_EQ(display().TimerCount(), 3u);
  EXPECT_TRUE(display().IsUIObjsVisible());

  stepDisplay();
  // A timer that a callback adds is counted in the same walk, and the one after a finished timer is not skipped.
  EXPECT_EQ(heard, (std::vector<std::string>{"quick", "chaining", "later"}));
  EXPECT_EQ(display().TimerCount(), 1u);
  stepDisplay(3);
  EXPECT_EQ(heard.back(), "slow");
  EXPECT_FALSE(display().IsUIObjsVisible());
}

TEST_F(FeatureDisplay, AnUpwardsArrowStandsBelowItsTargetRocksAndFollowsItsCorner) {
  Label& target = traced({100, 200, 80, 40});
  const auto arrow = display().CreateGuideArrow(dataFor(target));
  ASSERT_TRUE(arrow);
  ASSERT_TRUE(arrow->arrow);
  const Rect placed = arrow->arrow->rect;
  EXPECT_FLOAT_EQ(placed.x, 100 + 40 - placed.width / 2);
  EXPECT_FLOAT_EQ(placed.y, 240);
  EXPECT_FLOAT_EQ(arrow->StartPos(), 240);
  EXPECT_FLOAT_EQ(arrow->EndPos(), 250);
  for (int i = 0; i < 30; ++i) {
    arrow->Update();
    EXPECT_GE(arrow->arrow->rect.y, 240 - 1e-3);
    EXPECT_LE(arrow->arrow->rect.y, 250 + 1e-3);
  }
  // Growing the target without moving its corner leaves the arrow; moving it places the arrow again.
  arrow->GetTraceRect({100, 200, 160, 80});
  EXPECT_NE(arrow->arrow->rect.x, 100 + 80 - placed.width / 2);
  arrow->GetTraceRect({300, 500, 80, 40});
  EXPECT_FLOAT_EQ(arrow->arrow->rect.y, 540);
  EXPECT_FLOAT_EQ(arrow->arrow->rect.x, 300 + 40 - placed.width / 2);
  EXPECT_EQ(display().TracerCount(&target), 1u);
}

TEST_F(FeatureDisplay, AFrameIsThirtyLargerThanItsWidgetAndPulsesJustBelowFullAlpha) {
  Label& target = traced({100, 200, 100, 40});
  const auto border = display().CreateHighLightBorder(Ref<UIObject>(&target));
  ASSERT_TRUE(border);
  border->Update();
  EXPECT_EQ(border->border->rect, (Rect{85, 185, 130, 70}));
  float lowest = 1;
  for (int i = 0; i < 60; ++i) {
    border->Update();
    lowest = std::min(lowest, border->BorderAlpha());
  }
  EXPECT_NEAR(lowest, 0.9f, 0.011f);
}

TEST_F(FeatureDisplay, AFlagSitsInTheMiddleOfItsTab) {
  ToolBar& bar = add<ToolBar>({0, 100, 300, 60});
  bar.toolbarStrings = {"Common.OK", "Common.OK", "Common.OK"};
  const auto flag = display().CreateFlagIcon(Ref<UIObject>(&bar));
  ASSERT_TRUE(flag && flag->iconLabel);
  flag->SetTraceToolbarIndex(2);
  flag->GetTraceRect({0, 100, 300, 60});
  EXPECT_NEAR(flag->iconLabel->rect.center().x, 2 * (296.f / 3) + 4 + 296.f / 6, 1e-3);
  EXPECT_NEAR(flag->iconLabel->rect.center().y, 130, 1e-3);
}

TEST_F(FeatureDisplay, ATracedWidgetTakesTheTapAboveTheMaskAndKeepsItsOwnPlace) {
  Button& button = add<Button>({200, 400, 200, 80});
  button.SetNeedScreenRect(true);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  display().ShowBGMask(true);
  display().AddTraceUIObject(&button);
  driver->drawing = true;
  frames();
  // The menu's own drawing stops taking input while a tutorial is on screen; only the display draws it then.
  owner->widgets.clear();
  tap({300, 440});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.rect, (Rect{200, 400, 200, 80}));

  display().RemoveTraceUIObject(&button);
  EXPECT_TRUE(display().IsTraced(&button));
  display().Update();
  EXPECT_FALSE(display().IsTraced(&button));
  tap({300, 440});
  EXPECT_EQ(clicks, 1);
}

TEST_F(FeatureDisplay, AWidgetThatItsMenuHasNotDrawnYetIsNotDrawnInTheCorner) {
  WatchedLabel& label = add<WatchedLabel>({200, 400, 200, 80});
  const auto owned = std::exchange(owner->widgets, {});
  driver->drawing = true;
  display().AddTraceUIObject(&label);
  frames(3);
  EXPECT_TRUE(label.drawnAt.empty()) << "a widget that no menu draws has no place to be drawn at";
  // Once its menu draws it, the display draws it there too, and never anywhere else.
  owner->widgets = owned;
  frames(3);
  EXPECT_GT(label.drawnAt.size(), 3u);
  for (const Rect& at : label.drawnAt) EXPECT_EQ(at, (Rect{200, 400, 200, 80}));
}

TEST_F(FeatureDisplay, TheWidgetInTheHandIsDrawnAgainAboveTheMaskUntilTheHandIsEmpty) {
  WatchedLabel& stone = add<WatchedLabel>({100, 600, 72, 72});
  stone.SetNeedScreenRect(true);
  HandHolder& screen = add<HandHolder>({0, 0, 10, 10});
  driver->drawing = true;
  frames(3);
  const std::size_t byItsScreen = std::exchange(stone.drawnAt, {}).size();
  screen.inHand = &stone;
  display().SetTopObjPairInfo({"inHand", Value(&screen)});
  frames(3);
  EXPECT_GT(stone.drawnAt.size(), byItsScreen);
  for (const Rect& at : stone.drawnAt) EXPECT_EQ(at, (Rect{100, 600, 72, 72}));
  screen.inHand = nullptr;
  frames(1);
  EXPECT_FALSE(display().TopObjPairInfo()) << "an empty hand lets the pair go";
}

// On a tall phone a slot that keeps its shape is drawn square by its menu. Drawn again above the mask, it stays as its
// menu drew it, and the frame around it is square too, rather than squeezed a second time into a flat box.
TEST_F(FeatureDisplay, ASlotThatKeepsItsShapeIsRingedAsItsMenuDrawsItOnATallPhone) {
  engine::Screen::setSize(1080, 2340);
  WatchedLabel& slot = add<WatchedLabel>({100, 400, 64, 64});
  slot.keepsShape = true;
  slot.SetNeedScreenRect(true);
  frames();
  const Rect square = slot.ScreenRect();
  ASSERT_NEAR(square.width, square.height, 0.5f) << "its menu draws it square";
  display().ShowBGMask(true);
  const auto border = display().CreateHighLightBorder(Ref<UIObject>(&slot));
  ASSERT_TRUE(border);
  driver->drawing = true;
  for (int frame = 0; frame < 4; ++frame) {
    frames();
    EXPECT_EQ(slot.ScreenRect(), square) << "frame " << frame;
    const Rect ring = border->border->rect;
    EXPECT_NEAR(ring.width, square.width + 30, 0.5f) << "frame " << frame;
    EXPECT_NEAR(ring.height, square.height + 30, 0.5f) << "frame " << frame;
  }
  EXPECT_EQ(slot.rect, (Rect{100, 400, 64, 64}));
}

TEST_F(FeatureDisplay, DeletedWidgetsAreDrawnUntilTheNextUpdateAndClearForgetsTheSharedOnes) {
  Label& target = traced({10, 10, 50, 50});
  const auto arrow = display().CreateGuideArrow(dataFor(target));
  display().DeleteGuideArrow(arrow);
  EXPECT_EQ(display().WidgetCount(), 1u);
  display().Update();
  EXPECT_EQ(display().WidgetCount(), 0u);
  EXPECT_TRUE(display().IsTraced(&target));
  EXPECT_EQ(display().TracerCount(&target), 0u);
  // The widget's own request for its place is all that is left.
  target.SetNeedScreenRect(false);
  EXPECT_FALSE(target.NeedScreenRect());

  const auto mask = display().ShowBGMask(true);
  EXPECT_TRUE(display().IsBGMaskVisible());
  display().Clear();
  EXPECT_TRUE(mask->isVisible());
  EXPECT_FALSE(display().IsBGMaskVisible());
  display().Update();
  EXPECT_EQ(display().TracedCount(), 0u);
}

TEST_F(FeatureDisplay, NothingMovesWhileTheDisplayIsInactive) {
  int fired = 0;
  display().AddTimer(std::make_shared<TimerSimulator>(0, [&] { ++fired; }));
  display().SetIsActive(false);
  display().Update();
  EXPECT_EQ(fired, 0);
  display().SetIsActive(true);
  display().Update();
  EXPECT_EQ(fired, 1);
}

class GuideDialog : public FeatureDisplay {
 protected:
  Ref<NewFteDialog> open(const std::string& text, const std::string& layout = "Bottom") {
    auto data = makeShared<NewFteDisplayData>();
    data->hasDialog = true;
    data->hasNextArrow = true;
    data->dialogLayout = layout;
    const auto dialog = display().ShowDialog(true);
    dialog->Data(data);
    dialog->SetDialogueContent(text);
    dialog->StartTextAdvancedAnim();
    dialog->OnDoneDelegate = [this] { ++done; };
    driver->drawing = true;
    return dialog;
  }

  void run(double seconds) { frames(int(std::lround(seconds / kStep))); }

  int done = 0;
};

TEST_F(GuideDialog, TypesTwentyCharactersASecondAndEndsOnTheTouchAfterTheWholeText) {
  const auto dialog = open(std::string(60, 'a'));
  EXPECT_EQ(dialog->rect.y, 672);
  run(2.9);
  EXPECT_TRUE(dialog->IsTextAnimPlaying());
  run(0.15);
  EXPECT_FALSE(dialog->IsTextAnimPlaying());
  EXPECT_TRUE(dialog->nextTextPageBtn->isVisible());
  EXPECT_EQ(done, 0);
  tap({320, 100});
  EXPECT_EQ(done, 1);
}

TEST_F(GuideDialog, ATouchWhileTypingShowsEverythingAndTheNextOneEndsIt) {
  const auto dialog = open("The steward shows you the way to the hall.", "Top");
  EXPECT_EQ(dialog->rect.y, 96);
  run(0.2);
  tap({320, 900});
  EXPECT_FALSE(dialog->IsTextAnimPlaying());
  EXPECT_EQ(dialog->guiderContent->txt, dialog->AllContentText());
  EXPECT_EQ(done, 0);
  tap({320, 900});
  EXPECT_EQ(done, 1);
}

TEST_F(GuideDialog, ATapOnTheDialogItselfEndsItAtOnce) {
  const auto dialog = open("A long text that is still being typed when the player taps on it.");
  run(0.2);
  tap(dialog->rect.center());
  EXPECT_GE(done, 1);
}

// The arrow and the play button that a step asks for come once the words are out, and only those; words too many for
// the dialog in the middle font are set in the small one.
TEST_F(GuideDialog, TheArrowAndThePlayButtonComeAfterTheWordsAsTheStepAsks) {
  const auto dialog = display().ShowDialog(true);
  ASSERT_TRUE(dialog && dialog->playBtn && dialog->nextTextPageBtn && dialog->prevTextPageBtn);
  auto data = makeShared<NewFteDisplayData>();
  data->hasDialog = true;
  data->hasPlayButton = true;
  dialog->Data(data);
  dialog->SetDialogueContent("Play a round with me.");
  EXPECT_EQ(dialog->guiderContent->font, FontType::Font_Middl);
  dialog->StartTextAdvancedAnim();
  driver->drawing = true;
  run(0.5);
  EXPECT_FALSE(dialog->playBtn->isVisible()) << "not while the words are typed";
  run(1);
  EXPECT_TRUE(dialog->playBtn->isVisible());
  EXPECT_FALSE(dialog->nextTextPageBtn->isVisible());
  EXPECT_FALSE(dialog->prevTextPageBtn->isVisible());
  std::string many;
  for (int line = 0; line < 12; ++line) many += "A line of the steward's long tale of the realm. ";
  dialog->SetDialogueContent(many);
  EXPECT_EQ(dialog->guiderContent->font, FontType::Font_Min);
}

TEST_F(GuideDialog, AnUnknownLayoutLeavesTheDialogWhereItIs) {
  const auto dialog = open("Hello", "Sideways");
  EXPECT_EQ(dialog->rect.y, 672);
}

}  // namespace
}  // namespace vellgard
