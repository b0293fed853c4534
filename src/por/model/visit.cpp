#include "por/model/visit.h"

namespace Por {

template class Detail::VisitorAdaptor<View::UnitReader, Util::GetValueTypeIndexVisitor>;
template class Detail::VisitorAdaptor<Modification::UnitWriter, Util::GetValueTypeIndexVisitor>;
template class Detail::VisitorAdaptor<Construction::UnitBuilder, Util::GetValueTypeIndexVisitor>;

ValueTypeIndex Util::GetValueTypeIndex(const View::Unit& unit) {
  GetValueTypeIndexVisitor functor;
  Visit(unit, functor);
  return functor.kind;
}

}  // namespace Por
