#pragma once

// Fills typed records from value trees. A record lists its members, and marks those that are read:
//
//     struct Reward {
//       int itemId = 0;
//       std::vector<int> skillIds;
//       static void describe(JasonReflection::Members<Reward>& members) {
//         members.field("itemId", &Reward::itemId, {"ItemId"});
//         members.field("skillIds", &Reward::skillIds, {"GearSkill"});
//       }
//     };

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Util.h"

namespace vellgard::JasonReflection {

/// How the search for members goes on below a marker: as before, among marked members only, or among all.
enum class SearchType { Default, Stop, All };

/// Marks a member, or a whole record type, as read from the tree.
struct JasonDataAttribute {
  std::string key{};  ///< Empty for the member's own name. On a type: the one member that takes the whole node.
  SearchType serchInfo = SearchType::All;
  bool CreateNew = false;  ///< Builds a new value instead of filling the current one.

  bool searchesAll(bool enclosing) const {
    return serchInfo == SearchType::Default ? enclosing : serchInfo == SearchType::All;
  }
};

template <class Record>
class Members;

class JasonConvertHelper {
 public:
  /// Throws at the first leaf that does not convert; the members filled before it keep their new values.
  template <class Record>
  static bool ParseToObjectOnce(Record& data, const Hash& param) {
    convert(data, param, false);
    return true;
  }

  /// Reads a node into `target`, filling containers and records in place.
  template <class T>
  static void convert(T& target, const Hash& node, bool isSearchAll) {
    if constexpr (std::same_as<T, Hash>) {
      target = node;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>) {
      readLeaf(target, node.value());
    } else if constexpr (requires { typename T::mapped_type; }) {
      fillMap(target, node, isSearchAll);
    } else if constexpr (requires { target.resize(0); }) {
      fillArray(target, node, isSearchAll);
    } else if constexpr (requires { typename T::element_type; }) {
      if (!target) target = std::make_shared<typename T::element_type>();
      convert(*target, node, isSearchAll);
    } else {
      Members<T>::of().fill(target, node, isSearchAll);
    }
  }

 private:
  static void readLeaf(int& target, const engine::Value& leaf);
  static void readLeaf(std::int64_t& target, const engine::Value& leaf);
  static void readLeaf(std::uint32_t& target, const engine::Value& leaf);
  static void readLeaf(float& target, const engine::Value& leaf);
  static void readLeaf(bool& target, const engine::Value& leaf);
  static void readLeaf(std::string& target, const engine::Value& leaf);
  /// Doubles and enumerations are not read from the tree.
  template <class T>
  static void readLeaf(T&, const engine::Value&) {}

  static std::size_t arrayIndex(std::string_view key);

  template <class Array>
  static void fillArray(Array& target, const Hash& node, bool isSearchAll) {
    std::size_t length = 0;
    for (const auto& [key, child] : node) length = std::max(length, arrayIndex(key) + 1);
    if (target.empty()) target.resize(length);
    for (const auto& [key, child] : node) convert(target.at(arrayIndex(key)), child, isSearchAll);
  }

  template <class Map>
  static void fillMap(Map& target, const Hash& node, bool isSearchAll) {
    for (const auto& [keyText, child] : node) {
      typename Map::key_type key{};
      readLeaf(key, keyText);
      convert(target[key], child, isSearchAll);
    }
  }
};

/// The members of one record type. Of two that answer to a key, a property wins over a field.
template <class Record>
class Members {
 public:
  using Marker = std::optional<JasonDataAttribute>;

  static const Members& of() {
    static const Members described = [] {
      Members members;
      Record::describe(members);
      return members;
    }();
    return described;
  }

  void markType(JasonDataAttribute marker) { typeMarker_ = std::move(marker); }

  template <class T, class Owner>
  void field(std::string name, T Owner::*member, JasonDataAttribute marker) {
    fields_.push_back({std::move(name), std::move(marker), filler(member)});
  }

  /// An unmarked field is read only below a marker that searches all members.
  template <class T, class Owner>
  void field(std::string name, T Owner::*member) {
    fields_.push_back({std::move(name), std::nullopt, filler(member)});
  }

  /// A member read through `get(record)` and written through `set(record, value)`. Like a field, its current value
  /// is filled when its marker does not ask for a new one, and it is read unmarked only below a marker that searches
  /// all members.
  template <class T>
  void property(std::string name, std::function<T(const Record&)> get, std::function<void(Record&, T)> set,
                Marker marker = std::nullopt) {
    const auto fill = [get = std::move(get), set = std::move(set)](Record& record, const Hash& node, bool isSearchAll,
                                                                   bool createNew) {
      T value = createNew || !get ? T{} : get(record);
      JasonConvertHelper::convert(value, node, isSearchAll);
      set(record, std::move(value));
    };
    properties_.push_back({std::move(name), std::move(marker), fill});
  }

  /// A member that can only be written: it always receives a new value.
  template <class T>
  void property(std::string name, std::function<void(Record&, T)> set, Marker marker = std::nullopt) {
    property<T>(std::move(name), nullptr, std::move(set), std::move(marker));
  }

  void fill(Record& record, const Hash& node, bool isSearchAll) const {
    if (typeMarker_) isSearchAll = typeMarker_->searchesAll(isSearchAll);
    if (typeMarker_ && !typeMarker_->key.empty()) {
      if (const Member* whole = find([&](const Member& member) { return member.name == typeMarker_->key; }))
        whole->fill(record, node, isSearchAll, true);
      return;
    }
    if (node.hasValue()) return;
    for (const HashEntry& entry : node) {
      const Member* member = find([&](const Member& m) { return (m.marker || isSearchAll) && m.key() == entry.key; });
      if (!member) continue;
      const Marker& marker = member->marker;
      member->fill(record, entry.node, marker ? marker->searchesAll(isSearchAll) : isSearchAll,
                   !marker || marker->CreateNew);
    }
  }

 private:
  struct Member {
    const std::string& key() const { return marker && !marker->key.empty() ? marker->key : name; }

    std::string name;
    Marker marker;
    std::function<void(Record&, const Hash& node, bool isSearchAll, bool createNew)> fill;
  };

  template <class T, class Owner>
  static auto filler(T Owner::*member) {
    return [member](Record& record, const Hash& node, bool isSearchAll, bool createNew) {
      T value = createNew ? T{} : record.*member;
      JasonConvertHelper::convert(value, node, isSearchAll);
      record.*member = std::move(value);
    };
  }

  template <class Test>
  const Member* find(Test test) const {
    for (const auto* members : {&properties_, &fields_})
      for (const Member& member : *members)
        if (test(member)) return &member;
    return nullptr;
  }

  Marker typeMarker_;
  std::vector<Member> properties_;
  std::vector<Member> fields_;
};

}  // namespace vellgard::JasonReflection
