// The body of the mail reading page: who, when, the subject and the text, with an action or a link under it.
#pragma once

#include <string>

#include "app/UserDetailInfo.h"
#include "core/HashObject.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;
class Linker;
class ScrollView;

class InboxObj : public UIObject {
  VG_CLASS(InboxObj, UIObject)
  void Init() override;
  void Update() override;
  void Draw() override;
  void setData(const Hash& table);
  const std::string& Content() const { return content; }
  /// The profile of the mail's other player, from the user node of the general information answer.
  static UserDetailInfo parseDataToDetailInfo(const Hash& node, const Hash& seed);

  Ref<Label> labelDate, iconEnvelope, messageToOrFrom, messageSubject, messageBody, divideline1, translateOriginText;
  Ref<Button> userName, actionBtn, translateBtn;
  Ref<Linker> linker;
  Ref<ScrollView> scrollView;

 private:
  void resultFunc(const Hash& content);
  /// Measures the body for its text and puts what stands under it, the action or the link, just below it.
  void layOutBody();
  void LinkUI(const std::string& destination, const std::string& text);
  void handleClickAction();
  void handleProfile();
  void translateClick();
  void callbackMessage(int messageId, bool ok, const std::string& language, const std::string& text);
  bool offersTranslation() const;

  std::string g_name, g_subject, content, translateMessageText, senderLang;
  int g_type = 0, MessageType = 0, g_userId = 0, g_messageId = 0;
  bool isSystemUser = false;
  int translateMessageNum = 0;
  /// The action or the link under the body, and the room between them; none for a plain mail.
  Ref<UIObject> underBody;
  float underBodyGap = 0;
  /// The name's look as a link, for the mails whose other player has a profile to open.
  Style linkStyle;
  Hash seed;
  static constexpr char urlPrefix[] = "url:";
};

}  // namespace vellgard
