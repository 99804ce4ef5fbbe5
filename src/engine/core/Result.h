// The outcome of something that may fail in an expected way: a value, or the reason why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

struct Failure {
  std::string reason;
};

template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result()
    requires std::same_as<T, std::monostate>
      : value_(T{}) {}
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.reason)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return value_.value(); }
  const T& operator*() const { return value_.value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }
  const std::string& Error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};
