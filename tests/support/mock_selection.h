/*
 * Stands in for the selection with gMock methods, so that a test decides which job each call
 * returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "async/action.h"
#include "protection/selection.h"

namespace Testing {

// In the place of the host's own selection.
class MockSelection : public Vorel::Qel::Selection {
 public:
  // Without an action set by the test, gMock returns an empty pointer and the handler is not
  // called.
  MOCK_METHOD(std::shared_ptr<Async::Job>, Include,
              (const Vorel::Zat::ItemKey&, const std::shared_ptr<const Por::View::Unit>&, Async::ActionHandler&),
              (override));
  MOCK_METHOD(std::shared_ptr<Async::Job>, Exclude, (const Vorel::Zat::ItemKey&, Async::ActionHandler&), (override));
  MOCK_METHOD(std::shared_ptr<Async::Job>, Commit, (Async::ActionHandler&), (override));
};

}  // namespace Testing
