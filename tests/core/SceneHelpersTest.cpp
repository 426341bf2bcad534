// The helpers that need a screen, a scene or menus.
#include <gmock/gmock.h>

#include "core/CoHelper.h"
#include "core/Util.h"
#include "engine/render/Screen.h"
#include "tests/ui/MenuScene.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class SignpostMenu : public NuvexMenu {
  VG_CLASS(SignpostMenu, NuvexMenu)

  Ref<Label> sign;
};

VG_DESCRIBE(SignpostMenu) { VG_FIELDS(sign); }

namespace {

class SceneHelpers : public MenuScene {
 protected:
  // Opens the menu and returns a reference to the one in the scene. The result of findFirst is
  // dereferenced unchecked, so the layout must load and settle must finish opening it first.
  SignpostMenu& openSignpost() {
    setUpMenus({{"SignpostMenu", "type: SignpostMenu\nsign: {rect: [0, 0, 200, 40], style: heading}"}});
    menus().PushMenu("SignpostMenu");
    settle();
    return *engine::scene::findFirst<SignpostMenu>();
  }
};

TEST_F(SceneHelpers, FindsAMenusControlByItsPath) {
  SignpostMenu& menu = openSignpost();
  // A path starts with the menu's name and then walks its members. An unknown step is passed over:
  // "nothing.sign" still reaches the label, and "nothing" alone ends at the menu. An unknown menu
  // gives null, and a path without names throws.
  EXPECT_EQ(UtilityTools::GetMenuMemberObject("SignpostMenu.sign").find<Label>(), menu.sign.get());
  EXPECT_EQ(UtilityTools::GetMenuMemberObject("SignpostMenu.nothing.sign").find<Label>(), menu.sign.get());
  EXPECT_EQ(UtilityTools::GetMenuMemberObject("SignpostMenu.nothing").find<SignpostMenu>(), &menu);
  EXPECT_TRUE(UtilityTools::GetMenuMemberObject("NoSuchMenu.sign").isNull());
  EXPECT_TRUE(UtilityTools::GetClassMemberObject(&menu, "nothing").isNull());
  EXPECT_THROW(UtilityTools::GetMenuMemberObject("."), std::invalid_argument);
  EXPECT_FALSE(UtilityTools::GetVistaMenuMemberObject("NoSuchPane/button", '/'));

  EXPECT_EQ(Global::GetType("vellgard.SignpostMenu"), &menu.classInfo());
  // The namespace counts in the lookup, so the right class name under another one finds nothing.
  EXPECT_EQ(Global::GetType("elsewhere.SignpostMenu"), nullptr);
}

TEST_F(SceneHelpers, ClipsATextBetweenItsCharacters) {
  const engine::Style& style = openSignpost().sign->mystyle;
  // Each of these letters takes two bytes in UTF-8, so a cut by bytes could split one. One unit
  // short of both letters drops the whole second letter, while an exact fit keeps both.
  const float twoLetters = _Global::GUICalcWidth(style, "Éé");
  EXPECT_EQ(_Global::GUIClipToWidth(style, "Éémm", twoLetters + 1), "Éé");
  EXPECT_EQ(_Global::GUIClipToWidth(style, "Éémm", twoLetters - 1), "É");
  EXPECT_EQ(_Global::GUIClipToWidth(style, "Éémm", 1), "");
  EXPECT_EQ(_Global::GUIClipToWidth(style, "Éé", twoLetters), "Éé");
}

TEST_F(SceneHelpers, MovesAndFindsNodes) {
  Node& root = Node::create("root");
  Node& leaf = Node::create("leaf", &Node::create("branch", &root));
  root.setPosition({10, 20, 30});
  // The pattern assigns the vector's parts to axes: 1 goes to z and 3 to x. SetY then works in
  // world space, and under a root at height 20 the height 25 becomes a local 5.
  Assets::Script::Common::Utility::SetPosition(leaf, "z-x", true, {1, 2, 3});
  TransformExtension::SetY(leaf, 25);
  EXPECT_EQ(leaf.localPosition(), Vec3(3, 5, 1));

  const std::vector<std::string> path{"root", "branch", "leaf"};
  EXPECT_EQ(UtilityTools::GetVistaTabMemberObject(path).get(), &leaf);
  SceneTools::RemoveAllChild(root);
  engine::scene::endFrame();
  EXPECT_FALSE(UtilityTools::GetVistaTabMemberObject(path));
}

TEST_F(SceneHelpers, TurnsPixelsIntoDesignUnits) {
  engine::Screen::setSize(1280, 1920);
  // The screen is twice the 640 by 960 design size, so pixels are halved. The y axis is flipped
  // too: pixel row 0 becomes 960. The GUI matrix goes the other way, scaling by 2 without a flip.
  EXPECT_EQ(UtilityTools::TransCoordFromScrren({1280, 0}), Vec2(640, 960));
  EXPECT_EQ(Global::getGUIMatrix() * engine::Vec4(10, 20, 1, 1), engine::Vec4(20, 40, 1, 1));
  // The size is global state, so it is put back for the tests that follow.
  engine::Screen::setSize(640, 960);
}

TEST_F(SceneHelpers, OnlyADestroyedTaskHostIsReplaced) {
  const Ref<CoHelper> first = CoHelper::Instance();
  // A further helper in the scene does not displace the one that Instance already returned.
  Node::create("second").add<CoHelper>();
  EXPECT_EQ(&CoHelper::Instance(), first.get());
  engine::destroyNodeOf(first);
  EXPECT_NE(&CoHelper::Instance(), first.get());
}

}  // namespace
}  // namespace vellgard
