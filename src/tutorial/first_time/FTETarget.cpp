/*
 * Each call to place() looks for the named widget until it is found, then keeps it and uses its
 * drawn place, with the record's rectangle as the fallback.
 */
#include "tutorial/first_time/FTETarget.h"

#include "ui/menus/GuidePlace.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

FTETarget::FTETarget(const ElementVO& record) : design(record.rect) {
  const std::string path = record.getString("target");
  const auto dot = path.find('.');
  // Both names stay empty without a dot, so widget() never searches.
  if (dot == std::string::npos) return;
  menuName = path.substr(0, dot);
  // Only the first dot splits: "A.b.c" gives menu "A" and member path "b.c".
  memberPath = path.substr(dot + 1);
}

FTETarget::~FTETarget() {
  // Undoes the request that widget() made when it found the widget.
  if (found) found->SetNeedScreenRect(false);
}

UIObject* FTETarget::widget() {
  if (found || menuName.empty() || !MenuMgr::exists() || !MenuMgr::Instance().hasMenuByName(menuName))
    return found.get();
  const auto menu = MenuMgr::Instance().GetMenu(menuName);
  found = dynamic_cast<UIObject*>(menu ? menu->findMember(memberPath) : nullptr);
  if (found) found->SetNeedScreenRect(true);
  return found.get();
}

Rect FTETarget::place() {
  // A hidden widget, or one with no drawn place yet, falls through to the rectangle.
  if (const UIObject* target = widget(); target && target->visible)
    if (const auto drawn = guideplace::ofWidget(*target)) return *drawn;
  return guideplace::drawnIn(guideplace::menuInFront(), design);
}

}  // namespace vellgard
