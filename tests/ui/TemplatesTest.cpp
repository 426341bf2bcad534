/*
 * Loads every prefab template and builds every scene found among the YAML resources, and checks
 * that file names under the menu folder are unique.
 */
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "engine/content/Resources.h"

namespace {

namespace resources = engine::resources;

TEST(Templates, EveryOneLoads) {
  const auto paths = resources::list("Prefabs", ".yaml");
  // An empty list would let the loops below pass without testing anything.
  ASSERT_FALSE(paths.empty());
  for (const auto& path : paths) EXPECT_NO_THROW(engine::templates::hold(path)) << path;
  for (const auto& path : resources::list("Scenes", ".yaml"))
    EXPECT_NO_THROW(engine::templates::buildScene(path)) << path;
  engine::scene::clear();
}

// A menu is found by its file's name alone, in whichever folder.
TEST(Templates, NoTwoUnderTheMenuFolderShareAName) {
  std::map<std::string, std::string> seen;
  for (const auto& path : resources::list("Prefabs/menu", ".yaml")) {
    // On a clash emplace keeps the earlier entry, so the message can name both paths.
    const auto [first, isNew] = seen.emplace(path.substr(path.rfind('/') + 1), path);
    EXPECT_TRUE(isNew) << path << " and " << first->second;
  }
}

}  // namespace
