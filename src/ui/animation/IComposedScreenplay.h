// Plays several screenplays one after another and looks like a single one to its owner.
#pragma once

#include "ui/animation/IScreenplay.h"

#include <vector>

namespace vellgard {

class IComposedScreenplay : public IScreenplay {
 public:
  ~IComposedScreenplay() override { Clear(); }

  /// The same child may be added several times.
  void Add(std::shared_ptr<IScreenplay> child);
  int Count() const { return static_cast<int>(screenplays.size()); }
  void Clear();

  void Begin(float start, float velocity, float acceleration) override;
  /// With one start triple for each child.
  void Begin(std::vector<float> starts, std::vector<float> velocities, std::vector<float> accelerations);
  void Update() override;
  State GetState() const override;

  void SetCurrentValue(const std::string& name, const engine::Value& value);
  engine::Value GetCurrentValue(const std::string& name) const;

 private:
  std::shared_ptr<IScreenplay> currentChild() const;
  void beginFirst();
  void beginCurrent();
  void OnSingleFinish(IScreenplay& child);

  std::vector<std::shared_ptr<IScreenplay>> screenplays;
  /// What each child's OnPlayFinish was before it was added.
  std::map<IScreenplay*, std::function<void(IScreenplay&)>> finishes;
  int current = -1;
  std::vector<float> s, v, a;
  float sd = 0, vd = 0, ad = 0;
};

}  // namespace vellgard
