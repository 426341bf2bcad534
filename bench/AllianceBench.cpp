// The members of a large alliance: showing a page of them, and scrolling, cost no more than a short list does.
#include <benchmark/benchmark.h>

#include "ScrollingList.h"
#include "alliance/AllianceMemberVO.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "ui/widgets/ScrollList.h"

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
  list.Init(engine::templates::load<ListItem>("Prefabs/alliance/MemberItem"));
  return list;
}

/// Filling the list with the members and drawing the first frame: within one frame of 50 ms.
void openMemberPage(benchmark::State& state) {
  const auto data = members(state.range());
  for ([[maybe_unused]] auto run : state) {
    ScrollList& list = memberList();
    list.SetData(data);
    auto& owner = Node::create("owner").add<ScrollingList>();
    owner.list = list;
    owner.step = 0;
    engine::App::frame(0.05);
    state.PauseTiming();
    engine::scene::clear();
    state.ResumeTiming();
  }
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

}  // namespace
}  // namespace vellgard
