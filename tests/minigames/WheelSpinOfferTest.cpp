// The exchange rows of the wheel's spin offer: how many exchanges the tokens held and the offer's limit allow, what the
// slider, the number field and the claim button show for it, and what an exchange's answer leaves on each row.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "minigames/wheel/screens/GainSpinMenu.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Slider.h"

namespace vellgard {
namespace {

class SpinExchangeRow : public Sandbox {
 protected:
  SpinExchangeRow() { Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i600":{"category":1}}}})", true); }

  GainSpinItem& row(std::int64_t owned, std::int64_t price, std::int64_t limit, const char* id = "1") {
    auto& made = engine::templates::instantiate<GainSpinItem>("Prefabs/WheelGame/GainSpinItem");
    made.Init();
    made.SetRowData(JSONParse::Parse(fmt::format(
        R"({{"spinNum":5,"tokenId":600,"ownedNum":{},"spinTokenNum":{},"limit":{},"exchange_id":"{}","wheelId":7}})",
        owned, price, limit, id)));
    return made;
  }
  static Slider& slider(GainSpinItem& item) { return *item.node().find("slider")->get<Slider>(); }
  static InputText& field(GainSpinItem& item) { return *item.node().find("changeCnt")->get<InputText>(); }
  static Button& claim(GainSpinItem& item) { return *item.node().find("claimBtn")->get<Button>(); }
};

TEST_F(SpinExchangeRow, AllowsWhatTheTokensAndTheLimitPayFor) {
  struct Case {
    std::int64_t owned, price, limit;
    std::int64_t most, value, upper;
    const char* shown;
    bool enabled;
  };
  // A limit or a price the realm should never send must not reach a clamp whose bounds cross.
  for (const Case& each :
       {Case{7, 3, 5, 2, 1, 2, "1", true}, Case{2, 3, 5, 0, 1, 0, "0", false}, Case{7, 3, 0, 0, 0, 0, "0", false},
        Case{7, 0, 5, 0, 1, 0, "0", false}, Case{7, 3, -4, 0, 0, 0, "0", false}, Case{7, -3, 5, 0, 1, 0, "0", false},
        Case{-9, 3, 5, 0, 1, 0, "0", false}}) {
    const std::string label = fmt::format("{} held at {} with a limit of {}", each.owned, each.price, each.limit);
    GainSpinItem& item = row(each.owned, each.price, each.limit);
    EXPECT_EQ(item.MaxChange(), each.most) << label;
    EXPECT_EQ(slider(item).GetCurValue(), each.value) << label;
    EXPECT_EQ(slider(item).GetLimit(), each.upper) << label;
    EXPECT_EQ(field(item).txt, each.shown) << label;
    EXPECT_EQ(claim(item).GetDisabled(), !each.enabled) << label;
    EXPECT_EQ(item.handlerFilterInputFunc("9"), each.most > 0 ? std::to_string(each.most) : "") << label;
    EXPECT_EQ(item.handlerInputDoneFunc(""), each.most > 0 ? "1" : "0") << label;
    engine::destroy(&item.node());
  }
}

TEST_F(SpinExchangeRow, TypedCountsStayWithinWhatCanBeExchanged) {
  GainSpinItem& item = row(7, 3, 5);
  EXPECT_EQ(item.handlerFilterInputFunc("9"), "2");
  EXPECT_EQ(slider(item).GetCurValue(), 2);
  EXPECT_EQ(item.handlerFilterInputFunc("a1b"), "1");
  EXPECT_EQ(item.handlerFilterInputFunc("99999999999999999999999"), "2");
  EXPECT_EQ(item.handlerFilterInputFunc(""), "");
  EXPECT_EQ(slider(item).GetCurValue(), 0);
  EXPECT_EQ(item.handlerInputDoneFunc(""), "1");
  EXPECT_EQ(slider(item).GetCurValue(), 1);
  EXPECT_EQ(item.handlerInputDoneFunc("2"), "2") << "typed digits stay as they are";
}

TEST_F(SpinExchangeRow, AnExchangesAnswerUsesUpOnlyItsOwnOffer) {
  GainSpinItem& used = row(20, 1, 5, "1");
  GainSpinItem& other = row(20, 4, 3, "2");
  // The realm leaves out a count of exchanges left that has fallen to none.
  const Hash info = JSONParse::Parse(R"({"tokenId":600,"ownedNum":15,"exchangeId":"1"})");
  used.UpdateSpinItemData(info);
  other.UpdateSpinItemData(info);
  EXPECT_EQ(used.LimitChange(), 0);
  EXPECT_EQ(used.MaxChange(), 0);
  EXPECT_TRUE(claim(used).GetDisabled());
  EXPECT_EQ(slider(used).GetCurValue(), 0);
  EXPECT_EQ(other.LimitChange(), 3);
  EXPECT_EQ(other.MaxChange(), 3) << "15 tokens pay for three exchanges at four";
  EXPECT_FALSE(claim(other).GetDisabled());
}

}  // namespace
}  // namespace vellgard
