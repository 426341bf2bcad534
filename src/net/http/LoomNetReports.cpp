// The client's reports of its own failures.
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/runtime/Log.h"
#include "net/http/ExceptionIdentify.h"
#include "net/http/LoomNet.h"
#include "net/http/Redaction.h"
#include "net/http/Road.h"
#include "tutorial/first_time/FTEMgr.h"

namespace vellgard {
namespace {

// Prefixes that road::describe() puts before the text of a failure, so that the report still names
// its kind once the exception object is gone.
constexpr std::string_view kCastFailure = "InvalidCastException";
constexpr std::string_view kSyntaxFailure = "SyntaxError";

// While this is false, ordinary errors are dropped, but exceptions still go out.
bool reportNormalErrorToServer = true;
// Raised by a reported exception. From then on isWorthReporting() refuses everything, so the
// failures that follow from the first one bring no more reports or dialogs until
// road::forgetException() lowers it.
bool exceptionOccurred = false;

bool needsRestart(std::string_view message) { return ExceptionIdentify::Parse(message) == ExceptionIdentify::Other; }

bool isWorthReporting(std::string_view url, bool isException) {
  // A failure of clientErrLogs.php must not be reported in its turn, or each failed report would
  // start another.
  if (exceptionOccurred || (!isException && !reportNormalErrorToServer) || url.ends_with("clientErrLogs.php"))
    return false;
  // A failed updateSeed.php is ignored while the first tutorial is still running.
  FTEMgr* tutorial = ServiceLocator::GetFteMgr();
  return !(tutorial && !tutorial->isFinished() && url.ends_with("updateSeed.php"));
}

void postReport(const std::string& url, const Form& failedForm, const std::string& code, const std::string& message) {
  road::Request report{.url = LoomNet::getBaseURL() + "clientErrLogs.php"};
  if (!url.empty()) report.form.add("url", url);
  if (!failedForm.empty()) report.form.add("form_param", withoutSecrets(failedForm).body());
  report.form.add("error_code", code).add("error_info", message).add("worldId", Datas::Instance().worldid());
  // The saved log is deleted once the server has accepted it and not before, so a lost report does
  // not lose the log.
  if (url == LoomNet::CLIENT_SAVED_ERROR_LOG) report.onAccepted = [] { Datas::Instance().delErroLog(); };
  // A report that does not get through is kept, to go out with the saved log at the next start.
  report.onRefused = [url, formText = withoutSecrets(failedForm).body(), code, message](
                         const std::string& failure, const std::string& failureCode) {
    std::string entry = "Report error to clientErrLogs.php error! msg:" + failure + " errorCode:" + failureCode;
    // When the saved log itself was refused, the entry notes just this new failure; adding
    // `message` as well would write the log back into itself.
    if (url == LoomNet::CLIENT_SAVED_ERROR_LOG)
      entry += "\n";
    else
      entry += "\nlast URL:" + url + "\nerrorCode:" + code + "\nformString:" + formText + "\nerrorMsg:" + message;
    Datas::Instance().saveErrorLog(entry);
  };
  road::start(std::move(report));
}

/// The text between `marker` and the next ";".
std::string_view detailField(std::string_view detail, std::string_view marker) {
  // With the marker ";currency:", the detail ";productid:gem5;currency:EUR;x" gives "EUR". A
  // missing marker gives an empty view, and without a closing ";" the field runs to the end. The
  // view points into `detail`, which must outlive it.
  const std::size_t at = detail.find(marker);
  if (at == detail.npos) return {};
  detail.remove_prefix(at + marker.size());
  return detail.substr(0, detail.find(';'));
}

}  // namespace

std::string road::describe(const std::exception& failure) {
  // Secrets are blanked before anything else, so the prefixed texts are covered too. The prefix is
  // added only where ExceptionIdentify finds no more specific kind: a JsonSyntaxError saying "bad
  // input" then becomes "SyntaxError: bad input".
  const std::string text = withoutSecrets(failure.what());
  if (dynamic_cast<const JsonSyntaxError*>(&failure) && needsRestart(text))
    return fmt::format("{}: {}", kSyntaxFailure, text);
  if (dynamic_cast<const engine::TypeError*>(&failure) && needsRestart(text))
    return fmt::format("{}: {}", kCastFailure, text);
  return text;
}

void road::forgetException() { exceptionOccurred = false; }

void LoomNet::setReportNormalErrorToServer(bool report) { reportNormalErrorToServer = report; }

void LoomNet::reportErrorToServer(const std::string& orgUrl, const Form& orgForm, const std::string& errorCode,
                                  const std::string& errorMsg, bool isException) {
  reportErrorToServer(orgUrl, orgForm, errorCode, errorMsg, isException, isException);
}

void LoomNet::reportErrorToServer(const std::string& orgUrl, const Form& orgForm, const std::string& errorCode,
                                  const std::string& errorMsg, bool isException, bool showExceptionDlg) {
  if (!isWorthReporting(orgUrl, isException)) return;
  // This must follow the check above, which reads the flag: set earlier, it would suppress the
  // very exception being reported.
  exceptionOccurred = isException;

  const std::string code = errorCode.empty() ? "UNKONWN" : errorCode;
  const std::string message = withoutSecrets(errorMsg);
  if (isException) engine::log::warning("{}: {:.400}", orgUrl, message);
  const bool hasServer = !getBaseURL().empty();
  // The base URL is empty before a server is chosen and after LoomNet::free(); the error is then
  // saved on the device.
  if (hasServer)
    postReport(orgUrl, orgForm, code, message);
  else
    Datas::Instance().saveErrorLog("errorCode:" + code + " Msg:" + message);
  // With a server the caller decides about the dialog. Without one every exception shows it, even
  // if `showExceptionDlg` is false.
  if (hasServer ? showExceptionDlg : isException) reloadDlg(orgUrl, needsRestart(message));
}

// Goes out as an ordinary request, so neither isWorthReporting() nor an earlier exception holds it
// back.
void LoomNet::reportPaymentErrorToServer(int code, const std::string& detail) {
  Form form;
  form.add("productid", detailField(detail, ";productid:")).add("currency", detailField(detail, ";currency:"));
  form.add("detail", detail).add("errorcode", code);
  shortRequest("paymentError.php", std::move(form));
}

}  // namespace vellgard
