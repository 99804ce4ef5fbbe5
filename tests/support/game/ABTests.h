// Decides an A/B test for a test, without a remote list or a draw.
#pragma once

#include "services/abtest/ABTestManagerBase.h"

/// From now on GetABTestOption(name) answers `option`. May be called for several tests.
inline void PutPlayerInABTest(const std::string& name, int option) {
  auto& manager = *RUverevave::ABTest::ABTestManagerBase::Instance();
  const auto test = std::make_shared<RUverevave::ABTest::ABTestModel>();
  test->abName = name;
  test->focusOpIdx = option;
  test->include = "all";
  if (!manager.lAllABTest) manager.lAllABTest.emplace();
  manager.lAllABTest->insert(manager.lAllABTest->begin(), test);
  manager.curABTestModel = test;
  manager.init = true;
}
