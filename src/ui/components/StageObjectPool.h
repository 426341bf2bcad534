// Keeps copies of templates for reuse.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"

namespace vellgard {

class StageObjectPool : public SingletonComponent<StageObjectPool> {
 public:
  /// The copy recycled last, or a new one: active, at the origin of `parent`.
  Ref<Node> Spawn(const Node* original, Node* parent);
  void Recycle(const Node* original, Node* copy);
  void ClearPool(const Node* original);
  void ClearPoolAll() { OnRestart(); }

 private:
  std::map<const Node*, std::vector<Ref<Node>>> mStageObjectPool;
};

}  // namespace vellgard
