/*
 * Frees unused assets on a repeating timer that begins when the component starts.
 */
#include "game/framework/resources/garbage_collector.h"

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(GarbageCollector) { FIELD(m_repeatTime); }

void GarbageCollector::EnableGarbageCollection() {
  // Ends an earlier repetition first, so that enabling twice doesn't leave two timers running.
  repetition.Kill();
  repetition = CallRepeating(m_repeatTime, m_repeatTime, {this, &GarbageCollector::OnGarbageCollect});
}

void GarbageCollector::OnGarbageCollect() {
  // The tick that finds this ends the timer without freeing anything.
  if (m_repeatTime <= 0) {
    Log::Info("OnGarbageCollect: cancelled");
    return repetition.Kill();
  }
  Log::Info("OnGarbageCollect");
  Assets::current().FreeUnused();
}

}  // namespace ilyra
