#include "realm/Likeness.h"

#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>

namespace realm {
namespace {

struct CheckerCloser {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Opened once; ICU lets many threads ask a checker whose settings no longer change.
const USpoofChecker* checker() {
  static const std::unique_ptr<USpoofChecker, CheckerCloser> shared = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, CheckerCloser> opened(uspoof_open(&status));
    uspoof_setChecks(opened.get(), USPOOF_CONFUSABLE, &status);
    if (U_FAILURE(status)) opened.reset();
    return opened;
  }();
  return shared.get();
}

/// The name as it reads: letter case folded away, then each letter replaced by the one that it is drawn like.
icu::UnicodeString skeleton(std::string_view name) {
  icu::UnicodeString folded = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), int32_t(name.size())));
  folded.foldCase();
  icu::UnicodeString drawn;
  UErrorCode status = U_ZERO_ERROR;
  if (const USpoofChecker* spoof = checker()) uspoof_getSkeletonUnicodeString(spoof, 0, folded, drawn, &status);
  return U_SUCCESS(status) && !drawn.isEmpty() ? drawn : folded;
}

}  // namespace

bool readAlike(std::string_view one, std::string_view other) { return skeleton(one) == skeleton(other); }

}  // namespace realm
