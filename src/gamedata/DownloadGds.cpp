/*
 * Requests a table with its local version, then unpacks and checks the answer before the writer
 * gets it. `start` fills in the type, race and RAM flag itself, so callers supply only the
 * versions.
 */
#include "gamedata/DownloadGds.h"

#include "app/Datas.h"
#include "gamedata/FileZip.h"
#include "gamedata/SaveGdsToLocal.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

bool isIntact(const TableSource& table, const std::string& received, const GdsInfo& info, const std::string& digest) {
  if (table.digest == TableSource::Digest::None) return true;
  // The digest covers either the unpacked content or the bytes as received, as the table says.
  return LoomNet::getMD5Hash(table.digest == TableSource::Digest::Content ? info.gdsContent : received) == digest;
}

}  // namespace

GdsInfo DownloadGds::GetGDSInfo(const std::string& received, GdsInfo offer) {
  const bool isPacked = Datas::enablezip == 1 && offer.gdsType != SaveGdsToLocal::WORLD_MAP;
  offer.gdsContent = isPacked ? FileZip::UnZipStream(received) : received;
  return offer;
}

void DownloadGds::start(const TableSource& table, GdsInfo offer, std::string digest) {
  offer.gdsType = table.type;
  offer.raceId = Datas::Instance().getRaceId();
  offer.loadToRam = true;
  // The callbacks hold copies because the answer may come after `start` has returned and its
  // arguments are gone.
  table.request(
      table.version.get(),
      [table, offer, digest](const std::string& received) {
        GdsInfo info = GetGDSInfo(received, offer);
        if (!isIntact(table, received, info, digest)) return table.useLocalCopy();
        SaveGdsToLocal::GetInstance().SaveGds(table, std::move(info));
      },
      [table](const std::string& /*message*/, const std::string& /*code*/) { table.useLocalCopy(); });
}

}  // namespace vellgard
