#include "core/Singleton.h"

#include <cxxabi.h>

namespace vellgard {
namespace {

constexpr char kContainerName[] = "SingletonsContainer";

class Container : public engine::Component {
 public:
  static Container& get() {
    static engine::Ref<Container> instance;
    if (!instance) {
      engine::Node& node = engine::Node::create(kContainerName);
      node.tag = kContainerName;
      engine::scene::keep(node);
      instance = node.add<Container>();
    }
    return *instance;
  }

  void OnQuit() override {
    isShuttingDown = true;
    for (engine::Node* singleton : node().children()) engine::destroy(singleton);
  }

  bool isShuttingDown = false;
};

std::string nameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

}  // namespace

engine::Node& SingletonNodes::makeInContainer(const std::type_info& type) {
  Container& container = Container::get();
  if (container.isShuttingDown) throw engine::NullError(nameOf(type) + " was asked for while the game was quitting");
  return engine::Node::create("(singleton) " + nameOf(type), &container.node());
}

engine::Node& SingletonNodes::makeLasting(const std::type_info& type) {
  engine::Node& node = engine::Node::create(nameOf(type));
  engine::scene::keep(node);
  return node;
}

}  // namespace vellgard
