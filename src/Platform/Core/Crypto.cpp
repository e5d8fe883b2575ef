#include "Platform/Core/Crypto.h"

#include "Platform/Core/SharedLibrary.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <optional>

namespace {

// libcrypto is opened on the first use, not at start.
#define DZ_CRYPTO_FUNCTIONS(X)                                                                                                             \
    X(EVP_Digest)                                                                                                                          \
    X(EVP_sha256)                                                                                                                          \
    X(EVP_md5)                                                                                                                             \
    X(HMAC)                                                                                                                                \
    X(RAND_bytes)                                                                                                                          \
    X(CRYPTO_memcmp)                                                                                                                       \
    X(PKCS5_PBKDF2_HMAC)                                                                                                                   \
    X(EVP_CIPHER_CTX_new)                                                                                                                  \
    X(EVP_CIPHER_CTX_free)                                                                                                                 \
    X(EVP_CIPHER_CTX_ctrl)                                                                                                                 \
    X(EVP_EncryptInit_ex)                                                                                                                  \
    X(EVP_EncryptUpdate)                                                                                                                   \
    X(EVP_EncryptFinal_ex)                                                                                                                 \
    X(EVP_DecryptInit_ex)                                                                                                                  \
    X(EVP_DecryptUpdate)                                                                                                                   \
    X(EVP_DecryptFinal_ex)                                                                                                                 \
    X(EVP_aes_256_gcm)

struct CryptoApi {
    DZ_LIBRARY_FUNCTIONS(DZ_CRYPTO_FUNCTIONS)
};

// The process's, opened on the first call (by the soname of the headers' major version); null when
// the library or a function is missing: every operation then fails.
const CryptoApi* openssl()
{
    static const LazyLibrary<CryptoApi> library("libcrypto.so." + QByteArray::number(OPENSSL_VERSION_MAJOR));
    return library.functions();
}

QByteArray digest(const EVP_MD* md, QByteArrayView data)
{
    const CryptoApi* api = openssl();
    if (!api || !md)
        return {};
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (api->EVP_Digest(data.data(), std::size_t(data.size()), reinterpret_cast<unsigned char*>(out.data()), &length, md, nullptr) != 1)
        return {};
    out.resize(int(length));
    return out;
}

} // namespace

QByteArray Crypto::sha256(QByteArrayView data)
{
    const CryptoApi* api = openssl();
    if (!api)
        return {};
    return digest(api->EVP_sha256(), data);
}

QByteArray Crypto::md5(QByteArrayView data)
{
    const CryptoApi* api = openssl();
    if (!api)
        return {};
    return digest(api->EVP_md5(), data);
}

QByteArray Crypto::hmacSha256(QByteArrayView key, QByteArrayView data)
{
    const CryptoApi* api = openssl();
    if (!api)
        return {};
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (!api->HMAC(api->EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
            std::size_t(data.size()), reinterpret_cast<unsigned char*>(out.data()), &length))
        return {};
    out.resize(int(length));
    return out;
}

QByteArray Crypto::hex(QByteArrayView bytes)
{
    return bytes.toByteArray().toHex();
}

std::optional<QByteArray> Crypto::randomBytes(int count)
{
    const CryptoApi* api = openssl();
    if (!api)
        return std::nullopt;
    QByteArray out(count, Qt::Uninitialized);
    if (count > 0 && api->RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
        return std::nullopt;
    return out;
}

std::optional<quint64> Crypto::uniformRandom(quint64 bound)
{
    if (bound == 0)
        return std::nullopt;
    const CryptoApi* api = openssl();
    if (!api)
        return std::nullopt;
    // The largest multiple of `bound` that fits: draws at or above it would favour small values.
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % bound;
    for (;;) {
        quint64 value = 0;
        if (api->RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
            return std::nullopt;
        if (value < limit)
            return value % bound;
    }
}

QByteArray Crypto::base64Url(QByteArrayView bytes)
{
    return bytes.toByteArray().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool Crypto::constantTimeEquals(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    if (const CryptoApi* api = openssl())
        return api->CRYPTO_memcmp(a.data(), b.data(), std::size_t(a.size())) == 0;
    // Without libcrypto: every byte is compared whatever the first difference.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

std::optional<QByteArray> Crypto::pbkdf2Sha256(QByteArrayView password, QByteArrayView salt, quint32 iterations, int length)
{
    if (iterations == 0 || iterations > quint32(std::numeric_limits<int>::max()) || length <= 0)
        return std::nullopt;
    const CryptoApi* api = openssl();
    if (!api)
        return std::nullopt;
    QByteArray out(length, '\0');
    if (api->PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()),
            int(iterations), api->EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data()))
        != 1)
        return std::nullopt;
    return out;
}

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr int kNonceLength = 12;
constexpr int kTagLength = 16;

const unsigned char* bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

} // namespace

std::optional<Crypto::AesGcmSealed> Crypto::aes256GcmSeal(QByteArrayView key, QByteArrayView plaintext)
{
    if (key.size() != 32)
        return std::nullopt;
    const CryptoApi* api = openssl();
    if (!api)
        return std::nullopt;
    const std::optional<QByteArray> nonce = randomBytes(kNonceLength);
    CipherContext context(api->EVP_CIPHER_CTX_new(), api->EVP_CIPHER_CTX_free);
    if (!nonce || !context)
        return std::nullopt;
    AesGcmSealed sealed{*nonce, QByteArray(plaintext.size(), '\0'), QByteArray(kTagLength, '\0')};
    int written = 0, finalLength = 0;
    if (api->EVP_EncryptInit_ex(context.get(), api->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || api->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) != 1
        || api->EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(QByteArrayView(sealed.nonce))) != 1
        || api->EVP_EncryptUpdate(context.get(), bytes(sealed.ciphertext), &written, bytes(plaintext), int(plaintext.size())) != 1
        || api->EVP_EncryptFinal_ex(context.get(), bytes(sealed.ciphertext) + written, &finalLength) != 1
        || api->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, bytes(sealed.tag)) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<QByteArray> Crypto::aes256GcmOpen(QByteArrayView key, const AesGcmSealed& sealed)
{
    if (key.size() != 32 || sealed.nonce.size() != kNonceLength || sealed.tag.size() != kTagLength)
        return std::nullopt;
    const CryptoApi* api = openssl();
    if (!api)
        return std::nullopt;
    CipherContext context(api->EVP_CIPHER_CTX_new(), api->EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    QByteArray plaintext(sealed.ciphertext.size(), '\0');
    QByteArray tag = sealed.tag;
    int written = 0, finalLength = 0;
    if (api->EVP_DecryptInit_ex(context.get(), api->EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || api->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) != 1
        || api->EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(QByteArrayView(sealed.nonce))) != 1
        || api->EVP_DecryptUpdate(
               context.get(), bytes(plaintext), &written, bytes(QByteArrayView(sealed.ciphertext)), int(sealed.ciphertext.size()))
            != 1
        || api->EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) != 1
        || api->EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + written, &finalLength) != 1)
        return std::nullopt;
    return plaintext;
}
