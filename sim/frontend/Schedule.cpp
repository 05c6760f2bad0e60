/*
 * Replays a run's script events and snapshots by keeping an index into each time-ordered list and
 * moving it on as virtual time grows, so nothing happens twice.
 */
#include "Schedule.h"

#include <algorithm>

namespace sim::frontend {

Schedule::Schedule(std::vector<ScriptEvent> events, const Options &options)
    : events_(std::move(events)), snaps_(options.snaps), hasUntil_(options.hasUntil), untilNs_(options.untilNs) {
  // Snapshots due at the same time keep their command-line order.
  std::stable_sort(snaps_.begin(), snaps_.end(),
                   [](const Snapshot &a, const Snapshot &b) { return a.atNs < b.atNs; });
}

Schedule::Step Schedule::advance(uint64_t nowNs, ScheduleActions &actions) {
  while (nextEvent_ < events_.size() && events_[nextEvent_].atNs <= nowNs) {
    actions.apply(events_[nextEvent_++]);
  }
  while (nextSnap_ < snaps_.size() && snaps_[nextSnap_].atNs <= nowNs) {
    // The index moves on before the write, so a failed snapshot is not tried again.
    const Snapshot &snap = snaps_[nextSnap_++];
    if (!actions.snap(snap.path)) {
      error_ = "cannot write the snapshot " + snap.path;
      return Step::Failed;
    }
  }
  // Without --until this never reports Finished, even with both lists used up.
  return hasUntil_ && nowNs >= untilNs_ ? Step::Finished : Step::Running;
}

}  // namespace sim::frontend
