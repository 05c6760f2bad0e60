// What happens at which virtual time in a run: script events, snapshots and the end.
#pragma once

#include "Options.h"
#include "Script.h"

#include <string>
#include <vector>

namespace sim::frontend {

// How the schedule reaches the board; the runner passes the real one, tests a recorder.
class ScheduleActions {
 public:
  virtual ~ScheduleActions() = default;
  virtual void apply(const ScriptEvent &event) = 0;
  virtual bool snap(const std::string &path) = 0;   // false when the file cannot be written
};

class Schedule {
 public:
  enum class Step { Running, Finished, Failed };

  Schedule() = default;
  Schedule(std::vector<ScriptEvent> events, const Options &options);

  // Called each time virtual time has advanced to nowNs: applies the events due by then in
  // script order, then takes the due snapshots, then reports Finished once --until is reached.
  // Failed when a snapshot could not be written; error() says which.
  Step advance(uint64_t nowNs, ScheduleActions &actions);
  const std::string &error() const { return error_; }

 private:
  std::vector<ScriptEvent> events_;
  std::vector<Snapshot> snaps_;   // in time order
  size_t nextEvent_ = 0;
  size_t nextSnap_ = 0;
  bool hasUntil_ = false;
  uint64_t untilNs_ = 0;
  std::string error_;
};

}  // namespace sim::frontend
