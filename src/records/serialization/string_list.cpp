#include "records/serialization/string_list.h"

#include "common/text/utf.h"
#include "por/access/arrays.h"
#include "por/access/traits.h"
#include "por/model/unit.h"
#include "por/serialize/layout.h"
#include "records/serialization/container.h"

namespace Serialization {
namespace {

void WriteElement(Serializer& serializer, const EntryInfo& info, const Common::String& text) {
  serializer.WriteString(info, text);
}

}  // namespace

void Serialize(Serializer& serializer, const char* name, const std::vector<Common::String>& list) {
  ValueIterator elements(list.begin(), list.end(), &WriteElement);
  SerializeVector(serializer, name, elements);
}

void Deserialize(Deserializer& deserializer, const char* name, std::vector<Common::String>& list) {
  const StructureReadScope entry(deserializer, name);
  const StructureReadScope vector(deserializer, Names::Vector);
  list.clear();

  EntryInfo item = Names::Item;
  item.flag = 1;
  while (deserializer.GetNextInfo() == item) {
    deserializer.ReadString(item, list.emplace_back());
  }
}

Por::UnitPtr MakeStringListUnit(std::span<const Common::String> list, Por::Construction::UnitFactory& factory) {
  Por::UnitPtr unit = factory.CreateArray();
  for (const Common::String& text : list) {
    Por::AppendToArray(*unit, factory.CreateString(text));
  }
  Por::Util::AddTrait(*unit,
                      Por::Serialization::LayoutTraits::IsContainer,
                      factory.CreateString(Common::WidenAscii(Names::Vector)),
                      factory);
  return unit;
}

}  // namespace Serialization
