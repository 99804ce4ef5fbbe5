// monkey, visits, menu and wallet.

#include "engine/core/JsonValue.h"
#include "framework/startup/GSystem.h"
#include "playtest/Commands.h"
#include "playtest/Monkey.h"
#include "playtest/WayHome.h"

void AddMonkeyCommand(Playtest& playtest) {
  // Made at first need, because it draws on the game's random source.
  const auto monkey = std::make_shared<std::optional<Monkey>>();
  // The monkey outlives the command, so its counts of presses and visits add up over several
  // calls, and `visits` can print them.
  playtest.AddCommand("monkey", [&playtest, monkey](const Arguments& arguments) {
    if (!*monkey) monkey->emplace(playtest);
    (*monkey)->Play(std::lround(arguments.Number(0)));
  });
  playtest.AddCommand("visits", [&playtest, monkey](const Arguments&) {
    if (!*monkey) throw PlaytestFailure("no monkey has played");
    playtest.Print((*monkey)->Visits().Text());
  });
  playtest.AddCommand("menu", [&playtest](const Arguments&) {
    // Has dice of its own, so the way to the menu works before any monkey has been made.
    Dice dice;
    GoToMenu(playtest, dice);
  });
  playtest.AddCommand("wallet", [](const Arguments& arguments) {
    const auto amount = [&](int index) {
      // Clamped while it is still a double, because a cast of a number too large for an int is
      // undefined: -5 becomes 0 and 1e12 becomes INT_MAX.
      return int(std::clamp<double>(arguments.Number(index), 0, INT_MAX));
    };
    GSystem::instance()->dinoUserData->SetCoin(amount(0));
    GSystem::instance()->userData->SetCurDiamond(amount(1));
  });
}
