#include <gtest/gtest.h>

#include <algorithm>

#include "app/Datas.h"
#include "chat/ChatRows.h"
#include "chat/MessageItem.h"
#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Templates.h"
#include "tests/support/WidgetStage.h"

namespace vellgard {
namespace {

class MessageRow : public WidgetStage {
 protected:
  Ref<MessageItem> rowOf(const Hash& line) {
    const Ref<MessageItem> row = engine::templates::instantiate<MessageItem>("Prefabs/chat/MessageItem");
    row->Init();
    row->SetRowData(line.toValue());
    return row;
  }
  static void paint(Label& label) {
    engine::DrawList::current().reset({640, 960});
    engine::Gui::runPass({engine::GuiEventType::Repaint}, [&] { engine::Gui::runClient(0, [&] { label.Draw(); }); });
  }
  static Hash line(const std::string& text, const std::string& type = "globle") {
    return Hash{{"chatId", 1},    {"username", "Mira"}, {"userid", 1003},
                {"time", "9:05"}, {"message", text},    {"type", type}};
  }
};

TEST_F(MessageRow, GrowsWithItsLineAndLinksEveryPlaceInIt) {
  const Ref<MessageItem> shortRow = rowOf(line("hello"));
  const Ref<MessageItem> longRow = rowOf(
      line("Scouts report a camp at 405,409 and a second one far to the north east, past the ford and the old mill, at "
           "412,415 tonight"));
  EXPECT_GT(longRow->rect.height, shortRow->rect.height + 20) << "a line of three rows of text is taller";
  EXPECT_EQ(shortRow->linkCount(), 0u);
  EXPECT_EQ(longRow->linkCount(), 2u);
  // Places that are out of the map, or joined to other text, are no links of their own.
  EXPECT_EQ(rowOf(line("0,5 and 801,3 and 1234567890123456,5"))->linkCount(), 0u);
  EXPECT_EQ(rowOf(line("I have 1,234,567 gold"))->linkCount(), 0u);
  EXPECT_EQ(rowOf(line("abc12,34 and 1200,5,6 and 12\xEF\xBC\x8C"
                       "34"))
                ->linkCount(),
            3u);
}

// The label cuts what it draws at its most characters, which count what the line says and none of the links' colour
// tags: a line of many places keeps the digits of every one, where those after the first thirty stood bare.
TEST_F(MessageRow, EveryPlaceOfALineOfManyShowsItsDigits) {
  std::string places;
  for (int place = 1; place <= 150; ++place) places += std::to_string(place) + "," + std::to_string(place) + " ";
  const Ref<MessageItem> row = rowOf(line(places));
  ASSERT_EQ(row->linkCount(), 150u);
  Label& text = *row->message;
  const std::string marked = text.txt;
  paint(text);
  EXPECT_EQ(text.txt, marked) << "nothing of the marked line is cut as it is drawn";
  EXPECT_NE(text.txt.find(">150,150</color>"), std::string::npos);
  // A line longer than the label shows is cut to its characters first, and links the places that stay.
  std::string many;
  for (int place = 0; place < 300; ++place) many += "1,1 ";
  const Ref<MessageItem> cut = rowOf(line(many));
  EXPECT_EQ(cut->linkCount(), 250u);
  const std::string drawn = cut->message->txt;
  paint(*cut->message);
  EXPECT_EQ(cut->message->txt, drawn);
}

// A cut that falls inside a number ends the line before it: what is left of the number could read as a place that the
// line never named, and link the map there.
TEST_F(MessageRow, ALineCutInsideANumberEndsBeforeIt) {
  const struct {
    std::string line;
    int characters;
    std::string cut;
  } cases[] = {
      {"at 123,456 now", 9, "at "},
      {"at 1,234,567", 8, "at "},
      {"gold 2,50m", 9, "gold "},
      {"at 12\xEF\xBC\x8C"
       "345",
       7, "at "},
      {"Who holds 402,398?", 12, "Who holds "},
      {"at 123,", 6, "at "},
      {"at 123,45 now", 9, "at 123,45"},
      {"at (12,34) now", 9, "at (12,34"},
      {"a word cut", 4, "a wo"},
      {std::string(400, '4'), 300, std::string(300, '4')},
  };
  for (const auto& [text, characters, cut] : cases)
    EXPECT_EQ(MessageItem::cutClearOfPlaces(text, characters), cut) << text;

  // As a line is heard, at three hundred characters, and as the row shows it, at a thousand.
  const std::string heard = std::string(293, 'a') + " 123,456 go";
  EXPECT_EQ(ChatClient::heardLine(heard), std::string(293, 'a') + " ...");
  EXPECT_EQ(rowOf(line(ChatClient::heardLine(heard)))->linkCount(), 0u);
  const Ref<MessageItem> row = rowOf(line("at 12,34 " + std::string(986, 'a') + " 56,789"));
  EXPECT_EQ(row->linkCount(), 1u);
  EXPECT_EQ(row->message->txt.find("56"), std::string::npos);
}

TEST_F(MessageRow, ALinkLiesUnderItsPlaceWhereverTheLineBreaks) {
  // A bracket stays with the place that follows it, so the place begins the second line one bracket in.
  const Ref<MessageItem> row = rowOf(line("I need reinforcements, and soon, at the bridge (422,410)"));
  ASSERT_EQ(row->linkCount(), 1u);
  Label& text = *row->message;
  const float bracket = text.GetWidth("(4") - text.GetWidth("4");
  const Rect link = row->linkPlace(0);
  const auto& padding = row->coorInMsgBtn->mystyle.padding;
  EXPECT_NEAR(link.x + padding.left, text.rect.x + text.mystyle.padding.left + bracket, 2);
  EXPECT_GT(link.y + padding.top, text.rect.y + text.mystyle.lineHeight() / 2) << "on the second line";
  // Its underline runs from the place's first digit to its last and no further, under the letters.
  const Rect underline = row->linkLine(0);
  EXPECT_NEAR(underline.x, link.x + padding.left, 0.5);
  EXPECT_NEAR(underline.width, text.GetWidth("422,410"), 0.5);
  EXPECT_GT(underline.y, link.y + padding.top + text.mystyle.lineHeight() / 2);
  EXPECT_LT(underline.y + underline.height, link.y + link.height);
  // On one line the link starts where the words before it end.
  const Ref<MessageItem> oneLine = rowOf(line("to arms at 405,412"));
  const float before = oneLine->message->GetWidth("to arms at 4") - oneLine->message->GetWidth("4");
  EXPECT_NEAR(oneLine->linkPlace(0).x + padding.left,
              oneLine->message->rect.x + oneLine->message->mystyle.padding.left + before, 2);
}

TEST_F(MessageRow, AnAllianceNameTakesTheRoomThatTheAuthorsNameLeaves) {
  Hash shortName = line("hello");
  shortName.set("allianceName", "(Greywatch Compact)");
  const Ref<MessageItem> row = rowOf(shortName);
  EXPECT_TRUE(row->alliance->visible);
  EXPECT_LE(row->alliance->GetWidth(), row->alliance->rect.width) << "the whole name fits beside a short author";
  EXPECT_GT(row->alliance->rect.x, row->userName->rect.x + row->userName->GetWidth());
  EXPECT_LE(row->alliance->rect.x + row->alliance->rect.width, row->time->rect.x);
  // Beside a long name the alliance's is cut, and neither runs over the other.
  Hash longName = shortName;
  longName.set("username", "Bertrand of the Long Road");
  const Ref<MessageItem> cut = rowOf(longName);
  EXPECT_GE(cut->alliance->rect.x,
            cut->userName->rect.x + std::min(cut->userName->GetWidth(), cut->userName->rect.width));
  EXPECT_LE(cut->alliance->rect.x + cut->alliance->rect.width, cut->time->rect.x);
}

TEST_F(MessageRow, ARulesRowIsAsHighAsItsIconOrItsText) {
  const Ref<MessageItem> rules = rowOf(Hash{{"type", "rule"}});
  EXPECT_EQ(rules->linkCount(), 0u) << "the rules name a place but link none";
  EXPECT_FLOAT_EQ(rules->rect.height, 119 + 12);
}

}  // namespace
}  // namespace vellgard
