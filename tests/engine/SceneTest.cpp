/*
 * Drives scenes, tasks and templates through small cases, with Probe as the component that shows
 * what happened. Probe's hooks append to the shared events list and the fixture gathers log lines,
 * so a test can compare what ran and in which order. Time passes only through scene::update and
 * scene::endFrame, 0.05 seconds a frame, and the expected counts follow from that. Templates and
 * scenes are read from YAML text mounted under a name, which must be unmounted again before the
 * next test.
 */
#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "engine/runtime/Codecs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> events;

enum class Mood { Calm, Angry };
VG_ENUM(Mood, Calm, Angry);

class Probe : public Component {
  VG_CLASS(Probe, Component)
  int size = 0;
  Mood mood = Mood::Calm;
  Ref<Probe> part, link;
  std::vector<Ref<Probe>> row;
  bool throws = false;

  void Grow(int by) { size += by; }
  void OnCreate() override { note("create"); }
  void OnEnable() override { note("enable"); }
  void Start() override { note("start"); }
  void Update() override {
    if (throws) throw std::runtime_error("broken");
    note("update");
  }
  void OnDisable() override { note("disable"); }
  void OnDestroy() override { note("destroy"); }

 private:
  void note(const char* hook) const { events.push_back(node().name + ' ' + hook); }
};

// The YAML below sets these fields by name; throws is left out and is set from code alone.
VG_DESCRIBE(Probe) {
  VG_FIELDS(size, mood, part, link, row);
  VG_MESSAGES(Grow);
}

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    scene::clear();
    // Emptied after the scene, since nodes left from before may still note their end as they go.
    events.clear();
  }
  void TearDown() override {
    scene::clear();
    resources::unmount("test");
    log::unlisten(listener_);
  }
  static void frames(int count) {
    while (count-- > 0) scene::update(0.05), scene::endFrame();
  }
  static Probe& probe(const char* name) { return Node::create(name).add<Probe>(); }

  std::vector<std::string> logged;

 private:
  // Declared after logged, so that the vector exists before a line can arrive. The listener holds
  // this fixture's address, so TearDown has to take it off.
  int listener_ = log::listen([this](log::Level, std::string_view line) { logged.emplace_back(line); });
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const Ref<Probe> a = probe("a");
  scene::update(0.05);
  destroyNodeOf(a);
  EXPECT_TRUE(a);
  // A destroyed node is no longer found by name, though its Ref stays true until endFrame.
  EXPECT_FALSE(scene::find("a"));
  scene::endFrame();
  EXPECT_FALSE(a);
  EXPECT_THAT(events, ElementsAre("a create", "a enable", "a start", "a update", "a disable", "a destroy"));
}

TEST_F(SceneTest, AnExceptionInOneComponentDoesNotStopTheFrame) {
  probe("a").throws = true;
  probe("b");
  frames(1);
  EXPECT_EQ(events.back(), "b update");
  EXPECT_THAT(logged, ElementsAre("Probe: broken"));
}

Task count(int& steps, double pause) {
  for (;;) {
    ++steps;
    co_await seconds(pause);
  }
}

// Waits a frame before it throws, so the exception rises in a resumed task and has to pass through
// co_await to reach recover.
Task failLater() {
  co_await nextFrame();
  throw std::runtime_error("late");
}

Task recover(bool& caught) {
  try {
    co_await failLater();
  } catch (const std::runtime_error&) {
    caught = true;
  }
}

// Stops its host's tasks while it is itself being started. The count it then awaits has no pause,
// so it would go on stepping if it were ever resumed.
Task stopFromInside(Component& host, int& steps) {
  host.stopAllTasks();
  co_await count(steps, 0);
}

TEST_F(SceneTest, TasksStartAtOnceNestAndEndWithTheirHost) {
  Probe& host = probe("a");
  int steps = 0, stoppedSteps = 0;
  bool caught = false;
  // The call's left side is evaluated before its argument, so node b exists when find looks for
  // it.
  probe("b").startTask(stopFromInside(*scene::find("b")->get<Probe>(), stoppedSteps));
  const TaskHandle counting = host.startTask(count(steps, 0.5));
  host.startTask(recover(caught));
  EXPECT_EQ(steps, 1);
  frames(20);
  // Twenty frames make one second: a step at the start, then at 0.5 and at 1.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(stoppedSteps, 1);
  EXPECT_TRUE(caught);

  destroyNodeOf(&host);
  frames(20);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(counting.running());
}

TEST_F(SceneTest, TimedCallsRepeatOnAnInactiveNodeUntilCancelledByName) {
  Probe& host = probe("a");
  host.node().setActive(false);
  host.callEvery("tick", 1, 1, [&] { ++host.size; });
  host.callAfter("stop", 3.5, [&] { host.cancelCall("tick"); });
  // Ten seconds pass, with ticks at 1, 2 and 3 before the stop at 3.5.
  frames(200);
  EXPECT_EQ(host.size, 3);
  EXPECT_FALSE(host.isCallPending("tick"));
}

// Big changes only the part's size, so its mood still comes from Base, and '@part' leads to the
// copy's own part. Grow gets its number as text: 3 + 4 is 7.
TEST_F(SceneTest, AClonePointsAtItsOwnPartsAndTakesMessages) {
  resources::mount("test", {{"Base.yaml", "type: Probe\nsize: 3\npart: {size: 1, mood: Angry}\nlink: '@part'"},
                            {"Big.yaml", "template: base\npart: {size: 9}\nrow: [{size: 4}, {size: 5}]"}});
  Probe& copy = templates::instantiate<Probe>("BIG");
  EXPECT_EQ(copy.node().name, "BIG(Clone)");
  EXPECT_EQ(copy.part->size, 9);
  EXPECT_EQ(copy.part->mood, Mood::Angry);
  EXPECT_EQ(copy.link, copy.part);
  EXPECT_NE(copy.part, templates::hold("big")->get<Probe>()->part);
  EXPECT_EQ(copy.findMember("row.1"), copy.row[1].get());
  EXPECT_TRUE(copy.node().send("Grow", "4"));
  EXPECT_EQ(copy.size, 7);
}

// The type takes the first line, so each fault stands on the second, where the message must point.
TEST_F(SceneTest, ABrokenTemplateNamesFileAndLine) {
  for (const char* fault : {"colour: red", "size: big", "mood: Sad", "link: '@nobody'", "part: {type: Nothing}"}) {
    resources::mount("test", {{"Bad.yaml", std::string("type: Probe\n") + fault}});
    EXPECT_THAT([] { templates::hold("Bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Bad.yaml:2:")))
        << fault;
  }
}

TEST_F(SceneTest, ReplacingTheSceneSparesKeptNodes) {
  resources::mount("test",
                   {{"Next.yaml", "hero: {type: Probe, position: [1, 2], children: {hat: {position: [0, 1]}}}"}});
  const Ref<Probe> old = probe("old"), kept = probe("kept");
  scene::keep(kept->node());
  const auto load = scene::load("Next", scene::Mode::Replace);
  EXPECT_TRUE(old);
  frames(1);
  EXPECT_TRUE(load->done && kept && !old);
  // Positions add up from parent to child: (1, 2) and (0, 1) give (1, 3).
  EXPECT_EQ(scene::find("hero/hat")->position(), Vec3(1, 3, 0));
}

TEST_F(SceneTest, ABrokenSceneEndsTheFrameLoop) {
  resources::mount("broken", {{"Broken.yaml", "first: {bogus: 1}"}});
  scene::load("Broken", scene::Mode::Replace);
  // The load call returns, and the error leaves through the next update, where a component's
  // exception would only be logged.
  EXPECT_THROW(scene::update(0.05), ContentError);
  resources::unmount("broken");
}

}  // namespace
}  // namespace engine
