// Stands in for an event-tracking service. It keeps the latest events in memory; nothing leaves the machine.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Value.h"

namespace engine {

class Analytics {
 public:
  using Properties = std::map<std::string, Value>;
  using Time = std::optional<double>;  ///< Unix seconds; now when left out.

  enum class State { Normal, Pause, Stop, SaveOnly };
  enum class Kind { Plain, First, Updatable, OverWritable };
  enum class UserChange { Set, SetOnce, Add, Append, UniqueAppend, Unset, Delete };

  struct Settings {
    std::string appId, serverUrl;
    int mode = 0, timeZone = 0, networkType = 1;
    bool log = false;
  };

  struct Event {
    std::string name;
    Properties properties{};
    Time time{};
    Kind kind = Kind::Plain;
    std::string extraId{};
  };

  struct UserUpdate {
    UserChange change;
    Properties properties;
    double time;
  };

  struct Presets {
    std::string deviceId, os, osVersion;
  };

  explicit Analytics(Settings settings) : settings_(std::move(settings)) {}

  /// Adds the ids, the common properties and the duration of a timed event.
  void track(Event event);
  void startTimer(const std::string& eventName);
  void updateUser(UserChange change, Properties properties, Time time);
  /// Counts what is queued as sent, unless the state holds it back.
  void flush();
  void setState(State state);
  void calibrate(double unixNow);
  static Presets presets();

  const std::deque<Event>& events() const { return events_; }
  const std::deque<UserUpdate>& userUpdates() const { return userUpdates_; }

  std::string accountId, distinctId;
  Properties commonProperties;
  std::function<Properties()> dynamicProperties;
  int automaticEvents = 0;

 private:
  bool isRecording() const { return state_ == State::Normal || state_ == State::SaveOnly; }
  double now() const;

  Settings settings_;
  State state_ = State::Normal;
  double clockOffset_ = 0;
  std::map<std::string, double> timers_;
  std::set<std::pair<std::string, std::string>> firstEvents_;
  std::deque<Event> events_;
  std::deque<UserUpdate> userUpdates_;
};

}  // namespace engine
