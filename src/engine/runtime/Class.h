// One description per class, of its fields and messages. It serves templates, cloning, messages by name, member
// paths and the journey driver.
//
//   class TrainTroop : public PopMenu {        VG_DESCRIBE(TrainTroop) {
//     VG_CLASS(TrainTroop, PopMenu)              VG_FIELDS(troopName, slider, btnTrain);
//     Ref<Label> troopName;                      VG_MESSAGES(SelectTab);
//     ...                                        description.field("style", &TrainTroop::mystyle);
//   };                                         }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Value.h"

namespace engine {

class ClassInfo;
class Cloner;
class Data;
class Loader;
template <class T>
class ClassBuilder;

/// Teaches templates a field type; see Codecs.h.
template <class T>
struct Codec;

/// The base of every described class.
class Described {
 public:
  Described() = default;
  Described(const Described&) = default;
  Described& operator=(const Described&) = default;
  virtual ~Described() = default;

  static const ClassInfo& staticClass();
  virtual const ClassInfo& classInfo() const { return staticClass(); }

  /// Calls the described message of that name; false when the class has none.
  bool receive(std::string_view message, const Value& argument = {});

  /// Visits the described objects that the fields hold or point at; list entries are named "field.0", "field.1"...
  using MemberVisitor = std::function<void(const std::string& name, Described& member)>;
  void forEachMember(const MemberVisitor& visit);
  /// Follows a path such as "head.buttons.0"; null when a part is unknown or empty.
  Described* findMember(std::string_view path);
};

/// A field, or a key that only templates know.
class Field {
 public:
  explicit Field(std::string_view fieldName) : name(fieldName) {}
  virtual ~Field() = default;
  virtual void read(Described& object, const Data& data, Loader& loader) const = 0;
  virtual void copy(Described& to, const Described& from, const Cloner& cloner) const {}
  virtual void visit(Described& object, const Described::MemberVisitor& visitor) const {}

  const std::string_view name;
};

class ClassInfo {
 public:
  using Handler = std::function<void(Described&, const Value&)>;
  using KeyReader = std::function<void(Described&, const Data&, Loader&)>;

  ClassInfo(std::string_view name, const ClassInfo* base, void (*describe)(ClassInfo&));

  /// By the name written in `VG_DESCRIBE`; null when there is none.
  static const ClassInfo* find(std::string_view name);

  std::string_view name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  bool isA(const ClassInfo& other) const;

  /// Null for a class without a default constructor.
  std::unique_ptr<Described> create() const { return std::unique_ptr<Described>(create_ ? create_() : nullptr); }
  template <class T>
  std::unique_ptr<T> createAs() const {
    auto object = create();
    return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
  }

  /// Inherited ones first.
  const std::vector<const Field*>& fields() const { return fields_; }
  const Field* findField(std::string_view name) const;
  const Handler* findMessage(std::string_view name) const;

 private:
  template <class T>
  friend class ClassBuilder;
  void addField(Field* field);
  void addKey(std::string_view name, KeyReader reader);
  void addMessage(std::string_view name, Handler handler);

  std::string_view name_;
  const ClassInfo* base_;
  Described* (*create_)() = nullptr;
  std::vector<std::unique_ptr<Field>> ownFields_;
  std::vector<const Field*> fields_;
  std::vector<std::pair<std::string_view, Handler>> messages_;
};

/// Copies a field's value into a clone, pointing handles at the clone's own parts.
template <class T>
void copyField(T& to, const T& from, const Cloner& cloner) {
  if constexpr (requires { Codec<T>::copy(to, from, cloner); })
    Codec<T>::copy(to, from, cloner);
  else
    to = from;
}

template <class T>
void visitField(T& value, const std::string& name, const Described::MemberVisitor& visitor) {
  if constexpr (requires { Codec<T>::visit(value, name, visitor); }) Codec<T>::visit(value, name, visitor);
}

template <class F>
class FieldOf final : public Field {
 public:
  FieldOf(std::string_view fieldName, F Described::*member) : Field(fieldName), member_(member) {}
  void read(Described& object, const Data& data, Loader& loader) const override {
    Codec<F>::read(object.*member_, data, loader);
  }
  void copy(Described& to, const Described& from, const Cloner& cloner) const override {
    copyField(to.*member_, from.*member_, cloner);
  }
  void visit(Described& object, const Described::MemberVisitor& visitor) const override {
    visitField(object.*member_, std::string(name), visitor);
  }

 private:
  F Described::*member_;
};

/// What the body of `VG_DESCRIBE` writes to, under the name `description`. Names must be string literals.
template <class T>
class ClassBuilder {
 public:
  static void describe(ClassInfo& info) {
    if constexpr (requires { new T; }) info.create_ = []() -> Described* { return new T; };
    ClassBuilder builder(info);
    T::describe(builder);
  }

  template <class F, class Owner>
  void field(std::string_view name, F Owner::*member) {
    info_.addField(new FieldOf<F>(name, static_cast<F Described::*>(static_cast<F T::*>(member))));
  }

  /// A template key that is not a field: `read(T&, const Data&)` or `read(T&, const Data&, Loader&)` applies it.
  /// A clone gets the result only if it lands in described fields.
  template <class Read>
  void key(std::string_view name, Read read) {
    info_.addKey(name, [read](Described& object, const Data& data, Loader& loader) {
      if constexpr (std::invocable<Read, T&, const Data&>)
        std::invoke(read, static_cast<T&>(object), data);
      else
        std::invoke(read, static_cast<T&>(object), data, loader);
    });
  }

  template <class R, class Owner>
  void message(std::string_view name, R (Owner::*method)()) {
    info_.addMessage(name, [method](Described& object, const Value&) { (static_cast<T&>(object).*method)(); });
  }
  template <class R, class Owner, class Argument>
  void message(std::string_view name, R (Owner::*method)(Argument)) {
    info_.addMessage(name, [method](Described& object, const Value& argument) {
      (static_cast<T&>(object).*method)(argument.as<std::remove_cvref_t<Argument>>());
    });
  }
  /// For overloads and adapters: `handle(T&, const Value&)`.
  template <class Handle>
    requires std::is_class_v<Handle>
  void message(std::string_view name, Handle handle) {
    info_.addMessage(name,
                     [handle](Described& object, const Value& argument) { handle(static_cast<T&>(object), argument); });
  }

 private:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}
  ClassInfo& info_;
};

}  // namespace engine

/// Opens the body of a described class, and leaves it in its public section. `Super` names the base.
#define VG_CLASS(Type, BaseType)                                   \
 private:                                                          \
  friend class ::engine::ClassBuilder<Type>;                       \
  static void describe(::engine::ClassBuilder<Type>& description); \
                                                                   \
 public:                                                           \
  using Self = Type;                                               \
  using Super = BaseType;                                          \
  static const ::engine::ClassInfo& staticClass();                 \
  const ::engine::ClassInfo& classInfo() const override { return staticClass(); }

/// Registers the class under the name as written here; the block that follows lists its fields and messages.
#define VG_DESCRIBE(Type)                                                                                    \
  const ::engine::ClassInfo& Type::staticClass() {                                                           \
    static const ::engine::ClassInfo& info =                                                                 \
        *new ::engine::ClassInfo(#Type, &Super::staticClass(), &::engine::ClassBuilder<Type>::describe);     \
    return info;                                                                                             \
  }                                                                                                          \
  [[maybe_unused]] static const ::engine::ClassInfo& VG_JOIN(registered, __COUNTER__) = Type::staticClass(); \
  void Type::describe([[maybe_unused]] ::engine::ClassBuilder<Type>& description)

#define VG_FIELDS(...) VG_EACH(VG_ONE_FIELD, __VA_ARGS__) static_cast<void>(0)
#define VG_MESSAGES(...) VG_EACH(VG_ONE_MESSAGE, __VA_ARGS__) static_cast<void>(0)

/// Lets templates write the values of an enumeration by name. Stands in the enumeration's namespace.
#define VG_ENUM(Type, ...)                                                                 \
  [[maybe_unused]] inline std::vector<std::pair<std::string_view, Type>> enumNames(Type) { \
    using Enum = Type;                                                                     \
    return {VG_EACH(VG_ONE_NAME, __VA_ARGS__)};                                            \
  }                                                                                        \
  static_assert(std::is_enum_v<Type>)

#define VG_ONE_FIELD(name) description.field(#name, &Self::name);
#define VG_ONE_MESSAGE(name) description.message(#name, &Self::name);
#define VG_ONE_NAME(name) {#name, Enum::name},

// Applies a macro to each of up to 80 arguments.
#define VG_EACH(macro, ...) VG_SCAN64(VG_EACH_STEP(macro, __VA_ARGS__))
#define VG_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(VG_EACH_AGAIN VG_PARENS(macro, __VA_ARGS__))
#define VG_EACH_AGAIN() VG_EACH_STEP
#define VG_PARENS ()
#define VG_SCAN64(...) VG_SCAN16(VG_SCAN16(VG_SCAN16(VG_SCAN16(__VA_ARGS__))))
#define VG_SCAN16(...) VG_SCAN4(VG_SCAN4(VG_SCAN4(VG_SCAN4(__VA_ARGS__))))
#define VG_SCAN4(...) VG_SCAN(VG_SCAN(VG_SCAN(VG_SCAN(__VA_ARGS__))))
#define VG_SCAN(...) __VA_ARGS__
#define VG_JOIN(a, b) VG_JOIN_NOW(a, b)
#define VG_JOIN_NOW(a, b) a##b
