// The social network: who the player is, who their friends are, and their pictures.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SocialAnswer {
  /// JSON text.
  std::string raw;
  /// Empty unless the request failed.
  std::string error;
  bool cancelled = false;
};

/// Every callback comes once, on the main thread, after the call has returned.
class SocialNetwork {
 public:
  /// Gets nothing when the network gave no answer at all.
  using Reply = std::function<void(const std::optional<SocialAnswer>&)>;
  using Permissions = std::vector<std::string>;

  struct Token {
    std::string userId;
    /// The permissions are in it as one comma-separated text.
    std::string json;
  };
  struct FormField {
    std::string name, content;
    /// Set for a binary field.
    std::string fileName;
  };

  static std::unique_ptr<SocialNetwork> MakeLocal();
  virtual ~SocialNetwork() = default;

  virtual void Start(std::function<void()> onStarted) = 0;
  virtual bool IsStarted() const = 0;
  virtual void UseNativeShareDialog() {}

  virtual void SignIn(const Permissions& toRead, Reply reply) = 0;
  virtual void AskToPublish(const Permissions& toPublish, Reply reply) = 0;
  virtual void SignOut() = 0;
  /// Nothing while signed out.
  virtual std::optional<Token> CurrentToken() const = 0;
  bool IsSignedIn() const { return CurrentToken().has_value(); }
  virtual void RenewToken(Reply reply) = 0;

  /// Reads a path of the social graph, such as "me/friends?fields=id,name".
  virtual void Fetch(const std::string& path, Reply reply) = 0;
  virtual void Post(const std::string& path, const std::vector<FormField>& form, Reply reply) = 0;
};
