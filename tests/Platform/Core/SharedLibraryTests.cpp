#include "Platform/Core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

#define DZ_TEST_ZLIB_FUNCTIONS(X) X(zlibVersion) X(crc32) X(adler32)

struct ZlibApi {
    DZ_LIBRARY_FUNCTIONS(DZ_TEST_ZLIB_FUNCTIONS)
};

const QByteArray kZlib = "libz.so.1";

} // namespace

TEST(SharedLibrary, ResolvesEveryFunctionOfARealLibrary)
{
    const auto api = SharedLibrary::load<ZlibApi>(kZlib);
    ASSERT_TRUE(api.has_value()) << api.error().toStdString();
    EXPECT_STREQ(api->zlibVersion(), ZLIB_VERSION);
    const QByteArray text = "The quick brown fox jumps over the lazy dog";
    const auto* bytes = reinterpret_cast<const Bytef*>(text.constData());
    EXPECT_EQ(api->crc32(0, bytes, uInt(text.size())), 0x414fa339u);
    EXPECT_EQ(api->adler32(1, bytes, uInt(text.size())), 0x5bdc0fdau);
}

// What is missing is named: the library as asked for, and the first missing function after it.
TEST(SharedLibrary, ErrorsNameTheMissingLibraryOrFunction)
{
    const struct {
        QByteArray library;
        QString description;
    } cases[] = {
        {"libdz-no-such-library.so.3", u"libdz-no-such-library.so.3"_s},
        {"/nonexistent/libz.so.1", u"/nonexistent/libz.so.1"_s},
        // An empty name would be the program itself to dlopen; it is refused.
        {"", u""_s},
        // libm opens, but has none of zlib's functions: the first in the table's order is named.
        {"libm.so.6", u"libm.so.6 (zlibVersion)"_s},
    };
    for (const auto& c : cases) {
        const auto api = SharedLibrary::load<ZlibApi>(c.library);
        ASSERT_FALSE(api.has_value()) << c.library.constData();
        EXPECT_EQ(api.error(), c.description);
    }

    const auto missing = SharedLibrary::open("libdz-no-such-library.so.3");
    ASSERT_FALSE(missing.has_value());
    EXPECT_TRUE(missing.error().function.isEmpty());
    EXPECT_TRUE(missing.error().reason.contains(u"libdz-no-such-library.so.3"_s)) << missing.error().reason.toStdString();

    const auto zlib = SharedLibrary::open(kZlib);
    ASSERT_TRUE(zlib.has_value());
    EXPECT_TRUE(zlib->address("crc32").has_value());
    const auto noSymbol = zlib->address("dz_no_such_function");
    ASSERT_FALSE(noSymbol.has_value());
    EXPECT_EQ(noSymbol.error().description(), u"libz.so.1 (dz_no_such_function)"_s);
}

// Many threads asking at once see one load: the set-up runs once, before any of them gets the
// table, and all get the same table.
TEST(LazyLibrary, ManyThreadsAtOnceLoadOnce)
{
    constexpr int threads = 16;
    std::atomic<int> setUps = 0;
    std::atomic<bool> setUpDone = false;
    const LazyLibrary<ZlibApi> library(kZlib, [&](const ZlibApi& api) {
        ++setUps;
        std::this_thread::yield();
        setUpDone = api.zlibVersion() != nullptr;
    });
    std::barrier start(threads);
    std::vector<const ZlibApi*> seen(threads);
    std::vector<char> setUpSeen(threads);
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < threads; ++i)
            workers.emplace_back([&, i] {
                start.arrive_and_wait();
                seen[i] = library.functions();
                setUpSeen[i] = setUpDone;
            });
    }
    EXPECT_EQ(setUps, 1);
    for (int i = 0; i < threads; ++i) {
        ASSERT_NE(seen[i], nullptr) << i;
        EXPECT_EQ(seen[i], seen[0]) << i;
        EXPECT_TRUE(setUpSeen[i]) << i;
    }

    // A missing library is a lasting null, and nothing is set up for it.
    const LazyLibrary<ZlibApi> missing("libdz-no-such-library.so.3", [&](const ZlibApi&) { ++setUps; });
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(missing.functions(), nullptr);
        EXPECT_EQ(missing.get().error(), u"libdz-no-such-library.so.3"_s);
    }
    EXPECT_EQ(setUps, 1);
}
