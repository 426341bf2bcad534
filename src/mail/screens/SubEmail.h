// The pages that show one mail or report over the mail lists, and the pop-up of a battle's troop-by-troop detail.
#pragma once

#include <set>
#include <string>

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class Button;
class Label;
class InboxObj;
class ReportObj;

class BaseSubEmail : public SubMenu {
  VG_CLASS(BaseSubEmail, SubMenu)
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  virtual void handleReplyBtn();
  virtual void nextEmail();
  virtual void preEmail();
  virtual void handleDelete() {}
  virtual void Forward() {}
  virtual void OnAccept() {}
  virtual void OnRefuse() {}
  virtual void handleBlock();
  virtual std::string GetDetailContent() const { return {}; }

  Ref<Button> btnPre, btnNext, btnDelete, btnBlock, btnReply, btnAccept, btnRefuse, btnInviteBlock, btnFwd;

 protected:
  void DrawTitle() override;
  void DrawItem() override;
  /// Shows the item at `g_index` of `g_type`.
  virtual void show() {}
  void handleBackBtn();
  void successDeleteFunc();
  void sureToBlockUser();
  /// Reply and block need another player.
  virtual bool mayAddressSender() const { return true; }
  /// Steps through the loaded list, wrapping round; false when it is empty.
  bool step(int by);

  int _MessageType = 0;
  Hash g_header;
  int g_index = 0;
  int g_type = 0;
  int g_userId = 0;
  std::string g_messageId;
};

class SubEmailInbox : public BaseSubEmail {
  VG_CLASS(SubEmailInbox, BaseSubEmail)
  void Init(ComposedMenu* parent) override;
  void Update() override;
  void OnPop() override;
  void handleReplyBtn() override;
  void handleDelete() override;
  void Forward() override;
  void OnAccept() override;
  void OnRefuse() override;
  void handleBlock() override;
  std::string GetDetailContent() const override;

  Ref<InboxObj> inboxObject;

 protected:
  void DrawItem() override;
  void show() override;
  bool mayAddressSender() const override { return !g_isSystemUser && g_userId != 0; }

 private:
  void UpdateButtonState();
  /// The letters whose invitation the realm said no longer holds, for as long as the game runs.
  static std::set<std::string>& voidInvitations();
  bool isInvitationFromOther() const;
  void RealAccept();
  /// Tall for a question of a few paragraphs, such as a chancellor's hand-over.
  void layOutQuestion(const char* yes, const char* no, bool tall = false);
  bool g_isSystemUser = false;
};

class SubEmailReport : public BaseSubEmail {
  VG_CLASS(SubEmailReport, BaseSubEmail)
  void Init(ComposedMenu* parent) override;
  void Update() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void handleDelete() override;

  Ref<ReportObj> reportObject;
  Ref<Button> btnCompose, btnReplay;
  Ref<Label> lblFrame;

 protected:
  void DrawItem() override;
  void show() override;

 private:
  void handleReplay();
  std::string allianceAnimationId;
};

}  // namespace vellgard

namespace vellgard {

class NewDetailObj;

/// Pushed as "SubEmailDetail" with {"data": a battle node, "header": the report's header}.
class SubEmailDetail : public PopMenu {
  VG_CLASS(SubEmailDetail, PopMenu)
  void Init() override;
  void Update() override;
  void OnPush(const Value& param) override;
  void OnPop() override;

  Ref<NewDetailObj> detailObject;
  Ref<Button> btnHelp;

 protected:
  void DrawItem() override;
};

}  // namespace vellgard
