#include "common/text/token_parser.h"

#include <algorithm>

#include "common/error/make_error.h"
#include "common/text/errors.h"

namespace Core {
namespace {

using Common::MessageKey;
using Common::String;
using Common::StringView;

void EnsureThereIsNoEmptyToken(const TokenSeparators& separators) {
  if (separators.contains(String())) {
    throw Common::MakeError(Errors::EmptyTokenSeparator, MessageKey::EmptyTokenSeparator, QUARRIN_HERE);
  }
}

void EnsureThereIsAnyToken(const TokenSeparators& separators) {
  if (separators.empty()) {
    throw Common::MakeError(Errors::NoTokenSeparator, MessageKey::NoTokenSeparator, QUARRIN_HERE);
  }
}

// Stands between the consumer and a scanner that takes the escape for one more separator, and joins again what an
// escape holds together.
class EscapementAwareState final : public TokenAnalyzer {
 public:
  EscapementAwareState(TokenAnalyzer& consumer, StringView escape) : consumer_(consumer), escape_(escape) {}

  void Begin() override { consumer_.Begin(); }

  void Separator(StringView separator) override {
    separatorSeen_ = true;
    if (escaped_ || separator == escape_) {
      pending_ += separator;
      escaped_ = !escaped_;
      return;
    }
    consumer_.Token(pending_);
    pending_.clear();
    consumer_.Separator(separator);
  }

  void Token(StringView token) override {
    pending_ += token;
    escaped_ = escaped_ && token.empty();
  }

  void End() override {
    if (!pending_.empty() || separatorSeen_) {
      consumer_.Token(pending_);
    }
    consumer_.End();
  }

 private:
  TokenAnalyzer& consumer_;
  StringView escape_;
  String pending_;
  bool escaped_ = false;
  bool separatorSeen_ = false;
};

void Scan(StringView text, TokenSeparators separators, TokenAnalyzer& analyzer) {
  analyzer.Begin();
  if (separators.empty()) {
    analyzer.Token(text);
  } else {
    TokenScanner scanner(text, std::move(separators), analyzer);
    while (scanner.Next()) {
    }
  }
  analyzer.End();
}

}  // namespace

TokenScanner::TokenScanner(StringView text, TokenSeparators separators, TokenAnalyzer& analyzer)
    : text_(text), separators_(std::move(separators)), analyzer_(analyzer) {
  EnsureThereIsNoEmptyToken(separators_);
  EnsureThereIsAnyToken(separators_);
}

bool TokenScanner::Next() {
  if (position_ >= text_.size()) {
    return false;
  }
  if (const String* const separator = FindSeparatorHere()) {
    analyzer_.Token(text_.substr(tokenStart_, position_ - tokenStart_));
    analyzer_.Separator(*separator);
    position_ += separator->size();
    tokenStart_ = position_;
  } else {
    ++position_;
  }
  if (position_ >= text_.size()) {
    analyzer_.Token(text_.substr(tokenStart_));
  }
  return true;
}

const String* TokenScanner::FindSeparatorHere() const {
  // In descending order a separator comes before those that are a prefix of it.
  const StringView rest = text_.substr(position_);
  const auto match = std::find_if(separators_.rbegin(), separators_.rend(),
                                  [rest](const String& separator) { return rest.starts_with(separator); });
  return match != separators_.rend() ? &*match : nullptr;
}

void AnalyzeTokens(StringView text, const TokenParserOptions& options, TokenAnalyzer& consumer) {
  if (options.escape.empty()) {
    Scan(text, options.separators, consumer);
    return;
  }
  TokenSeparators separators = options.separators;
  separators.insert(options.escape);
  EscapementAwareState state(consumer, options.escape);
  Scan(text, std::move(separators), state);
}

}  // namespace Core
