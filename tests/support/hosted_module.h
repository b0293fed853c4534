#pragma once

#include <memory>
#include <string>

#include "host/components/loaded_module.h"
#include "host/components/standard_components.h"
#include "tests/support/failing_components.h"
#include "tests/support/items.h"
#include "tests/support/memory_source.h"

namespace Testing {

// The path of libquarrin.so in the build tree.
std::string GetModuleFile();

// The built library in a host whose network is the workgroup "OFFICE" with the one host "files", at first without
// shares. Declare it before anything that keeps items or errors of the module.
struct HostedModule {
  HostedModule();

  Vorel::Zat::ItemProvider& Smb() const { return module.GetProvider("SmbFileItemProvider"); }

  // Makes the data store know the share of "files" with this name as an instance.
  void AddShareInstance(const Common::String& share, std::string_view id, std::string_view hostId);

  const std::shared_ptr<MemorySource> files = std::make_shared<MemorySource>();
  Host::StandardComponents components;
  FailingComponentProvider lookups{components.provider};  // Through which the module finds the components.
  Host::LoadedModule module{GetModuleFile(), lookups};
};

// The key of "share/dir/" or "share/dir/file" on the host "files"; the empty path is the host itself.
Vorel::Zat::ItemKey KeyOf(Common::StringView path);

// Request options that carry a logon.
Vorel::Zat::RequestOptions MakeLogonOptions(const Common::String& userName, const Common::String& password);

}  // namespace Testing
