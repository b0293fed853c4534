/*
 * Builds, escapes and cuts up path text. MakePropertyPath escapes a name and puts a '.' before it,
 * while ParsePathStep undoes the escapes of one step. FindPathStepEnd splits from the left and
 * PopLastPathStep from the right, and the two can disagree on a run of separators: "a...b" has the
 * first step "a.." from the left but the last step "..b" from the right.
 */
#include "por/access/path_text.h"

#include <algorithm>

namespace Por::Util {
namespace {

using Common::String;
using Common::StringView;

struct Escape {
  StringView plain;
  StringView escaped;
};

constexpr Escape Escapes[] = {{u".", u"&d;"}, {u"^", u"&r;"}};

// The position of the separator before the last step of a path that is not empty, or npos.
std::size_t FindLastSeparator(StringView path) {
  // The last character is not tested, so a trailing separator belongs to the step: ".a." gives 0.
  // For an empty path the subtraction would wrap.
  for (std::size_t position = path.size() - 1; position-- > 0;) {
    if (!IsPathSeparator(path[position])) {
      continue;
    }
    if (position == 0 || path[position - 1] != path[position]) {
      return position;
    }
    // Steps over the other half of a doubled separator, which is part of a name.
    --position;
  }
  return StringView::npos;
}

}  // namespace

String MakePropertyPath(const NameKey& name) {
  return MakeStepPath(EscapePathStep(name.ToUtf16()));
}

String AppendPropertyToPath(StringView path, const NameKey& name) {
  return String(path).append(MakePropertyPath(name));
}

String MakeStepPath(StringView text) {
  return String(1, PropertySeparator).append(text);
}

String EscapePathStep(StringView text) {
  String step(text);
  for (const Escape& escape : Escapes) {
    ReplaceAll(step, escape.plain, escape.escaped);
  }
  return step;
}

void UnescapePathStep(String& text) {
  for (const Escape& escape : Escapes) {
    ReplaceAll(text, escape.escaped, escape.plain);
  }
}

NameKey ParsePathStep(StringView text) {
  String name(text);
  UnescapePathStep(name);
  return NameKey(name);
}

void ReplaceAll(String& text, StringView pattern, StringView replacement) {
  // An empty pattern would be found at every position, and the loop would not end.
  if (pattern.empty()) {
    return;
  }
  for (std::size_t at = text.find(pattern); at != String::npos; at = text.find(pattern, at + replacement.size())) {
    text.replace(at, pattern.size(), replacement);
  }
}

std::size_t FindPathStepEnd(StringView path, std::size_t begin) {
  std::size_t position = begin + 1;
  while (position < path.size()) {
    if (!IsPathSeparator(path[position])) {
      ++position;
    } else if (position + 1 < path.size() && path[position + 1] == path[position]) {
      position += 2;
    } else {
      break;
    }
  }
  // Matters when `begin` is already the end of the path, since `position` then starts beyond it.
  return std::min(position, path.size());
}

NameKey PopLastPathStep(String& path, bool* isTrait) {
  if (path.empty() || (path.size() == 1 && IsPathSeparator(path.front()))) {
    return {};
  }
  const std::size_t separator = FindLastSeparator(path);
  if (separator == StringView::npos) {
    NameKey name = ParsePathStep(path);
    path.clear();
    return name;
  }
  NameKey name = ParsePathStep(StringView(path).substr(separator + 1));
  if (isTrait != nullptr) {
    *isTrait = path[separator] == TraitSeparator;
  }
  // The separator goes too: ".Items.0" becomes ".Items".
  path.resize(separator);
  return name;
}

}  // namespace Por::Util
