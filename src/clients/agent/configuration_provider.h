#pragma once

#include "clients/agent/option_provider.h"

namespace Msp::Agent::Configuration {

// Provides the Dto::Configuration of an agent that has not been set up: empty credentials, and port 443 of the
// registration server that the build setting QUARRIN_REGISTRATION_ADDRESS names.
class Provider final : public ::Configuration::OptionProvider {
 public:
  // The factory is borrowed.
  explicit Provider(Por::Construction::UnitFactory* factory) : factory_(factory) {}

  Common::String GetName() const override;
  ::Configuration::Option GetDefault() const override;

 private:
  Por::Construction::UnitFactory* const factory_;
};

}  // namespace Msp::Agent::Configuration
