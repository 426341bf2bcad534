// The lines of a battle report that name a side: the ruler, his place and the winner's mark, and the arrow after them.
#include "tests/mail/ReportView.h"

namespace vellgard {
namespace {

// A rally member's row counts only the units that fought, shortens its totals from a thousand on, and offers the
// way to the member's city only when both his name and his place are known.
TEST_F(ReportView, ARallyMembersRowCountsTheUnitsThatFoughtAndLocatesOnlyANamedMember) {
  ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
  view.Init();
  ASSERT_TRUE(view.ReportTroopScrollItem);
  const std::string fought = Datas::getArString("Common.Fought"), enemy = Datas::getArString("Common.Enemy");
  const std::string winner = " - " + Datas::getArString("Common.Winner");
  struct Case {
    const char* member;
    std::string description, fought, survived, win;
    bool located;
  };
  const Case cases[] = {
      {R"({"displayName":"Ann","side1XCoord":12,"side1YCoord":34,"winner":2,
           "fght":{"s1":{"r1":{"u1":{"a0":600,"a1":500},"u2":{"a0":0,"a1":5}},"r2":{"u3":{"a0":400,"a1":1}}}}})",
       "(Ann) -", "1k", "501", winner, true},
      {R"({"displayName":"Ann","winner":0,"fght":{"s1":{"r1":{"u1":{"a0":999,"a1":999}}}}})", "(Ann)", "999", "999", "",
       false},
      {R"({"displayName":"","side1XCoord":12,"side1YCoord":34,"winner":1})", "(" + enemy + ")", "0", "0", winner,
       false},
      // A name is shown as its ruler wrote it, tags and all.
      {R"({"displayName":"<color=#E80000>Ann"})", "(<color=#E80000>Ann)", "0", "0", "", false},
  };
  for (const Case& c : cases) {
    ReportTroopDetailItem& row = engine::clone(*view.ReportTroopScrollItem);
    row.Init();
    row.SetRowData("a0", JSONParse::Parse(c.member));
    EXPECT_EQ(engine::Markup::parse(row.ReportAttackerDes->txt).text, c.description) << c.member;
    EXPECT_EQ(row.ReportAttackerFought->txt, fought + ": " + c.fought) << c.member;
    EXPECT_EQ(row.ReportAttackerSurvive->txt, " / " + c.survived) << c.member;
    EXPECT_EQ(row.ReportWin->txt, c.win) << c.member;
    EXPECT_EQ(row.attackerLocationBtn->visible, c.located) << c.member;
    // The survivors follow the fought figure at once: their own " / " spaces them off.
    EXPECT_FLOAT_EQ(row.ReportAttackerSurvive->rect.x,
                    row.ReportAttackerFought->rect.x + row.ReportAttackerFought->GetWidth())
        << c.member;
    const UIObject& last = c.located ? static_cast<const UIObject&>(*row.attackerLocationBtn) : *row.ReportAttackerDes;
    EXPECT_FLOAT_EQ(row.ReportWin->rect.x, last.rect.x + last.rect.width) << c.member;
    if (c.located) EXPECT_EQ(row.attackerLocationBtn->txt, " (12,34)");
    UIObject::TryDestroy(&row);
  }
}

// The attackers' line of a battle ends before the arrow that opens the troops, however long the ruler's name: the name
// gives way with an ellipsis, and the place and the winner's mark follow it.
TEST_F(ReportView, TheAttackersLineEndsBeforeTheArrowWhateverTheName) {
  const std::string won = R"("winner":1,"personalBossReport":2,"personalBossStatus":2,"personalBossAfterBlood":0,)"
                          R"("personalBossTotalBlood":100,"personalBossKillBossBlood":100)";
  for (const char* name : {"Ann", "\uff37\uff41\uff52\uff44\uff45\uff4e Ironhand", "WWWWWWWWWWWWWWW"}) {
    std::string entry = boss(23, won);
    entry.replace(entry.find(R"("s1Name":"Ann")"), 14,
                  std::string(R"("side1XCoord":410,"side1YCoord":410,"s1Name":")") + name + "\"");
    ReportObj& view = show(entry);
    ASSERT_TRUE(view.attackerLocationBtn->visible) << name;
    EXPECT_LE(view.reportWin->rect.x + view.reportWin->GetWidth(), view.reportDefenderDes->rect.xMax()) << name;
    EXPECT_FLOAT_EQ(view.attackerLocationBtn->rect.x, view.reportAttackerDes->rect.xMax()) << name;
    EXPECT_FLOAT_EQ(view.reportWin->rect.x, view.attackerLocationBtn->rect.xMax()) << name;
  }
}

// A name of the longest kind gives way with an ellipsis, so that the place and the winner's mark end before the arrow
// that opens the member's troops.
TEST_F(ReportView, ARallyMembersLongNameLeavesTheWinnerClearOfTheArrow) {
  ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
  view.Init();
  ASSERT_TRUE(view.ReportTroopScrollItem);
  for (const char* name : {"Ann", "\uff37\uff41\uff52\uff44\uff45\uff4e Ironhand", "WWWWWWWWWWWWWWW"}) {
    ReportTroopDetailItem& row = engine::clone(*view.ReportTroopScrollItem);
    row.Init();
    row.SetRowData("a0", JSONParse::Parse(std::string(R"({"displayName":")") + name +
                                          R"(","side1XCoord":410,"side1YCoord":410,"winner":1})"));
    EXPECT_LE(row.ReportWin->rect.x + row.ReportWin->GetWidth(), row.DetailButton->rect.x) << name;
    EXPECT_FLOAT_EQ(row.ReportWin->rect.x, row.attackerLocationBtn->rect.x + row.attackerLocationBtn->rect.width)
        << name;
    EXPECT_FLOAT_EQ(row.attackerLocationBtn->rect.x, row.ReportAttackerDes->rect.x + row.ReportAttackerDes->rect.width)
        << name;
    UIObject::TryDestroy(&row);
  }
}

// Each side's count reads as one "Fought: 900 / 720", the survivors straight after the fought figure, on a city's
// battle, at a castle, and on a march that came back without a fight.
TEST_F(ReportView, EachSidesSurvivorsFollowItsFoughtFigure) {
  for (const char* battle : {R"("marchType":4,"side0TileType":51,"marchTypeState":0)",
                             R"("marchType":13,"side0TileType":70,"marchTypeState":0)",
                             R"("marchType":4,"side0TileType":51,"marchTypeState":101)"}) {
    ReportObj& view = show(std::string(R"({"side1PlayerId":1001,"s1Name":"Ann","side0PlayerId":7,)") + battle +
                           R"(,"boxContent":{"winner":0,"fght":{"s1":{"r1":{"u2":{"a0":900,"a1":720}}},)"
                           R"("s0":{"r1":{"u2":{"a0":800,"a1":760}}}}}})");
    EXPECT_EQ(view.reprotAttackerSurvive->txt, " / 720") << battle;
    // A host that writes the report in its own colour writes each line of figures in it whole.
    view.setObjColor(0.2f, 0.1f, 0.05f, 1);
    for (const auto& label : {view.reprotAttackerSurvive, view.reprotDefenderSurvive})
      EXPECT_EQ(label->mystyle.normal.textColor, view.reprotAttackerFought->mystyle.normal.textColor) << battle;
    for (const auto& [fought, survived] : {std::pair{view.reprotAttackerFought, view.reprotAttackerSurvive},
                                           std::pair{view.reprotDefenderFought, view.reprotDefenderSurvive}})
      EXPECT_FLOAT_EQ(survived->rect.x, fought->rect.x + fought->GetWidth()) << battle << " " << survived->txt;
  }
}

}  // namespace
}  // namespace vellgard
