#pragma once

#include <cstddef>
#include <set>
#include <utility>

#include "common/non_copyable.h"
#include "common/text/string.h"

namespace Core {

using TokenSeparators = std::set<Common::String>;

struct TokenParserOptions {
  TokenSeparators separators;
  // Keeps the separator or escape that follows it inside the token, and stays in the token itself. Empty for none.
  Common::String escape;
};

// Receives Begin(), then tokens and separators in the order of the text, then End(). The texts are valid only during
// the call.
class TokenAnalyzer : public Common::NonCopyable {
 public:
  virtual void Begin() = 0;
  virtual void Separator(Common::StringView separator) = 0;
  // What stands between two separators, or between one and an end of the text. It may be empty.
  virtual void Token(Common::StringView token) = 0;
  virtual void End() = 0;
};

// The base of consumers that care for tokens only and write them to an output iterator.
template <typename OutputIterator>
class ExpressionWriter : public TokenAnalyzer {
 public:
  explicit ExpressionWriter(OutputIterator output) : output_(std::move(output)) {}

  void Begin() override {}
  void Separator(Common::StringView /*separator*/) override {}
  void End() override {}

 protected:
  void Write(Common::StringView token) { *output_++ = Common::String(token); }

 private:
  OutputIterator output_;
};

// Delivers the tokens and separators of a text step by step. Where two separators begin at one place, the longer wins.
// The text and the analyzer are borrowed.
class TokenScanner {
 public:
  // Throws Errors::EmptyTokenSeparator or Errors::NoTokenSeparator.
  TokenScanner(Common::StringView text, TokenSeparators separators, TokenAnalyzer& analyzer);

  // Passes one separator or one other code unit. False when the text was already exhausted.
  bool Next();

 private:
  const Common::String* FindSeparatorHere() const;

  Common::StringView text_;
  TokenSeparators separators_;
  TokenAnalyzer& analyzer_;
  std::size_t position_ = 0;
  std::size_t tokenStart_ = 0;
};

// Splits `text` for the consumer. An empty text has no tokens, except that without separators and escape any text is
// one token. Throws Errors::EmptyTokenSeparator, after Begin(), and whatever the consumer throws.
void AnalyzeTokens(Common::StringView text, const TokenParserOptions& options, TokenAnalyzer& consumer);

}  // namespace Core
