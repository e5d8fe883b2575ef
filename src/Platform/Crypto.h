#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Digests, HMAC and the system's secure random source over OpenSSL's libcrypto. Pure functions,
// safe on any thread.
namespace Crypto {

// 32 bytes (FIPS 180-4).
QByteArray sha256(QByteArrayView data);
// 32 bytes (RFC 2104 over SHA-256).
QByteArray hmacSha256(QByteArrayView key, QByteArrayView data);
// 16 bytes (RFC 1321).
QByteArray md5(QByteArrayView data);
// Lowercase hexadecimal, two digits a byte.
QByteArray hex(QByteArrayView bytes);
// `count` bytes from the secure random source (RAND_bytes); none when it cannot deliver.
std::optional<QByteArray> randomBytes(int count);
// A uniform draw in [0, bound) from the secure random source, rejecting the biased remainder of
// the 64-bit range; none when the source fails or `bound` is 0.
std::optional<quint64> uniformRandom(quint64 bound);
// RFC 4648 base64url without padding.
QByteArray base64Url(QByteArrayView bytes);

} // namespace Crypto
