/*
 * Puts a relay between the game and its network that now and then spoils a request on the way out
 * or an answer on the way back. The one function installs it together with the failing ads and the
 * failing sign-in.
 */
#include "playtest/FailingServices.h"

#include "engine/net/Web.h"
#include "playtest/Damage.h"
#include "playtest/Dice.h"

namespace {

/// The backend, the remote configuration, the content service and every download go through it.
class PoorNetwork final : public WebRelay {
 public:
  void PassOn(WebRequest& request) override {
    if (dice_.OneIn(kOdds)) request.url = "local://unreachable/";
  }

  double PassBack(WebResponse& response) override {
    static constexpr int kStatuses[] = {401, 404, 429, 500};
    static constexpr double kDelays[] = {0, 0, 0, 0, 0.1, 0.3, 1, 2, 4, 40};
    // The second draw is made only if the first misses, so an answer gets a damaged body or
    // another status, not both.
    if (dice_.OneIn(kOdds)) {
      response.body = Damaged(std::move(response.body), dice_);
    } else if (dice_.OneIn(kOdds)) {
      response.status = dice_.Pick(kStatuses);
    }
    return dice_.Pick(kDelays);
  }

 private:
  static constexpr int kOdds = 8;
  Dice dice_;
};

}  // namespace

void InstallFailingServices() {
  Web::Current().relay = std::make_unique<PoorNetwork>();
  InstallFailingAds();
  InstallFailingSignIn();
}
