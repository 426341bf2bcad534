/*
 * Forwards the game's events, user properties and settings to one analytics service, which `Init`
 * builds from the manager's fields. Calls that reach the service first ask `IsInitOK`, so what is
 * sent before `Init` is dropped and not queued. The many variants for user properties narrow down
 * to `updateUser`, and those for events to the `TrackEvent` that takes a whole event; only these
 * two touch the service for them.
 */
#include "account/AnalyticsManager.h"

#include "core/BuildSetting.h"
#include "core/Engine.h"
#include "core/Keys.h"

namespace vellgard {

using engine::Analytics;
using Change = Analytics::UserChange;
using Kind = Analytics::Kind;

VG_DESCRIBE(AnalyticsManager) {
  VG_FIELDS(IS_ENABLE, enableAutoInit, enableLog, enableAutoTrack, autoTrackType, networkType, appID, serverURL, mode,
            timeZone);
}

void AnalyticsManager::Start() {
  // Without the flag nothing starts here, and some caller has to run `Init`.
  if (enableAutoInit) Init();
}

void AnalyticsManager::Init() {
  // A second call keeps the running service and its settings.
  if (!IS_ENABLE || service_) return;
  engine::log::warning("<color=#ffcd40>Starting the analytics service</color>");
  // The key's ID is written into the field itself, so `appID` reads as the one in use from here
  // on.
  if (appID.empty()) appID = Keys::current().analyticsAppId;
  service_ = std::make_unique<Analytics>(Analytics::Settings{appID, serverURL, mode, timeZone, networkType, enableLog});
}

void AnalyticsManager::Init(const Token& token, bool log, bool autoTrack, int autoTrackKinds, int network) {
  // Checked before the fields are written, so that they go on describing the service that runs.
  if (service_) return;
  enableLog = log;
  enableAutoTrack = autoTrack;
  autoTrackType = autoTrackKinds;
  networkType = network;
  appID = token.appID;
  serverURL = token.serverURL;
  mode = token.mode;
  timeZone = token.timeZone;
  // Has to come last, as it builds the service from the fields set above. The auto-track choice is
  // only stored; `EnableAutoTrack` passes it on.
  Init();
}

// Call it after `Init`: before that it does nothing, and the request is not remembered.
void AnalyticsManager::EnableAutoTrack() {
  if (IsInitOK() && enableAutoTrack) service_->automaticEvents = autoTrackType;
}

std::string AnalyticsManager::GetDeviceId() const { return IsInitOK() ? Analytics::presets().deviceId : ""; }
std::string AnalyticsManager::GetDistinctId() const { return IsInitOK() ? service_->distinctId : ""; }

void AnalyticsManager::SetAccountID(Name id) {
  if (IsInitOK()) service_->accountId = id;
}

void AnalyticsManager::SetDistinctID(Name id) {
  if (IsInitOK()) service_->distinctId = id;
}

std::optional<AnalyticsManager::PresetProperties> AnalyticsManager::GetPresetProperties() const {
  // Tells "not started" apart from presets that happen to be empty.
  if (!IsInitOK()) return std::nullopt;
  const Analytics::Presets presets = Analytics::presets();
  return PresetProperties{presets.deviceId, presets.os, presets.osVersion, BuildSetting::CLIENT_VERSION};
}

// The one way to the service for each kind of user change, and so the one place that checks for
// it.
void AnalyticsManager::updateUser(Change change, Properties properties, Time time) {
  if (IsInitOK()) service_->updateUser(change, std::move(properties), time);
}

void AnalyticsManager::SetUserProperty(Properties properties, Time time) {
  updateUser(Change::Set, std::move(properties), time);
}

void AnalyticsManager::SetUserPropertyOnce(Properties properties, Time time) {
  updateUser(Change::SetOnce, std::move(properties), time);
}

void AnalyticsManager::AddUserProperty(Name property, Value amount) {
  updateUser(Change::Add, {{property, std::move(amount)}}, {});
}

void AnalyticsManager::AddUserProperty(Properties properties, Time time) {
  updateUser(Change::Add, std::move(properties), time);
}

void AnalyticsManager::AppendUserProperty(Properties properties, Time time) {
  updateUser(Change::Append, std::move(properties), time);
}

void AnalyticsManager::UniqAppendUserProperty(Properties properties, Time time) {
  updateUser(Change::UniqueAppend, std::move(properties), time);
}

void AnalyticsManager::UnsetUserProperty(Name property, Time time) { UnsetUserProperty(std::vector{property}, time); }

void AnalyticsManager::UnsetUserProperty(const std::vector<std::string>& properties, Time time) {
  Properties names;
  // The service takes a map for every kind of change, so each name to unset becomes a key with a
  // null value. A name given twice is one key.
  for (const std::string& property : properties) names[property] = nullptr;
  updateUser(Change::Unset, std::move(names), time);
}

void AnalyticsManager::DeleteUserProperty(Time time) { updateUser(Change::Delete, {}, time); }

void AnalyticsManager::SetSuperProperties(const Properties& properties) {
  if (!IsInitOK()) return;
  // Merges into what is there: a known name gets the new value, and names not given keep theirs.
  // With {a:1, b:2} set, giving {b:3} leaves {a:1, b:3}.
  for (const auto& [name, value] : properties) service_->commonProperties[name] = value;
}

void AnalyticsManager::SetDynamicSuperProperties(std::shared_ptr<IDynamicSuperProperties> provider) {
  // The lambda shares ownership, so the provider lives as long as the service keeps the function.
  // A null provider adds no properties.
  SetDynamicSuperProperties([provider] { return provider ? provider->GetDynamicSuperProperties() : Properties(); });
}

void AnalyticsManager::SetDynamicSuperProperties(std::function<Properties()> provider) {
  // Replaces the earlier provider, as the service holds one at a time.
  if (IsInitOK()) service_->dynamicProperties = std::move(provider);
}

void AnalyticsManager::UnsetSuperProperty(Name property) {
  if (IsInitOK()) service_->commonProperties.erase(property);
}

void AnalyticsManager::ClearSuperProperties() {
  if (IsInitOK()) service_->commonProperties.clear();
}

void AnalyticsManager::TrackEvent(Event event) {
  if (IsInitOK()) service_->track(std::move(event));
}

void AnalyticsManager::TrackEvent(Name name, Properties properties, Time time) {
  TrackEvent(Event{name, std::move(properties), time});
}

void AnalyticsManager::StartTimeTrackEvent(Name name) {
  if (IsInitOK()) service_->startTimer(name);
}

void AnalyticsManager::EndTimeTrackEvent(Name name, Properties properties, Time time) {
  // Sent as an ordinary event. Nothing here refers to the timer, so the name has to be the one
  // given to `StartTimeTrackEvent`.
  TrackEvent(name, std::move(properties), time);
}

void AnalyticsManager::TrackFirstEvent(Name name, Properties properties) {
  TrackFirstEvent(name, "", std::move(properties));
}

void AnalyticsManager::TrackFirstEvent(Name name, Name checkId, Properties properties) {
  // The empty braces leave the time at its default; the last two fields set the event's kind and
  // the ID that goes with it.
  TrackEvent(Event{name, std::move(properties), {}, Kind::First, checkId});
}

void AnalyticsManager::TrackUpdatableEvent(Name name, Properties properties, Name eventId) {
  TrackEvent(Event{name, std::move(properties), {}, Kind::Updatable, eventId});
}

void AnalyticsManager::TrackOverWritableEvent(Name name, Properties properties, Name eventId) {
  TrackEvent(Event{name, std::move(properties), {}, Kind::OverWritable, eventId});
}

void AnalyticsManager::Flush() {
  if (IsInitOK()) service_->flush();
}

void AnalyticsManager::setState(Analytics::State state) {
  if (IsInitOK()) service_->setState(state);
}

void AnalyticsManager::CalibrateTime(std::int64_t milliseconds) {
  // The service is given seconds. The cast comes before the division to keep the fraction: 1500
  // becomes 1.5, not 1.
  if (IsInitOK()) service_->calibrate(static_cast<double>(milliseconds) / 1000);
}

void AnalyticsManager::CalibrateTimeWithNtp(Name /*server*/) {
  // No time server is asked; the machine's own clock stands for its answer.
  if (IsInitOK()) service_->calibrate(engine::clock::unixTime());
}

}  // namespace vellgard
