#include "common/uri/remove_password.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "common/text/ascii.h"
#include "common/uri/utils.h"

namespace Common {
namespace {

// A character of the text with all its escaping undone. The depth tells the delimiters of a nested URI from the
// characters that are escaped within it.
struct Symbol {
  char16_t value;
  std::size_t depth;   // How many times it was escaped.
  std::size_t offset;  // Where it starts in the text.
};

using Symbols = std::vector<Symbol>;
using Position = Symbols::const_iterator;

struct Range {
  Position begin;
  Position end;
};

bool EndsWithEscape(const Symbols& symbols) {
  const auto last = symbols.rbegin();
  return symbols.size() >= 3 && last[2].value == u'%' && IsHexDigit(last[1].value) && IsHexDigit(last[0].value);
}

Symbols Decode(StringView text) {
  Symbols symbols;
  symbols.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    symbols.push_back({text[offset], 0, offset});
    while (EndsWithEscape(symbols)) {
      const auto escape = symbols.end() - 3;
      escape->value = static_cast<char16_t>(HexDigitValue(escape[1].value) * 16 + HexDigitValue(escape[2].value));
      ++escape->depth;
      symbols.erase(escape + 1, symbols.end());
    }
  }
  return symbols;
}

bool IsSlash(const Symbol& symbol) {
  return UriUtils::IsSlash(symbol.value);
}

bool IsAt(const Symbol& symbol) {
  return symbol.value == u'@';
}

// Two slashes lead to a host wherever they stand. One does after a scheme, and at the start of a query, of a pair or a
// value in it, or of a fragment.
bool OpensAuthority(const Symbols& symbols, Range slashes) {
  return slashes.end - slashes.begin >= 2 ||
         (slashes.begin != symbols.begin() && StringView(u":?=&#").find(slashes.begin[-1].value) != StringView::npos);
}

// How often the delimiters of the authority were escaped. A query may hold slashes unescaped, so those of a nested URI
// can be less escaped than the mark before them.
std::size_t GetAuthorityDepth(const Symbols& symbols, Range slashes) {
  const std::size_t depth = slashes.begin->depth;
  return slashes.begin == symbols.begin() ? depth : std::max(depth, slashes.begin[-1].depth);
}

// What follows the last "@", or all of a range without one.
Position FindHost(Range authority) {
  return std::find_if(std::make_reverse_iterator(authority.end), std::make_reverse_iterator(authority.begin), IsAt)
      .base();
}

Position FindColon(Range range, std::size_t maxDepth) {
  return std::find_if(range.begin, range.end,
                      [maxDepth](const Symbol& symbol) { return symbol.value == u':' && symbol.depth <= maxDepth; });
}

bool IsHostAndPort(Range range, std::size_t depth) {
  const auto colon = FindColon(range, depth);
  return colon == range.end || range.begin->value == u'[' ||
         std::all_of(colon + 1, range.end, [](const Symbol& symbol) { return IsAsciiDigit(symbol.value); });
}

// `rest` follows the slashes that open the authority, and `depth` is theirs.
Position FindAuthorityEnd(Range rest, std::size_t depth) {
  const auto isDelimiter = [depth](const Symbol& symbol) {
    return symbol.depth <= depth && (IsSlash(symbol) || symbol.value == u'?');
  };
  auto end = std::find_if(rest.begin, rest.end, isDelimiter);
  // A colon that no port follows means that the delimiter is part of a password that was not escaped.
  while (!IsHostAndPort({FindHost({rest.begin, end}), end}, depth)) {
    const auto at = std::find_if(end, rest.end, IsAt);
    if (at == rest.end) {
      break;
    }
    end = std::find_if(at, rest.end, isDelimiter);
  }
  return end;
}

// From the colon up to the "@". Empty, at the start of `rest`, when the authority has no password.
Range FindPassword(Range rest, std::size_t depth) {
  const auto host = FindHost({rest.begin, FindAuthorityEnd(rest, depth)});
  if (host != rest.begin) {
    const auto at = host - 1;
    const auto colon = FindColon({rest.begin, at}, std::max(depth, at->depth));
    if (colon != at) {
      return {colon, at};
    }
  }
  return {rest.begin, rest.begin};
}

// The offsets of the units that one pass removes, from the first in a cut to the first after it, in text order.
struct Cut {
  std::size_t begin;
  std::size_t end;
};

// One pass over the text. It passes over the user of an authority whose password it removes, and so over a URI
// nested there. Every cut holds at least the colon.
std::vector<Cut> FindOuterPasswords(StringView location) {
  const Symbols symbols = Decode(location);
  // No password starts after the last "@".
  const auto limit = FindHost({symbols.begin(), symbols.end()});

  std::vector<Cut> cuts;
  for (auto next = symbols.begin(); next < limit;) {
    const auto firstSlash = std::find_if(next, limit, IsSlash);
    next = std::find_if_not(firstSlash, limit, IsSlash);
    if (next == limit || !OpensAuthority(symbols, {firstSlash, next})) {
      continue;
    }
    const Range password = FindPassword({next, symbols.end()}, GetAuthorityDepth(symbols, {firstSlash, next}));
    if (password.begin != password.end) {
      cuts.push_back({password.begin->offset, password.end->offset});
    }
    next = password.end;
  }
  return cuts;
}

template <typename Sequence>
Sequence CutOut(const Sequence& sequence, const std::vector<Cut>& cuts) {
  Sequence result;
  std::size_t copied = 0;
  for (const Cut& cut : cuts) {
    result.insert(result.end(), sequence.begin() + copied, sequence.begin() + cut.begin);
    copied = cut.end;
  }
  result.insert(result.end(), sequence.begin() + copied, sequence.end());
  return result;
}

// The offsets of the units that RemovePassword() keeps, in text order. Each is followed through the passes.
std::vector<std::size_t> FindKeptOffsets(StringView location) {
  String text(location);
  std::vector<std::size_t> offsets(location.size());
  std::iota(offsets.begin(), offsets.end(), 0);
  for (auto cuts = FindOuterPasswords(text); !cuts.empty(); cuts = FindOuterPasswords(text)) {
    text = CutOut(text, cuts);
    offsets = CutOut(offsets, cuts);
  }
  return offsets;
}

}  // namespace

String RemovePassword(StringView location) {
  // Each pass that finds a password shortens the text, so this ends.
  String result(location);
  for (auto cuts = FindOuterPasswords(result); !cuts.empty(); cuts = FindOuterPasswords(result)) {
    result = CutOut(result, cuts);
  }
  return result;
}

String RemovePasswordFromPart(StringView location, std::size_t offset, std::size_t length) {
  String part;
  for (const std::size_t kept : FindKeptOffsets(location)) {
    if (kept >= offset && kept - offset < length) {
      part += location[kept];
    }
  }
  return part;
}

bool IsPartOfPassword(StringView location, std::size_t offset) {
  const std::vector<std::size_t> kept = FindKeptOffsets(location);
  return offset < location.size() && !std::binary_search(kept.begin(), kept.end(), offset);
}

}  // namespace Common
