// The report view over a report stored in the mail cache, and the reports that its tests store.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"
#include "mail/screens/NewDetailObj.h"
#include "mail/screens/ReportObj.h"
#include "mail/screens/ReportRows.h"
#include "mail/screens/ScoutReportObj.h"
#include "tests/mail/MailSession.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

/// The report view over a report stored in the mail cache, as the mail screen shows it.
class ReportView : public Sandbox {
 protected:
  ReportView() {
    MessageDAO::SetMessageReady();
    Datas::Instance().setData(
        R"({"ok":true,"data":{"itemlist":{"i1":{"category":1},"i2":{"category":1},"i3":{"category":1},)"
        R"("i4":{"category":1}}}})",
        true);
  }
  /// Each report is stored under a higher id than the last, so that it heads the first page.
  Hash store(const std::string& entry) {
    const Hash record = JSONParse::Parse(entry);
    record.setLeaf("marchReportId", ++lastId);
    MessageDAO::getInstance().InsertReportMessage({record});
    Hash header;
    Message::getInstance().ShowReportList(1, [&](const std::vector<Hash>& headers) {
      if (!headers.empty()) header = headers.front();
    });
    EXPECT_TRUE(header) << entry;
    return header;
  }

  ReportObj& show(const std::string& entry) {
    ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
    view.Init();
    view.setData(store(entry));
    return view;
  }

  template <class Widget>
  static bool holds(ReportObj& view, const Ref<Widget>& entry) {
    const auto& entries = view.scrollDisplay->getUIObject();
    return std::ranges::find(entries, Ref<UIObject>(entry)) != entries.end();
  }

  /// A fight against a boss, with the player's troops unless `fought` is off.
  static std::string boss(int marchType, const std::string& body, bool fought = true) {
    return R"({"marchTypeState":0,"side1PlayerId":1001,"s1Name":"Ann","side0TileType":0,"marchType":)" +
           std::to_string(marchType) + R"(,"boxContent":{)" +
           (fought ? R"("fght":{"s1":{"r1":{"u2":{"a0":50,"a1":50}}}},)" : "") + body + "}}";
  }

  static float bottom(const UIObject& widget) { return widget.rect.y + widget.rect.height; }

  MailSession session;
  int lastId = 0;
};

}  // namespace vellgard
