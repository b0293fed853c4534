/*
 * Lets a test set expectations on the property errors reported to a handler.
 */
#pragma once

#include <gmock/gmock.h>

#include "por/model/error_handler.h"
#include "por/model/name_key.h"

namespace Testing {

class MockErrorHandler : public Por::ErrorHandler {
 public:
  MOCK_METHOD(void, PropertyNotFound, (const Por::NameKey&), (const, override));
  // The two kinds have the same type, so only their order tells them apart.
  MOCK_METHOD(void, PropertyTypeMismatch, (const Por::NameKey&, Por::ValueTypeIndex, Por::ValueTypeIndex),
              (const, override));
  MOCK_METHOD(void, PropertyProcessingError, (const Por::NameKey&, const Common::Error&), (const, override));
};

}  // namespace Testing
