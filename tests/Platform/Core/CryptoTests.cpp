#include "Platform/Core/Crypto.h"
#include "Platform/Core/DelayScheduler.h"

#include <QTest>

#include <gtest/gtest.h>

#include <set>

TEST(Crypto, PublishedVectors)
{
    EXPECT_EQ(Crypto::hex(Crypto::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::hex(Crypto::sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::hex(Crypto::md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    // RFC 4231, test case 2.
    EXPECT_EQ(Crypto::hex(Crypto::hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::base64Url(QByteArray::fromHex("fbff")), "-_8");
}

TEST(Crypto, Pbkdf2Vectors)
{
    // RFC 7914, section 11.
    EXPECT_EQ(Crypto::hex(Crypto::pbkdf2Sha256("passwd", "salt", 1, 64).value_or(QByteArray())),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(Crypto::hex(Crypto::pbkdf2Sha256("Password", "NaCl", 80000, 64).value_or(QByteArray())),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    EXPECT_FALSE(Crypto::pbkdf2Sha256("x", "salt", 0, 32).has_value());
}

TEST(Crypto, AesGcmRoundTripAndTampering)
{
    const QByteArray key(32, '\x42');
    const auto sealed = Crypto::aes256GcmSeal(key, "the storage setup");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(sealed->nonce.size(), 12);
    EXPECT_EQ(sealed->tag.size(), 16);
    EXPECT_EQ(Crypto::aes256GcmOpen(key, *sealed), QByteArray("the storage setup"));
    EXPECT_NE(Crypto::aes256GcmSeal(key, "the storage setup")->nonce, sealed->nonce);

    const auto flipped = [](QByteArray bytes) { bytes[0] = char(bytes[0] ^ 1); return bytes; };
    EXPECT_FALSE(Crypto::aes256GcmOpen(key, {sealed->nonce, flipped(sealed->ciphertext), sealed->tag}));
    EXPECT_FALSE(Crypto::aes256GcmOpen(key, {flipped(sealed->nonce), sealed->ciphertext, sealed->tag}));
    EXPECT_FALSE(Crypto::aes256GcmOpen(key, {sealed->nonce, sealed->ciphertext, flipped(sealed->tag)}));
    EXPECT_FALSE(Crypto::aes256GcmOpen(key, {sealed->nonce, sealed->ciphertext, sealed->tag.left(15)}));
    EXPECT_FALSE(Crypto::aes256GcmOpen(QByteArray(32, '\x43'), *sealed));
    EXPECT_FALSE(Crypto::aes256GcmSeal(QByteArray(16, 'k'), "x"));
    EXPECT_TRUE(Crypto::constantTimeEquals("abc", "abc"));
    EXPECT_FALSE(Crypto::constantTimeEquals("abc", "abd"));
    EXPECT_FALSE(Crypto::constantTimeEquals("abc", "ab"));
}

TEST(Crypto, RandomDrawsStayBelowTheirBoundAndVary)
{
    std::set<quint64> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::optional<quint64> draw = Crypto::uniformRandom(66);
        ASSERT_TRUE(draw.has_value());
        EXPECT_LT(*draw, 66u);
        seen.insert(*draw);
    }
    EXPECT_EQ(seen.size(), 66u);  // 2000 draws miss a value with odds below 1e-12
    EXPECT_FALSE(Crypto::uniformRandom(0).has_value());
    const auto a = Crypto::randomBytes(16), b = Crypto::randomBytes(16);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 16);
    EXPECT_NE(*a, *b);
}

TEST(TimerDelayScheduler, RunsOnceAfterItsDelayUnlessCancelled)
{
    TimerDelayScheduler scheduler;
    int ran = 0, cancelledRan = 0, contextRan = 0;
    scheduler.after(std::chrono::milliseconds(10), [&] { ++ran; });
    scheduler.after(std::chrono::milliseconds(10), [&] { ++cancelledRan; })->cancel();
    {
        QObject context;
        scheduler.after(std::chrono::milliseconds(10), [&] { ++contextRan; }, &context);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 1; }, 5000));
    QTest::qWait(30);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(cancelledRan, 0);
    EXPECT_EQ(contextRan, 0);
}
