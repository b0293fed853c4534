#include "smb/dml_instance_attributes.h"

#include <utility>

#include "por/access/properties.h"
#include "por/access/traits.h"
#include "records/instance.h"

namespace QelFileItemProvider {
namespace {

using InstanceManagement::Plain::Instance;
using Por::Util::AddProperty;

constexpr std::uint32_t ShareInstanceType = 18;

class InstanceAttributesEditor final : public Dml::ReportReader {
 public:
  InstanceAttributesEditor(Por::Construction::UnitFactory& factory, Por::Construction::Unit& attributes)
      : factory_(factory), attributes_(attributes) {}

  using ReportReader::Read;

  void Read(const Por::View::Unit& object) override {
    // All three are read first, so that a bad record adds nothing.
    const Instance instance(Por::BaseObjectData(object, &factory_));
    const Common::Guid hostId = instance.GetHostID();
    const std::uint32_t type = instance.GetType();
    Por::UnitPtr id = factory_.CreateGuid(instance.GetID());

    Por::Util::AddFlagTrait(*id, "ForeignKey", factory_);
    Por::Util::AddFlagTrait(*id, "Instance", factory_);
    AddProperty(attributes_, "InstanceID", std::move(id), factory_);
    AddProperty(attributes_, "InstanceType", factory_.CreateDWord(type), factory_);
    AddProperty(attributes_, "HostID", factory_.CreateGuid(hostId), factory_);
  }

 private:
  Por::Construction::UnitFactory& factory_;
  Por::Construction::Unit& attributes_;
};

Por::UnitPtr MakeSharePattern(const Common::String& path, Por::Construction::UnitFactory& factory) {
  Por::UnitPtr pattern = factory.CreateComposite();
  Por::Util::AddTrait(*pattern, "Is", factory.CreateString(Common::String(Instance::AlsoIs)), factory);
  AddProperty(*pattern, Instance::TypeKey(), factory.CreateDWord(ShareInstanceType), factory);
  AddProperty(*pattern, Instance::FullPathKey(), factory.CreateString(path), factory);
  return pattern;
}

}  // namespace

void AddShareInstanceAttributes(const Dml::SynchronousDataStore& store, const Common::String& path,
                                Por::Construction::Unit& attributes) {
  Por::Construction::UnitFactory& factory = *store.GetObjectsFactory();
  InstanceAttributesEditor editor(factory, attributes);
  store.Report(Dml::CallerLocation(QUARRIN_HERE), {MakeSharePattern(path, factory)}, editor);
}

}  // namespace QelFileItemProvider
