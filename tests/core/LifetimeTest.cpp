/*
 * Follows objects through restarts, frame ends and quitting, and checks the small core types that
 * carry state or callbacks across those moments. RestartEventTrigger::OnRestart makes singletons
 * let go of their instance, while the memory is released later, when a frame ends. Ref handles
 * watch the objects without keeping them alive, so a false Ref means that its object is gone.
 * Tests that need the scene share a fixture that clears it; the others stand alone.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/GameTimeUpdateController.h"
#include "core/CallBackUiThread.h"
#include "core/Engine.h"
#include "core/Flags.h"
#include "core/Singleton.h"
#include "core/TreeNode.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

class LifetimeTest : public testing::Test {
 protected:
  ~LifetimeTest() override { engine::scene::clear(); }
};

struct Model : SingletonCS<Model>, engine::Tracked {};

struct Service : SingletonComponent<Service> {
  // Calls Instance from inside Init, so sawItself becomes true only if the singleton is already
  // registered when Init runs.
  void Init() override { sawItself = &Instance() == this; }
  bool sawItself = false;
};

struct Listener : IGameTimeUpdate {
  explicit Listener(std::function<void()> action) : onTick(std::move(action)) {}
  void OnUpdateGameTime(std::int64_t) override { onTick(); }
  std::function<void()> onTick;
};

// Runs whole frames, the update first and then the end of the frame, where retired objects are
// released.
void frames(int count) {
  while (count-- > 0) engine::scene::update(0.05), engine::scene::endFrame();
}

TEST_F(LifetimeTest, ARestartForgetsAModelAndFreesItOnceItsFrameHasEnded) {
  const Ref<Model> first = Model::Instance();
  RestartEventTrigger::OnRestart();
  // It may be the very caller of the restart.
  EXPECT_TRUE(first);
  // The first model is still alive here, so its successor cannot have been given the same address
  // and the comparison means something.
  EXPECT_NE(&Model::Instance(), first.get());
  // A second restart within the same frame retires another model and must not release the first
  // one early.
  RestartEventTrigger::OnRestart();
  EXPECT_TRUE(first);
  // The session that replaced it does not keep it until the next restart.
  frames(2);
  EXPECT_FALSE(first);
}

TEST_F(LifetimeTest, SessionAfterSessionNoRetiredModelIsKept) {
  std::vector<Ref<Model>> sessions;
  for (int session = 0; session < 5; ++session) {
    sessions.push_back(Model::Instance());
    RestartEventTrigger::OnRestart();
    frames(2);
  }
  // Counts the handles that still point to a live model; one left over would mean that a session
  // leaked its model.
  EXPECT_EQ(std::ranges::count_if(sessions, [](const Ref<Model>& model) { return bool(model); }), 0);
  // A frame in which nothing was retired leaves the next session's model alone.
  const Ref<Model> current = Model::Instance();
  frames(3);
  EXPECT_TRUE(current);
}

TEST_F(LifetimeTest, SubscribersRunOnceAndNewOnesWait) {
  std::vector<int> calls;
  // The nested registration happens while the restart is running its subscribers. It must wait for
  // the next one, hence 1, 2 first and then only 3.
  RestartEventTrigger::RegisterEvent([&] {
    calls.push_back(1);
    RestartEventTrigger::RegisterEvent([&] { calls.push_back(3); });
  });
  // Registering returns the handle that RemoveEvent needs; removed before the restart, this
  // callback never adds its -1.
  RestartEventTrigger::RemoveEvent(RestartEventTrigger::RegisterEvent([&] { calls.push_back(-1); }));
  RestartEventTrigger::RegisterEvent([&] { calls.push_back(2); });
  RestartEventTrigger::OnRestart();
  EXPECT_THAT(calls, ElementsAre(1, 2));
  RestartEventTrigger::OnRestart();
  EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(LifetimeTest, AComponentSingletonReplacesStaleCopiesAndEndsWithTheGame) {
  // This copy enters the scene without going through Instance. The call below makes its own
  // service and drops this one, which is gone once the frame ends.
  const Ref<Service> stale = Node::create("placed").add<Service>();
  EXPECT_TRUE(Service::Instance().sawItself);
  engine::scene::endFrame();
  EXPECT_FALSE(stale);

  RestartEventTrigger::OnRestart();
  EXPECT_FALSE(Service::HaveInstance());
  engine::scene::notifyQuit();
  // After the quit notice Instance throws instead of building a new service during shutdown.
  EXPECT_THROW(Service::Instance(), engine::NullError);
}

TEST_F(LifetimeTest, TheTickSurvivesListenersThatLeave) {
  auto& controller = GameTimeUpdateController::Instance();
  std::string calls;
  Listener first([&] { calls += 'a'; });
  auto doomed = std::make_unique<Listener>([&] { calls += 'x'; });
  Listener last([&] {
    calls += 'b';
    doomed.reset();
    controller.UnRegistUpdate(&last);
  });
  // Listeners are called from the last registered to the first. The first tick gives "ba": last
  // destroys doomed before its turn and removes itself, and first answers once although registered
  // twice. The second tick adds the final "a".
  for (Listener* listener : {&first, &first, doomed.get(), &last}) controller.RegistUpdate(listener);
  controller.OnUpdateGameTime(1);
  controller.OnUpdateGameTime(2);
  EXPECT_EQ(calls, "baa");
}

TEST(Flags, HoldUntilARestart) {
  Flags& flags = Flags::instance();
  flags.SetValue("table", 1);
  // The third argument false forbids overwriting, so the stored 1 stays and the call reports
  // false.
  EXPECT_FALSE(flags.SetValue("table", 2, false));
  EXPECT_EQ(flags.GetValue("table").toInt(), 1);
  // Offset 2 sets the bit worth 4. Offsets 32 and -1 lie outside a 32-bit flag word and change
  // nothing.
  for (const int offset : {2, 32, -1}) flags.SetRestartGameFlag(offset);
  EXPECT_EQ(flags.GetRestartGameFlag(), 4);
  flags.GM_GDS_GEAR_LOADED = false;

  Flags::RestartCallback();
  EXPECT_TRUE(flags.PopValue("table").isNull());
  EXPECT_EQ(flags.GetRestartGameFlag(), 0);
  EXPECT_TRUE(flags.GM_GDS_GEAR_LOADED);
}

TEST(TreeNode, ARemovedBranchIsSkippedButKnowsItsParent) {
  TreeNode<std::string> root("root");
  const auto branch = root.AddChild("a");
  branch->AddChild("a1");
  root.AddChild("b");
  const auto walk = [&] {
    std::vector<std::string> visited;
    root.Traverse([&](const std::string& value) { visited.push_back(value); });
    return visited;
  };
  EXPECT_THAT(walk(), ElementsAre("root", "a", "a1", "b"));
  // Removal hides the whole branch from the walk, a1 included, but the handle held here keeps the
  // node and its Parent pointer usable.
  EXPECT_TRUE(root.RemoveChild(branch));
  EXPECT_THAT(walk(), ElementsAre("root", "b"));
  EXPECT_EQ(branch->Parent.get(), &root);
}

TEST(CallBackUiThread, RunsOneItemAtATimeInOrder) {
  constexpr std::size_t kItems = 500;
  CallBackUiThread queue;
  std::vector<std::size_t> ran;
  // Declared after queue and ran, so the thread is joined before either is destroyed, even when
  // the ASSERT below leaves the test early.
  std::jthread worker([&] {
    for (std::size_t i = 0; i < kItems; ++i) queue.AddQueue([&ran, i] { ran.push_back(i); });
  });
  // Callbacks run on this thread inside ExecMethodForQueue, so ran needs no lock. A call that
  // finds the queue empty adds nothing and the loop tries again.
  while (ran.size() < kItems) {
    const std::size_t before = ran.size();
    queue.ExecMethodForQueue();
    ASSERT_LE(ran.size(), before + 1);
  }
  EXPECT_TRUE(std::ranges::is_sorted(ran));
  EXPECT_TRUE(queue.isEmpty());
}

}  // namespace
}  // namespace vellgard
