#pragma once

#include "clients/data_store/caller_location.h"
#include "clients/data_store/readers.h"
#include "common/error/error.h"
#include "common/runtime/service_holder.h"
#include "records/report_query.h"

namespace Async {
class Action;
}  // namespace Async

namespace Dml {

// Queries the host's data store for code that cannot go on without the answer. It only borrows the services, any of
// which may be null, and may be used by several threads at once.
class SynchronousDataStore {
 public:
  // These two take the host's default unit factory.
  explicit SynchronousDataStore(PostOffice* postOffice);
  SynchronousDataStore(PostOffice* postOffice, ObjectRegistry* objectRegistry);

  SynchronousDataStore(PostOffice* postOffice, Por::Construction::UnitFactory* unitFactory);
  SynchronousDataStore(PostOffice* postOffice, ObjectRegistry* objectRegistry,
                       Por::Construction::UnitFactory* unitFactory);

  // Blocks, without a time-out, until the reader has had every object that matches. Throws the host's failure
  // unchanged, and Errors::DataStoreServiceMissing without a post office.
  void Report(const CallerLocation& caller, const ReportQuery& query, ReportReader& reader) const;

  // For readers to copy objects with. Never null: throws Errors::DataStoreServiceMissing.
  Por::Construction::UnitFactory* GetObjectsFactory() const;

 private:
  PostOffice* postOffice_;
  [[maybe_unused]] ObjectRegistry* objectRegistry_;
  Por::Construction::UnitFactory* unitFactory_;
};

// Throws the holder's error for a missing object registry or, after that, post office.
SynchronousDataStore MakeSynchronousDataStore(const Runtime::ServiceHolder& services);

// Both perform the action and block until it has completed.
Common::Error RunActionSynchronously(Async::Action& action);
void RunActionOrThrow(Async::Action& action);

}  // namespace Dml
