// The members of a large alliance and a full wall: showing them, and scrolling, cost no more than a short list does.
#include <benchmark/benchmark.h>

#include "ScrollingList.h"
#include "alliance/AllianceMemberVO.h"
#include "alliance/screens/AllianceReportTab.h"
#include "alliance/screens/AllianceWall.h"
#include "core/JSONParse.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::vector<Shared<AllianceMemberVO>> members(std::int64_t count) {
  std::vector<Shared<AllianceMemberVO>> list;
  for (std::int64_t index = 0; index < count; ++index) {
    auto member = makeShared<AllianceMemberVO>();
    member->userId = static_cast<int>(1000 + index);
    member->name = "Warden" + std::to_string(member->userId);
    member->positionStr = "Member";
    member->might = 25'000 * (index + 1);
    member->race = 1 + static_cast<int>(index % 3);
    list.push_back(member);
  }
  return list;
}

ScrollList& memberList() {
  auto& list = Node::create("members").add<ScrollList>();
  list.rect = {22, 286, 596, 580};
  // The list keeps the row's template for as long as it lives.
  const engine::templates::Held row = engine::templates::hold("Prefabs/alliance/MemberItem");
  list.node().setKeeps(row.share());
  list.Init(row->get<ListItem>());
  return list;
}

/// Each run fills a screen and draws its first frame; the scene is cleared between runs, untimed.
template <class Fill>
void timeFirstFrames(benchmark::State& state, const Fill& fill) {
  for ([[maybe_unused]] auto run : state) {
    fill();
    engine::App::frame(0.05);
    state.PauseTiming();
    engine::scene::clear();
    state.ResumeTiming();
  }
}

/// Filling the list with the members and drawing the first frame: within one frame of 50 ms.
void openMemberPage(benchmark::State& state) {
  const auto data = members(state.range());
  timeFirstFrames(state, [&] {
    ScrollList& list = memberList();
    list.SetData(data);
    auto& owner = Node::create("owner").add<ScrollingList>();
    owner.list = list;
    owner.step = 0;
  });
}
BENCHMARK(openMemberPage)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

void scrollMembers(benchmark::State& state) {
  ScrollList& list = memberList();
  list.SetData(members(state.range()));
  Node::create("owner").add<ScrollingList>().list = list;
  for ([[maybe_unused]] auto frame : state) engine::App::frame(0.05);
  engine::scene::clear();
}
BENCHMARK(scrollMembers)->Arg(20)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// A view answer of a wall with so many posts, and its notice.
Hash wallAnswer(std::int64_t posts) {
  std::string messages = R"("m1":{"messageId":1,"type":2,"userId":1001,"officerType":1,"displayName":"Warden1001",)"
                         R"("lastUpdatedTime":1781500000,"message":"Hold the ford","modify":true,"extra":""})";
  for (std::int64_t id = 2; id < posts + 2; ++id)
    messages += fmt::format(R"(,"m{0}":{{"messageId":{0},"type":1,"userId":{1},"officerType":6,"displayName":)"
                            R"("Warden{1}","lastUpdatedTime":{2},"message":"Muster at the ford, all {0} of us",)"
                            R"("delete":true,"lang":"en","extra":""}})",
                            id, 1000 + id % 97, 1781500000 + id);
  return JSONParse::Parse("{\"ok\":true,\"messages\":{" + messages + "}}");
}

AllianceWallCon& wall() {
  const engine::templates::Held tab = engine::templates::hold("Prefabs/alliance/AllianceReportTab");
  auto& copy = engine::clone(*tab->get<AllianceReportTab>());
  copy.visible = true;
  copy.Init();
  AllianceWallCon& con = *copy.wallCon;
  con.visible = true;
  return con;
}

/// Scrolls the wall's view back and forth, as `ScrollingList` does a list.
struct ScrollingWall : Component {
  void Update() override {
    ScrollView& view = *con->wall_Scrollview;
    if (view.m_nOffSet + step > 0 || view.m_nOffSet + step < -view.maxOffset()) step = -step;
    view.m_nOffSet += step;
    con->Update();
  }
  void OnGuiPass() override { con->Draw(); }

  Ref<AllianceWallCon> con;
  float step = -ScrollingList::kUnitsPerFrame;
};

/// The answer read and the first frame drawn; the rows then come in two at a time.
void openWall(benchmark::State& state) {
  const Hash answer = wallAnswer(state.range());
  timeFirstFrames(state, [&] {
    AllianceWallCon& con = wall();
    con.getWallContextResult(answer);
    auto& owner = Node::create("owner").add<ScrollingWall>();
    owner.con = con;
    owner.step = 0;
  });
}
BENCHMARK(openWall)->Arg(20)->Arg(1'000)->Unit(benchmark::kMillisecond);

/// Once every row that the wall keeps is in.
void scrollWall(benchmark::State& state) {
  AllianceWallCon& con = wall();
  con.getWallContextResult(wallAnswer(state.range()));
  auto& owner = Node::create("owner").add<ScrollingWall>();
  owner.con = con;
  owner.step = 0;
  for (int frame = 0; frame < 400; ++frame) engine::App::frame(0.05);
  owner.step = -ScrollingList::kUnitsPerFrame;
  for ([[maybe_unused]] auto frame : state) engine::App::frame(0.05);
  state.counters["rows"] = con.rowCount();
  engine::scene::clear();
}
BENCHMARK(scrollWall)->Arg(20)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellgard
