#pragma once

#include <string>
#include <utility>

namespace vornix {

// What a check or an action that can fail gives back: success, or the reason in the words the
// user is shown.
class [[nodiscard]] Result {
 public:
  static Result success() { return {}; }
  static Result failure(std::string reason) { return Result(std::move(reason)); }

  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] bool succeeded() const { return !failed_; }
  // Empty on success.
  [[nodiscard]] const std::string& reason() const { return reason_; }

 private:
  Result() = default;
  explicit Result(std::string reason) : reason_(std::move(reason)), failed_(true) {}

  std::string reason_;
  bool failed_ = false;
};

}  // namespace vornix
