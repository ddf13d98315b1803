// The cryptography that the sign-in and the stand-in services need. It throws `std::runtime_error` if OpenSSL fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ilyra {

// Unguessable text that may stand in an address.
std::string RandomToken(size_t byteCount = 32);

// These two give their digests in Base64url.
std::string Sha256Base64Url(std::string_view bytes);
std::string HashPassword(std::string_view password, std::string_view salt);

// Takes the same time wherever two texts of one length differ.
bool IsSameSecret(std::string_view a, std::string_view b);

// Without padding.
std::string EncodeBase64Url(std::string_view bytes);
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace ilyra
