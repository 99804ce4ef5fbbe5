// The publish permission and the posting of photos.

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "profile/social/SocialNetworkManager.h"
#include "sdk/Sdk.h"

namespace {

using Answer = SocialNetworkManager::Answer;

constexpr double kTextureDelaySeconds = 0.05, kBytesDelaySeconds = 1;

// Tests in the same order as a sign-in, but a missing answer and an error get codes of their own,
// so that a callback can tell the two requests apart.
int PublishCode(const Answer& answer) {
  if (!answer) {
    Log::Info("#103 Null Response");
    return SocialLoginCallback::kPublishUnanswered;
  }
  if (!answer->error.empty()) {
    Log::Error("#104 Error Response: {}", answer->error);
    return SocialLoginCallback::kPublishFailed;
  }
  if (answer->cancelled) {
    Log::Info("Cancelled Response: {}", answer->raw);
    return SocialLoginCallback::kCancelled;
  }
  if (!answer->raw.empty()) return SocialLoginCallback::kSuccess;
  Log::Info("Empty Response");
  return SocialLoginCallback::kEmptyAnswer;
}

// Reports exactly one outcome per answer: true only if a reply came and its error is empty. A null
// logReply turns off the logging of the reply.
void PostPhoto(const Result<std::string>& png, const std::string& message,
               const SocialNetworkManager::PostCallback& callback, void (*logReply)(const std::string&)) {
  const auto onReply = [callback, logReply](const Answer& reply) {
    if (reply && logReply) logReply("Upload Photo Result:" + reply->raw);
    if (callback) callback(reply && reply->error.empty());
  };
  // A picture that could not be encoded or captured takes the path of a missing reply: nothing is
  // posted, and the callback gets false before PostPhoto returns.
  if (!png) return onReply(std::nullopt);
  Sdk::Get<SocialNetwork>().Post("me/photos", {{"image", *png, "quendral.png"}, {"message", message}},
                                 onReply);
}

}  // namespace

bool SocialNetworkManager::CheckHavePublishActionPermision() const {
  const auto token = Sdk::Get<SocialNetwork>().CurrentToken();
  // The comma on one side lets the name match at the start, in the middle or at the end of a
  // comma-separated list.
  return token && (Strings::Contains(token->json, "publish_actions,") ||
                   Strings::Contains(token->json, ",publish_actions"));
}

void SocialNetworkManager::RequestPublishAction(LoginCallback callback) {
  // Sign-in and publishing share pending_. Without a new callback the one already held stays, and
  // it receives this answer.
  if (callback) pending_ = std::move(callback);
  Sdk::Get<SocialNetwork>().AskToPublish({"publish_actions"},
                                         Bind(*this, &SocialNetworkManager::CallbackPublishAction));
}

void SocialNetworkManager::CallbackPublishAction(const Answer& answer) {
  const int code = PublishCode(answer);
  // Works on a copy, since the callback may start a request that replaces pending_.
  if (const LoginCallback callback = pending_) callback({code, answer});
}

// The arguments are taken by value because the routine goes on after its caller's own variables
// may be gone.
Routine SocialNetworkManager::ShareScreenRoutine(Picture texture, std::string message,
                                                 PostCallback callback) {
  co_await Seconds(kTextureDelaySeconds);
  PostPhoto(texture.EncodePng(), message, callback, [](const std::string& line) { Log::Error("{}", line); });
}

Routine SocialNetworkManager::TakeScreenshotToFeed(std::string message, PostCallback callback) {
  // The screen is read only once the frame has ended, so the picture is not taken halfway through
  // it.
  co_await EndOfFrame();
  const auto screen = Renderer::Current().Screenshot();
  // A failed capture is handed on as a failure, so the callback still hears false.
  PostPhoto(screen ? screen->EncodePng() : Failure{screen.Error()}, message, callback,
            [](const std::string& line) { Log::Info("{}", line); });
}

Routine SocialNetworkManager::ShareFeedWithScreenShotWait(std::string message, PostCallback callback,
                                                          float seconds) {
  co_await Seconds(seconds);
  co_await TakeScreenshotToFeed(message, callback);
}

Routine SocialNetworkManager::ShareFeedWithScreenShot(std::string message, std::string png,
                                                      PostCallback callback, float /*seconds*/) {
  co_await Seconds(kBytesDelaySeconds);
  // The bytes must already be an encoded PNG. They are posted as they are, so the failure branch
  // of PostPhoto is not taken here.
  PostPhoto(png, message, callback, nullptr);
}
