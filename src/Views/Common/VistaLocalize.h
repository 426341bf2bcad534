// Components that give a pane label its text: from a string key, or typed letter by letter.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

struct VistaLocalizeText : engine::Described {
  VG_CLASS(VistaLocalizeText, engine::Described)
  std::string Key;
  /// The string key that `Key` stands for.
  std::string Value;
  engine::Color Color;
};

/// On a label it sets the text, on an input the placeholder, and on an image the picture of that name.
class VistaLocalize : public Component {
  VG_CLASS(VistaLocalize, Component)

  /// When empty, the label's own text is the key.
  std::string stringKey;
  std::vector<VistaLocalizeText> keyToStringKeyMap;
  bool isOverrideLabelColor = false;
  std::string constContentSuffix;

  /// Each of these acts on the first `VistaLocalize` on or below the node, and is false when there is none.
  static bool TrySetLocalizeParameters(Node* node, std::vector<Value> parameters);
  static bool TrySetLocalizeMapKey(Node* node, std::string mapKey);
  static bool TrySetLocalizeSuffix(Node* node, std::string suffix);
  static bool TrySetContentSuffix(Node* node, std::string suffix);

  void OnLocalize();
  void SetValue(const std::string& text);

  void OnFieldsSet() override;
  void OnEnable() override { OnLocalize(); }

 private:
  template <class T>
  static bool trySet(Node* node, T VistaLocalize::*field, T value);
  std::string localized() const;

  std::vector<Value> parameters;
  std::string stringKeySuffix, mapKey, mutableContentSuffix;
};

class VistaLabelAnimation : public Component {
  VG_CLASS(VistaLabelAnimation, Component)

  static void PlayTextAnimation(PaneLabel& label, std::string content, int speed);
  /// False when the label was not being typed.
  static bool StopTextAnimation(PaneLabel& label);

  /// `speed` is in letters a second.
  void Init(std::string content, int speed);
  void Play();
  /// Shows the whole text.
  void Stop();
  void Update() override;

 private:
  Ref<PaneLabel> mLabel;
  std::string mContent;
  int mSpeed = 20;
  float mAnimationTime = 0;
  bool mIsAnimationPlaying = false;
};

}  // namespace vellgard::Views::Common
