/*
 * Fills labels, inputs and images from string keys, and types text into labels over time. For a
 * key, OnLocalize picks the mapped or own key, looks up the text, fills in the parameters, adds
 * the suffixes and passes the result to SetValue. The static setters store one value on the first
 * component found and localize again at once. The typing animation enables itself on Play and
 * disables itself when the text is complete.
 */
#include "Views/Common/VistaLocalize.h"

#include "Views/Common/VistaInput.h"
#include "core/Global.h"
#include "core/Text.h"

namespace vellgard::Views::Common {

namespace {

/// Whether the pattern has a placeholder that so many parameters do not fill.
bool asksForMore(std::string_view pattern, std::size_t parameterCount) {
  // With two parameters, "{0} of {2}" asks for more, since index 2 is not below 2, while "{0} of
  // {1}" does not. Braces whose content is not an integer are passed over.
  for (auto open = pattern.find('{'); open != pattern.npos; open = pattern.find('{', open + 1)) {
    const auto index = Text::parseInteger(pattern.substr(open + 1, pattern.find('}', open) - open - 1));
    if (index && std::cmp_greater_equal(*index, parameterCount)) return true;
  }
  return false;
}

}  // namespace

VG_DESCRIBE(VistaLocalizeText) { VG_FIELDS(Key, Value, Color); }
VG_DESCRIBE(VistaLocalize) { VG_FIELDS(stringKey, keyToStringKeyMap, isOverrideLabelColor, constContentSuffix); }
VG_DESCRIBE(VistaLabelAnimation) { VG_FIELDS(mLabel, mSpeed); }

template <class T>
bool VistaLocalize::trySet(Node* node, T VistaLocalize::*field, T value) {
  VistaLocalize* found = node ? node->getInTree<VistaLocalize>() : nullptr;
  if (!found) return false;
  found->*field = std::move(value);
  found->OnLocalize();
  return true;
}

bool VistaLocalize::TrySetLocalizeParameters(Node* node, std::vector<Value> parameters) {
  return trySet(node, &VistaLocalize::parameters, std::move(parameters));
}

bool VistaLocalize::TrySetLocalizeMapKey(Node* node, std::string mapKey) {
  return trySet(node, &VistaLocalize::mapKey, std::move(mapKey));
}

bool VistaLocalize::TrySetLocalizeSuffix(Node* node, std::string suffix) {
  return trySet(node, &VistaLocalize::stringKeySuffix, std::move(suffix));
}

bool VistaLocalize::TrySetContentSuffix(Node* node, std::string suffix) {
  return trySet(node, &VistaLocalize::mutableContentSuffix, std::move(suffix));
}

// The key is taken before the label has had the chance to translate it.
void VistaLocalize::OnFieldsSet() {
  // Only an empty key is filled in, so once a translation has replaced the label's text it is not
  // mistaken for the key.
  if (const auto* label = node().get<PaneLabel>(); label && stringKey.empty()) stringKey = label->text;
}

void VistaLocalize::OnLocalize() {
  const auto entry = std::find_if(keyToStringKeyMap.begin(), keyToStringKeyMap.end(),
                                  [&](const VistaLocalizeText& text) { return !mapKey.empty() && text.Key == mapKey; });
  const bool mapped = entry != keyToStringKeyMap.end();
  // The mapped key replaces the own key for good: a later map key without an entry leaves this one
  // in use.
  if (mapped) stringKey = entry->Value;
  OnFieldsSet();
  if (stringKey.empty() && stringKeySuffix.empty()) return;

  // Replacing comes after joining, so a backslash followed by n becomes a line break in the
  // suffixes too.
  SetValue(Text::replaceAll(localized() + constContentSuffix + mutableContentSuffix, "\\n", "\n"));
  if (auto* label = node().get<PaneLabel>(); label && mapped && isOverrideLabelColor) label->setTextColor(entry->Color);
}

std::string VistaLocalize::localized() const {
  const std::string text = VistaMediator::GetLocalizedString(stringKey + stringKeySuffix);
  if (parameters.empty()) return text;
  // A text with too few parameters is shown unformatted, with its placeholders visible, and a
  // warning is logged.
  if (!asksForMore(text, parameters.size())) return Global::Format(text, parameters);
  engine::log::warning("text parse error");
  return text;
}

void VistaLocalize::SetValue(const std::string& text) {
  if (text.empty()) return;
  // The order matters on a node with several of these: an input takes the text as its placeholder,
  // and a label or image beside it is left alone.
  if (auto* input = node().get<PaneInput>()) {
    input->placeholder = text;
  } else if (auto* label = node().get<PaneLabel>()) {
    label->text = text;
  } else if (auto* image = node().get<PaneImage>()) {
    image->setPicture(text);
    image->fitToPicture();
  }
}

void VistaLabelAnimation::PlayTextAnimation(PaneLabel& label, std::string content, int speed) {
  // A label has one animation component, so playing again restarts it with the new text.
  auto& animation = label.node().getOrAdd<VistaLabelAnimation>();
  animation.Init(std::move(content), speed);
  animation.Play();
}

bool VistaLabelAnimation::StopTextAnimation(PaneLabel& label) {
  auto* animation = label.node().get<VistaLabelAnimation>();
  if (!animation || !animation->mIsAnimationPlaying) return false;
  animation->Stop();
  return true;
}

void VistaLabelAnimation::Init(std::string content, int speed) {
  mContent = std::move(content);
  mSpeed = speed;
  if (!mLabel) mLabel = node().get<PaneLabel>();
}

void VistaLabelAnimation::Play() {
  // Without text or label nothing starts, and an animation already running is not halted here.
  if (mContent.empty() || !mLabel) return;
  mAnimationTime = 0;
  mIsAnimationPlaying = true;
  setEnabled(true);
}

void VistaLabelAnimation::Stop() {
  mIsAnimationPlaying = false;
  setEnabled(false);
  if (mLabel) mLabel->text = mContent;
}

void VistaLabelAnimation::Update() {
  if (!mIsAnimationPlaying) return;
  mAnimationTime += engine::clock::deltaTime();
  // At a speed of 20, half a second shows 10 letters, and a text of 12 is complete after 0.6
  // seconds. The count comes from the total time, so a slow frame adds several letters at once.
  const int typed = engine::saturate<int>(mAnimationTime * float(mSpeed));
  if (typed >= Text::length(mContent)) return Stop();
  mLabel->text = Text::substring(mContent, 0, typed);
}

}  // namespace vellgard::Views::Common
