// A short announcement of the server: a sale, an event, a piece of news.
#pragma once

#include "core/Engine.h"

namespace vellgard {

struct Notice : engine::Record {
  /// Stands in for a picture that this version lacks.
  static constexpr char kDefaultImage[] = "notice_default";

  int SaleId = 0;
  std::string Title;
  int Sort = 0;
  std::string WorldId;
  /// "url:" and a web address, or a word that `Linker` knows.
  std::string Destination;
  std::string Detail;
  std::string Image;
  /// How long the chat ticker shows it.
  int Seconds = 0;
};

}  // namespace vellgard
