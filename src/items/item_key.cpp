#include "items/item_key.h"

#include <string_view>

namespace Vorel::Zat {
namespace {

constexpr std::string_view Markers = "#{}";
constexpr std::size_t NotFound = std::string_view::npos;

bool IsDoubled(std::string_view text, std::size_t position) {
  return position + 1 < text.size() && text[position + 1] == text[position];
}

// The first `marker` at or after `from` that is not doubled.
std::size_t FindMarker(std::string_view text, char marker, std::size_t from) {
  std::size_t position = text.find(marker, from);
  while (position != NotFound && IsDoubled(text, position)) {
    position = text.find(marker, position + 2);
  }
  return position;
}

std::string Unescape(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (Markers.find(text[i]) != NotFound && IsDoubled(text, i)) {
      ++i;
    }
  }
  return result;
}

}  // namespace

void ItemKey::VisitTags(ItemKeyTagConsumer& consumer) const {
  const std::string_view text = primaryKey;
  for (std::size_t start = FindMarker(text, '#', 0); start != NotFound;) {
    const std::size_t open = FindMarker(text, '{', start);
    const std::size_t close = FindMarker(text, '}', start);
    if (close == NotFound || close < open) {
      return;
    }
    const std::string name(text.substr(start + 1, open - start - 1));
    if (consumer.Consume({Common::MakeGuid(name.c_str()), Unescape(text.substr(open + 1, close - open - 1))})) {
      return;
    }
    start = FindMarker(text, '#', close);
  }
}

}  // namespace Vorel::Zat
