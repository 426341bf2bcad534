#include "core/TArray.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Text.h"

namespace vellgard {
namespace {

void checkRange(int start, int count, int length) {
  if (start < 0 || count < 0 || count > length - start) throw std::out_of_range("The range lies outside the list");
}

int compareNaturally(const engine::Value& a, const engine::Value& b) {
  if (a.isNull() || b.isNull()) return static_cast<int>(b.isNull()) - static_cast<int>(a.isNull());
  if (a.isText() && b.isText()) return a.text().compare(b.text());
  if ((a.isNumber() && b.isNumber()) || (a.isBool() && b.isBool()))
    return static_cast<int>(a.toDouble() > b.toDouble()) - static_cast<int>(a.toDouble() < b.toDouble());
  throw std::invalid_argument("The elements have no natural order");
}

}  // namespace

TArray::TArray(int capacity) {
  if (capacity < 0) throw std::invalid_argument("Expected: (capacity >= 0)");
  items_.resize(capacity);
}

void TArray::SetItem(int index, Value value) {
  if (index >= length()) items_.resize(static_cast<std::size_t>(index) + 1);
  items_.at(static_cast<std::size_t>(index)) = std::move(value);
}

void TArray::EnsureCapacity(int count) {
  if (count > length()) items_.resize(count);
}

void TArray::AddRange(TArray values) { splice(length(), 0, std::move(values)); }

int TArray::push(Value value) {
  Add(std::move(value));
  return length();
}

engine::Value TArray::pop() {
  Value last = (*this)[length() - 1];
  items_.pop_back();
  return last;
}

engine::Value TArray::shift() {
  Value first = (*this)[0];
  items_.erase(items_.begin());
  return first;
}

int TArray::Unshift(Value value, TArray items) {
  splice(0, 0, std::move(items));
  items_.insert(items_.begin(), std::move(value));
  return length();
}

void TArray::remove(const Value& value) {
  if (const auto found = std::find(items_.begin(), items_.end(), value); found != items_.end()) items_.erase(found);
}

TArray TArray::slice(int start, int end) const {
  start = NormalizeIndex(start);
  end = NormalizeIndex(end);
  checkRange(0, end, length());
  checkRange(start, 0, end);
  return std::vector<Value>(items_.begin() + start, items_.begin() + end);
}

void TArray::splice(int index, int howmany, TArray items) {
  checkRange(index, howmany, length());
  const auto gap = items_.erase(items_.begin() + index, items_.begin() + index + howmany);
  items_.insert(gap, items.begin(), items.end());
}

TArray TArray::concat(const TArray& value, std::initializer_list<TArray> items) const {
  TArray joined = *this;
  joined.AddRange(value);
  for (const TArray& item : items) joined.AddRange(item);
  return joined;
}

void TArray::sort(const Comparison& comparison) {
  // A heap sort stays inside the list even under an inconsistent comparison; the copy survives one that throws.
  const auto less = [&](const Value& a, const Value& b) { return comparison(a, b) < 0; };
  std::vector<Value> sorted = items_;
  std::make_heap(sorted.begin(), sorted.end(), less);
  std::sort_heap(sorted.begin(), sorted.end(), less);
  items_ = std::move(sorted);
}

TArray& TArray::Sort() {
  sort(compareNaturally);
  return *this;
}

std::string TArray::join(std::string_view separator) const {
  return Text::join(_Global::CollectArray(items_, [](const Value& item) { return Global::GetString(item); }),
                    separator);
}

}  // namespace vellgard
