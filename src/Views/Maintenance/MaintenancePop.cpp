// Tells the player that the server is down for maintenance. The only way on is a restart.
#include <fmt/chrono.h>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LocalTime.h"
#include "net/http/URLManager.h"

namespace vellgard::Views::Maintenance {
namespace {

// The server's own `contents` win. Without them an `endTime` is worked into the stock sentence,
// and with neither the body is empty.
std::string bodyOf(const Hash& answer) {
  const std::string_view contents = answer.child("contents").value().text();
  if (!contents.empty() || !answer.child("endTime")) return std::string(contents);
  // Clamped before formatting, so that a time out of range still gives a printable date: an
  // `endTime` of -5 is shown as 1970-01-01 00:00:00 UTC.
  const auto end = std::time_t(std::clamp<std::int64_t>(answer["endTime"].toLong(), 0, LocalTime::lastUnixTime));
  return Datas::getArString("Maintenance.Text",
                            {Value(fmt::format(" [00FF00]{:%Y-%m-%d %H:%M:%S} UTC[-]", fmt::gmtime(end)))});
}

}  // namespace

class MaintenancePop : public Common::VistaMenuPane {
  VG_CLASS(MaintenancePop, Common::VistaMenuPane)

 public:
  void OnInitWithData(const Value& param) override {
    const Hash answer = param.as<Hash>();
    url = answer.child("moreInfo").value().text();
    content->text = "[FFFFFF]" + bodyOf(answer) + "[-]";
    // With a link, both buttons stay where they were laid out. Without one, the link's button goes
    // and restart moves to x = 0, keeping its height and depth.
    if (!url.empty()) return;
    moreinfo->node().setActive(false);
    const Vec3 place = restart->node().localPosition();
    restart->node().setLocalPosition({0, place.y, place.z});
  }
  // Closes nothing here, so the back button offers no way round the restart.
  bool OnBackButton() override { return true; }
  void ClickRestart() { GameMain::restartFromAnywhere(); }
  void ClickMoreInfo() { URLManager::OpenURL(url); }

 private:
  Ref<PaneButton> restart, moreinfo;
  Ref<PaneLabel> content;
  std::string url;
};

VG_DESCRIBE(MaintenancePop) {
  VG_FIELDS(restart, moreinfo, content);
  VG_MESSAGES(ClickRestart, ClickMoreInfo);
}

}  // namespace vellgard::Views::Maintenance
