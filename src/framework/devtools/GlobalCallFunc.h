// Hooks for trying calls by name on a test component.
#pragma once

#include <functional>
#include <vector>

#include "framework/startup/Singletons.h"

/// A component that lists its operations, so that they can be called by name.
struct TestFunctions : Component {
  struct Parameter {
    std::string type, description;
  };
  struct Operation {
    std::string name;
    std::vector<Parameter> parameters;
    std::function<void(const std::string& argument)> call;
  };

  std::vector<Operation> operations;
};

class GlobalCallFunc : public Quendral::Utils::SingletonMono<GlobalCallFunc> {
 public:
  Ref<TestFunctions> testFunc;

  /// Logs the test component's operations.
  void Test1() const;
  void Test2() const { Send("Test1", {}); }
  void Test3() const { Send("Test2", "abcd"); }

 private:
  void Send(std::string_view name, const std::string& argument) const;
};

class CheatUtil : public Quendral::Utils::SingletonMono<CheatUtil> {};
