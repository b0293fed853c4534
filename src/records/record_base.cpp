#include "records/record_base.h"

#include "por/access/copy_unit.h"

namespace Records {

Por::UnitPtr BuildRecordUnit(Por::DynamicConstructor build, Por::Construction::UnitFactory* factory) {
  return Builder(factory).BeginComposite().Apply(build).End().Release();
}

bool RecordBase::IsSet(const Por::NameKey& name) const {
  return IsValueSet(Por::ConstDataAccessor(&Branch())[name]);
}

std::shared_ptr<Por::Construction::Unit> RecordBase::GetUnitCopy(const Por::NameKey& name) const {
  return Convert(name, &Por::Util::CopyUnit);
}

Por::Construction::Unit* RecordBase::MarkAsSet(const Por::NameKey& name) const {
  Por::Util::ClearNilTrait(Branch(), name);
  // Both throw for a record that is only partly set up, whatever its unit holds and before the handler hears of it.
  Factory();
  Root();
  Por::Construction::Property* const property = Por::Util::FindProperty(Branch(), name);
  return property != nullptr ? &property->GetValue() : nullptr;
}

Por::Construction::Unit* RecordBase::FindForReading(const Por::NameKey& name) const {
  Por::Construction::Unit* const unit = MarkAsSet(name);
  if (unit == nullptr) {
    Handler().PropertyNotFound(name);
  }
  return unit;
}

}  // namespace Records
