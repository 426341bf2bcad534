// The template cache keeps a template while something uses it, and only then.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/runtime/Codecs.h"
#include "engine/runtime/Scene.h"

namespace engine {
namespace {

class TemplateProbe : public Component {
  VG_CLASS(TemplateProbe, Component)
  int size = 0;
  // A link that names a template points at the probe in the cached tree itself, not at a clone of
  // it.
  Ref<TemplateProbe> part, link;
};

VG_DESCRIBE(TemplateProbe) { VG_FIELDS(size, part, link); }

/// A menu whose part names a row, as a menu names the template of its rows.
const std::map<std::string, std::string> kFiles = {
    {"Menu.yaml", "type: TemplateProbe\nsize: 1\npart: {link: Row}"},
    {"Row.yaml", "type: TemplateProbe\nsize: 2"},
    {"Room.yaml", "hero: {type: TemplateProbe, link: Row}"},
};

// The cache outlives a single test, so both ends clear the scene first, which ends the clones that
// use templates, and only then forget what is unheld.
class TemplateCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    scene::clear();
    templates::forgetUnheld();
    resources::mount("test", kFiles);
  }
  void TearDown() override {
    scene::clear();
    templates::forgetUnheld();
    resources::unmount("test");
  }
  static void frames(int count = 1) {
    while (count-- > 0) scene::update(0.05), scene::endFrame();
  }
  /// Lets go of what nothing holds, and of what that held in turn.
  static void forget() {
    // Row can go only after the Menu that names it, so one round is not enough; the frames let
    // destruction that waits for a frame's end finish.
    for (int round = 0; round < 3; ++round) templates::forgetUnheld(), frames();
  }
  /// The template's tree as the cache has it now, without holding it.
  static Ref<Node> tree(const char* path) { return templates::hold(path).get(); }
};

// The Refs to the trees only watch and hold nothing. The clone holds Menu, and Row through its
// part's link, so both outlast forget until the clone is destroyed.
TEST_F(TemplateCacheTest, ATemplateAndWhatItNamesGoWithTheirLastClone) {
  Ref<TemplateProbe> menu = &templates::instantiate<TemplateProbe>("Menu");
  const Ref<Node> menuTree = tree("Menu"), rowTree = tree("Row");
  EXPECT_EQ(menu->part->link.get(), rowTree->get<TemplateProbe>());
  forget();
  EXPECT_TRUE(menuTree && rowTree) << "the clone uses both";

  destroyNodeOf(menu);
  frames();
  EXPECT_EQ(tree("Menu"), menuTree) << "one closed a moment ago is taken again";
  forget();
  // Asks the old Ref, since calling tree again would read the template back in.
  EXPECT_FALSE(menuTree);
  EXPECT_FALSE(rowTree);
  EXPECT_EQ(templates::instantiate<TemplateProbe>("Menu").part->link->size, 2) << "and read anew when wanted";
}

// Unloading takes a template out of the cache's reach, but its tree lives on while a clone names
// it. So two trees of Row exist at the end, the menu's with size 2 and the new one with size 3.
TEST_F(TemplateCacheTest, ForgettingATemplateSparesWhatStillUsesIt) {
  TemplateProbe& menu = templates::instantiate<TemplateProbe>("Menu");
  templates::unload("Row");
  templates::unload("Menu");
  forget();
  ASSERT_TRUE(menu.part->link) << "the row that the menu names went under it";
  EXPECT_EQ(clone(*menu.part->link).size, 2);

  resources::mount("test", {{"Row.yaml", "type: TemplateProbe\nsize: 3"}});
  EXPECT_EQ(templates::hold("Row")->get<TemplateProbe>()->size, 3) << "the next hold reads it anew";
  EXPECT_EQ(menu.part->link->size, 2);
}

TEST_F(TemplateCacheTest, ForgettingEveryTemplateReadsThemAllAnew) {
  TemplateProbe& menu = templates::instantiate<TemplateProbe>("Menu");
  auto files = kFiles;
  files["Row.yaml"] = "type: TemplateProbe\nsize: 3";
  resources::mount("test", files);
  // Mounting new text leaves cached trees as they are, so this clone still links to the Row of
  // size 2.
  EXPECT_EQ(templates::instantiate<TemplateProbe>("Menu").part->link->size, 2) << "the cached menu names the old row";

  templates::unloadAll();
  EXPECT_EQ(templates::instantiate<TemplateProbe>("Menu").part->link->size, 3) << "a menu read anew names the new one";
  EXPECT_EQ(menu.part->link->size, 2) << "what was made before keeps its own";
  forget();
  EXPECT_EQ(menu.part->link->size, 2);
}

// Two users hold Row here without any Menu clone: a clone of just the part, and a hero that came
// with a scene. Row has to outlast the first of them and go with the second.
TEST_F(TemplateCacheTest, ACloneOfAPartAndASceneKeepWhatTheyName) {
  Ref<TemplateProbe> menu = &templates::instantiate<TemplateProbe>("Menu");
  const TemplateProbe& part = clone(*menu->part);
  destroyNodeOf(menu);
  scene::load("Room", scene::Mode::Additive);
  // The scene is loaded during a frame, so hero can be looked up only after this.
  frames();
  const Ref<TemplateProbe> hero = scene::find("hero")->get<TemplateProbe>();
  forget();
  ASSERT_TRUE(part.link);
  EXPECT_EQ(part.link->size, 2);
  ASSERT_TRUE(hero && hero->link);

  const Ref<Node> rowTree = tree("Row");
  destroyNodeOf(&part);
  forget();
  EXPECT_TRUE(rowTree) << "the scene still names it";
  destroyNodeOf(hero);
  forget();
  EXPECT_FALSE(rowTree);
}

TEST_F(TemplateCacheTest, AShareKeepsItsTemplateUntilItIsLetGo) {
  templates::Held row = templates::hold("Row");
  const Ref<Node> kept = row.get();
  // A clone that comes and goes must not take the share's hold on the template with it.
  destroy(&clone(*row));
  forget();
  EXPECT_TRUE(kept);
  EXPECT_EQ(templates::hold("row").get(), kept.get()) << "paths are folded";

  templates::unload(*row);
  forget();
  EXPECT_TRUE(kept) << "a forgotten template stays with its share";
  EXPECT_NE(tree("Row"), kept) << "and the next hold reads it anew";
  // The newer Row that was just read does not replace this share; the old tree goes only now that
  // the share is emptied.
  row = {};
  forget();
  EXPECT_FALSE(kept);
  // A path with no file gives an empty share and no exception.
  EXPECT_FALSE(templates::hold("Missing"));
}

// Each tree call drops its share at once, so T0 to T16 fall idle in that order. Sixteen may wait,
// so the seventeenth pushes out T0 alone.
TEST_F(TemplateCacheTest, OnlySoManyIdleTemplatesWait) {
  std::map<std::string, std::string> many;
  for (int i = 0; i < 17; ++i) many[fmt::format("T{}.yaml", i)] = "type: TemplateProbe";
  resources::mount("many", many);
  std::vector<Ref<Node>> trees;
  for (int i = 0; i < 17; ++i) trees.push_back(tree(fmt::format("T{}", i).c_str()));
  frames();
  EXPECT_FALSE(trees[0]) << "the first to idle went when the seventeenth came";
  EXPECT_TRUE(std::ranges::all_of(trees.begin() + 1, trees.end(), [](const Ref<Node>& t) { return bool(t); }));
  // TearDown unmounts only "test", so this mount has to be taken away here.
  resources::unmount("many");
}

}  // namespace
}  // namespace engine
