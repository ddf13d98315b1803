/*
 * Keeps users, their identities and their sessions in three tables and answers the authentication
 * calls from them. Signing in turns a credential into a user id through Identify, and OpenSession
 * then hands out a new token for that id. Operations on a user's own account go the other way:
 * UserOf turns the token back into the id before CallAsUser acts on it. An identity is a pair of
 * provider and subject that leads to one user; a user without any is anonymous.
 */
#include "tools/services/accounts.h"

namespace ilyra::stand_in {
namespace {

constexpr size_t kUserIdBytes = 18;
constexpr size_t kMinPasswordBytes = 6;
constexpr size_t kMaxSecretBytes = 8 << 10;
constexpr int64_t kSessionsPerUser = 16;

std::string EmailOf(const Json& body) {
  // Lower case makes "A@B" and "a@b" the same account, both when it is created and when it is
  // looked up.
  std::string email = ToLower(RequireText(body, "email"));
  const std::vector<std::string_view> halves = Split(email, '@');
  Require(halves.size() == 2 && !halves[0].empty() && !halves[1].empty(), Status::BadRequest, "bad email");
  return email;
}

}  // namespace

Accounts::Accounts(Database& database, bool trustsIdTokens, std::optional<uint64_t> userIdSeed)
    : database(database), trustsIdTokens(trustsIdTokens) {
  // Without a seed this stays empty, and NewUserId draws from RandomToken instead.
  if (userIdSeed) userIds.emplace(*userIdSeed);
  // The email can't be declared unique, because users made without one all store an empty string;
  // CreateWithPassword checks for duplicates instead. The two tables below refer to users, and
  // their cascades work only with foreign keys switched on, which the Database does when it opens
  // the file.
  database.Run(
      "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, email TEXT NOT NULL,"
      " displayName TEXT NOT NULL DEFAULT '', passwordHash TEXT NOT NULL DEFAULT '')");
  database.Run(
      "CREATE TABLE IF NOT EXISTS identities (provider TEXT, subject TEXT,"
      " userId TEXT NOT NULL REFERENCES users ON DELETE CASCADE, PRIMARY KEY (provider, subject))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS sessions (tokenHash TEXT PRIMARY KEY,"
      " userId TEXT NOT NULL REFERENCES users ON DELETE CASCADE)");
}

Json Accounts::Call(std::string_view operation, const Json& body, std::string_view token) {
  if (operation == "localAccount") return {{"idToken", localIdToken}};
  if (operation == "signIn") return OpenSession(Identify(body));
  if (operation == "createUser") return OpenSession(CreateWithPassword(EmailOf(body), RequireText(body, "secret")));
  if (operation == "providers") return {{"providers", ProvidersOf(EmailOf(body))}};
  if (operation == "resetPassword") {
    // No mail leaves the machine.
    Require(!ProvidersOf(EmailOf(body)).empty(), Status::NotFound, "unknown email");
    return Json::object();
  }
  // The token is checked before the operation's name, so an unknown operation with a bad token is
  // answered with Unauthorized, not NotFound.
  return CallAsUser(operation, body, UserOf(token));
}

std::string Accounts::UserOf(std::string_view token) {
  const auto userId = database.Find("SELECT userId FROM sessions WHERE tokenHash = ?", {Sha256Base64Url(token)});
  Require(userId.has_value(), Status::Unauthorized, "bad token");
  return *userId;
}

Json Accounts::CallAsUser(std::string_view operation, const Json& body, const std::string& userId) {
  if (operation == "deleteUser") {
    // The cascades remove the user's identities and sessions as well, so all of their tokens stop
    // working. Returning here matters, as Describe would throw for a user who is gone.
    database.Run("DELETE FROM users WHERE id = ?", {userId});
    return Json::object();
  }
  if (operation == "updateProfile") {
    database.Run("UPDATE users SET displayName = ? WHERE id = ?", {RequireText(body, "displayName"), userId});
  } else {
    Require(operation == "user", Status::NotFound, "unknown operation");
  }
  return {{"user", Describe(userId)}};
}

std::string Accounts::Identify(const Json& credential) {
  const std::string provider = RequireText(credential, "provider");
  // Each anonymous sign-in makes a new user and links no identity; only the session's token leads
  // back to it.
  if (provider == "anonymous") return CreateUser("");
  const std::string secret = RequireText(credential, "secret", kMaxSecretBytes);
  if (provider == "google") return IdentifyByIdToken(secret);
  if (provider == "password") return IdentifyByPassword(EmailOf(credential), secret);

  // With no social network behind it, the stand-in takes a user's own token for that network's.
  Require(provider == "social", Status::BadRequest, "bad provider");
  std::string userId = UserOf(secret);
  // Gives the user an identity, so one who was anonymous no longer is.
  Link(userId, provider, userId);
  return userId;
}

std::string Accounts::IdentifyByIdToken(const std::string& idToken) {
  std::string subject = "local";
  // The local token is new with each Accounts object, but its subject stays "local", so the same
  // user is found again in the same database.
  if (!IsSameSecret(idToken, localIdToken)) {
    const Json claims = UnverifiedClaims(idToken);
    Require(trustsIdTokens && !TextMember(claims, "sub").empty(), Status::Unauthorized, "bad id token");
    // The issuer is part of the subject because two issuers may use the same sub. The space
    // between them also keeps the result from ever being "local".
    subject = TextMember(claims, "iss") + " " + TextMember(claims, "sub");
  }
  return UserOfGoogleSubject(subject);
}

std::string Accounts::LocalUser() { return UserOfGoogleSubject("local"); }

std::string Accounts::UserOfGoogleSubject(const std::string& subject) {
  const auto known =
      database.Find("SELECT userId FROM identities WHERE provider = 'google' AND subject = ?", {subject});
  std::string userId = known ? *known : CreateUser("");
  // Changes nothing for a known subject; for a new one it makes the next sign-in find this user.
  Link(userId, "google", subject);
  return userId;
}

// The salt is the user's id, which is random.
std::string Accounts::IdentifyByPassword(const std::string& email, const std::string& password) {
  const auto users = database.Run("SELECT id, passwordHash FROM users WHERE email = ?", {email});
  // An unknown email and a wrong password get the same answer. The check for an empty result has
  // to come first, as the rest reads the first row.
  Require(!users.empty() && IsSameSecret(HashPassword(password, users[0][0]), users[0][1]), Status::Unauthorized,
          "wrong email or password");
  return users[0][0];
}

std::string Accounts::CreateWithPassword(const std::string& email, const std::string& password) {
  Require(password.size() >= kMinPasswordBytes, Status::BadRequest, "weak password");
  Require(ProvidersOf(email).empty(), Status::Conflict, "email in use");
  // The user is created before the password is hashed, because the new id is the salt.
  std::string userId = CreateUser(email);
  database.Run("UPDATE users SET passwordHash = ? WHERE id = ?", {HashPassword(password, userId), userId});
  Link(userId, "password", email);
  return userId;
}

std::string Accounts::CreateUser(std::string_view email) {
  // A seeded generator starts over with each Accounts object and gives the ids that an existing
  // database already holds; the loop passes over those.
  std::string userId = NewUserId();
  while (database.Find("SELECT 1 FROM users WHERE id = ?", {userId})) userId = NewUserId();
  database.Run("INSERT INTO users (id, email) VALUES (?, ?)", {userId, email});
  return userId;
}

std::string Accounts::NewUserId() {
  if (!userIds) return RandomToken(kUserIdBytes);
  std::string bytes(kUserIdBytes, '\0');
  // Takes the lowest byte of each draw. The 18 bytes become 24 characters of Base64, with no
  // padding needed.
  for (char& byte : bytes) byte = static_cast<char>((*userIds)() & 0xFF);
  return EncodeBase64Url(bytes);
}

void Accounts::Link(std::string_view userId, std::string_view provider, std::string_view subject) {
  // Provider and subject form the primary key, so a pair that is already linked stays with its
  // user, even if another id is given here.
  database.Run("INSERT OR IGNORE INTO identities VALUES (?, ?, ?)", {provider, subject, userId});
}

Json Accounts::OpenSession(const std::string& userId) {
  const std::string token = RandomToken();
  // Only the hash is stored; the token itself leaves in the answer below and can't be read back
  // later.
  database.Run("INSERT INTO sessions VALUES (?, ?)", {Sha256Base64Url(token), userId});
  // Keeps the user's 16 newest sessions: rowids grow with each insert, so the 17th sign-in removes
  // the oldest. SQLite takes an OFFSET only after a LIMIT, and -1 means no limit.
  database.Run(
      "DELETE FROM sessions WHERE rowid IN"
      " (SELECT rowid FROM sessions WHERE userId = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {userId, kSessionsPerUser});
  return {{"token", token}, {"user", Describe(userId)}};
}

Json Accounts::Describe(const std::string& userId) {
  // Throws if there is no such user, so callers must pass an id that exists.
  const Database::Row user = database.Run("SELECT email, displayName FROM users WHERE id = ?", {userId}).at(0);
  Json linked = Json::array();
  for (const Database::Row& row : database.Run("SELECT provider, subject FROM identities WHERE userId = ?", {userId})) {
    linked.push_back({{"providerId", row[0]}, {"userId", row[1]}});
  }
  return {{"userId", userId},         {"email", user[0]},         {"displayName", user[1]},
          {"providerId", "stand-in"}, {"isEmailVerified", false}, {"isAnonymous", linked.empty()},
          {"providerData", linked}};
}

// An empty array means that nobody has this email, which is how CreateWithPassword and
// resetPassword use it. Users with an email are made by CreateWithPassword, which links "password"
// for them.
Json Accounts::ProvidersOf(const std::string& email) {
  Json providers = Json::array();
  for (const Database::Row& row :
       database.Run("SELECT provider FROM identities JOIN users ON id = userId WHERE email = ?", {email})) {
    providers.push_back(row[0]);
  }
  return providers;
}

}  // namespace ilyra::stand_in
