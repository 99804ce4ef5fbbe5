/*
 * Checks the numbered test hooks, which list or run the operations of an assigned component, and
 * the lookup of the single cheat holder. The hooks report through the error log, while the
 * operations write to a local list, so listing and calling can be told apart.
 */
#include "framework/devtools/GlobalCallFunc.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class TestHooksTest : public EngineTest {};

TEST_F(TestHooksTest, TheHooksListTheTestComponentAndCallItByName) {
  auto& functions = NewObject().Add<TestFunctions>();
  std::vector<std::string> calls;
  const auto note = [&](const char* name) {
    return [&calls, name](const std::string& argument) { calls.push_back(name + (":" + argument)); };
  };
  functions.operations = {{"Test1", {}, note("one")},
                          {"Test2", {{"string", "what to say"}, {"int", "how often"}}, note("two")}};
  GlobalCallFunc& hooks = *GlobalCallFunc::Instance();
  hooks.testFunc = functions;

  hooks.Test1();
  // Test1 only lists: the number of operations, then a name with its parameter count, followed by
  // the parameters. Test2 and Test3 run the first and second operation.
  EXPECT_THAT(log.errors, ElementsAre("2", "Test1,0", "Test2,2", "string what to say", "int how often"));
  EXPECT_THAT(calls, ElementsAre());
  hooks.Test2();
  hooks.Test3();
  EXPECT_THAT(calls, ElementsAre("one:", "two:abcd"));

  // With the second operation gone, Test3 logs the missing receiver and calls nothing.
  functions.operations.pop_back();
  log.errors.clear();
  hooks.Test3();
  EXPECT_THAT(log.errors, ElementsAre("The message Test2 has no receiver"));
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TestHooksTest, TheCheatHolderIsFoundOrMadeOnce) {
  CheatUtil* made = CheatUtil::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(CheatUtil::Instance(), made);
  EXPECT_EQ(Scene::Current().FindAll<CheatUtil>().size(), 1u);

  // A fresh scene is needed, or the holder made above would be found before the placed one.
  Restart();
  CheatUtil& placed = NewObject().Add<CheatUtil>();
  EXPECT_EQ(CheatUtil::Instance(), &placed);
}
