// Handles that can never be followed into freed or absent memory: weak `Ref<T>` and owning `Shared<T>`.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

/// Thrown when an empty handle is followed. The frame, task and request boundaries catch it.
struct NullError : std::logic_error {
  using std::logic_error::logic_error;
};

/// `where` is the signature of the accessor, which names the type that was missing.
[[noreturn]] void throwNull(const char* where);

class Tracked;

/// A callback whose type is read by whoever it is handed to, so that wrapping it in another would lose what it says.
/// Such a type declares `HandedOverAsItIs`; `Tracked::guard` refuses it, and the callback should be guarded inside.
template <class F>
concept HandedOverAsItIs = requires { typename F::HandedOverAsItIs; };

/// Tells whether an object still exists. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Tracked* object);
  Lifeline(const Lifeline& other) : block_(other.block_) {
    if (block_) ++block_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~Lifeline() {
    if (block_ && --block_->holders == 0) delete block_;
  }

  Tracked* object() const { return block_ ? block_->object : nullptr; }
  explicit operator bool() const { return object() != nullptr; }

 private:
  friend class Tracked;
  struct Block {
    Tracked* object;
    int holders;
  };
  Block* block_ = nullptr;
};

/// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { expire(); }

  /// Wraps a callback so that it does nothing once this object is gone.
  template <class F>
    requires(!HandedOverAsItIs<F>)
  auto guard(F callback) const {
    return [ life = Lifeline(this), callback = std::move(callback) ]<class... Args>
      requires std::invocable<const F&, Args...>(Args && ... args)
    {
      if (life) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  /// Empties every handle made so far.
  void expire() {
    if (self_.block_) self_.block_->object = nullptr;
    self_ = {};
  }

 private:
  friend class Lifeline;
  mutable Lifeline self_;
};

/// A weak handle: it reads as empty once its object is destroyed, and throws when followed then.
/// Declaring, copying and testing one needs only a forward declaration of `T`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object) {}
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ ? object_ : nullptr; }
  T* operator->() const {
    if (!life_) throwNull(__PRETTY_FUNCTION__);
    return object_;
  }
  T& operator*() const { return *operator->(); }
  /// Lets a handle stand wherever a pointer is tested, compared or passed.
  operator T*() const { return get(); }

  /// The same object as another type, or empty.
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(life_.object());
  }

 private:
  T* object_ = nullptr;
  Lifeline life_;
};

/// A reference-counted record that throws when followed empty.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared(std::shared_ptr<T> other) : std::shared_ptr<T>(std::move(other)) {}

  T* operator->() const {
    if (!this->get()) throwNull(__PRETTY_FUNCTION__);
    return this->get();
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Shared<U> as() const {
    return std::dynamic_pointer_cast<U>(static_cast<const std::shared_ptr<T>&>(*this));
  }
};

template <class T, class... Args>
Shared<T> makeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The base of records that travel in a `Value` and are read back as one of their base classes.
struct Record {
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
  virtual ~Record() = default;
};

}  // namespace engine
