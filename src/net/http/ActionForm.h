#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Stands for an id or amount that is not given.
inline constexpr int kNone = -1;

/// Builds and sends the form of one server action, naming the caller's parameters in their order.
class ActionForm {
 public:
  ActionForm() = default;
  /// `param` must outlive the form.
  explicit ActionForm(const Params& param) : param_(&param) {}

  /// Sends the next parameters under these names. Throws `std::out_of_range` when there are too few.
  ActionForm& take(std::initializer_list<std::string_view> names);
  ActionForm& takeIfPresent(std::string_view name);
  ActionForm& skip();

  ActionForm& add(std::string_view name, const engine::Value& value);
  ActionForm& addIfGiven(std::string_view name, int value);
  /// Throws `std::invalid_argument` for an entry without a value.
  ActionForm& addAll(const FieldTable& fields);
  /// Adds "lang": the language in use, or the one that names the game's files.
  ActionForm& lang();
  ActionForm& gameLang();

  void post(const std::string& endpoint, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
            bool forceNoConnectMenu = false);
  /// Posts to the server itself, whatever world the player is in.
  void postToServer(const std::string& endpoint, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  void download(const std::string& endpoint, const DownloadFunc& okFunc, const ErrorFunc& errorFunc);

 private:
  const Params* param_ = nullptr;
  std::size_t next_ = 0;
  Form form_;
};

}  // namespace vellgard
