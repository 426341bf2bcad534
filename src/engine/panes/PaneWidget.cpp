#include "engine/panes/PaneWidget.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"
#include "engine/gui/TextRows.h"
#include "engine/gui/Theme.h"
#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneLayout.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Node.h"

namespace engine {
namespace {

auto& translator() {
  static std::function<std::string(const std::string&)> translate;
  return translate;
}

}  // namespace

VG_DESCRIBE(PaneWidget) {
  VG_FIELDS(size, pivot, style, tint, depth, touchable, keepsHeight, takesHeight, onClick);
  description.key("rect", [](PaneWidget& widget, const Data& data, Loader& loader) {
    Codec<Rect>::read(widget.placement_.emplace(), data, loader);
    widget.size = widget.placement_->size();
  });
}
VG_DESCRIBE(PanePanel) { VG_FIELDS(clips, clipSoftness); }
VG_DESCRIBE(PaneLabel) { VG_FIELDS(text, picture); }
VG_DESCRIBE(PaneImage) { VG_FIELDS(picture, keepAspect, grey, part); }
VG_DESCRIBE(AlphaTweener) { VG_FIELDS(from, to); }

Extent Extent::transformed(const Mat4& matrix) const {
  const Vec2 first = matrix * Vec4(min, 0, 1);
  Extent box{first, first};
  for (const Vec2 corner : {max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
    const Vec2 point = matrix * Vec4(corner, 0, 1);
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

PaneWidget::PaneWidget() : style(Theme::defaultStyle()) {}

Extent PaneWidget::extent() const {
  const Vec2 min = -size * Vec2(horizontalShare(pivot), 1 - verticalShare(pivot));
  return {min, min + size};
}

void PaneWidget::setGrowth(float height) {
  const float by = height - std::exchange(growth_, height);
  size.y += by;
  const float middleMoved = by * (verticalShare(pivot) - 0.5f) * node().localScale().y;
  node().setLocalPosition(node().localPosition() - Vec3(0, middleMoved, 0));
}

PanePanel* PaneWidget::panel() const { return node().getInParents<PanePanel>(); }

// Local transforms are composed, so that the answer holds while a pop-up is still scaled to nothing.
Mat4 PaneWidget::spaceMatrix(const Node& from, const Node& space) {
  Mat4 matrix(1);
  const Node* at = &from;
  for (; at && at != &space; at = at->parent()) matrix = at->localMatrix() * matrix;
  return at ? matrix : glm::inverse(space.worldMatrix()) * matrix;
}

std::optional<Extent> PaneWidget::boundsOf(Node& root, const Node& relativeTo, bool includeInactive) {
  std::optional<Extent> bounds;
  for (const PaneWidget* widget : root.getAllInTree<PaneWidget>(includeInactive)) {
    if (widget->isContainer() || !widget->enabled()) continue;
    const Extent box = widget->extent().transformed(spaceMatrix(widget->node(), relativeTo));
    bounds = bounds ? Extent{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
  }
  return bounds;
}

void PaneWidget::paint(const Rect& rect) { Gui::draw(rect, {}, style, {}); }

void PaneWidget::OnFieldsSet() {
  if (!placement_) return;
  const auto* parent = node().parent() ? node().parent()->get<PaneWidget>() : nullptr;
  const Extent frame = parent ? parent->extent() : Extent{-paneScreenSize / 2.f, paneScreenSize / 2.f};
  const Extent own = extent();
  node().setLocalPosition({frame.min.x + placement_->x - own.min.x, frame.max.y - placement_->y - own.max.y, 0});
  placement_.reset();
}

void PanePanel::setClipOffset(Vec2 offset) {
  if (std::exchange(clipOffset_, offset) != offset && onClipMoved) onClipMoved();
}

Vec2 PanePanel::offsetToConstrain(const Extent& content) const {
  const Vec2 toMin = extent().min + clipSoftness - content.min;
  const Vec2 toMax = extent().max - clipSoftness - content.max;
  return {std::min(toMin.x, std::max(toMax.x, 0.f)), std::max(toMax.y, std::min(toMin.y, 0.f))};
}

void PaneLabel::setTranslator(std::function<std::string(const std::string&)> translate) {
  translator() = std::move(translate);
}

float PaneLabel::textHeight() const {
  const GuiMeasuring asDrawn(PaneCamera::textSqueezeOf(node()));
  return style.heightOf({text, picture}, size.x);
}

namespace {

bool shrinksOnOneLine(const PaneLabel& label) {
  return !label.text.empty() && label.style.text.fit == Fit::Shrink && !label.style.text.wrap;
}

/// Columns that no label has asked about for this many frames are forgotten.
constexpr std::int64_t kColumnForgottenAfter = 600;

/// The size that a column's names were last found to read at, and what it was found from: the list's revision, which
/// follows its rows and every label in them, and the squeeze of the letters on a screen of another shape.
struct KnownColumn {
  std::uint64_t revision = 0;
  Vec2 squeeze{0};
  float size = 0;
  std::int64_t asked = 0;
  /// Labels of the list whose text alone changed since, each to be laid out again alone as the column is next asked.
  std::vector<const PaneLabel*> retexted;
};

struct KnownColumns {
  std::unordered_map<TextRowKey, KnownColumn, TextRowKeyHash> columns;
  std::int64_t lastSweep = 0;
};

KnownColumns& knownColumns() {
  static KnownColumns known;
  return known;
}

/// The list whose rows hold the label, and the row that holds it, when it stands in one.
std::pair<Node*, const Node*> rowOf(const Node& label) {
  const Node* row = &label;
  const auto holdsRows = [](const Node& list) { return list.get<PaneLayout>() || list.get<PaneListRows>(); };
  while (row->parent() && !holdsRows(*row->parent())) row = row->parent();
  Node* list = row->parent();
  if (!list || row == &label) return {nullptr, nullptr};
  return {list, row};
}

Content contentOf(const PaneLabel& label) { return {label.text, label.picture}; }

Vec2 roomOf(const PaneLabel& label) { return label.style.padding.shrink({0, 0, label.size.x, label.size.y}).size(); }

}  // namespace

// Every row's label at the same place counts, rows scrolled out of the window among them, so that the column reads at
// one size from the frame that shows it. The rows are gone over again only when the list's revision says that a row,
// or a label in one, changed since the last time.
float PaneLabel::columnTextSize() const {
  if (!shrinksOnOneLine(*this)) return style.text.size;
  const auto [list, row] = rowOf(node());
  if (!list) return style.text.size;
  const Extent cell = extent().transformed(spaceMatrix(node(), *row));
  const TextRow column = TextRow::columnOf(list, cell.min.x, cell.size().x);

  KnownColumns& all = knownColumns();
  const std::int64_t now = clock::frameCount();
  if (now - all.lastSweep >= kColumnForgottenAfter) {
    all.lastSweep = now;
    std::erase_if(all.columns, [&](const auto& entry) { return now - entry.second.asked > kColumnForgottenAfter; });
  }
  KnownColumn& known = all.columns[TextRowKey::of(column, style)];
  known.asked = now;
  const Vec2 squeeze = Gui::shapeSqueeze();
  if (known.revision == list->revision() && known.squeeze == squeeze) {
    // Nothing but the texts of these labels changed since the size was found: each is laid out again alone, and the
    // others are not gone over, unless the column's row of sizes was forgotten meanwhile.
    if (known.retexted.empty()) return known.size;
    bool kept = true;
    for (const PaneLabel* label : std::exchange(known.retexted, {}))
      kept = kept && TextRows::refit(column, label, label->style, contentOf(*label), roomOf(*label));
    if (kept) return known.size = TextRows::size(column, style);
  }
  known.retexted.clear();

  std::string path = node().name;
  for (const Node* at = node().parent(); at != row; at = at->parent()) path = at->name + "/" + path;
  for (Node* other : list->children()) {
    const Node* at = other->isActiveInScene() ? other->find(path) : nullptr;
    const auto* label = at && at->isActiveInScene() ? at->get<PaneLabel>() : nullptr;
    if (!label || !label->enabled() || !shrinksOnOneLine(*label) || label->size != size) continue;
    TextRows::fit(column, label, label->style, contentOf(*label), roomOf(*label));
  }
  known = {.revision = list->revision(), .squeeze = squeeze, .size = TextRows::settle(column, style), .asked = now};
  return known.size;
}

// A count-down in a row changes its text every second. When nothing else in the list changed since a column's size
// was found, the column keeps it, and lays out only the label that changed as it is next asked; a column whose size
// is already due to be found again goes over its rows as before.
void PaneLabel::retexted(bool hadText) {
  Node* list = rowOf(node()).first;
  const std::uint64_t before = list ? list->revision() : 0;
  node().noteChange();
  // A text that comes or goes makes the label join or leave its column.
  if (!list || !hadText || text.empty()) return;
  for (auto& [key, known] : knownColumns().columns) {
    if (key.row.holder != list || known.revision != before) continue;
    known.revision = list->revision();
    // Columns of other letters do not count this label.
    if (TextRowKey::of(key.row, style) == key && std::ranges::find(known.retexted, this) == known.retexted.end())
      known.retexted.push_back(this);
  }
}

void PaneLabel::passedOver() {
  const Vec2 image = picture ? picture.size() : Vec2(0);
  const bool sameBesidesText = caption_ && caption_->image == image && caption_->size == size &&
                               caption_->format == style.text && caption_->padding == style.padding &&
                               caption_->imagePosition == style.imagePosition &&
                               caption_->imageSize == style.imageSize && caption_->imageGap == style.imageGap;
  if (sameBesidesText && caption_->text == text) return;
  if (sameBesidesText) {
    const bool hadText = !std::exchange(caption_->text, text).empty();
    return retexted(hadText);
  }
  caption_ = Caption{.text = text,
                     .image = image,
                     .size = size,
                     .format = style.text,
                     .padding = style.padding,
                     .imagePosition = style.imagePosition,
                     .imageSize = style.imageSize,
                     .imageGap = style.imageGap};
  node().noteChange();
}

void PaneLabel::paint(const Rect& rect) {
  if (const float shared = columnTextSize(); shared < style.text.size)
    return Gui::draw(rect, {text, picture}, TextRows::shrunk(style, shared), {});
  Gui::draw(rect, {text, picture}, style, {});
}

void PaneLabel::OnFieldsSet() {
  Super::OnFieldsSet();
  writtenText_ = text;
}

// A template keeps its keys, so that each copy speaks the language of the moment. Text set by code is left alone.
void PaneLabel::OnCreate() {
  if (translator() && !text.empty() && text == writtenText_) text = translator()(text);
}

void PaneImage::fitToPicture() {
  if (picture) size = picture.size();
}

void PaneImage::paint(const Rect& rect) {
  Super::paint(rect);
  const Paint look{.effect = grey ? Effect::Grey : Effect::None, .part = part};
  keepAspect ? Gui::pictureFitted(rect, picture, look) : Gui::picture(rect, picture, look);
}

Rect PaneImage::drawnIn(const Rect& rect) const {
  return keepAspect ? rect : Gui::pictureDrawnIn(rect, picture, {.part = part});
}

void AlphaTweener::step(float factor, bool) {
  if (auto* widget = node().get<PaneWidget>()) widget->tint.a = std::lerp(from, to, factor);
}

}  // namespace engine
