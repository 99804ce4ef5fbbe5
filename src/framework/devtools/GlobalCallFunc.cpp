/*
 * Runs the operations of the test component by name, or logs them with their parameters.
 */
#include "framework/devtools/GlobalCallFunc.h"

#include <algorithm>

#include "engine/core/Log.h"

void GlobalCallFunc::Test1() const {
  Log::Error("{}", testFunc->operations.size());
  for (const auto& operation : testFunc->operations) {
    Log::Error("{},{}", operation.name, operation.parameters.size());
    for (const auto& [type, description] : operation.parameters) Log::Error("{} {}", type, description);
  }
}

void GlobalCallFunc::Send(std::string_view name, const std::string& argument) const {
  const auto& operations = testFunc->operations;
  // Only the name is compared and the first match wins, so the argument is passed on without a
  // look at the operation's parameter list.
  const auto found = std::ranges::find(operations, name, &TestFunctions::Operation::name);
  if (found == operations.end()) return Log::Error("The message {} has no receiver", name);
  found->call(argument);
}

REGISTER_COMPONENT(TestFunctions);
REGISTER_COMPONENT(GlobalCallFunc);
REGISTER_COMPONENT(CheatUtil);
