/*
 * Gathers the named fields of a server action and hands them to LoomNet for sending. A cursor
 * walks the caller's positional parameters, so the order of take, takeIfPresent and skip calls
 * decides which value gets which name. Sending moves the fields out, so a form serves for one
 * request. The LoomNet helpers at the end build such a form from a table instead.
 */
#include "net/http/ActionForm.h"

#include <stdexcept>

#include "app/Datas.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"

namespace vellgard {

// With the cursor at 2, two names receive parameters 2 and 3. Fields added before a missing one
// stay in the form when this throws.
ActionForm& ActionForm::take(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (!param_ || next_ >= param_->size())
      throw std::out_of_range(fmt::format("The parameters of a server action end before \"{}\"", name));
    add(name, (*param_)[next_++]);
  }
  return *this;
}

ActionForm& ActionForm::takeIfPresent(std::string_view name) {
  return param_ && next_ < param_->size() ? take({name}) : *this;
}

// Moves the cursor without a bounds check; going past the end shows up at the next take, which
// throws, while takeIfPresent then adds nothing.
ActionForm& ActionForm::skip() {
  ++next_;
  return *this;
}

ActionForm& ActionForm::add(std::string_view name, const engine::Value& value) {
  form_.add(name, Global::GetString(value));
  return *this;
}

// Leaves the field out for -1 alone; 0 is sent as a real value.
ActionForm& ActionForm::addIfGiven(std::string_view name, int value) {
  return value == kNone ? *this : add(name, value);
}

ActionForm& ActionForm::addAll(const FieldTable& fields) {
  for (const auto& [name, value] : fields) {
    if (value.isNull())
      throw std::invalid_argument(fmt::format("The field \"{}\" of a server action has no value", name));
    add(name, value);
  }
  return *this;
}

ActionForm& ActionForm::lang() { return add("lang", Datas::Instance().GetLanguageAb()); }

ActionForm& ActionForm::gameLang() { return add("lang", Datas::Instance().getGameLanguageAb()); }

void ActionForm::post(const std::string& endpoint, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                      bool forceNoConnectMenu) {
  LoomNet::shortRequest(endpoint, std::move(form_), okFunc, errorFunc, forceNoConnectMenu);
}

void ActionForm::postToServer(const std::string& endpoint, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  LoomNet::baseRequest(LoomNet::serverUrl(endpoint), std::move(form_), okFunc, errorFunc);
}

void ActionForm::download(const std::string& endpoint, const DownloadFunc& okFunc, const ErrorFunc& errorFunc) {
  LoomNet::shortDownload(endpoint, std::move(form_), okFunc, errorFunc);
}

// Entries without a value are dropped here, whereas the two table helpers below go through addAll
// and throw on them.
void LoomNet::reqWWW(const std::string& url, const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                     bool forceNoConnectMenu) {
  ActionForm form;
  for (const auto& [name, value] : fields)
    if (!value.isNull()) form.add(name, value);
  form.post(url, okFunc, errorFunc, forceNoConnectMenu);
}

void LoomNet::shortRequestByHashtable(const std::string& url, const FieldTable& fields, const OkFunc& okFunc,
                                      const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post(url, okFunc, errorFunc);
}

void LoomNet::internalNet(const std::string& url, const FieldTable& fields, const OkFunc& okFunc) {
  ActionForm().addAll(fields).lang().post(url, okFunc);
}

}  // namespace vellgard
