// The local social network, with answers that are now and then missing, refused, damaged or late.

#include "engine/motion/Tween.h"
#include "playtest/Damage.h"
#include "playtest/Dice.h"
#include "playtest/FailingServices.h"
#include "sdk/Sdk.h"
#include "sdk/social/SocialNetwork.h"

namespace {

// Hands each call on to the local network. The calls that take a reply have it wrapped by Spoilt
// first; starting, signing out and asking for the token go through unchanged.
class FailingSignIn final : public SocialNetwork, public Tracked {
 public:
  void Start(std::function<void()> onStarted) override { local_->Start(std::move(onStarted)); }
  bool IsStarted() const override { return local_->IsStarted(); }
  void SignOut() override { local_->SignOut(); }
  std::optional<Token> CurrentToken() const override { return local_->CurrentToken(); }

  void SignIn(const Permissions& toRead, Reply reply) override { local_->SignIn(toRead, Spoilt(reply)); }
  void AskToPublish(const Permissions& toPublish, Reply reply) override {
    local_->AskToPublish(toPublish, Spoilt(reply));
  }
  void RenewToken(Reply reply) override { local_->RenewToken(Spoilt(reply)); }
  void Fetch(const std::string& path, Reply reply) override { local_->Fetch(path, Spoilt(reply)); }
  void Post(const std::string& path, const std::vector<FormField>& form, Reply reply) override {
    local_->Post(path, form, Spoilt(reply));
  }

 private:
  // The wrapper keeps its own copy of the reply, because the answer may come after this call has
  // returned. It draws the dice when the answer arrives, so this object has to be alive then.
  Reply Spoilt(const Reply& reply) {
    static constexpr float kDelays[] = {0, 0, 0, 0.2f, 1, 15};
    return [this, reply](std::optional<SocialAnswer> answer) {
      switch (dice_.Below(12)) {
        case 0: answer.reset(); break;
        case 1: answer = {.error = "The network refused"}; break;
        case 2: answer->raw = Damaged(answer->raw, dice_); break;
        default: break;
      }
      // The delay is drawn apart from the damage, so a sound answer can be late too. Half of the
      // entries are 0.
      DelayedCall(*this, dice_.Pick(kDelays), [reply, answer] { reply(answer); });
    };
  }

  std::unique_ptr<SocialNetwork> local_ = MakeLocal();
  Dice dice_;
};

}  // namespace

void InstallFailingSignIn() { Sdk::Install<SocialNetwork, FailingSignIn>(); }
