#include "common/uri/query_string.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/error/error.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "smb/smb_item_key.h"

// The bytes as UTF-8: the local id of an item as the host hands it back, and the parts of one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Common::String text = Fuzzing::Utf8Text(data, size);
  // The id of an SMB item: a path and a workgroup, here the text before and after its first line break.
  const std::size_t lineBreak = std::min(text.find(u'\n'), text.size());
  const Common::String path = text.substr(0, lineBreak);
  const Common::String workgroup = text.substr(std::min(lineBreak + 1, text.size()));
  const Common::String id = QelFileItemProvider::MakeSmbKeyId(path, workgroup);
  // Texts end at a NUL.
  QUARRIN_FUZZ_CHECK(QelFileItemProvider::GetSmbKeyPath(id) == Common::UntilNul(Common::StringView(path)));
  QUARRIN_FUZZ_CHECK(QelFileItemProvider::GetSmbKeyWorkgroup(id) == Common::UntilNul(Common::StringView(workgroup)));

  Common::QueryMap pairs;
  try {
    Common::ParseQueryString(text, pairs);
  } catch (const Common::Error& error) {
    // A checked lookup fails as the whole text does, whatever the key.
    try {
      static_cast<void>(Common::FindCheckedQueryValue(text, u"PATH"));
      QUARRIN_FUZZ_CHECK(!"a checked lookup passed a bad value");
    } catch (const Common::Error& again) {
      QUARRIN_FUZZ_CHECK(again.GetCode() == error.GetCode());
    }
    return 0;
  }
  for (const auto& [key, value] : pairs) {
    QUARRIN_FUZZ_CHECK(Common::FindQueryValue(text, key) == value);
    QUARRIN_FUZZ_CHECK(Common::FindCheckedQueryValue(text, key) == value);
  }

  Common::QueryMap again;
  Common::ParseQueryString(Common::BuildQueryString(pairs), again);
  QUARRIN_FUZZ_CHECK(again == pairs);

  Common::QueryMap lower;
  Common::ParseQueryString(text, lower, Common::LowerCaseQueryKeys);
  QUARRIN_FUZZ_CHECK(lower.size() <= pairs.size());
  return 0;
}
