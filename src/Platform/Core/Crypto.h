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
// Equal length and bytes, in time that does not depend on where they differ (CRYPTO_memcmp).
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

// PBKDF2 (RFC 8018) with HMAC-SHA256: `length` bytes; none when `iterations` is 0 or the library
// fails. Slow by design: run large counts off the GUI thread.
std::optional<QByteArray> pbkdf2Sha256(QByteArrayView password, QByteArrayView salt, quint32 iterations, int length);

// AES-256-GCM with a 12-byte nonce and a 16-byte tag, no associated data.
struct AesGcmSealed {
    QByteArray nonce;       // 12 bytes, drawn at random for each seal
    QByteArray ciphertext;  // as long as the plaintext
    QByteArray tag;         // 16 bytes
};
// None when the key is not 32 bytes or the random source or the library fails.
std::optional<AesGcmSealed> aes256GcmSeal(QByteArrayView key, QByteArrayView plaintext);
// The plaintext; none when the key is not 32 bytes, the nonce not 12 or the tag not 16 bytes, or the
// tag does not authenticate the ciphertext.
std::optional<QByteArray> aes256GcmOpen(QByteArrayView key, const AesGcmSealed& sealed);

} // namespace Crypto
