// One page of guidance as the realm words it: a picture, a title and a text, and what a tap on it does.
#pragma once

#include <functional>
#include <string>

#include "core/HashObject.h"

namespace vellgard {

struct Guide {
  std::string Icon, Title, Message;
  std::function<void()> Handler;

  Guide() = default;
  /// Reads "icon", "title" and "info".
  explicit Guide(const Hash& node)
      : Icon(node.child("icon").toText()), Title(node.child("title").toText()), Message(node.child("info").toText()) {}
};

}  // namespace vellgard
