/*
 * Puts OpenSSL's random bytes, SHA-256 and PBKDF2 into unpadded Base64url text. A failed call
 * throws through `Check` before its buffer is used, while text that can't be decoded gives
 * nullopt.
 */
#include "platform/common/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "engine/core/strings.h"

namespace ilyra {
namespace {

// Each password's digest depends on this: with another number, hashes made before would no longer
// match.
constexpr int kPasswordRounds = 100'000;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

void Check(int result) {
  if (result != 1) throw std::runtime_error("OpenSSL has failed");
}

}  // namespace

std::string RandomToken(size_t byteCount) {
  std::string bytes(byteCount, '\0');
  Check(RAND_bytes(Bytes(bytes), Size(bytes)));
  return EncodeBase64Url(bytes);
}

std::string Sha256Base64Url(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_sha256(), nullptr));
  return EncodeBase64Url(digest);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Check(PKCS5_PBKDF2_HMAC(password.data(), Size(password), Bytes(salt), Size(salt), kPasswordRounds, EVP_sha256(),
                          Size(digest), Bytes(digest)));
  return EncodeBase64Url(digest);
}

// Texts of different lengths are told apart at once; only the contents are compared in constant
// time.
bool IsSameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string EncodeBase64Url(std::string_view bytes) {
  // `EVP_EncodeBlock` ends its text with a null, hence the 1 more, which the resize drops: 32
  // bytes need 44 + 1, and 43 characters are left without the padding.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Size(bytes)));
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "+", "-"), "/", "_"), "=", "");
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  std::string padded = ReplaceAll(ReplaceAll(text, "-", "+"), "_", "/");
  padded.append((4 - text.size() % 4) % 4, '=');
  std::string bytes(padded.size(), '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(padded), Size(padded)) < 0) return std::nullopt;
  // Padding decodes to zero bytes, which are cut here: 2 characters were padded to 4 and gave 3
  // bytes, of which 2 * 3 / 4 = 1 is kept.
  bytes.resize(text.size() * 3 / 4);
  return bytes;
}

}  // namespace ilyra
