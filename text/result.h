#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace vornix {

// What a check or an action that can fail gives back: its value (none for Result<void>), or the
// reason in the words the user is shown. A failure of a file names the file and the reason
// ("Could not open /path/config.cfg: Permission denied").
template <typename T>
class [[nodiscard]] Result {
  // Result<void> keeps an empty value, so that one class serves both kinds.
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  static Result success() requires std::is_void_v<T> { return Result(Value{}, {}); }
  static Result success(Value value) requires(!std::is_void_v<T>) {
    return Result(std::move(value), {});
  }
  static Result failure(std::string reason) { return Result(std::nullopt, std::move(reason)); }

  [[nodiscard]] bool failed() const { return !value_.has_value(); }
  [[nodiscard]] bool succeeded() const { return value_.has_value(); }
  // Empty on success.
  [[nodiscard]] const std::string& reason() const { return reason_; }
  // Only on success.
  [[nodiscard]] const Value& value() const& requires(!std::is_void_v<T>) {
    assert(succeeded());
    return *value_;
  }
  // Hands the value over, where a copy of it would cost: a whole script, say.
  [[nodiscard]] Value value() && requires(!std::is_void_v<T>) {
    assert(succeeded());
    return std::move(*value_);
  }

 private:
  Result(std::optional<Value> value, std::string reason)
      : value_(std::move(value)), reason_(std::move(reason)) {}

  std::optional<Value> value_;
  std::string reason_;
};

}  // namespace vornix
