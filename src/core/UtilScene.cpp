// Moving scene nodes, and finding classes, nodes and the controls of menus by name.
#include "Views/Common/VistaMenuPane.h"
#include "core/Engine.h"
#include "core/Text.h"
#include "core/Util.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

using Assets::Script::Common::Utility;

// Guards the later parts.front() and subspan(1), which are undefined on an empty span. GetStrings
// drops empty pieces, so both "" and ".." end here.
void requireParts(std::span<const std::string> parts, std::string_view path) {
  if (parts.empty()) throw std::invalid_argument(fmt::format("hierarchyNames:{}", path));
}

/// The parts after the first are a path below `root`.
Node* descend(Node* root, std::span<const std::string> parts) {
  // With a single part the joined path is empty, and FindChildStageObject hands back `root`
  // itself. A null root stays null.
  return UtilityTools::FindChildStageObject(root, Text::join(parts.subspan(1), "/"));
}

}  // namespace

const engine::ClassInfo* Global::GetType(std::string_view name) {
  // Classes are registered without their namespaces, and the game is a single module.
  const std::size_t lastDot = name.rfind('.');
  // A name without a dot is looked up as it is. "vellgard.UI.Panel" looks up "Panel", while
  // "Other.Panel" gives null.
  if (lastDot == std::string_view::npos) return engine::ClassInfo::find(name);
  return name.starts_with("vellgard.") ? engine::ClassInfo::find(name.substr(lastDot + 1)) : nullptr;
}

void Utility::SetPosition(Node& node, std::string_view axes, bool local, const std::vector<float>& values) {
  // Starting from the present position keeps the coordinates that `axes` does not name.
  Vec3 position = local ? node.localPosition() : node.position();
  // More values than letters make at() throw before the node has moved. A letter outside x to z
  // uses up its value without effect.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (axes.at(i) >= 'x' && axes[i] <= 'z') position[axes[i] - 'x'] = values[i];
  if (local)
    node.setLocalPosition(position);
  else
    node.setPosition(position);
}

void Utility::ActiveStageObjects(const std::vector<std::pair<Node*, bool>>& pairs) {
  for (const auto& [node, active] : pairs) Ref(node)->setActive(active);
}

void TransformExtension::SetX(Node& node, float x) { Utility::SetPosition(node, "x", false, {x}); }
void TransformExtension::SetY(Node& node, float y) { Utility::SetPosition(node, "y", false, {y}); }
void TransformExtension::SetZ(Node& node, float z) { Utility::SetPosition(node, "z", false, {z}); }
void TransformExtension::SetXY(Node& node, float x, float y) { Utility::SetPosition(node, "xy", false, {x, y}); }

// Works on the local scale, whereas SetX and its siblings pass local = false and so set the
// position that is not local.
void TransformExtension::SetScaleX(Node& node, float x) {
  node.setLocalScale({x, node.localScale().y, node.localScale().z});
}

void SceneTools::RemoveAllChild(Node& node) {
  for (Node* child : node.children()) engine::destroy(child);
}

Ref<Node> UtilityTools::FindChildStageObject(Node* parent, std::string_view path) {
  return parent && !path.empty() ? parent->find(path) : parent;
}

// GetMenuObject and GetMenuMemberObject come through here, so they throw as well while no MenuMgr
// exists.
Value UtilityTools::GetMenuMgrObject() {
  if (!MenuMgr::exists()) throw std::logic_error("Not a appropriate call time at UtilityTools.GetMenuMgrObject()");
  return &MenuMgr::Instance();
}

Value UtilityTools::GetMenuObject(std::string_view menuName) {
  return GetMenuMgrObject().as<Ref<MenuMgr>>()->getMenu(std::string(menuName));
}

Value UtilityTools::GetMenuMemberObject(std::string_view path) {
  const auto parts = Util::GetStrings(path, {"."});
  requireParts(parts, path);
  Value reached = GetMenuObject(parts.front());
  for (const std::string& field : std::span(parts).subspan(1)) {
    // Each part is sought in the object reached last. In "Shop.panel.list", if Shop has no field
    // "panel", `reached` stays at Shop and "list" is tried there.
    const auto* owner = reached.find<engine::Described>();
    if (owner && owner->classInfo().findField(field)) reached = GetClassMemberObject(reached, field);
  }
  return reached;
}

Value UtilityTools::GetClassMemberObject(const Value& object, std::string_view name) {
  engine::log::info("GetClassMemberObject {}", name);
  auto* owner = object.find<engine::Described>();
  // Null when the object is not engine::Described or the member is not engine::Tracked.
  return dynamic_cast<engine::Tracked*>(owner ? owner->findMember(name) : nullptr);
}

Ref<Node> UtilityTools::GetVistaMenuMemberObject(std::string_view path, char separator) {
  // The length of 1 is needed because no terminator follows the char.
  const auto parts = Util::GetStrings(path, {{&separator, 1}});
  // Checked before the other overload is called, because only here is the whole path known for the
  // message.
  requireParts(parts, path);
  return GetVistaMenuMemberObject(parts);
}

Ref<Node> UtilityTools::GetVistaMenuMemberObject(std::span<const std::string> parts) {
  requireParts(parts, "");
  const auto pane = MenuMgr::Instance().GetVistaMenu(parts.front());
  return pane ? descend(&pane->node(), parts) : nullptr;
}

Ref<Node> UtilityTools::GetVistaTabMemberObject(std::span<const std::string> parts) {
  // No parts give null here, where the menu look-up throws.
  return parts.empty() ? nullptr : descend(engine::scene::find(parts.front()), parts);
}

}  // namespace vellgard
