#include "host/components/courier.h"

#include <new>

#include "async/operation_description.h"
#include "common/error/errors.h"
#include "host/components/errors.h"

namespace Host {

Common::Error Courier::DescribeCaughtException() {
  try {
    throw;
  } catch (const Common::Error& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return {Common::Errors::OutOfMemory, "There is not enough memory.", QUARRIN_HERE};
  } catch (const std::exception& exception) {
    return {Errors::ReaderFailed, exception.what(), QUARRIN_HERE};
  } catch (...) {
    Async::RethrowThreadCancellation();
    return {Errors::ReaderFailed, "A reader threw an unknown exception.", QUARRIN_HERE};
  }
}

}  // namespace Host
