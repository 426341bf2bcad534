// How each endpoint is treated. A URL belongs to a list when it ends with one of its names, letter case included.
#pragma once

#include <string>
#include <string_view>

namespace vellgard::endpoints {

/// The URL that is really posted to. Every other decision is taken on the URL as the caller gave it.
std::string rewrite(std::string url);

/// Whether the screen is blocked while the request waits.
bool needConnectMenu(std::string_view url);
bool needShowNetErrorDlg(std::string_view url);
/// Whether the answer is dropped while there is no game root.
bool needGameMain(std::string_view url);
/// Whether the request goes to the real server even during the first tutorial.
bool bypassesTutorial(std::string_view url);
bool answerIsIgnored(std::string_view url);
/// Whether an exception in handling the answer is the caller's business rather than fatal.
bool survivesExceptions(std::string_view url);

/// Whether the form is signed and wrapped in an envelope.
bool needEncrypt(std::string_view url);
/// Whether the envelope's payload is left as plain base64.
bool NoEncryptionData(std::string_view url);
/// Whether the answer is plain JSON.
bool UnneedDecryption(std::string_view url);

}  // namespace vellgard::endpoints
