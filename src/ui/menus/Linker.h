// Links in mail, notices and help: buttons that open a screen of the game, by its kind, or a web address.
#pragma once

#include "ui/widgets/Button.h"

namespace vellgard {

class Linker : public Button {
  VG_CLASS(Linker, Button)

  Linker();

  /// Follows a link without a button. An unknown kind does nothing.
  static void DefaultActionHandler(std::string_view operationType);

  void setUrlLinker(std::string caption, std::string address);
  /// An unknown kind keeps the action that the link had.
  void setInnerLinker(std::string caption, std::string kind, bool fitCaption = true);
  void autoSize();
  void OpenURL() const;
  /// The button's own `OnClick`, if it has one, comes in place of the link.
  void Click(const Value& param = {}) override;

  std::string linkerType, url;
  std::function<void()> InnerClick;

 protected:
  /// Who may follow a kind of link.
  enum Follower { kByLinker = 1, kByButton = 2, kByDefault = 4 };

  explicit Linker(Follower as) : follower(as) {}

 private:
  static std::function<void()> openerOf(std::string_view kind, Follower follower);

  Follower follower = kByLinker;
};

/// A link that looks like a button, and keeps its size for a web address.
class LinkButton : public Linker {
  VG_CLASS(LinkButton, Linker)

  LinkButton() : Linker(kByButton) {}
};

}  // namespace vellgard
