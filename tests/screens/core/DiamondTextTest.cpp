/*
 * Checks that a label keeps its placeholder until the component starts and then shows the amount
 * in the profile's language, first with no game launched and then in three languages.
 */
#include "engine/ui/Label.h"
#include "framework/startup/GSystem.h"
#include "screens/core/LoadingDiamondText.h"
#include "support/game/GameTest.h"

namespace {

using DiamondTextTest = GameTest;

TEST_F(DiamondTextTest, TheAmountIsWrittenInThePlayersLanguageOnceItStarts) {
  const auto write = [&] {
    SceneObject& object = NewObject();
    auto& text = object.Add<LoadingDiamondText>();
    text.diamondAmount = "500";
    text.textbox = object.Add<Label>();
    text.textbox->SetText("...");
    EXPECT_EQ(text.textbox->Text(), "...") << "not before it starts";
    Frames();
    return text.textbox->Text();
  };
  EXPECT_EQ(write(), "Up to") << "without its text, the key has no place for the amount";

  LaunchGame();
  for (const auto& [language, expected] :
       {std::pair{"English", "Up to 500"}, {"German", "Bis zu 500"}, {"Japanese", "最大500"}}) {
    // No refresh of the texts is needed, because write builds a new object whose start looks the
    // text up.
    GSystem::instance()->userData->language = language;
    EXPECT_EQ(write(), expected);
  }
}

}  // namespace
