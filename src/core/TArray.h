#pragma once

// A list of loose values with the operations of a script array; chiefly the parameters of localized texts.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Value.h"

namespace vellgard {

/// Reading or removing outside the list throws.
class TArray {
 public:
  using Value = engine::Value;
  using Comparison = std::function<int(const Value&, const Value&)>;

  TArray() = default;
  TArray(std::initializer_list<Value> items) : items_(items) {}
  explicit TArray(int capacity);  ///< That many absent elements.
  template <class T>
  TArray(const std::vector<T>& items) : items_(items.begin(), items.end()) {}

  const Value& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }
  void SetItem(int index, Value value);  ///< Pads the list when the index lies past its end.
  int length() const { return static_cast<int>(items_.size()); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void EnsureCapacity(int count);
  void Add(Value value) { items_.push_back(std::move(value)); }
  void AddRange(TArray values);
  void clear() { items_.clear(); }

  int push(Value value);  ///< Returns the new length.
  Value pop();
  Value shift();
  int Unshift(Value value, TArray items = {});
  void remove(const Value& value);
  int NormalizeIndex(int index) const { return index < 0 ? index + length() : index; }
  TArray slice(int start) const { return slice(start, length()); }
  TArray slice(int start, int end) const;
  void splice(int index, int howmany, TArray items = {});
  TArray concat(const TArray& value, std::initializer_list<TArray> items = {}) const;
  void sort(const Comparison& comparison);
  TArray& Sort();  ///< Absent elements first; numbers and texts do not compare with each other.

  std::string join(std::string_view separator) const;
  std::string ToString() const { return join(","); }

  template <class T>
  std::vector<T> ToBuiltin() const {
    std::vector<T> result;
    for (const Value& item : items_) result.push_back(item.as<T>());
    return result;
  }

 private:
  std::vector<Value> items_;
};

}  // namespace vellgard
