// Components that choose which of a pane's parts are shown.
#pragma once

#include "Views/Common/VistaPaneBase.h"
#include "engine/panes/PaneLayout.h"

namespace vellgard::Views::Common {

/// Shows one of several widgets at a time, each entering and leaving with its tweeners. Acts in the next frame.
class VistaExclusiveWidgetController : public Component {
  VG_CLASS(VistaExclusiveWidgetController, Component)

  std::vector<Ref<Node>> allWidgets;
  /// Deactivates a widget once it has left.
  bool disableAfterPopOver = false;
  Ref<Node> maskOnShown;
  std::vector<Ref<Node>> maskExceptionWidgets;

  void Push(Node* targetWidget);
  void Pop(Node* widget);
  void Update() override;

 private:
  void play(Node& widget, bool forward);
  void retireFinished();

  Ref<Node> objectToPush;
  std::vector<Ref<Node>> objectsToPop, playingObject;
};

/// A row of widgets, one for each state that is named.
class VistaFiniteStateIndicator : public Component {
  VG_CLASS(VistaFiniteStateIndicator, Component)

  Ref<engine::PaneGrid> grid;
  /// A widget template for each state.
  std::map<std::string, Ref<PaneWidget>> widgetMap;

  const std::vector<std::string>& stateValue() const { return states_; }
  /// Rebuilds in the next frame.
  void SetStateValue(std::vector<std::string> value);
  /// Rebuilds at once.
  void SetValue(std::vector<std::string> value);
  void RefreshView();

  void Update() override;

 private:
  std::vector<std::string> states_;
  bool refresh = false;
};

struct KeyObjectPair : engine::Described {
  VG_CLASS(KeyObjectPair, engine::Described)
  std::vector<Ref<Node>> shownObjects, hiddenObjects;
  void apply(bool on) const;
};

/// Shows one group of nodes for each named state.
class VistaActiveObjectsByState : public Component {
  VG_CLASS(VistaActiveObjectsByState, Component)

  std::map<std::string, KeyObjectPair> stateObjectMap;

  /// An unknown state leaves every group off.
  void SetState(const std::string& state);
  const KeyObjectPair* currentList() const { return current_; }
  void OnCreate() override;

 private:
  const KeyObjectPair* current_ = nullptr;
};

/// A pane whose content is a copy of another template.
class VistaAutoCloneTemplate : public VistaPaneBase {
  VG_CLASS(VistaAutoCloneTemplate, VistaPaneBase)

  Ref<Node> templateToClone;
  Actions onTemplateCloned;

  Ref<Node> clonedObject() const { return cloned_; }
  void Init() override;
  void AwakeInit() override { Init(); }

 private:
  Ref<Node> cloned_;
};

/// Shows one of a list of pictures.
class VistaSetImageInArray : public Component {
  VG_CLASS(VistaSetImageInArray, Component)

  Ref<PaneImage> texture, sprite;
  std::vector<engine::Picture> textureArray, spriteArray;

  int index() const { return _index; }
  /// An index that neither list has is ignored.
  void SetIndex(int value);

 private:
  int _index = 0;
};

class VistaPlayTweenByTarget : public Component {
  VG_CLASS(VistaPlayTweenByTarget, Component)

  /// Plays this node's tween triggers that aim at `target`.
  void PlayTweenByTarget(Node* target, bool forward);
  void PlayTweenForwardByTarget(Node* target) { PlayTweenByTarget(target, true); }
  void PlayTweenReverseByTarget(Node* target) { PlayTweenByTarget(target, false); }
};

class VistaWidgetArray : public Component {
  VG_CLASS(VistaWidgetArray, Component)
  std::vector<Ref<PaneWidget>> elements;
  const std::vector<Ref<PaneWidget>>& allElements() const { return elements; }
};

}  // namespace vellgard::Views::Common
