#pragma once

#include <optional>

#include "net/http/Request.h"
#include "net/http/actions/AccountActions.h"
#include "net/http/actions/AllianceActions.h"
#include "net/http/actions/BossActions.h"
#include "net/http/actions/CampaignActions.h"
#include "net/http/actions/ChatActions.h"
#include "net/http/actions/CityActions.h"
#include "net/http/actions/EconomyActions.h"
#include "net/http/actions/EventActions.h"
#include "net/http/actions/ItemActions.h"
#include "net/http/actions/KnightActions.h"
#include "net/http/actions/MailActions.h"
#include "net/http/actions/MapActions.h"
#include "net/http/actions/MarchActions.h"
#include "net/http/actions/MinigameActions.h"
#include "net/http/actions/PurchaseActions.h"
#include "net/http/actions/QuestActions.h"
#include "net/http/actions/StartupActions.h"
#include "net/http/actions/TableActions.h"
#include "net/http/actions/TrackingActions.h"
#include "net/http/actions/TroopActions.h"

namespace engine {
class Component;
}

namespace vellgard {

/// A server the client knows. A world's address is the sub-domain, the world's id and the main domain.
struct ServerEntry {
  std::string name;
  std::string cat;
  std::string mainDomain;
  std::string subDomain;
};

/// The client of the game server's HTTP API: it signs and posts forms, and hands each answer to the caller's callbacks
/// on the main thread or shows its failure. The server's actions are inherited, one base class for each family.
class LoomNet : public AccountActions,
                public AllianceActions,
                public BossActions,
                public CampaignActions,
                public ChatActions,
                public CityActions,
                public EconomyActions,
                public EventActions,
                public ItemActions,
                public KnightActions,
                public MailActions,
                public MapActions,
                public MarchActions,
                public MinigameActions,
                public PurchaseActions,
                public QuestActions,
                public StartupActions,
                public TableActions,
                public TrackingActions,
                public TroopActions {
 public:
  static constexpr float TIME_OUT_DURATION = 90;  ///< Seconds of frame time.
  static constexpr const char* NET_ERROR = "NET_ERROR";
  static constexpr const char* CLIENT_EXCEPTION = "CLIENT_EXCEPTION";
  static constexpr const char* URL_US_OFFICIAL = "product";
  /// Stands in the place of a URL in the report that carries the saved error log.
  static constexpr const char* CLIENT_SAVED_ERROR_LOG = "CLIENT_SAVED_ERROR_LOG";
  static constexpr int IPHONE_PLATFORM_ID = 201;
  static constexpr int GOOGLEPLAY_PLATFORM_ID = 203;
  static constexpr int AMAZON_PLATFORM_ID = 204;

  /// Whether tile answers come enciphered; the sign-up answer decides.
  static inline bool isMapDataEncrypted = false;

  // Servers and set-up.

  /// Reads the known servers from the "server" list of the configuration.
  static void initiateDebugServer(const Hash& servers);
  static const std::vector<ServerEntry>& DebugServers();
  /// Makes these domains the official server and selects it; does nothing if either is absent.
  static void initByServerSetting(const std::optional<std::string>& subDomain,
                                  const std::optional<std::string>& mainDomain);
  static void selectServer(const std::string& name);
  /// The address of the selected server, outside any world.
  static std::string getSelectedServer();
  /// The URL of an endpoint of the selected server, outside any world.
  static std::string serverUrl(std::string_view endpoint);
  static const std::string& getBaseURL();
  static void setWorldId(int id);
  static int worldId();
  static int platformId();
  static const std::string& mobileId();

  /// `host` runs the tasks of all requests. Nothing can be sent before this call or after `free`.
  static void init(const std::string& deviceId, engine::Component* host);
  /// Ends every request without a callback.
  static void free();
  /// Rises with every `free`. A request kept to be sent later, as a retry keeps one, belongs to the session it was kept
  /// in, and is not sent in another.
  static int session();
  static void checkPlatform();
  static void initPlatform();
  static void changeMobileId(const std::string& id);
  static void InitPlayerPrefs();
  static void initGameNumber(std::int64_t number);
  static void setReportNormalErrorToServer(bool report);

  // Requests. `forceNoConnectMenu` keeps a request from blocking the screen while it waits.

  /// Posts to an endpoint of the current world.
  static void shortRequest(const std::string& url, Form form, OkFunc okFunc = {}, ErrorFunc errorFunc = {},
                           bool forceNoConnectMenu = false);
  /// Posts to a full URL.
  static void baseRequest(const std::string& url, Form form, OkFunc okFunc = {}, ErrorFunc errorFunc = {},
                          bool forceNoConnectMenu = false);
  /// With `retry` the form is one that was posted before, and goes out unchanged.
  static void baseRequest(const std::string& url, Form form, OkFunc okFunc, ErrorFunc errorFunc, bool retry,
                          bool forceNoConnectMenu);
  /// Posts the entries that have a value.
  static void reqWWW(const std::string& url, const FieldTable& fields, const OkFunc& okFunc = {},
                     const ErrorFunc& errorFunc = {}, bool forceNoConnectMenu = false);
  /// Posts every entry; one without a value is an error.
  static void shortRequestByHashtable(const std::string& url, const FieldTable& fields, const OkFunc& okFunc = {},
                                      const ErrorFunc& errorFunc = {});
  /// Posts every entry and the language.
  static void internalNet(const std::string& url, const FieldTable& fields, const OkFunc& okFunc);

  /// Downloads raw bytes: no time-out, no dialogs, and the error code is always "0".
  static void shortDownload(const std::string& url, Form form, DownloadFunc okFunc, ErrorFunc errorFunc = {});
  static void baseDownload(const std::string& url, Form form, DownloadFunc okFunc, ErrorFunc errorFunc = {});

  /// Watches the next request whose URL ends with `listenUrl`, once. That request shows no error dialog.
  using NetCallbackListener = std::function<void(bool ok, const Hash& result)>;
  static void RegistNetCallbackListener(std::string listenUrl, NetCallbackListener listener);
  static void UnRegistNetCallbackListener();

  /// Adds the common fields to `form` and returns what is to be posted: the form itself, or with `encrypt` its signed
  /// envelope, whose payload `noEncrypt` leaves readable.
  static Form conPostData(Form& form, bool encrypt = true, bool noEncrypt = false);
  static std::string getMD5Hash(std::string_view text);
  static std::string ChangeStringToMD5(std::string_view text) { return getMD5Hash(text); }

  // Answers and failures.

  /// The realm's time of the answer whose callback or dialog runs now, in whole seconds; 0 outside one, or when the
  /// answer does not tell it.
  static std::int64_t answerMoment();
  /// The place among the game's posts of the request whose answer is read now; 0 outside one, and for the answers that
  /// a tutorial makes up.
  static std::uint64_t answerTurn();
  /// A place among the game's posts for a change made now outside any answer: every post made so far has a lower one,
  /// every later post a higher one.
  static std::uint64_t placeOfChangeHere();
  /// Hands a parsed answer to the right callback or dialog; the tutorials use it for their local answers.
  static void okFuncWrapper(const std::string& url, const Form& form, const Hash& result, const OkFunc& okFunc,
                            const ErrorFunc& errorFunc);
  /// The player's text for a server error; empty until the strings are loaded.
  static std::string localError(const std::string& code, const std::string& msg = {}, const std::string& feedback = {});
  static void normalErrorDlg(const std::string& url, const std::string& code, const std::string& msg,
                             const std::string& feedback);
  /// What a request without an error callback shows for a server error, or, without a retry, for a lost answer. A
  /// caller that must also act on the failure passes its own callback and ends it with this.
  static void defaultErrorDlg(const std::string& url, const std::string& code, const std::string& msg,
                              const std::string& feedback = {});
  static void retryDlg(const std::string& url, const Form& form, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                       bool forceNoConnectMenu);
  static void reloadDlg(const std::string& url, bool restart = true);

  /// Reports a failure to the server, or to the local log while there is none. An empty URL, form or code counts as
  /// absent. An exception is reported once per run and brings up the fatal dialog.
  static void reportErrorToServer(const std::string& orgUrl, const Form& orgForm, const std::string& errorCode,
                                  const std::string& errorMsg, bool isException);
  static void reportErrorToServer(const std::string& orgUrl, const Form& orgForm, const std::string& errorCode,
                                  const std::string& errorMsg, bool isException, bool showExceptionDlg);
  static void reportPaymentErrorToServer(int code, const std::string& detail);

  /// Supplies the analytics property "device_id" anew for each event.
  struct AnalyticsDynamicMobileIdProp {
    FieldTable operator()() const;
  };
};

}  // namespace vellgard
