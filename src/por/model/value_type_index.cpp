#include "por/model/value_type_index.h"

#include <array>

#include "common/text/format.h"

namespace Por::Util {

Common::String GetKindName(ValueTypeIndex kind) {
  static constexpr std::array<Common::StringView, KindCount> Names = {
      u"nil",    u"boolean", u"byte", u"sbyte", u"word",   u"sword", u"dword", u"sdword",    u"qword",
      u"sqword", u"double",  u"blob", u"guid",  u"string", u"error", u"array", u"composite",
  };
  const auto index = static_cast<std::uint32_t>(kind);
  return index < Names.size() ? Common::String(Names[index]) : Common::Format(u"{0}", index);
}

}  // namespace Por::Util
