#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneScrollView.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Scene.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Verb.h"
#include "ui/widgets/Scroller.h"
#include "ui/widgets/Widget.h"

namespace drive {
namespace {

using namespace engine;

std::vector<Described*> roots() {
  std::vector<Described*> all;
  for (const auto& extension : extensions())
    for (Described* root : extension->roots())
      if (root) all.push_back(root);
  for (Component* component : scene::findAll<Component>()) all.push_back(component);
  return all;
}

Node* nodeOf(Described& object) {
  const auto* component = dynamic_cast<Component*>(&object);
  return component && component->hasNode() ? &component->node() : nullptr;
}

std::string_view nameOf(const Node& node) { return std::string_view(node.name).substr(0, node.name.find("(Clone)")); }

Rect inDesignUnits(const Rect& pixels) {
  const Vec2 scale = toPixels({1, 1});
  return Rect(pixels.x / scale.x, pixels.y / scale.y, pixels.width / scale.x, pixels.height / scale.y);
}

/// The last mark that the object left in this frame, if any.
const DrawList::Mark* markOf(Described& object) {
  const auto& marks = DrawList::current().marks();
  const void* address = dynamic_cast<const void*>(&object);
  const void* widgetBase = dynamic_cast<const vellgard::Widget*>(&object);
  const auto mark = std::find_if(marks.rbegin(), marks.rend(), [&](const DrawList::Mark& candidate) {
    return candidate.widget == address || (widgetBase && candidate.widget == widgetBase);
  });
  return mark == marks.rend() ? nullptr : &*mark;
}

std::optional<Rect> ownMark(Described& object) {
  const DrawList::Mark* mark = markOf(object);
  return mark ? std::optional(inDesignUnits(mark->pixels)) : std::nullopt;
}

/// Visits the fields of an object, then the components of the nodes below its own.
void forEachPart(Described& object, const Described::MemberVisitor& visit) {
  object.forEachMember(visit);
  const Node* node = nodeOf(object);
  if (!node) return;
  std::vector<Node*> below = node->children();
  for (std::size_t i = 0; i < below.size(); ++i) {
    const std::vector<Component*> components = below[i]->components();
    for (Component* component : components) visit(std::string(nameOf(*below[i])), *component);
    if (components.empty())
      for (Node* child : below[i]->children()) below.push_back(child);
  }
}

/// Visits `root` and what lies below it, nearest first, under their paths, skipping what `met` holds.
void walk(Described& root, const std::string& rootPath, std::set<Described*>& met,
          const std::function<void(Described&, const std::string&)>& visit) {
  if (!met.insert(&root).second) return;
  std::deque<std::pair<Described*, std::string>> queue{{&root, rootPath}};
  for (; !queue.empty(); queue.pop_front()) {
    Described& object = *queue.front().first;
    const std::string& path = queue.front().second;
    visit(object, path);
    forEachPart(object, [&](const std::string& name, Described& part) {
      if (met.insert(&part).second) queue.emplace_back(&part, path + '.' + name);
    });
  }
}

/// Lists what was drawn at or below `root`, nearest first, skipping what `met` holds.
void collect(Described& root, const std::string& rootPath, std::set<Described*>& met, std::vector<SeenWidget>& seen) {
  walk(root, rootPath, met, [&](Described& object, const std::string& path) {
    if (const auto place = ownMark(object)) seen.push_back({path, std::string(object.classInfo().name()), *place});
  });
}

bool scrollsUpAndDown(Described& object, bool sideways) {
  if (const auto* list = dynamic_cast<const vellgard::Scroller*>(&object))
    return list->orientation == (sideways ? vellgard::ScrollMotion::HORIZONTAL : vellgard::ScrollMotion::VERTICAL);
  const auto* pane = dynamic_cast<const PaneScrollView*>(&object);
  return pane && (sideways ? pane->canMoveHorizontally() : pane->canMoveVertically());
}

/// A widget that leaves no mark of its own is wherever its first drawn part is.
std::optional<Rect> placeOf(Described& object) {
  std::set<Described*> met;
  std::vector<SeenWidget> seen;
  collect(object, "", met, seen);
  return seen.empty() ? std::nullopt : std::optional(seen.front().place);
}

/// What follows `name` in a path that starts with it.
std::optional<std::string_view> after(std::string_view path, std::string_view name) {
  if (path == name) return std::string_view();
  if (!path.starts_with(name) || path[name.size()] != '.') return std::nullopt;
  return path.substr(name.size() + 1);
}

/// Adds every widget that `path` reaches from `object` and that shows, depth first, each widget once.
void follow(Described& object, std::string_view path, std::set<const Described*>& reached,
            std::vector<Described*>& found) {
  if (path.empty()) {
    if (!reached.insert(&object).second) return;
    if (placeOf(object)) found.push_back(&object);
    return;
  }
  const std::size_t before = found.size();
  const auto tryPart = [&](std::string_view name, Described& part) {
    if (const auto rest = after(path, name)) follow(part, *rest, reached, found);
  };
  forEachPart(object, tryPart);

  // Layout nodes in between need not be named.
  if (Node* node = nodeOf(object); node && found.size() == before)
    for (Node* child : node->children())
      for (Component* component : child->getAllInTree<Component>()) tryPart(nameOf(component->node()), *component);
}

std::vector<Described*> widgetsOn(std::string_view path) {
  std::set<const Described*> reached;
  std::vector<Described*> found;
  for (Described* root : roots()) {
    auto rest = after(path, root->classInfo().name());
    if (const Node* node = nodeOf(*root); node && !rest) rest = after(path, nameOf(*node));
    if (rest) follow(*root, *rest, reached, found);
  }
  return found;
}

}  // namespace

std::vector<SeenWidget> visibleWidgets() {
  std::set<Described*> met;
  std::vector<SeenWidget> seen;
  for (Described* root : roots()) {
    const Node* node = nodeOf(*root);
    collect(*root, std::string(node ? nameOf(*node) : root->classInfo().name()), met, seen);
  }
  return seen;
}

std::vector<Rect> drawnPlaces() {
  std::vector<Rect> places;
  for (const DrawList::Mark& mark : DrawList::current().marks()) places.push_back(inDesignUnits(mark.pixels));
  return places;
}

std::vector<Rect> drawnPlacesLaidOut() {
  std::vector<Rect> places;
  for (const DrawList::Mark& mark : DrawList::current().marks())
    places.push_back(inDesignUnits(mark.screenToPixels.bounds(mark.laidOut)));
  return places;
}

std::vector<Rect> listWindows(bool sideways) {
  std::vector<const DrawList::Mark*> lists;
  std::set<Described*> met;
  for (Described* root : roots())
    walk(*root, "", met, [&](Described& object, const std::string&) {
      if (!scrollsUpAndDown(object, sideways)) return;
      if (const DrawList::Mark* mark = markOf(object)) lists.push_back(mark);
    });
  std::sort(lists.begin(), lists.end());
  std::vector<Rect> windows;
  for (const DrawList::Mark* mark : lists) windows.push_back(inDesignUnits(mark->pixels));
  return windows;
}

std::vector<Rect> findWidgets(std::string_view path) {
  std::vector<Rect> places;
  for (Described* widget : widgetsOn(path)) places.push_back(*placeOf(*widget));
  return places;
}

std::vector<float> widgetStretches(std::string_view path) {
  std::vector<float> stretches;
  for (Described* widget : widgetsOn(path))
    if (const DrawList::Mark* mark = markOf(*widget)) {
      // From how its screen turns the units it is laid out in into pixels, which a list's clipping leaves alone.
      const float across = glm::length(mark->screenToPixels.xAxis);
      if (across > 0) stretches.push_back(glm::length(mark->screenToPixels.yAxis) / across);
    }
  return stretches;
}

std::optional<Rect> findWidget(std::string_view path) {
  const std::vector<Rect> places = findWidgets(path);
  return places.empty() ? std::nullopt : std::optional(places.front());
}

std::optional<Rect> findWidgetLaidOut(std::string_view path) {
  const std::vector<Described*> widgets = widgetsOn(path);
  if (widgets.empty()) return std::nullopt;
  if (const DrawList::Mark* mark = markOf(*widgets.front()))
    return inDesignUnits(mark->screenToPixels.bounds(mark->laidOut));
  return placeOf(*widgets.front());
}

}  // namespace drive

namespace drive {

Vec2 onScreen(Vec2 designPoint) {
  // Each screen would put the point somewhere: a pane where its widget there stands, a menu as it lays out its
  // widgets, which most do on the design screen stretched. The one whose own widget is in front where it puts the
  // point wins.
  struct Reading {
    Vec2 pixel;
    const PaneCamera* camera;  ///< None for a menu.
  };
  std::vector<const PaneCamera*> cameras;
  for (const PaneCamera* camera : scene::findAll<PaneCamera>())
    if (camera->paintedThisFrame()) cameras.push_back(camera);
  const auto painter = [&](const void* widget) -> const PaneCamera* {
    for (const PaneCamera* camera : cameras)
      if (camera->painted(widget)) return camera;
    return nullptr;
  };
  const auto& marks = DrawList::current().marks();
  std::vector<Reading> readings;
  for (const PaneCamera* camera : cameras) readings.push_back({camera->pixelOf(designPoint), camera});
  // The menu widget in front that lies at the point as its menu laid it out.
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
    if (mark->widget && mark->laidOut.contains(designPoint) && !painter(mark->widget)) {
      readings.push_back({mark->screenToPixels(designPoint), nullptr});
      break;
    }
  // Where no screen lays out a widget there, the point is stretched with the screen.
  Vec2 pixel = toPixels(designPoint);
  std::ptrdiff_t front = -1;
  for (const Reading& reading : readings) {
    const auto mark = std::find_if(marks.rbegin(), marks.rend(), [&](const DrawList::Mark& candidate) {
      return candidate.widget && candidate.pixels.contains(reading.pixel);
    });
    const std::ptrdiff_t place = marks.rend() - mark - 1;
    if (mark != marks.rend() && place > front && painter(mark->widget) == reading.camera) {
      front = place;
      pixel = reading.pixel;
    }
  }
  return pixel / toPixels({1, 1});
}

Vec2 onDesignPhone(Vec2 seen) {
  // Each screen puts the design screen on itself by a stretch and a move along each axis, so a step by the slope where
  // a guess lands reaches the point, and one more mends a guess that lay under another screen's widget.
  Vec2 point = seen;
  for (int step = 0; step < 4; ++step) {
    const Vec2 at = onScreen(point);
    const Vec2 miss = seen - at;
    if (std::abs(miss.x) < 0.25f && std::abs(miss.y) < 0.25f) return point;
    const Vec2 slope(onScreen(point + Vec2(1, 0)).x - at.x, onScreen(point + Vec2(0, 1)).y - at.y);
    if (slope.x <= 0.1f || slope.y <= 0.1f) break;
    point += miss / slope;
  }
  const Vec2 miss = seen - onScreen(point);
  return std::abs(miss.x) < 1 && std::abs(miss.y) < 1 ? point : seen;
}

}  // namespace drive
