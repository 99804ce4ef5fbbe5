// The stand-in for the social network. An account is a name, and the device's other accounts are its friends.

#include "engine/core/Cipher.h"
#include "engine/core/Encoding.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Strings.h"
#include "engine/device/Database.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/text/Unicode.h"
#include "sdk/social/LocalAvatars.h"
#include "sdk/social/SignInPresenter.h"
#include "sdk/social/SocialNetwork.h"

namespace {

// The session table has no key; OpenSession keeps it to one row by emptying it before it inserts.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS session (id TEXT NOT NULL, permissions TEXT NOT NULL);";
constexpr std::size_t kIdBytes = 8;

/// A name is the same account on every device.
std::string IdOf(std::string_view name) {
  // Case is folded first, so "Ann" and "ANN" are one account. Eight bytes of the digest make an id
  // of 16 hex digits.
  return Encoding::ToHex(Cipher::Sha256(Unicode::FoldCase(name)).substr(0, kIdBytes));
}

JsonValue PictureOf(std::string_view id) {
  return JsonValue::Object{{"data", JsonValue::Object{{"url", LocalAvatars::AddressOf(id)}}}};
}

SocialAnswer SignedOut() { return {.error = "Nobody is signed in"}; }

// Keeps accounts and the session in a database, so a sign-in lasts over launches until SignOut.
// Nothing about the session is held in a member: CurrentToken reads it from the table each time.
// Replies go through Answer, which delays them, so a callback does not run inside the request that
// it belongs to. Before Start's delayed call has opened the store, reads find no rows, which looks
// the same as nobody being signed in.
class LocalSocialNetwork final : public SocialNetwork, public Tracked {
 public:
  void Start(std::function<void()> onStarted) override {
    LocalAvatars::Serve();
    DelayedCall(*this, 0, [this, onStarted] {
      // Opened before onStarted is called, so the callback can already sign in. A second Start
      // keeps the open database.
      if (!store_) store_.emplace(Device::Current().ServicesFolder() / "social.db", kSchema);
      onStarted();
    });
  }
  bool IsStarted() const override { return store_.has_value(); }

  void SignIn(const Permissions& toRead, Reply reply) override {
    auto* presenter = Scene::Current().FindFirst<SignInPresenter>();
    if (!presenter) return Answer(reply, {.error = "There is no sign-in sheet"});
    std::vector<std::string> names;
    // OpenSession replaces the account's row, which gives it a new, higher rowid, so this order
    // puts the name used last first.
    for (const SqlRow& row : Rows("SELECT name FROM accounts ORDER BY rowid DESC")) {
      names.push_back(row[0].Text());
    }
    const auto onName = [=, this](const std::optional<std::string>& name) {
      // Cancelling is no error: the reply gets an empty object and the cancelled flag.
      Answer(reply, name ? OpenSession(*name, toRead) : SocialAnswer{.raw = "{}", .cancelled = true});
    };
    presenter->AskForName(names, Bind(*this, onName));
  }

  void AskToPublish(const Permissions& toPublish, Reply reply) override {
    if (IsSignedIn()) {
      // Adds to what was granted at sign-in: "email" and a new "publish" become "email,publish".
      // The player is not asked.
      store_->Run("UPDATE session SET permissions = permissions || ',' || ?",
                  {Strings::Join(toPublish, ",")});
    }
    // Without a session the update is skipped, and this gives the error that nobody is signed in.
    Answer(reply, TokenAnswer());
  }

  void SignOut() override {
    // Only the session goes; the account stays among the known names and friends.
    if (store_) store_->Run("DELETE FROM session");
  }

  std::optional<Token> CurrentToken() const override {
    const auto rows = Rows("SELECT id, permissions FROM session");
    if (rows.empty()) return std::nullopt;
    const std::string& id = rows[0][0].Text();
    return Token{id,
                 JsonValue(JsonValue::Object{{"user_id", id}, {"permissions", rows[0][1].Text()}}).Text()};
  }

  // Nothing expires here, so renewing just reads the current token again.
  void RenewToken(Reply reply) override { Answer(reply, TokenAnswer()); }

  void Fetch(const std::string& path, Reply reply) override {
    const auto token = CurrentToken();
    if (!token) return Answer(reply, SignedOut());
    // Drops the query and one leading slash: "/me/friends?limit=5" becomes "me/friends". Without a
    // question mark, find gives npos and the whole path is kept.
    const std::string node = path.substr(0, path.find('?')).substr(path.starts_with('/') ? 1 : 0);
    const JsonValue found = node == "me/friends"
                                ? FriendsOf(token->userId)
                                : Account(node == "me" ? token->userId : Encoding::UnescapeUrl(node));
    Answer(reply, {.raw = found.Text()});
  }

  /// Keeps the picture that was posted last.
  void Post(const std::string&, const std::vector<FormField>& form, Reply reply) override {
    if (!IsSignedIn()) return Answer(reply, SignedOut());
    SocialAnswer answer{.raw = "{}"};
    for (const FormField& field : form) {
      // Fields whose file name gives no path inside the photos folder are passed over. A form
      // without any file is still answered as a success.
      if (const auto file = PathInside(Device::Current().ServicesFolder() / "photos", field.fileName)) {
        answer.error = WriteFile(*file, field.content).Error();
      }
    }
    Answer(reply, answer);
  }

 private:
  void Answer(const Reply& reply, const SocialAnswer& answer) const {
    // Reply and answer are captured by value, since the caller's are gone by the time the call
    // runs.
    DelayedCall(*this, 0, [reply, answer] { reply(answer); });
  }

  // A closed store and a failed query both come back as no rows, so callers have only the empty
  // case to handle, but cannot tell why it is empty.
  std::vector<SqlRow> Rows(std::string_view sql, const SqlRow& parameters = {}) const {
    if (!store_) return {};
    const auto rows = store_->Query(sql, parameters);
    return rows ? *rows : std::vector<SqlRow>();
  }

  SocialAnswer TokenAnswer() const {
    const auto token = CurrentToken();
    return token ? SocialAnswer{.raw = token->json} : SignedOut();
  }

  SocialAnswer OpenSession(std::string_view typed, const Permissions& permissions) {
    // Trimmed before it is cut, so that leading blanks do not use up the 24 characters.
    const std::string name = Unicode::FirstCharacters(Strings::Trim(typed), SignInPresenter::kLongestName);
    if (name.empty() || !store_) return {.error = "An account needs a name"};
    // One transaction, so that the old session is not given up without the new one in its place.
    const bool opened = store_->Transaction([&] {
      store_->Run("INSERT OR REPLACE INTO accounts VALUES (?, ?)", {IdOf(name), name});
      // Must come before the insert: CurrentToken reads the first row, which could otherwise be
      // the previous player's.
      SignOut();
      store_->Run("INSERT INTO session VALUES (?, ?)", {IdOf(name), Strings::Join(permissions, ",")});
    });
    return opened ? TokenAnswer() : SocialAnswer{.error = "The account could not be stored"};
  }

  /// An account of another device has a picture too.
  JsonValue Account(const std::string& id) const {
    JsonValue account = JsonValue::Object{{"id", id}, {"picture", PictureOf(id)}};
    // The id is the primary key, so this runs once at most. An unknown id keeps its picture but
    // gets no name.
    for (const SqlRow& row : Rows("SELECT name FROM accounts WHERE id = ?", {id})) {
      account.Set("name", row[0].Text());
    }
    return account;
  }

  JsonValue FriendsOf(const std::string& id) const {
    JsonValue::Array friends;
    // Every account but the given one is a friend. If there is no other, the answer is an empty
    // list and not an error.
    for (const SqlRow& row : Rows("SELECT id, name FROM accounts WHERE id <> ? ORDER BY name", {id})) {
      friends.push_back(JsonValue::Object{{"id", row[0].Text()}, {"name", row[1].Text()}});
    }
    return JsonValue::Object{{"data", friends}};
  }

  // Empty until Start's delayed call has run, which is what IsStarted reports. Mutable, so that
  // the const reads can use the database.
  mutable std::optional<Database> store_;
};

}  // namespace

std::unique_ptr<SocialNetwork> SocialNetwork::MakeLocal() { return std::make_unique<LocalSocialNetwork>(); }
