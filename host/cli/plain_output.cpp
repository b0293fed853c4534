#include <algorithm>
#include <ctime>
#include <ostream>

#include "common/text/utf.h"
#include "host/cli/output.h"
#include "host/cli/place.h"
#include "host/cli/terminal.h"
#include "por/access/properties.h"
#include "por/model/typed_value.h"
#include "por/model/unit.h"
#include "smb/smb_item_types.h"

namespace Host {
namespace {

using Vorel::Zat::Item;
using Vorel::Zat::ItemKey;

constexpr std::size_t TypeWidth = sizeof "workgroup" - 1;
constexpr std::size_t SizeWidth = 14;
constexpr std::size_t TimeWidth = sizeof "2000-01-01 00:00" - 1;
constexpr char Unknown[] = "-";

template <typename Number>
std::optional<Number> FindNumber(const Por::View::Unit* attributes, const Por::NameKey& name) {
  const auto* const property = attributes != nullptr ? Por::Util::FindProperty(*attributes, name) : nullptr;
  return property != nullptr ? Por::Util::FindUnitValue<Number>(property->GetValue()) : std::nullopt;
}

// "share" for "ozm::smb::share".
std::string ShowType(const ItemKey& key) {
  return key.itemType.substr(key.itemType.rfind(':') + 1);
}

// The module gives 0 for a time that it does not know.
std::string ShowTime(std::time_t time) {
  std::tm local{};
  char text[TimeWidth + 1];
  const bool known =
      time != 0 && localtime_r(&time, &local) != nullptr && std::strftime(text, sizeof text, "%F %R", &local) != 0;
  return known ? text : Unknown;
}

void PadTo(std::string& line, std::size_t width) {
  line.resize(std::max(line.size(), width), ' ');
}

Common::String GetNameInKey(const ItemKey& key) {
  const Location location = GetLocation(key);
  return location.levels.empty() ? location.workgroup : location.levels.back();
}

class PlainOutput final : public Output {
 public:
  explicit PlainOutput(std::ostream& stream) : stream_(stream) {}

  void WriteAddon(const std::string& name) override { stream_ << MakeHarmless(Common::ConvertToUtf16(name)) << '\n'; }

  void WriteItem(const Item& item, std::string_view branch) override {
    const ItemKey key = item.GetKey();
    const auto attributes = item.GetAttributes();
    const Common::String name = item.GetDisplayName();
    // An item that was resolved without credentials has no name, and a size that says nothing.
    const bool sized = key.itemType == QelFileItemProvider::SmbItemTypeNames::File && !name.empty();
    const auto size = sized ? FindNumber<std::uint64_t>(attributes.get(), "Size") : std::nullopt;
    const auto time = FindNumber<std::int64_t>(attributes.get(), "ModificationTime");

    // One write for the line is much cheaper than one for each column.
    std::string line = ShowType(key);
    const std::string shownSize = size ? std::to_string(*size) : Unknown;
    PadTo(line, TypeWidth + SizeWidth - shownSize.size());
    line.append(shownSize).append("  ").append(ShowTime(time.value_or(0)));
    PadTo(line, TypeWidth + SizeWidth + 2 + TimeWidth);
    line.append("  ").append(branch).append(MakeHarmless(name.empty() ? GetNameInKey(key) : name)).append("\n");
    stream_ << line;
  }

  // A refusal goes to standard error alone.
  void WriteVerdict(const Item& item, const Common::Error& refusal) override {
    if (refusal.IsFailure()) {
      return;
    }
    stream_ << "The " << ShowType(item.GetKey()) << " '" << MakeHarmless(item.GetDisplayName())
            << "' may go into a protection plan.\n";
  }

 private:
  std::ostream& stream_;
};

}  // namespace

std::unique_ptr<Output> MakePlainOutput(std::ostream& stream) {
  return std::make_unique<PlainOutput>(stream);
}

}  // namespace Host
