// The gallery's sheets of buttons, fields and lists.
#include <numeric>

#include "debug/gallery/GallerySheet.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/InputTextArea.h"
#include "ui/widgets/InputUtil.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GallerySheet) { VG_FIELDS(status); }

// Wires buttons, tabs and radio buttons, and sets up number and text widgets beside them. The
// lists of tabs and radios must each hold at least one entry, since at(0) throws on an empty list.
class ButtonSheet : public GallerySheet {
  VG_CLASS(ButtonSheet, GallerySheet)

  void Init() override {
    // Both handlers raise the same counter, so the status shows the total for the pair and not a
    // count per button.
    for (const auto& button : {blue, grey})
      button->OnClick = guard([this] { status->txt = fmt::format("Taps: {}", ++taps); });
    grey->changeToGrey();
    for (const auto& tab : tabs) tabGroup.addButton(tab);
    // Selected before buttonChangedFunc is assigned, so this first choice does not reach the
    // handler below and the status keeps its text.
    tabGroup.setSelectedButton(tabs.at(0), false);
    tabGroup.buttonChangedFunc = guard([this](ToggleButton& tab) { status->txt = "Tab: " + tab.txt; });
    for (const auto& radio : radios) radioGroup.Insert(radio);
    radioGroup.ChooseButton(radios.at(0));
    figures->Init(1507);
    word->Init("victory");
    small->Init("Level 12");
    warning->SetNormalTxtColor(FontColor::Red);
    clipped->ClipText();
  }

 private:
  Ref<Button> blue, grey;
  std::vector<Ref<ToggleButton>> tabs;
  std::vector<Ref<RadioButton>> radios;
  Ref<ImageNumber> figures, word;
  Ref<TileCharacs> small;
  Ref<Label> warning, clipped;
  RadioGroup tabGroup;
  RadioButtonController radioGroup;
  int taps = 0;
};
VG_DESCRIBE(ButtonSheet) { VG_FIELDS(blue, grey, tabs, radios, figures, word, small, warning, clipped); }

/// Every face that code can give a button: at rest, and beside it as it looks under a finger.
class FaceSheet : public GallerySheet {
  VG_CLASS(FaceSheet, GallerySheet)

  void Init() override {
    // Pairs a caption with the method that dresses the button, so a new face needs just a new
    // entry. Captions repeat, as "Flat" does three times, and therefore do not identify a face.
    static constexpr std::pair<const char*, void (Button::*)()> kFaces[] = {
        {"Blue", &Button::changeToBlue},       {"Green", &Button::changeToGreen},
        {"Red", &Button::changeToRed},         {"Orange", &Button::changeToOrange},
        {"Claim", &Button::changeToBlueExt},   {"New", &Button::changeToBlueNew},
        {"Flat", &Button::changeToNoEdgeBlue}, {"Flat", &Button::changeToNoEdgeGreen},
        {"Grey", &Button::changeToGrey},       {"Claim", &Button::changeToGreyExt},
        {"New", &Button::changeToGrayNew},     {"Flat", &Button::changeToNoEdgeGrey}};
    for (const auto& [name, wear] : kFaces) {
      // The number of buttons made so far picks the cell, two to a row: with 5 made, the next goes
      // to column 1, row 2.
      const Vec2 cell(buttons.size() % 2, buttons.size() / 2);
      Button& button = Node::create(name, &node()).add<Button>();
      button.rect = firstFace.moved(cell * facePitch);
      button.txt = name;
      (button.*wear)();
      buttons.emplace_back(button);
    }
  }

  // Adds still pictures to what the base draws. Each enabled face is repeated half a pitch to the
  // right in its active state; disabled faces get no such picture.
  void Draw() override {
    Super::Draw();
    for (const auto& button : buttons)
      if (!button->GetDisabled())
        Gui::draw(button->rect.moved({facePitch.x / 2, 0}), "Pressed", button->mystyle, {.active = true});
    // Each icon style fills one column: at rest, then active one pitch along y, then disabled at
    // two. The loop moves a copy, so firstIcon stays the same from frame to frame.
    for (Rect place = firstIcon; const Style& style : iconStyles) {
      Gui::draw(place, {}, style, {});
      Gui::draw(place.moved({0, iconPitch.y}), {}, style, {.active = true});
      Gui::draw(place.moved({0, 2 * iconPitch.y}), {}, style, {.disabled = true});
      place.x += iconPitch.x;
    }
  }

 private:
  Rect firstFace, firstIcon;
  Vec2 facePitch{}, iconPitch{};
  std::vector<Style> iconStyles;
  std::vector<Ref<Button>> buttons;
};
VG_DESCRIBE(FaceSheet) { VG_FIELDS(firstFace, facePitch, firstIcon, iconPitch, iconStyles); }

// Gives each input widget its range, filter or callback, with most results shown in the status
// label.
class InputSheet : public GallerySheet {
  VG_CLASS(InputSheet, GallerySheet)

  void Init() override {
    amount->Init(1, 500);
    amount->slider->SetLimit(300);
    // Attached after Init and SetLimit, so the values set up by those calls are not reported
    // through this handler.
    amount->onValueChangeFunc = guard([this](std::int64_t value) { status->txt = fmt::format("Amount: {}", value); });
    idle->Init(10);
    idle->SetCurValue(6);
    number->filterInputFunc = InputText::FilterInputForNumber;
    number->endInput = guard([this](const std::string& text) { status->txt = "Number: " + text; });
    // The coordinate field takes two shared handlers from InputUtil, one as filter and one for
    // finished input, and gets no callback that writes the status.
    coordinate->filterInputFunc = InputUtil::MapLocationInputHandler;
    coordinate->inputDoneFunc = InputUtil::MapLocationInputFinishHandler;
    letter->Init();
    // The list type is spelled out because the widgets have two different types; as base pointers
    // they can share one loop.
    for (Button4Page* navigator : std::initializer_list<Button4Page*>{pages, typedPages, greyPages}) {
      navigator->Init();
      navigator->setPages(1, 7);
      // The turn number is common to the three navigators and rises on each call, so a repeated
      // report of the same page still changes the text.
      navigator->pageChangedHandler =
          guard([this](int page) { status->txt = fmt::format("Turn {}: page {}", ++turns, page); });
    }
    greyPages->setAllGray();
  }

 private:
  Ref<SliderInputTextCtrl> amount;
  Ref<Slider> idle;
  Ref<InputText> number, coordinate;
  Ref<InputTextArea> letter;
  Ref<Button4Page> pages;
  Ref<Input2Page> typedPages, greyPages;
  int turns = 0;
};
VG_DESCRIBE(InputSheet) { VG_FIELDS(amount, idle, number, coordinate, letter, pages, typedPages, greyPages); }

// Shows a category and a number, and passes taps on to the list's delegate. Calling SetRowData
// again replaces the callbacks, so a reused row reports its current number.
class GalleryRow : public FullClickItem {
  VG_CLASS(GalleryRow, FullClickItem)

  void SetRowData(const Value& data) override {
    title->txt = fmt::format("{} {}", category, data.toInt());
    // Each callback keeps its own copy of the data, because the reference passed in may be gone by
    // the time of a tap. The action is kept as a bare pointer, which holds for string literals.
    const auto report = [this, data](const char* action) {
      return guard([=, this] { handlerDelegate->HandleItemAction(action, data); });
    };
    btnDefault.OnClick = report("Opened");
    if (btnSelect) btnSelect->OnClick = report("Picked");
  }
};
VG_DESCRIBE(GalleryRow) {}

// Fills two lists with numbers and is itself their delegate, so a tap on a row comes back to
// HandleItemAction and ends in the status text.
class ListSheet : public GallerySheet, public IEventHandler {
  VG_CLASS(ListSheet, GallerySheet)

  void Init() override {
    fill(*list, 10'000);
    fill(*pager, 9);
    view->Init();
    view->AutoLayout();
  }

  void HandleItemAction(const std::string& action, const Value& row) override {
    status->txt = fmt::format("{} {}", action, row.toInt());
  }

 private:
  void fill(ScrollList& target, int count) {
    std::vector<int> numbers(count);
    // Counts from 1, so a count of 9 gives the rows 1 to 9.
    std::iota(numbers.begin(), numbers.end(), 1);
    // Set before Init and SetData, so that rows made during those calls can already find their
    // delegate.
    target.itemDelegate = this;
    target.Init();
    target.SetData(numbers);
  }

  Ref<ScrollList> list, pager;
  Ref<ScrollView> view;
};
VG_DESCRIBE(ListSheet) { VG_FIELDS(list, pager, view); }

}  // namespace vellgard
