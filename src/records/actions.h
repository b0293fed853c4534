#pragma once

#include "records/record.h"

// Two records of the protection framework that carry nothing but their type name.
namespace Vorel::Dto {

class Action : public Records::Record<Action> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::Action";
};

class SlicingConfiguration : public Records::Record<SlicingConfiguration> {
 public:
  using Record::Record;

  static constexpr Common::StringView TypeName = u"Vorel::Dto::SlicingConfiguration";
};

}  // namespace Vorel::Dto
