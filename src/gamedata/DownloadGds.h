// Fetches one stale table, checks it and hands it to the background writer.
#pragma once

#include <string>

#include "gamedata/TableSource.h"

namespace vellgard {

class DownloadGds {
 public:
  /// `offer` holds the server's versions. A failed request or a wrong digest silently leaves the local copy in use.
  static void start(const TableSource& table, GdsInfo offer, std::string digest);
  /// The offer with the received bytes as its content, unpacked when downloads are compressed.
  static GdsInfo GetGDSInfo(const std::string& received, GdsInfo offer);
};

}  // namespace vellgard
