// The parameters with which a screen is shown or hidden:  ShowGUI(number, {onAnswer, score}).
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

using Action = std::function<void()>;

class GUIParams {
 public:
  /// Texts are kept as std::string and lambdas as the std::function of their signature. A callback made by
  /// Bind has none: it is kept as an Action, and must be put into a std::function first if it takes
  /// arguments.
  struct Value {
    Value(std::nullptr_t) {}
    Value(const char* text) : held(std::string(text)) {}
    template <class T>
    Value(T value) {
      if constexpr (requires { std::function{value}; }) {
        held = std::function{std::move(value)};
      } else if constexpr (std::is_invocable_v<T>) {
        held = Action(std::move(value));
      } else {
        held = std::move(value);
      }
    }
    std::any held;
  };

  GUIParams() = default;
  GUIParams(std::initializer_list<Value> values) : values_(values) {}

  std::size_t Count() const { return values_.size(); }
  bool IsEmpty() const { return values_.empty(); }

  /// Null when the parameter is missing or of another type.
  template <class T>
  const T* Find(std::size_t index) const {
    return index < Count() ? std::any_cast<T>(&values_[index].held) : nullptr;
  }
  /// `fallback` when the parameter is missing or null. One of another type is the caller's fault, and throws.
  template <class T>
  T Get(std::size_t index, T fallback = {}) const {
    if (const T* value = Find<T>(index)) return *value;
    if (index >= Count() || !values_[index].held.has_value()) return fallback;
    throw std::invalid_argument("Screen parameter " + std::to_string(index) + " is of the wrong type");
  }

 private:
  std::vector<Value> values_;
};
