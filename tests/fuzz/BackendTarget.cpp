// The backend's reply to every call: each caller is answered once (an upload at most once, since only some
// codes answer it), and a cloud copy makes a usable profile.

#include "engine/net/Web.h"
#include "fuzz/FuzzTarget.h"
#include "profile/records/UserData.h"
#include "profile/social/ParseServer.h"

namespace {

// Gives one input to several calls at once: each request to the backend gets it as the reply's
// body, and the target counts who is answered. The counters are members because the login's answer
// comes through a bound method and the others through lambdas.
class BackendTarget final : public FuzzTarget {
 public:
  BackendTarget() { LaunchGame(); }

 private:
  void Feed(std::string_view input) override {
    // Login and the ranking make the two calls; the profile and the song score make the two
    // uploads.
    constexpr int kCalls = 2, kUploads = 2;
    // The handler owns a copy of the input, as the view's bytes are lent only for this call.
    Web::Serve("backend",
               [reply = std::string(input)](const ServedRequest&) { return WebResponse{.body = reply}; });
    // The target outlives the input, so the last input's counts must go before the first call is
    // made.
    answers_ = uploadAnswers_ = 0;
    const auto count = [this](const auto&) { ++answers_; };
    const auto countUpload = [this](const auto&) { ++uploadAnswers_; };

    ParseServer& server = *ParseServer::Instance();
    const UserData profile;
    server.loginHandler->Login("1", "Ada", profile, LoginPlatform::SocialNetwork,
                               Bind(*this, &BackendTarget::OnLogin));
    server.profileHandler->UpdateUserData(profile, countUpload);
    server.profileHandler->UpdateSongScore(1, 10, countUpload);
    server.profileHandler->GetEachSongRankingWrapper(1, 10, count);
    Frames(2);
    Require(answers_ == kCalls, "each call is answered once");
    // Both uploads get the same reply, so they must fare alike: 0 or 2 passes, while 1 means that
    // one was dropped or the other answered alone.
    Require(uploadAnswers_ == 0 || uploadAnswers_ == kUploads,
            "the two uploads are answered once each, or not at all");
  }

  void OnLogin(const LoginHandler::LoginResult& login) {
    // Counted before the status is looked at, so that a failed login is an answer too.
    ++answers_;
    if (login.status != LoginHandler::LoginResult::Status::Conflict) return;
    Require(login.cloudUserData.has_value(), "a conflict comes with its cloud copy");
    UserData profile;
    login.cloudUserData->CopyTo(profile);
    Require(profile.curDiamond() >= 0, "the diamonds are not negative");
    Require(profile.GetTotalStarCount() == login.cloudUserData->GetTotalStarCount(),
            "the stars are taken over");
  }

  int answers_ = 0, uploadAnswers_ = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeBackendTarget() { return std::make_unique<BackendTarget>(); }
