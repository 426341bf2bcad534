// The support pop-up of the profile: reporting a bug and the knowledge base, both pages that the realm names.
#pragma once

#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class Label;
class ScrollView;

class BugsAndIssues : public PopMenu {
  VG_CLASS(BugsAndIssues, PopMenu)

 public:
  /// The open pop-up, or none.
  static Ref<BugsAndIssues> getInstance() { return instance; }
  /// Asks the realm for the page of a help kind and opens it in the browser.
  static void openHelp(int kind);

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;

  Ref<Button> btnBug, btnKnowledge;
  Ref<Label> divideLine1, divideLine2, description;
  Ref<ScrollView> scrollView;

 protected:
  void DrawItem() override;

 private:
  static inline Ref<BugsAndIssues> instance;
};

}  // namespace vellgard
