/*
 * Resolves a dotted path to a live object, one name at a time. The menu and pop-up lookups find a
 * starting object and leave the rest to Walk, which calls GetClassMemberObject for each part and
 * stops at the first null; pane nodes go to UtilityTools instead. Looking up has a side effect:
 * scroll views and scroll lists on the way are frozen, and nothing here releases them.
 */
#include "tutorial/feature/FteMemberPath.h"

#include "Map/popup/TilePopUpManager.h"
#include "app/GameMain.h"
#include "core/Util.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::vector<std::string> splitPath(std::string_view path) {
  return Util::GetStrings(path, {std::string_view(&FteMemberPath::kSeparator, 1)});
}

bool isArrayItem(std::string_view name) { return name.find(FteMemberPath::kArrayItem) != std::string_view::npos; }

// A negative index finds no child, yet the container is frozen all the same. A tool bar returns
// itself whatever the index.
Value childAt(engine::Described& parent, int index) {
  if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
    // The traced child must stay where the arrow points.
    view->scrollAble = false;
    return index < 0 ? Value() : Value(view->getUIObjectAt(index));
  }
  if (auto* list = dynamic_cast<ScrollList*>(&parent)) {
    list->updateable = false;
    return index < 0 ? Value() : Value(list->GetItem(index));
  }
  if (auto* bar = dynamic_cast<ToolBar*>(&parent)) return bar;
  return {};
}

}  // namespace

Value FteMemberPath::GetClassMemberObject(const Value& parent, std::string_view name) {
  auto* owner = parent.find<engine::Described>();
  if (!owner) return {};
  if (!isArrayItem(name)) return UtilityTools::GetClassMemberObject(parent, name);
  return childAt(*owner, UtilityTools::GetNumberInt(name));
}

// Takes one part per round, or two for a list field: for "slots.arrayItem2", when `slots` gives no
// object, the member "slots.2" is looked up instead.
Value FteMemberPath::Walk(Value reached, std::span<const std::string> parts) {
  for (std::size_t at = 0; at < parts.size() && !reached.isNull(); ++at) {
    const std::string& name = parts[at];
    Value next = GetClassMemberObject(reached, name);
    // A list field holds no object of its own: its element is the member "field.N".
    if (next.isNull() && !isArrayItem(name) && at + 1 < parts.size() && isArrayItem(parts[at + 1])) {
      const int index = UtilityTools::GetNumberInt(parts[at + 1]);
      auto* owner = reached.find<engine::Described>();
      if (owner && index >= 0) next = dynamic_cast<engine::Tracked*>(owner->findMember(fmt::format("{}.{}", name, index)));
      // Skips the "arrayItem" part just used, which would otherwise be applied again to the
      // element found.
      ++at;
    }
    reached = std::move(next);
  }
  return reached;
}

Ref<UIObject> FteMemberPath::GetMenuMemberObject(std::string_view path) {
  const auto parts = splitPath(path);
  const Value menu = parts.empty() ? Value() : UtilityTools::GetMenuObject(parts.front());
  if (menu.isNull()) throw std::invalid_argument(fmt::format("A wrong hierarchyMemberName: {}", path));
  // The first part named the menu, so the walk starts at the second; a path of one part returns
  // the menu itself.
  return Walk(menu, std::span(parts).subspan(1)).find<UIObject>();
}

Ref<UIObject> FteMemberPath::GetTilePopupObject(std::string_view path) {
  const auto popups = GameMain::exists() ? GameMain::instance().GetTilePopupManager() : nullptr;
  if (!popups) return {};
  const auto parts = splitPath(path);
  // The path doesn't name the pop-up, so every part is walked, including the first. With no pop-up
  // manager the result is empty, not an exception.
  return Walk(Value(popups->GetOldTilePopUpCom()), parts).find<UIObject>();
}

Ref<Node> FteMemberPath::GetVistaMemberObject(std::string_view path) {
  const auto parts = splitPath(path);
  return parts.empty() ? nullptr : UtilityTools::GetVistaMenuMemberObject(parts);
}

}  // namespace vellgard
