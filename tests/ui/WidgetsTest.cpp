/*
 * Drives the widgets as a player would: a test puts them on the stage, feeds in taps, drags or
 * typed text, runs frames, and compares the state and the callbacks that result. Helpers for
 * paging, number filters and word wrapping are called directly, without the stage. The gesture
 * tests register the fixture itself as the receiver and count frames, because a gesture depends on
 * how long a finger stays down. The active field, the keyboard and the platform are shared between
 * widgets, so some tests close or restore them.
 */
#include "ui/widgets/Widgets.h"

#include <optional>

#include "account/TBHook.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/input/Keyboard.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/world/Camera.h"
#include "tests/support/NearRect.h"
#include "tests/support/WidgetStage.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/GUIWordWrapHelper.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/InputUtil.h"
#include "ui/widgets/PinchZoom.h"
#include "ui/widgets/TimeFormatHelper.h"

namespace vellgard {
namespace {

using WidgetsTest = WidgetStage;

TEST(PagesTest, AListIsCutIntoWholePagesAndAnEmptyOneIsOnePage) {
  const std::vector<int> rows{1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(pagesFor(0, 3), 1);
  EXPECT_EQ(pagesFor(6, 3), 2);
  // Seven rows at three a page need a third, partly filled page: the division rounds up.
  EXPECT_EQ(pagesFor(rows.size(), 3), 3);
  EXPECT_EQ(pageOf(rows, 1, 3), (std::vector<int>{1, 2, 3}));
  // Page numbers start at 1, so page 3 begins after (3 - 1) * 3 = 6 rows and holds just the
  // seventh.
  EXPECT_EQ(pageOf(rows, 3, 3), (std::vector<int>{7}));
  EXPECT_TRUE(pageOf(rows, 4, 3).empty()) << "past the last page";
  EXPECT_EQ(pageOf(rows, 0, 3), (std::vector<int>{1, 2, 3})) << "before the first page, the first";
}

TEST_F(WidgetsTest, AButtonSoundsAndPassesItsParameterUnlessItIsGrey) {
  auto& button = add<Button>({0, 0, 200, 64});
  std::vector<int> clicks;
  button.clickParam = 7;
  button.OnClick = [&](const Value& param) { clicks.push_back(param.toInt()); };
  const auto speaker = SoundMgr::instance().effectPlayer2;
  button.changeToGrey();
  tap({50, 30});
  EXPECT_FALSE(speaker->isPlaying());

  button.changeToBlue();
  tap({50, 30});
  // A single 7 also shows that the earlier tap on the grey button passed nothing on.
  EXPECT_EQ(clicks, std::vector{7});
  EXPECT_EQ(speaker->clip()->name(), "on_tap");
}

TEST_F(WidgetsTest, GoWithAnEmptyPageFieldTurnsToTheFirstPage) {
  auto& navigator = engine::templates::instantiate<Input2Page>("Prefabs/widgets/Input2Page");
  // No page has the number -1, so a handler that is not called cannot look like a right answer.
  int page = -1;
  navigator.Init();
  navigator.setPages(4, 7);
  navigator.pageChangedHandler = [&](int chosen) { page = chosen; };
  navigator.reSet();
  navigator.b_go->Click();
  EXPECT_EQ(page, 1);
}

TEST_F(WidgetsTest, ATypedPageIsAlwaysOneThatExists) {
  auto& navigator = engine::templates::instantiate<Input2Page>("Prefabs/widgets/Input2Page");
  navigator.Init();
  navigator.setPages(4, 7);
  const auto& field = *navigator.it_page;
  // The list has 7 pages. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, and forty
  // nines overflow 64 bits too; both must end at 7. Letters are dropped, so "p2" gives 2 and
  // "page" gives nothing.
  for (const auto& [typed, shown] : {std::pair<std::string, std::string>{"5", "5"},
                                     {"0", "1"},
                                     {"8", "7"},
                                     {"4294967297", "7"},
                                     {std::string(40, '9'), "7"},
                                     {"p2", "2"},
                                     {"page", ""}}) {
    EXPECT_EQ(field.filterInputFunc("4", typed), shown) << typed;
    // While typing, the field may be empty, so that a new number can be entered; once the input is
    // done, an empty field becomes page 1.
    EXPECT_EQ(field.inputDoneFunc(typed), shown.empty() ? "1" : shown) << typed;
  }
}

// Only the buttons that lead to another page look and act pressable, Go among them; greying out and back keeps that.
TEST_F(WidgetsTest, APagersButtonsAreDimmedWhereTheyLeadNowhere) {
  auto& navigator = engine::templates::instantiate<Input2Page>("Prefabs/widgets/Input2Page");
  navigator.Init();
  // The order is both left buttons, both right buttons, then Go; the expected lists below follow
  // it.
  const auto dimmed = [&] {
    return std::vector{navigator.btn_l2->GetDisabled(), navigator.btn_l1->GetDisabled(),
                       navigator.btn_r1->GetDisabled(), navigator.btn_r2->GetDisabled(), navigator.b_go->GetDisabled()};
  };
  // Go depends on the total alone: with more than one page it stays pressable even at either end,
  // since another page can be typed.
  for (const auto& [current, total, expected] : {std::tuple{1, 1, std::vector{true, true, true, true, true}},
                                                 {1, 3, {true, true, false, false, false}},
                                                 {2, 3, {false, false, false, false, false}},
                                                 {3, 3, {false, false, true, true, false}},
                                                 {0, 0, {true, true, true, true, true}}}) {
    navigator.setPages(current, total);
    EXPECT_EQ(dimmed(), expected) << current << " of " << total;
  }
  navigator.setPages(2, 3);
  navigator.setAllGray();
  // A new page arriving while the pager is grey must not light the buttons up again.
  navigator.setPages(2, 3);
  EXPECT_EQ(dimmed(), std::vector(5, true));
  navigator.setToNormal();
  navigator.setPages(1, 3);
  EXPECT_EQ(dimmed(), (std::vector{true, true, false, false, false}));
  navigator.setPages(1, 1);
  // Back to normal means back to what the pages allow, so with a single page Go stays dimmed.
  navigator.setToNormal();
  EXPECT_TRUE(navigator.b_go->GetDisabled());
}

TEST_F(WidgetsTest, ASliderKeepsAHugeValueExactUntilTheFingerMoves) {
  // Both numbers fit a double exactly but not a float, and working the value back out from the
  // thumb's position would round it. The odd last digit makes such a loss show.
  constexpr std::int64_t kAmount = 4'000'000'000'000'001, kMost = 2 * kAmount + 1;
  auto& slider = add<Slider>({0, 0, 448, 64});
  slider.Init(kMost);
  slider.SetCurValue(kAmount);
  frames(2);
  // The value is just under half of the range, which puts the thumb near the middle of the 448
  // wide slider, so this tap touches it without dragging.
  tap({230, 32});
  EXPECT_EQ(slider.GetCurValue(), kAmount);

  press({230, 32});
  // The finger goes past the right end at 448, and the value must stop exactly at the maximum.
  move({600, 32});
  EXPECT_EQ(slider.GetCurValue(), kMost);
}

TEST_F(WidgetsTest, ASliderHoldsAtItsLimitAndCanRefuseTheTrack) {
  auto& slider = add<Slider>({0, 0, 448, 64});
  bool overLimit = false;
  slider.disableClickOnTrack = true;
  slider.overLimitFunc = [&](Slider&) { overLimit = true; };
  slider.Init(100);
  slider.SetLimit(60);
  slider.SetCurValue(0);
  // The thumb is at the left end, so this tap lands on the bare track and must change nothing.
  tap({200, 32});
  EXPECT_EQ(slider.GetCurValue(), 0);

  // Grabs the thumb itself at the left end. Position 400 of 448 would be far above 60 out of 100,
  // so the value is held at 60 and the callback runs.
  press({24, 32});
  move({400, 32});
  release({400, 32});
  EXPECT_EQ(slider.GetCurValue(), 60);
  EXPECT_TRUE(overLimit);
}

TEST_F(WidgetsTest, TypingMovesTheBoundSliderWithinItsRange) {
  auto& binding = Node::create("binding").add<SliderInputTextCtrl>();
  // The binding works on these two widgets, so both are set before Init.
  binding.slider = add<Slider>({0, 0, 400, 64});
  binding.inputText = add<InputText>({0, 100, 200, 64});
  binding.Init(5, 500);
  // The range is 5 to 500: a number too long for 64 bits goes to the top, while 2 and an empty
  // text go to the bottom.
  for (const auto& [typed, value] : {std::pair{"42", 42}, {"99999999999999999999999", 500}, {"2", 5}, {"", 5}}) {
    tap({50, 130});
    engine::Keyboard::current()->setText(typed);
    engine::Input::postKey(engine::Key::Enter);
    frames(2);
    EXPECT_EQ(binding.slider->GetCurValue(), value);
    // The field is corrected along with the slider, so the two never show different numbers after
    // an edit.
    EXPECT_EQ(binding.inputText->txt, std::to_string(value));
  }
}

TEST_F(WidgetsTest, AFieldCutsTheKeyboardBackAndFinishesOnceWhenAnotherTakesIt) {
  auto& first = add<InputText>({0, 0, 200, 64});
  auto& second = add<InputText>({0, 100, 200, 64});
  std::vector<std::string> ended;
  first.maxChar = 3;
  first.endInput = [&](const std::string& text) { ended.push_back(text); };
  tap({50, 30});
  engine::Input::postText("größer");
  frames();
  // The limit counts letters, not bytes: "grö" is three letters but four bytes in UTF-8. The
  // keyboard's own text is cut as well, not just the field's.
  EXPECT_EQ(engine::Keyboard::current()->text(), "grö");

  // There is one active field at a time, so opening the second ends the first, and its callback
  // must run once even though two frames pass.
  second.openKeyboard();
  frames(2);
  EXPECT_EQ(ended, std::vector<std::string>{"grö"});
  EXPECT_TRUE(second.isActiveTarget());
  InputText::closeActiveInput();
  frames();
  EXPECT_FALSE(second.isActiveTarget());
}

TEST_F(WidgetsTest, AFieldWhoseEndClosesItStillRunsTheReturnItHadWhenItFinished) {
  // The end of a search field may close its screen and the field with it, and another widget may take its place in
  // memory, before the return key's search runs.
  std::optional<TextField> field(std::in_place);
  std::vector<std::string> calls;
  field->SetLastStr("Oak");
  // The callback destroys the field that is calling it and builds a new one in the same storage.
  // The new field has no onReturn, so finishInput has to take the old one before it calls
  // endInput.
  field->endInput = [&](const std::string& text) {
    calls.push_back("end " + text);
    field.reset();
    field.emplace();
  };
  field->onReturn = [&] { calls.push_back("return"); };
  field->finishInput(InputText::DT_DONE);
  EXPECT_EQ(calls, (std::vector<std::string>{"end Oak", "return"}));

  // Put away without the return key, the field only ends.
  std::optional<TextField> hidden(std::in_place);
  int returns = 0;
  // Nothing takes this field's place, so after this callback finishInput may no longer touch its
  // members.
  hidden->endInput = [&](const std::string&) { hidden.reset(); };
  hidden->onReturn = [&] { ++returns; };
  hidden->finishInput(InputText::DT_HIDE);
  EXPECT_EQ(returns, 0);
}

// A field that is not being typed in shows as much of a long text as fits, ending in an ellipsis rather than cut in
// the middle of a letter; typed in, it shows the text whole, its end in view.
TEST_F(WidgetsTest, AnIdleFieldEndsALongTextInAnEllipsis) {
  auto& field = add<TextField>({0, 0, 188, 40});
  field.SetTxt("Holds the river ford");
  // Gives the layout of the first text in the current draw list, or null when no text was drawn,
  // which is why the first result is asserted before use.
  const auto drawn = [] {
    for (const auto& command : engine::DrawList::current().commands())
      if (const auto* text = std::get_if<engine::DrawList::TextShape>(&command.shape)) return text->layout;
    return std::shared_ptr<const engine::TextLayout>();
  };
  frames();
  auto idle = drawn();
  ASSERT_TRUE(idle);
  EXPECT_TRUE(idle->plainText.starts_with("Holds the")) << idle->plainText;
  // The text must fit the box less its padding; half a unit allows for rounding.
  EXPECT_LE(idle->bounds.xMax(), field.mystyle.padding.shrink(field.rect).width + 0.5f);

  field.SetTxt("Holds");
  frames();
  EXPECT_EQ(drawn()->plainText, "Holds") << "a text that fits is left whole";

  field.SetTxt("Holds the river ford");
  tap({50, 20});
  frames();
  EXPECT_EQ(drawn()->plainText, "Holds the river ford") << "typed in, the field shows all of it";
  InputText::closeActiveInput();
  frames();
}

TEST(InputFilterTest, NumbersAreCleanedAndClamped) {
  // Letters and leading zeros go, so "0a07" becomes 7, and a lone zero leaves nothing.
  EXPECT_EQ(InputText::FilterInputForNumber("", "0a07"), "7");
  EXPECT_EQ(InputText::FilterInputForNumber("", "0"), "");
  // Thirty nines stop at the largest signed 64-bit number instead of overflowing.
  EXPECT_EQ(InputText::FilterInputForNumber("", std::string(30, '9')), "9223372036854775807");
  // 2^32 + 1 would pass as 1 if cut to 32 bits; it must be held at the highest map coordinate,
  // 800.
  EXPECT_EQ(InputUtil::MapLocationInputHandler("", "4294967297"), "800");
  EXPECT_EQ(InputUtil::MapLocationInputFinishHandler(""), "1");
}

TEST_F(WidgetsTest, ARadioGroupAlwaysHasOneSelectedAndReportsOnlyChanges) {
  auto& left = add<ToggleButton>({0, 0, 64, 64});
  auto& right = add<ToggleButton>({100, 0, 64, 64});
  RadioGroup group;
  int changes = 0;
  group.buttonChangedFunc = [&](ToggleButton&) { ++changes; };
  group.addButton(left);
  group.addButton(right);
  // Choosing in code with false is not reported: the count is still 0 after the tap that follows.
  group.setSelectedButton(left, false);
  tap({30, 30});
  EXPECT_TRUE(left.selected());
  EXPECT_EQ(changes, 0);
  tap({130, 30});
  EXPECT_TRUE(right.selected() && !left.selected());
  EXPECT_EQ(changes, 1);
}

TEST_F(WidgetsTest, ALabelDrawsAnyTextAndKeepsItsLimit) {
  auto& label = add<Label>({0, 0, 300, 40});
  // An empty text, broken markup with wide letters and an emoji, and a text far over the limit
  // must all draw without trouble.
  for (const std::string& text : {std::string(), std::string("城堡 🏰 <color=#zz <b>"), std::string(10'000, 'w')}) {
    label.txt = text;
    frames();
    // Only the last text is longer than 999, so the others must come back unchanged.
    EXPECT_EQ(label.txt, text.substr(0, 999));
  }
  // The second argument is kept after the ellipsis, so a closing bracket survives the cut.
  label.SetTextClip("A name that is far too long for such a small label", ")");
  EXPECT_TRUE(label.txt.starts_with("A name") && label.txt.ends_with("...)"));
  EXPECT_LE(label.GetWidth(), label.rect.width);
}

/// On a tall phone a widget that keeps its shape is hit by gestures and pointed at by guides where it is drawn, within
/// its stretched box: a button that keeps its own, and a label that is the top half of a card kept as one. One that
/// stretches, and every widget on a screen of the design's shape, keep their laid-out box.
TEST_F(WidgetsTest, AWidgetThatKeepsItsShapeIsHitAndPointedAtWhereItIsDrawn) {
  auto& kept = add<Button>({100, 400, 120, 120});
  kept.keepsShape = true;
  auto& half = add<Label>({300, 400, 120, 60});
  // The label is 60 high, but it keeps its shape about the whole 120 by 120 card, so it moves with
  // the card and not about its own centre.
  half.keepsShapeAbout = {300, 400, 120, 120};
  auto& plain = add<Button>({460, 400, 120, 120});
  int clicks = 0;
  kept.OnClick = [&] { ++clicks; };
  for (Widget* widget : std::initializer_list<Widget*>{&kept, &half, &plain}) widget->SetNeedScreenRect(true);

  frames();
  EXPECT_EQ(kept.GetAbsoluteRect(), kept.rect) << "on a screen of the design's shape";
  EXPECT_EQ(kept.ScreenRect(), kept.rect);
  EXPECT_EQ(half.ScreenRect(), half.rect);

  engine::Screen::setSize(1080, 2340);
  // The design is 640 by 960, so the scales are 1.6875 across and 2.4375 down, and squeeze is
  // about 0.692.
  const Vec2 scale(1080 / 640.f, 2340 / 960.f);
  const float squeeze = scale.x / scale.y;
  frames();
  // The box is centred on y = 460 and its height shrinks about that line: 60 * 0.692 is about
  // 41.5, so it starts near 418.5 and is about 83 high. Once scaled to pixels it is 202.5 both
  // ways.
  const Rect drawn{100, 460 - 60 * squeeze, 120, 120 * squeeze};
  expectNear(kept.GetAbsoluteRect(), drawn, "gestures hit it where it is drawn");
  expectNear(kept.ScreenRect(), {drawn.x * scale.x, drawn.y * scale.y, 120 * scale.x, 120 * scale.x},
             "a guide rings it square, in pixels");
  // The card spans the same height as the kept button, so its top is at drawn.y too; the label
  // takes the upper half, 60 units at the horizontal scale.
  expectNear(half.ScreenRect(), {300 * scale.x, drawn.y * scale.y, 120 * scale.x, 60 * scale.x},
             "the top half of the kept card");
  EXPECT_EQ(plain.GetAbsoluteRect(), plain.rect) << "what stretches keeps its box";

  // 404 lies inside the laid-out box, which starts at 400, but above the drawn top near 418.5.
  tap({160, 404});
  EXPECT_EQ(clicks, 0) << "in the stretched box, above the drawn button";
  tap({160, drawn.y + 4});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TypingTextWaitsThenTypesAndEndsOnce) {
  frames();
  TypingText text;
  int ends = 0;
  text.Init();
  text.wholeText = std::string(40, 'x');
  text.typeEndFunc = [&](TypingText&) { ++ends; };
  text.startTyping();
  for (int i = 0; i < 14; ++i) text.Update();
  // Fourteen updates give only about ten letters, because typing starts after a wait.
  EXPECT_NEAR(text.txt.size(), 10, 1);
  // About thirty letters are left, so these updates reach the end of the text; the callback must
  // still have run just once.
  for (int i = 0; i < 40; ++i) text.Update();
  EXPECT_EQ(text.txt, text.wholeText);
  EXPECT_EQ(ends, 1);
}

TEST(GUIWordWrapHelperTest, FindsWhereAMatchIsDrawn) {
  const Style& style = themeStyle("paragraph");
  const std::string pattern = R"(\d+,\d+)";
  // A space is put between a match and the text it touches, so a line can break there and not
  // inside the match. Where a space or a line end is already next to it, none is added.
  const std::string text = GUIWordWrapHelper::MakeSureMatchStrInOneLine("meet at412,388now\n1,2", pattern);
  EXPECT_EQ(text, "meet at 412,388 now\n 1,2");

  const auto wide = GUIWordWrapHelper::GetStrPieceRenderRect(style, 600, text, pattern);
  ASSERT_EQ(wide.size(), 2u);
  // The left edge is the width of the line up to the end of the match, less the match's own width.
  EXPECT_NEAR(wide[0].renderPos.x, style.widthOf("meet at 412,388") - style.widthOf("412,388"), 2);
  // Rows count from 1, so the text after the line break is in row 2.
  EXPECT_EQ(wide[1].renderRow, 2);

  // This width has room for "meet at 412" but not for the rest of the match, which must move whole
  // to the start of the second line.
  const auto narrow = GUIWordWrapHelper::GetStrPieceRenderRect(style, style.widthOf("meet at 412"), text, pattern);
  EXPECT_EQ(narrow.at(0).renderPos, Vec2(0, style.lineHeight()));
}

// The fixture is the receiver: it keeps the activator it is handed and calls it at each draw,
// after the manager's own Draw, as a screen that is listening would. Its two buttons overlap in
// the 100 by 100 corner, with the higher Z order on the smaller one.
class GestureTest : public WidgetStage, public GestureReceiver, public engine::Tracked {
 protected:
  using Type = GestureManager::GestureEventType;

  GestureTest() {
    above.SetZOrder(1);
    manager.RegistTouchable(&below);
    manager.RegistTouchable(&above);
    manager.RegistReceiver(this);
    owner->beforeDraw = [this] {
      manager.Draw();
      activate(this);
    };
    frames(10);
  }

  void OnGesture(Type type, const std::vector<ITouchable*>& touchables, const Value&) override {
    // Repeats in a row are kept as one, so a move that is told many times appears once and the
    // tests can compare the order of kinds alone.
    if (seen.empty() || seen.back() != type) seen.push_back(type);
    hit = touchables;
  }
  void SetReceiverActiveFunction(Activator activated) override { activate = std::move(activated); }

  GestureManager manager;
  // The stage is a base class and so is built before the members, which lets the buttons be added
  // here.
  Button& below = add<Button>({0, 0, 200, 200});
  Button& above = add<Button>({0, 0, 100, 100});
  Activator activate;
  std::vector<Type> seen;
  std::vector<ITouchable*> hit;
};

TEST_F(GestureTest, AClickHitsWhatIsStillDrawnTopmostFirst) {
  tap({50, 50});
  frames(5);
  EXPECT_TRUE(seen.empty()) << "a click waits until it can no longer become a double one";
  frames(2);
  EXPECT_EQ(seen, std::vector{Type::Clicked});
  EXPECT_EQ(hit, (std::vector<ITouchable*>{&above, &below}));

  above.visible = false;
  // Runs frames with the button hidden, so that it no longer counts as drawn when the taps come.
  frames(5);
  tap({50, 50});
  tap({50, 50});
  frames(7);
  // The Clicked is left from the first half of the test; the two quick taps add the double click.
  EXPECT_EQ(seen, (std::vector{Type::Clicked, Type::DoubleClicked}));
  EXPECT_EQ(hit, std::vector<ITouchable*>{&below});
}

TEST_F(GestureTest, ATapThatCameWhileTouchesWereOffIsNotToldOnceTheyAreBackOn) {
  // A screen holds touches for a moment after it opens; a tap in that moment whose click is told only after the wait
  // for a second tap, when the hold is over, reaches nothing.
  manager.SetDisableTouch(true);
  tap({50, 50});
  manager.SetDisableTouch(false);
  // Eight frames outlast the wait for a second tap, which the test above shows to be over after
  // seven.
  frames(8);
  EXPECT_TRUE(seen.empty());
  tap({50, 50});
  frames(8);
  EXPECT_EQ(seen, std::vector{Type::Clicked});
}

// The limits are seconds of the clock, however many GUI events each frame has.
TEST_F(GestureTest, AHeldFingerIsALongPressAndAQuickOneASlide) {
  for (const auto& [heldFrames, gestures] : {std::pair{4, std::vector{Type::Clicked}},
                                             {9, std::vector{Type::LongPress, Type::LongMove, Type::LongRelease}}}) {
    press({50, 50});
    frames(heldFrames);
    release({50, 50});
    frames(8);
    // Emptying the list here gives the next round a fresh start.
    EXPECT_EQ(std::exchange(seen, {}), gestures) << "held for " << heldFrames << " frames";
  }

  press({50, 50});
  // Moving 100 units at once, before the hold counts as long, makes the press a slide.
  move({150, 50});
  release({150, 50});
  EXPECT_EQ(seen, (std::vector{Type::SlidePress, Type::SlideMove, Type::SlideOver}));
}

// A screen that goes while a finger holds on it leaves the next screen's first hold a long press all the same.
TEST_F(GestureTest, AFingerLiftedWhileNoScreenListensEndsItsPress) {
  press({50, 50});
  frames(9);
  ASSERT_EQ(std::exchange(seen, {}).front(), Type::LongPress);
  // From here to the next registration nobody listens, so the finger is lifted unheard; the
  // manager must still end that press, or the next hold would not begin with LongPress.
  manager.RemoveReceiver(this);
  release({50, 50});
  frames(3);
  manager.RegistReceiver(this);
  frames(2);
  press({50, 50});
  frames(9);
  release({50, 50});
  frames(8);
  EXPECT_EQ(seen, (std::vector{Type::LongPress, Type::LongMove, Type::LongRelease}));
}

TEST_F(WidgetsTest, AFieldsLimitNeverSplitsAnEmoji) {
  auto& field = add<InputText>({0, 0, 200, 64});
  field.maxChar = 3;
  tap({50, 30});
  // A castle takes two UTF-16 units, and after "ab" only one of the three places is left, so it is
  // dropped whole.
  engine::Input::postText("ab🏰🏰");
  frames(2);
  EXPECT_EQ(field.txt, "ab");
}

TEST_F(WidgetsTest, AnInputBoxEndsItsEditWhenTheMenusChange) {
  auto& box = add<InputBox>({0, 0, 200, 64});
  int exits = 0;
  box.OnOutInputBox = [&] { ++exits; };
  box.Init();
  box.SetFocus();
  // The call is static and finds the focused box by itself. The second call finds none, so the
  // exit callback runs once.
  InputBox::OutInputBox_OnPop();
  InputBox::OutInputBox_OnPop();
  EXPECT_FALSE(box.OnFocus());
  EXPECT_FALSE(box.button->GetDisabled());
  EXPECT_EQ(exits, 1);
}

TEST_F(WidgetsTest, OnIosATapPutsTheKeyboardAwayAndHastyTapsCountOnce) {
  engine::device::setPlatform(engine::device::Platform::IOS);
  add<InputText>({0, 0, 200, 64});
  const auto opensOnTap = [](bool aSecondLater) {
    // Puts the last keyboard time either one second back or one second ahead, so the next tap
    // comes after a full second or too soon.
    TBHook::getInstance().keyboardTime = GameMain::unixtime() - (aSecondLater ? 1 : -1);
    tap({50, 30});
    return engine::Keyboard::visible();
  };
  // The first tap opens the keyboard, the second closes it, the third comes too soon and leaves it
  // closed, and the fourth opens it again.
  EXPECT_TRUE(opensOnTap(true));
  EXPECT_FALSE(opensOnTap(true));
  EXPECT_FALSE(opensOnTap(false));
  EXPECT_TRUE(opensOnTap(true));
  // The platform is shared by the whole program, so it is set back for the tests that follow.
  engine::device::setPlatform(engine::device::Platform::Android);
}

TEST_F(WidgetsTest, APinchZoomsACameraUpToItsLimit) {
  Node& node = Node::create("camera");
  auto& camera = node.add<engine::Camera>();
  camera.orthographicSize = 5;
  node.add<PinchZoom>();
  engine::Input::postPinch({320, 480}, 2);
  frames(6);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 0.1f);
}

TEST(GUIWordWrapHelperTest, TakesOneEndlessWord) {
  // The text is one match with no space to break at, so it has to be split inside the word and
  // still come back as one piece.
  const auto pieces = GUIWordWrapHelper::GetStrPieceRenderRect(themeStyle("paragraph"), 400,
                                                               std::string(10'000, '7') + ",12", R"(\d+,\d+)");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_GT(pieces[0].renderRow, 100);
}

TEST_F(WidgetsTest, RoughTimesUseTheLargestWholeUnitAndItsSingularForOne) {
  const auto about = [](int count, const char* key) { return fmt::format("{} {}", count, Datas::getArString(key)); };
  // 90,061 seconds are a day, an hour, a minute and a second, and only the day is shown. 150
  // seconds round down to 2 minutes, but 59 still count as 1 minute; zero and less give an empty
  // text.
  for (const auto& [seconds, text] : {std::pair{90'061, about(1, "Common.Day")},
                                      {2 * 86'400, about(2, "Common.Days")},
                                      {7200, about(2, "Common.Hours")},
                                      {3600, about(1, "Common.Hour")},
                                      {59, about(1, "Common.Minute")},
                                      {150, about(2, "Common.Minutes")},
                                      {0, std::string()},
                                      {-5, std::string()}})
    EXPECT_EQ(TimeFormatHelper::timeFormatStrAbout(seconds), text) << seconds << " s";
}

}  // namespace
}  // namespace vellgard
