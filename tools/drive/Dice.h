// Random choices that are the same for one seed on every machine.
#pragma once

#include <random>

namespace drive {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  std::size_t below(std::size_t count) { return engine_() % count; }
  int between(int least, int most) { return least + static_cast<int>(below(most - least + 1)); }
  bool oneIn(std::size_t count) { return below(count) == 0; }
  template <class List>
  auto& among(List& list) {
    return list[below(std::size(list))];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace drive
