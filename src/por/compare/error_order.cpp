/*
 * Orders two chains of errors by walking them in step. CompareErrors lets a difference of codes
 * decide at once and keeps a difference of properties only as a fallback. CompareProperties reads
 * the two comma-separated name lists together, and CompareProperty compares the values under a
 * name that both records share.
 */
#include "por/compare/error_order.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "por/compare/three_way.h"

namespace Por::Util {
namespace {

using Detail::ThreeWay;

// Takes the next name that a comma follows, so never the last of the list.
std::optional<std::string_view> TakeName(std::string_view& names) {
  const std::size_t comma = names.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma + 1);
  return name;
}

// The longer text comes first; texts of one length order by their stored bytes.
int CompareWideTexts(Common::StringView left, Common::StringView right) {
  if (left.size() != right.size()) {
    return ThreeWay(right.size(), left.size());
  }
  // Bytes are compared, not code units: on a little-endian machine U+0100 (00 01) comes before
  // U+00FF (FF 00). ThreeWay reduces memcmp's result to its sign.
  return ThreeWay(std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)), 0);
}

int CompareProperty(const Common::Error& left, const Common::Error& right, const char* name) {
  const char16_t* const leftWide = left.GetWideTextProperty(name);
  const char16_t* const rightWide = right.GetWideTextProperty(name);
  if (leftWide != nullptr && rightWide != nullptr) {
    return CompareWideTexts(leftWide, rightWide);
  }
  // A property without wide text comes before one with it; below, a number likewise comes before a
  // narrow text.
  if (leftWide != nullptr || rightWide != nullptr) {
    return leftWide != nullptr ? 1 : -1;
  }

  const char* const leftText = left.GetTextProperty(name);
  const char* const rightText = right.GetTextProperty(name);
  if (leftText != nullptr && rightText != nullptr) {
    return ThreeWay(std::strcmp(leftText, rightText), 0);
  }
  if (leftText != nullptr || rightText != nullptr) {
    return leftText != nullptr ? 1 : -1;
  }

  // The greater number comes first.
  return ThreeWay(right.GetNumberProperty(name), left.GetNumberProperty(name));
}

int CompareProperties(const Common::Error& left, const Common::Error& right) {
  std::string_view leftNames = left.GetPropertyNames();
  std::string_view rightNames = right.GetPropertyNames();
  if (leftNames.empty() || rightNames.empty()) {
    return ThreeWay(!leftNames.empty(), !rightNames.empty());
  }
  for (;;) {
    const std::optional<std::string_view> name = TakeName(leftNames);
    // An ended list gives nullopt, which is less than any name: "a,m" comes before "a,b,m", as
    // nullopt meets "b" in the second round. When both have ended, the order is 0 and the missing
    // name ends the loop.
    if (const int order = ThreeWay(name, TakeName(rightNames)); order != 0 || !name) {
      return order;
    }
    // The view has no terminator of its own, so the name is copied for the getters, which take a C
    // string.
    if (const int order = CompareProperty(left, right, std::string(*name).c_str()); order != 0) {
      return order;
    }
  }
}

}  // namespace

int CompareErrors(const Common::Error& left, const Common::Error& right) {
  int byProperties = 0;
  for (Common::Error a = left, b = right; a.IsFailure() || b.IsFailure(); a = a.GetCause(), b = b.GetCause()) {
    if (a.GetCode() != b.GetCode()) {
      return ThreeWay(a.GetCode(), b.GetCode());
    }
    if (const int order = CompareProperties(a, b); order != 0) {
      // Overwritten at each deeper difference, so the deepest one wins. If the heads give 1 and
      // their causes -1, the result is -1, unless codes differ further down.
      byProperties = order;
    }
  }
  return byProperties;
}

}  // namespace Por::Util
