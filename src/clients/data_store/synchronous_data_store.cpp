/*
 * Turns the data store's asynchronous actions into blocking calls. A query is wrapped in an
 * action, the action is run with a handler that the calling thread waits on, and the resulting
 * error is returned or thrown. The constructors accept null services; the check comes with the
 * call that needs one.
 */
#include "clients/data_store/synchronous_data_store.h"

#include "async/job_control.h"
#include "async/waiting_handler.h"
#include "clients/data_store/actions.h"
#include "clients/data_store/errors.h"
#include "por/model/basic_operations.h"

namespace Dml {

SynchronousDataStore::SynchronousDataStore(PostOffice* postOffice)
    : SynchronousDataStore(postOffice, nullptr, Por::GetViewUnitFactory()) {}

SynchronousDataStore::SynchronousDataStore(PostOffice* postOffice, ObjectRegistry* objectRegistry)
    : SynchronousDataStore(postOffice, objectRegistry, Por::GetViewUnitFactory()) {}

SynchronousDataStore::SynchronousDataStore(PostOffice* postOffice, Por::Construction::UnitFactory* unitFactory)
    : SynchronousDataStore(postOffice, nullptr, unitFactory) {}

SynchronousDataStore::SynchronousDataStore(PostOffice* postOffice, ObjectRegistry* objectRegistry,
                                           Por::Construction::UnitFactory* unitFactory)
    : postOffice_(postOffice), objectRegistry_(objectRegistry), unitFactory_(unitFactory) {}

void SynchronousDataStore::Report(const CallerLocation& caller, const ReportQuery& query, ReportReader& reader) const {
  if (postOffice_ == nullptr) {
    throw MakeServiceMissingError(QUARRIN_HERE, "PostOffice");
  }
  // The action can live in this frame and borrow the reader, because the next call does not return
  // before the run has completed.
  Actions::Report report(caller, query, reader, postOffice_);
  RunActionOrThrow(report);
}

Por::Construction::UnitFactory* SynchronousDataStore::GetObjectsFactory() const {
  if (unitFactory_ == nullptr) {
    throw MakeServiceMissingError(QUARRIN_HERE, "UnitFactory");
  }
  return unitFactory_;
}

SynchronousDataStore MakeSynchronousDataStore(const Runtime::ServiceHolder& services) {
  Por::Construction::UnitFactory* const unitFactory = services.GetUnitFactory();
  // Fetched in a statement of its own ahead of the post office, so that the registry's error is
  // the one thrown if both are missing.
  ObjectRegistry* const objectRegistry = services.GetObjectRegistry();
  return {services.GetPostOffice(), objectRegistry, unitFactory};
}

Common::Error RunActionSynchronously(Async::Action& action) {
  Async::JobControl control;
  Async::WaitingHandler handler(/*autoReset=*/true);
  control.SafeRun(action, handler, /*owner=*/nullptr);
  // Blocking here also keeps the control and the handler alive until the run has completed.
  return handler.Wait();
}

void RunActionOrThrow(Async::Action& action) {
  Common::ThrowIfFailed(RunActionSynchronously(action));
}

}  // namespace Dml
