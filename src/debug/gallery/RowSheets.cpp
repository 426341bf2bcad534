// The gallery's sheets of ready-made rows, light widgets and jewels.
#include "alliance/AllianceMemberVO.h"
#include "debug/gallery/GallerySheet.h"
#include "gear_views/JewelIconSchemeList.h"
#include "quests/LevelUp.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/LabelWithColor.h"
#include "ui/widgets/SimpleWidgets.h"
#include "ui/widgets/SmallRows.h"
#include "ui/widgets/UIList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Fields that are not set here keep the defaults of a new AllianceMemberVO.
Shared<AllianceMemberVO> applicant(std::string name, int cities, std::int64_t might, bool selected) {
  auto member = makeShared<AllianceMemberVO>();
  member->name = std::move(name);
  member->cities = cities;
  member->might = might;
  member->selected = selected;
  return member;
}

}  // namespace

// Mixes two kinds of widget: those behind a Ref, and light ones held by value, which the sheet
// draws itself. A touch on the area and an action from a row are both reported through status.
class RowSheet : public GallerySheet, public IEventHandler {
  VG_CLASS(RowSheet, GallerySheet)

  void Init() override {
    applicants->itemDelegate = this;
    applicants->SetDataProvider({applicant("Brenna", 3, 48'200, true), applicant("Osric", 1, 950, false)});

    const auto prize = makeShared<LevelUp::Reward>();
    prize->texturePath = "icon_gold";
    reward->SetRowData(prize);

    chips->Init();
    // The chips already stand as children of the list's node, so they are handed over as items
    // instead of being built from data.
    for (Node* chip : chips->node().children()) chips->AddItem(chip->get<UIObject>());

    paper->Init();
    lightPaper.Init();
    story.startTyping();
    // The assignment has to come first, since the next line reaches the click handler through the
    // row's own btnSelect.
    lightRow.btnSelect = lightButton;
    lightRow.btnSelect->OnClick = guard([this] { story.endTyping(); });
    lightButton.rect = greyPlace;
    lightButton.EnableBlueButton(false);
    area->OnClick = guard([this] { status->txt = "Area touched"; });
    chat->Init();
    chat->SetText("The platform edits this box");
  }

  void Update() override { story.Update(); }

  void Draw() override {
    Super::Draw();
    // The light widgets are painted after the base sheet and in list order, with lightPaper first
    // so that the others come on top of it.
    for (UIElement* light : std::initializer_list<UIElement*>{&lightPaper, &story, &lightRow, &lightButton, &picture})
      light->Draw();
  }

  // The action's name is ignored. The member's present tick is read back from the row, which gives
  // "Osric is clear" while his is unset.
  void HandleItemAction(const std::string&, const Value& row) override {
    const auto member = row.as<Shared<AllianceMemberVO>>();
    status->txt = fmt::format("{} is {}", member->name, member->selected ? "ticked" : "clear");
  }

 private:
  Ref<VBox> applicants;
  Ref<RewardItem> reward;
  Ref<UIList> chips;
  Ref<BottomPaper> paper;
  Ref<TouchAreaButton> area;
  Ref<InputBox> chat;
  SimpleBottomPaper lightPaper;
  TypingText story;
  SimpleListItem lightRow;
  SimpleButton lightButton;
  Rect greyPlace;
  SimpleTexture2D picture;
};
VG_DESCRIBE(RowSheet) {
  VG_FIELDS(applicants, reward, chips, paper, area, chat, lightPaper, story, lightRow, lightButton, greyPlace, picture);
}

/// One jewel of each cut in each row, plain, with its rune and elite; then a locked and an empty socket.
class JewelSheet : public GallerySheet {
  VG_CLASS(JewelSheet, GallerySheet)

  void Init() override {
    for (const int level : {1, 10, 19}) {
      for (int shape = 1; shape <= kShapes; ++shape) {
        // The number of colours is the divisor, so colors must not be empty. With five colours,
        // shape 5 takes entry 0 and shape 6 takes entry 1.
        const Color color = colors.at(shape % colors.size());
        addSocket().showJewel({color, color, color, level, JewelIconShape(shape - 1)});
      }
    }
    // Three levels of twelve shapes fill sockets 0 to 35, which is six full rows, so these two
    // open the seventh.
    addSocket().SetLocked("icon_lock");
    addSocket().SetEmpty("frame_slot");
  }

 private:
  static constexpr int kShapes = 12, kColumns = 6;

  // The running count gives the place: socket 8 goes to column 2 of row 1, offset from first by
  // two of pitch's x and one of its y.
  LabelWithColor& addSocket() {
    auto& socket = Node::create("socket", &node()).add<LabelWithColor>();
    socket.rect = first.moved(Vec2(sockets % kColumns, sockets / kColumns) * pitch);
    socket.Init(1);
    ++sockets;
    return socket;
  }

  Rect first;
  Vec2 pitch{};
  std::vector<Color> colors;
  int sockets = 0;
};
VG_DESCRIBE(JewelSheet) { VG_FIELDS(first, pitch, colors); }

}  // namespace vellgard
