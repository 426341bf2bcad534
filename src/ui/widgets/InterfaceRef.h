// A weak handle to a tracked object by one of its interfaces.
#pragma once

#include "engine/runtime/Ref.h"

namespace vellgard {

template <class Interface>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  // `Interface` need not derive from `Tracked`: the cast searches the whole object for it. A null
  // object is allowed and gives an empty handle.
  InterfaceRef(Interface* object) : object_(object), life_(dynamic_cast<const engine::Tracked*>(object)) {
    if (object && !life_) throw std::logic_error("A handler or touchable must also be a component or Tracked");
  }
  template <std::derived_from<Interface> T>
  InterfaceRef(const engine::Ref<T>& object) : InterfaceRef(object.get()) {}

  // `object_` is not cleared when the object dies, so `life_` has to be asked before it is used.
  Interface* get() const { return life_ ? object_ : nullptr; }
  operator Interface*() const { return get(); }
  Interface* operator->() const {
    if (!life_) engine::throwNull(__PRETTY_FUNCTION__);
    return object_;
  }

 private:
  Interface* object_ = nullptr;
  engine::Lifeline life_;
};

}  // namespace vellgard
