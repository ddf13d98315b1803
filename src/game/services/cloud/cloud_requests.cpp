/*
 * Checks the cloud dependencies and, when they are not available, tries one repair before giving
 * an outcome.
 */
#include "game/services/cloud/cloud_requests.h"

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace ilyra {

Task<Outcome<DependencyStatus>> CheckAndFixDependencies() {
  using Result = Outcome<DependencyStatus>;
  const DependencyStatus status = host().cloudAuth.CheckDependencies();
  Log::Info("Cloud dependency status: {}", EnumName(status));
  if (status == DependencyStatus::Available) co_return Result::Success(status);

  const Outcome<> repair = co_await Request<>([](auto done) { host().cloudAuth.FixDependencies(done); });
  // The status is read again, and success here does not promise `Available`; callers have to look
  // at the value as well.
  if (repair.IsSuccess()) co_return Result::Success(host().cloudAuth.CheckDependencies());
  // A repair that did not succeed was either canceled or faulted, so one flag is the negation of
  // the other.
  co_return Result::Failure(fmt::format("The repair of the cloud dependencies failed: canceled={}, faulted={}, {}",
                                        repair.IsCanceled(), !repair.IsCanceled(), repair.error));
}

}  // namespace ilyra
