#include "Platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>

namespace {

QByteArray digest(const EVP_MD* md, QByteArrayView data)
{
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), std::size_t(data.size()), reinterpret_cast<unsigned char*>(out.data()), &length, md, nullptr) != 1)
        return {};
    out.resize(int(length));
    return out;
}

} // namespace

QByteArray Crypto::sha256(QByteArrayView data)
{
    return digest(EVP_sha256(), data);
}

QByteArray Crypto::md5(QByteArrayView data)
{
    return digest(EVP_md5(), data);
}

QByteArray Crypto::hmacSha256(QByteArrayView key, QByteArrayView data)
{
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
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
    QByteArray out(count, Qt::Uninitialized);
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1)
        return std::nullopt;
    return out;
}

std::optional<quint64> Crypto::uniformRandom(quint64 bound)
{
    if (bound == 0)
        return std::nullopt;
    // The largest multiple of `bound` that fits: draws at or above it would favour small values.
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % bound;
    for (;;) {
        quint64 value = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
            return std::nullopt;
        if (value < limit)
            return value % bound;
    }
}

QByteArray Crypto::base64Url(QByteArrayView bytes)
{
    return bytes.toByteArray().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}
