#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include <antlr/InputBuffer.hpp>

namespace Common {

// The input of an ANTLR scanner over borrowed bytes. It reads them where they lie, whereas the runtime's own buffers
// copy each one into a queue.
class TextInputBuffer final : public antlr::InputBuffer {
 public:
  explicit TextInputBuffer(std::string_view text) noexcept : text_(text) {}

  int LA(unsigned distance) override {
    const std::size_t index = position_ + distance - 1;
    return index < text_.size() ? static_cast<unsigned char>(text_[index]) : EOF;
  }

  void consume() override { Take(1); }
  unsigned mark() override { return static_cast<unsigned>(position_); }
  void rewind(unsigned position) override { position_ = position; }

  int getChar() override {
    const int character = LA(1);
    consume();
    return character;
  }

  std::string_view GetText() const noexcept { return text_; }
  std::string_view GetRest() const noexcept { return text_.substr(position_); }

  // Consumes and returns up to `length` bytes.
  std::string_view Take(std::size_t length) noexcept {
    const std::string_view taken = GetRest().substr(0, length);
    position_ += taken.size();
    return taken;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace Common
