#pragma once

// Thread-local slots. Unlike `thread_local` objects they never keep the library from unloading.
namespace Common::Tls {

using Key = int;

// The key of a slot that the system has refused. Using it reports an assertion and fails.
inline constexpr Key OUT_OF_INDEXES = -1;

// `cleanup`, if any, is called with a thread's non-null value when that thread ends.
[[nodiscard]] Key Allocate(void (*cleanup)(void*) = nullptr) noexcept;
bool Free(Key key) noexcept;

// Returns null if the calling thread has set no value.
[[nodiscard]] void* GetValue(Key key) noexcept;
bool SetValue(Key key, void* value) noexcept;

// Owns a slot in which each thread keeps a borrowed pointer.
template <typename T>
class Slot {
 public:
  Slot() noexcept : key_(Allocate()) {}
  ~Slot() { Free(key_); }

  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  [[nodiscard]] T* Get() const noexcept { return static_cast<T*>(GetValue(key_)); }
  bool Set(T* value) noexcept { return SetValue(key_, value); }

 private:
  const Key key_;
};

}  // namespace Common::Tls
