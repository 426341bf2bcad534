/*
 * Declares a component that holds the service's settings as fields and owns the service itself.
 * The settings come from the described fields or from a `Token`, and `Init` reads them once, when
 * it builds the service. After that, tracking and property calls go through the service, while
 * `Pause`, `Stop`, `SaveOnly` and `Resume` only switch its state and never destroy it.
 */
#pragma once

// The game's one entry to the analytics service. Until the service is started, every call does nothing.

#include <memory>

#include "core/Singleton.h"
#include "engine/device/Analytics.h"

namespace vellgard {

class AnalyticsManager : public Assets::Script::Common::Singleton<AnalyticsManager> {
  VG_CLASS(AnalyticsManager, engine::Component)

  using Properties = engine::Analytics::Properties;
  using Time = engine::Analytics::Time;
  using Event = engine::Analytics::Event;
  using Name = const std::string&;

  /// Gives common properties that are computed anew for every event.
  class IDynamicSuperProperties {
   public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~IDynamicSuperProperties() = default;
    virtual Properties GetDynamicSuperProperties() = 0;
  };

  // The connection settings that the longer `Init` copies over the fields of the same names.
  struct Token {
    std::string appID, serverURL;
    int mode = 0, timeZone = 0;
  };

  struct PresetProperties {
    std::string DeviceId, OS, OSVersion, AppVersion;
  };

  static constexpr int kAllAutomaticEvents = 51;

  void Start() override;
  void Init();
  void Init(const Token& token, bool log, bool autoTrack, int autoTrackKinds, int network);
  // Both are needed: turning `IS_ENABLE` off later silences the calls, although the service still
  // exists.
  bool IsInitOK() const { return IS_ENABLE && service_; }
  // Null until `Init` has built it. The manager keeps ownership, and `IS_ENABLE` is not looked at
  // here.
  const engine::Analytics* service() const { return service_.get(); }

  void EnableAutoTrack();
  std::string GetDeviceId() const;
  void SetAccountID(Name id);
  // An empty ID stands for no account, so this too has no effect before the service starts.
  void ClearAccountID() { SetAccountID(""); }
  void SetDistinctID(Name id);
  std::string GetDistinctId() const;
  std::optional<PresetProperties> GetPresetProperties() const;

  void SetUserProperty(Properties properties, Time time = {});
  void SetUserPropertyOnce(Properties properties, Time time = {});
  void AddUserProperty(Name property, engine::Value amount);
  void AddUserProperty(Properties properties, Time time = {});
  void AppendUserProperty(Properties properties, Time time = {});
  void UniqAppendUserProperty(Properties properties, Time time = {});
  void UnsetUserProperty(Name property, Time time = {});
  void UnsetUserProperty(const std::vector<std::string>& properties, Time time = {});
  void DeleteUserProperty(Time time = {});

  void SetSuperProperties(const Properties& properties);
  void SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider);
  // Both overloads set the same provider, so the later call wins.
  void SetDynamicSuperProperties(std::function<Properties()> provider);
  void UnsetSuperProperty(Name property);
  void ClearSuperProperties();

  void TrackEvent(Event event);
  void TrackEvent(Name name, Properties properties = {}, Time time = {});
  void StartTimeTrackEvent(Name name);
  void EndTimeTrackEvent(Name name, Properties properties = {}, Time time = {});
  void TrackFirstEvent(Name name, Properties properties = {});
  // `checkId` travels with the event as its ID; the shorter overload sends an empty one.
  void TrackFirstEvent(Name name, Name checkId, Properties properties);
  void TrackUpdatableEvent(Name name, Properties properties, Name eventId);
  void TrackOverWritableEvent(Name name, Properties properties, Name eventId);

  void Flush();
  void Pause() { setState(engine::Analytics::State::Pause); }
  void Stop() { setState(engine::Analytics::State::Stop); }
  void SaveOnly() { setState(engine::Analytics::State::SaveOnly); }
  void Resume() { setState(engine::Analytics::State::Normal); }
  void CalibrateTime(std::int64_t milliseconds);
  void CalibrateTimeWithNtp(Name server);

  bool IS_ENABLE = true;
  // Off by default, so `Start` leaves the service alone and the game chooses when to call `Init`.
  bool enableAutoInit = false;
  // Passed to the service once, when it is built; changing the field later does not pass it on
  // again.
  bool enableLog = true;
  bool enableAutoTrack = true;
  // Read by `EnableAutoTrack` and not by `Init`, so it can still be changed between the two.
  int autoTrackType = kAllAutomaticEvents;
  int networkType = 1;
  std::string appID;  ///< The one among the keys when left empty.
  std::string serverURL;
  int mode = 0;
  int timeZone = 0;

 private:
  void updateUser(engine::Analytics::UserChange change, Properties properties, Time time);
  void setState(engine::Analytics::State state);

  // Set once by `Init` and not reset by the other methods, which is why a second `Init` finds it
  // and returns.
  std::unique_ptr<engine::Analytics> service_;
};

}  // namespace vellgard
