#include "ui/components/StageObjectPool.h"

#include "Views/Common/Panes.h"

namespace vellgard {

Ref<Node> StageObjectPool::Spawn(const Node* original, Node* parent) {
  if (!original) return {};
  Ref<Node> copy;
  if (auto& pooled = mStageObjectPool[original]; !pooled.empty()) {
    copy = pooled.back();
    pooled.pop_back();
  }
  if (!copy) copy = engine::clone(*original, parent);
  placeUnder(*copy, parent);
  copy->setActive(true);
  return copy;
}

void StageObjectPool::Recycle(const Node* original, Node* copy) {
  if (!original || !copy) return;
  copy->setActive(false);
  copy->setParent(&node());
  mStageObjectPool[original].emplace_back(copy);
}

void StageObjectPool::ClearPool(const Node* original) {
  if (const auto pooled = mStageObjectPool.extract(original))
    for (const Ref<Node>& copy : pooled.mapped()) engine::destroy(copy);
}

}  // namespace vellgard
