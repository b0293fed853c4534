/*
 * Turns a unit tree into route bytes and back again. Writing walks the tree value first and
 * appends each event to the caller's blob. Reading goes entry by entry: the depth count must admit
 * the opcode before its arguments are decoded and its event is sent. In UnitFromBlob those events
 * pass through a building walker into an accumulator, whose last closed root is the result. The
 * walker gets events while the bytes are still being read, so it may have seen many of them when a
 * later entry throws.
 */
#include "por/build/blob_walking_route.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/error/error_blob.h"
#include "common/error/make_error.h"
#include "por/build/binary_data_provider.h"
#include "por/build/hierarchy_walk.h"
#include "por/build/unit_accumulator.h"
#include "por/build/unit_building_walker.h"
#include "por/build/walk_route_format.h"
#include "por/model/errors.h"

namespace Por::Util {
namespace {

using Bytes = std::span<const std::uint8_t>;

class BlobWriter final : public BinaryDataConsumer {
 public:
  explicit BlobWriter(Blob& blob) : blob_(blob) {}

  // Appends behind what the blob already holds. A run of one byte is pushed, with the same result
  // as the insert.
  void Write(const std::uint8_t* bytes, std::uint32_t count) override {
    if (count == 1) {
      blob_.push_back(*bytes);
    } else {
      blob_.insert(blob_.end(), bytes, bytes + count);
    }
  }

 private:
  // Borrowed, so the blob must outlive the writer.
  Blob& blob_;
};

// Counts the open units. BeginUnit alone will not do: a builder ignores it, and opens a unit for every name and for
// every value that no open unit is waiting for.
class OpenUnits {
 public:
  // False when `opcode` opens one unit too many.
  bool Admit(std::uint8_t opcode) {
    // End closes one unit, and the min keeps a surplus End from wrapping the count below zero.
    // Setting the step to Value makes whatever comes next, other than another End, open a new
    // unit.
    if (opcode == WalkRoute::End) {
      count_ -= std::min<std::size_t>(count_, 1);
      last_ = Step::Value;
      return true;
    }
    // An unknown opcode counts as a value here; ReadEntry turns it down afterwards.
    const Step step = opcode == WalkRoute::Property || opcode == WalkRoute::Trait ? Step::Name
                      : opcode == WalkRoute::BeginUnit                            ? Step::Begin
                                                                                  : Step::Value;
    // A step that does not come later than the last one cannot belong to the same unit. Property,
    // BeginUnit, DWord rises all the way and counts one unit, while BeginArray, DWord, End counts
    // two and closes one, because the second value step does not rise above the first.
    if (step <= last_) {
      ++count_;
    }
    last_ = step;
    return count_ <= BlobWalkingRoute::MaxOpenUnits;
  }

 private:
  // What opens one unit, in this order; any of the three may be missing.
  enum class Step { Name, Begin, Value };

  std::size_t count_ = 0;
  // Starts at the last step, so that the first entry of a route opens a unit whatever it is.
  Step last_ = Step::Value;
};

// Turns entries into events. Each Read function answers false, without an event, for bytes that are not all there or
// make no sense.
class EntryReader {
 public:
  EntryReader(Bytes bytes, UnitWalker& walker) : rest_(bytes), walker_(walker) {}

  Bytes GetRest() const { return rest_; }

  // Takes the opcode off the front, then whatever arguments its event needs. An opcode that is not
  // structural is taken as the kind of a plain value.
  bool ReadEntry() {
    std::uint8_t opcode = 0;
    if (!Read(opcode)) {
      return false;
    }
    switch (opcode) {
      case WalkRoute::BeginUnit:
        return ReadEvent(&UnitWalker::BeginUnit);
      case WalkRoute::End:
        return ReadEvent(&UnitWalker::End);
      case WalkRoute::BeginArray:
        return ReadEvent(&UnitWalker::BeginArray);
      case WalkRoute::BeginComposite:
        return ReadEvent(&UnitWalker::BeginComposite);
      case WalkRoute::Property:
        return ReadName(&UnitWalker::Property);
      case WalkRoute::Trait:
        return ReadName(&UnitWalker::Trait);
      default:
        return ReadValue(static_cast<ValueTypeIndex>(opcode));
    }
  }

 private:
  bool ReadValue(ValueTypeIndex kind) {
    switch (kind) {
      case ValueTypeIndex::Nil:
        return ReadEvent(&UnitWalker::Nil);
      case ValueTypeIndex::Boolean:
        return ReadEvent(&UnitWalker::Boolean);
      case ValueTypeIndex::Byte:
        return ReadEvent(&UnitWalker::Byte);
      case ValueTypeIndex::SByte:
        return ReadEvent(&UnitWalker::SByte);
      case ValueTypeIndex::Word:
        return ReadEvent(&UnitWalker::Word);
      case ValueTypeIndex::SWord:
        return ReadEvent(&UnitWalker::SWord);
      case ValueTypeIndex::DWord:
        return ReadEvent(&UnitWalker::DWord);
      case ValueTypeIndex::SDWord:
        return ReadEvent(&UnitWalker::SDWord);
      case ValueTypeIndex::QWord:
        return ReadEvent(&UnitWalker::QWord);
      case ValueTypeIndex::SQWord:
        return ReadEvent(&UnitWalker::SQWord);
      case ValueTypeIndex::Double:
        return ReadEvent(&UnitWalker::Double);
      case ValueTypeIndex::Blob:
        return ReadEvent(&UnitWalker::Blob);
      case ValueTypeIndex::Guid:
        return ReadEvent(&UnitWalker::Guid);
      case ValueTypeIndex::String:
        // Uses the member buffer, where the other kinds fill a fresh local value.
        return ReadEvent(&UnitWalker::String, text_);
      case ValueTypeIndex::Error:
        return ReadEvent(&UnitWalker::Error);
      default:
        return false;
    }
  }

  bool ReadEvent(void (UnitWalker::*event)()) {
    (walker_.*event)();
    return true;
  }

  // Derives the buffer type from the event's parameter: const Common::Guid& gives a Common::Guid,
  // which then picks the matching Read overload.
  template <typename Argument>
  bool ReadEvent(void (UnitWalker::*event)(Argument)) {
    std::remove_cvref_t<Argument> value{};
    return ReadEvent(event, value);
  }

  // The event is sent only after its argument has been read in full, so a damaged entry never
  // reaches the walker.
  template <typename Event, typename Value>
  bool ReadEvent(Event event, Value& buffer) {
    if (!Read(buffer)) {
      return false;
    }
    (walker_.*event)(buffer);
    return true;
  }

  // Reads the kind byte, the count and the text, in that order. The kind byte must be consumed
  // even so, or the count would start one byte early.
  bool ReadName(void (UnitWalker::*event)(const NameKey&)) {
    // A name can only be a string, so its kind byte is not looked at.
    if (std::uint8_t kind = 0; !Read(kind) || !Read(text_)) {
      return false;
    }
    (walker_.*event)(NameKey(Common::StringView(text_)));
    return true;
  }

  // For values of fixed size, taken in the machine's own byte order. The copy is needed because an
  // entry can start at any address, aligned or not. With 3 bytes left, a DWord answers false and
  // consumes nothing.
  template <typename Fixed>
  bool Read(Fixed& value) {
    if (rest_.size() < sizeof value) {
      return false;
    }
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_ = rest_.subspan(sizeof value);
    return true;
  }

  // Goes through a byte, since a bool must not hold any bit pattern but its own two. Every byte
  // other than 0 reads as true.
  bool Read(bool& value) {
    std::uint8_t byte = 0;
    const bool found = Read(byte);
    value = byte != 0;
    return found;
  }

  // Yields a view into the borrowed bytes, without a copy. The count is in bytes and is compared
  // with what is left behind it, so a count of 10 before 6 bytes answers false before anything is
  // sized by it.
  bool Read(Bytes& payload) {
    WalkRoute::Count count = 0;
    if (!Read(count) || count > rest_.size()) {
      return false;
    }
    payload = rest_.first(count);
    rest_ = rest_.subspan(count);
    return true;
  }

  bool Read(Blob& blob) {
    Bytes payload;
    const bool found = Read(payload);
    blob.assign(payload.begin(), payload.end());
    return found;
  }

  // The count is in bytes and a character takes two, so 10 bytes give 5 characters. An odd last
  // byte is consumed but dropped.
  bool Read(Common::String& text) {
    Bytes payload;
    if (!Read(payload)) {
      return false;
    }
    text.resize(payload.size() / sizeof(char16_t));
    std::memcpy(text.data(), payload.data(), text.size() * sizeof(char16_t));
    return true;
  }

  // A failure is taken as it is. A success counts only when the payload really is the blob of a
  // success, which tells it apart from bytes that could not be understood.
  bool Read(Common::Error& error) {
    Bytes payload;
    if (!Read(payload)) {
      return false;
    }
    // Bytes that are no error blob at all also read as success.
    error = Common::DeserializeError(payload);
    return error.IsFailure() || Common::IsSuccessBlob(payload);
  }

  // Shrinks only from the front, which lets Follow work out the position of an entry from its
  // size.
  Bytes rest_;
  UnitWalker& walker_;
  Common::String text_;  // Kept between texts for its capacity.
};

// Always two digits: 171 gives 10 and 11, hence "ab", and 5 gives "05".
std::string ToHex(std::uint8_t byte) {
  constexpr char Digits[] = "0123456789abcdef";
  return {Digits[byte / 16], Digits[byte % 16]};
}

}  // namespace

// If the walk throws, what was appended before stays in the blob.
void UnitToBlob(const View::Unit& unit, Blob& bytes) {
  BlobWriter writer(bytes);
  BinaryDataProvider provider(writer);
  WalkValueFirstGuide guide;
  WalkUnit(unit, guide, provider);
}

// Empty bytes give null without any use of the factory. Of several roots the last one closed wins,
// and units still open at the end of the bytes are dropped with the accumulator.
UnitPtr UnitFromBlob(Bytes bytes, Construction::UnitFactory& factory) {
  if (bytes.empty()) {
    return nullptr;
  }
  UnitAccumulator accumulator(factory);
  UnitBuildingWalker walker(accumulator);
  BlobWalkingRoute(bytes).Follow(walker);
  return accumulator.Release();
}

void BlobWalkingRoute::Follow(UnitWalker& walker) const {
  OpenUnits openUnits;
  for (EntryReader reader(bytes_, walker); !reader.GetRest().empty();) {
    // Taken before the entry is read, so that an error names the place of the opcode: 20 bytes
    // with 12 left give position 8.
    const std::size_t position = bytes_.size() - reader.GetRest().size();
    const std::uint8_t opcode = bytes_[position];
    // The order matters: Admit comes first, so the event that would open unit 257 is never sent.
    if (!openUnits.Admit(opcode) || !reader.ReadEntry()) {
      // Routes carry credentials, so the message shows no byte but this one.
      throw Common::MakeError(Errors::MalformedRoute, Common::MessageKey::InvalidWalkRoute, QUARRIN_HERE, ToHex(opcode),
                              position);
    }
  }
}

}  // namespace Por::Util
