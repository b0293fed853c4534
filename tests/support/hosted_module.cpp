#include "tests/support/hosted_module.h"

#include <algorithm>

#include "common/uri/query_string.h"
#include "host/drivers/location.h"
#include "host/drivers/network_driver.h"
#include "por/access/properties.h"
#include "records/serialization/credentials.h"
#include "tests/support/units.h"

namespace Testing {
namespace {

Common::String EntryNameOf(Common::StringView path) {
  return Host::MakeEntryName(Host::MakeEntryName({.levels = {u"files"}}, true), path, false);
}

}  // namespace

std::string GetModuleFile() {
  return QUARRIN_MODULE_FILE;
}

HostedModule::HostedModule() {
  components.drivers.Add(Host::MakeNetworkDriver({{u"OFFICE", {{u"files", files}}}}));
}

void HostedModule::AddShareInstance(const Common::String& share, std::string_view id, std::string_view hostId) {
  const Por::UnitPtr instance = MakeUnit("{Type: 18, ID: guid(" + std::string(id) + "), HostID: guid(" +
                                         std::string(hostId) + ")}<Is: 'InstanceManagement::Instance'>");
  Por::Util::AddProperty(*instance, "FullPath", Factory().CreateString(EntryNameOf(share + u'/')), Factory());
  components.postOffice.Add(*instance);
}

Vorel::Zat::ItemKey KeyOf(Common::StringView path) {
  const char* type = "ozm::smb::file";
  if (path.empty()) {
    type = "ozm::smb::host";
  } else if (path.ends_with(u'/')) {
    type = std::count(path.begin(), path.end(), u'/') == 1 ? "ozm::smb::share" : "ozm::smb::dir";
  }
  const Common::String name = path.empty() ? Host::MakeEntryName({.levels = {u"files"}}, true) : EntryNameOf(path);
  return {Common::BuildQueryString({{u"PATH", name}, {u"WORKGROUP", u"OFFICE"}}), type};
}

Vorel::Zat::RequestOptions MakeLogonOptions(const Common::String& userName, const Common::String& password) {
  Por::UnitPtr options = Factory().CreateComposite();
  Por::Util::AddProperty(*options, "AccessToken",
                         Por::Serialization::SerializeToUnit(AccessManagement::Logon{userName, password}, &Factory()),
                         Factory());
  return options;
}

}  // namespace Testing
