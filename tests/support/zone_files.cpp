#include "tests/support/zone_files.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

namespace Testing {
namespace {

constexpr const char* ZoneFolder = "/usr/share/zoneinfo/";

// Big-endian, as the zone files store their numbers. Past the end of the data it gives 0.
class Reader {
 public:
  explicit Reader(std::string data) : data_(std::move(data)) {}

  std::int64_t Read(std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < bytes; ++index) {
      value = value << 8 | static_cast<unsigned char>(position_ < data_.size() ? data_[position_] : 0);
      ++position_;
    }
    // Sign-extends a number of fewer than eight bytes.
    const unsigned shift = 64 - 8 * static_cast<unsigned>(bytes);
    return static_cast<std::int64_t>(value << shift) >> shift;
  }

  void Skip(std::size_t bytes) { position_ += bytes; }
  bool Holds(std::string_view text) const {
    return position_ <= data_.size() && std::string_view(data_).substr(position_).starts_with(text);
  }

 private:
  std::string data_;
  std::size_t position_ = 0;
};

struct Counts {
  std::size_t utIndicators, standardIndicators, leapSeconds, moments, types, designations;
};

Counts ReadHeader(Reader& reader) {
  reader.Skip(20);
  Counts counts{};
  for (std::size_t* count : {&counts.utIndicators, &counts.standardIndicators, &counts.leapSeconds, &counts.moments,
                             &counts.types, &counts.designations}) {
    *count = static_cast<std::size_t>(reader.Read(4));
  }
  return counts;
}

}  // namespace

std::vector<std::string> ListZones() {
  // Each zone that the data defines stands on a line "Z <name> ..."; links to them on lines of their own.
  std::ifstream index(std::string(ZoneFolder) + "tzdata.zi");
  std::vector<std::string> zones;
  for (std::string line; std::getline(index, line);) {
    std::istringstream words(line);
    std::string kind, name;
    if (words >> kind >> name && kind == "Z") {
      zones.push_back(name);
    }
  }
  return zones;
}

std::vector<ZoneChange> ReadZoneChanges(const std::string& zone) {
  std::ifstream file(ZoneFolder + zone, std::ios::binary);
  Reader reader(std::string(std::istreambuf_iterator<char>(file), {}));
  if (!reader.Holds("TZif")) {
    return {};
  }
  // The first block has 32-bit moments; from version 2 on, a second one with 64-bit moments follows.
  const Counts first = ReadHeader(reader);
  reader.Skip(first.moments * 5 + first.types * 6 + first.designations + first.leapSeconds * 8 +
              first.standardIndicators + first.utIndicators);
  if (!reader.Holds("TZif")) {
    return {};
  }
  const Counts counts = ReadHeader(reader);
  std::vector<std::int64_t> moments(counts.moments);
  for (std::int64_t& moment : moments) {
    moment = reader.Read(8);
  }
  std::vector<std::size_t> typeOfMoment(counts.moments);
  for (std::size_t& type : typeOfMoment) {
    type = static_cast<std::size_t>(reader.Read(1) & 0xFF);
  }
  struct Type {
    long offset;
    bool daylightSaving;
  };
  std::vector<Type> types(counts.types);
  for (Type& type : types) {
    type.offset = static_cast<long>(reader.Read(4));
    type.daylightSaving = reader.Read(1) != 0;
    reader.Skip(1);
  }
  // The first type holds before the first moment.
  std::vector<ZoneChange> changes;
  Type before = types.empty() ? Type{0, false} : types.front();
  for (std::size_t index = 0; index < moments.size() && typeOfMoment[index] < types.size(); ++index) {
    const Type after = types[typeOfMoment[index]];
    if (after.offset != before.offset || after.daylightSaving != before.daylightSaving) {
      changes.push_back({moments[index], before.offset, after.offset, before.daylightSaving, after.daylightSaving});
    }
    before = after;
  }
  return changes;
}

}  // namespace Testing
