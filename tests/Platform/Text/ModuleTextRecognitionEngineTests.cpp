// The text recognition engine the process loads from its module on first use, the stand-ins of
// libcurl and libarchive the module finds, and the loading of the modules and of libheif.

#include "Platform/Media/HeifApi.h"
#include "Platform/Text/ModuleTextRecognitionEngine.h"
#include "Platform/PlatformModule.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kModule = u"dezavovuru-textrecognition.so"_s;

QImage drawnLine(const QString& text)
{
    QImage image(900, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(40, 80, text);
    return image;
}

} // namespace

TEST(ModuleTextRecognitionEngine, TheProcessEngineReadsTextThroughTheModuleBesideThePlatform)
{
    ASSERT_TRUE(QFile::exists(PlatformModule::folder() + u'/' + kModule)) << PlatformModule::folder().toStdString();
    ASSERT_TRUE(QFontDatabase::hasFamily(u"DejaVu Sans"_s)) << "fonts-dejavu-core is needed";
    const auto lines = sharedTextRecognitionEngine().recognize(drawnLine(u"Screen capture settings"_s), {});
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    ASSERT_EQ(lines->size(), 1);
    EXPECT_EQ(lines->first().readings.first().string.toCaseFolded(), u"screen capture settings"_s);
    // The engine's own failures come through unchanged.
    const auto empty = sharedTextRecognitionEngine().recognize(QImage(), {});
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error().domain, u"tesseract"_s);
    EXPECT_EQ(empty.error().code, 1);
}

TEST(ModuleTextRecognitionEngine, AMissingOrBrokenModuleFailsEveryRecognitionAsNotInstalled)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A file of the module's name that is no shared object.
    QTemporaryDir broken;
    QFile junk(broken.filePath(kModule));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an ELF file");
    junk.close();
    for (const QString& path : {folder.path(), broken.path()}) {
        const ModuleTextRecognitionEngine engine(ModuleTextRecognitionEngine::moduleLoader(path));
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto lines = engine.recognize(drawnLine(u"text"_s), {});
            ASSERT_FALSE(lines.has_value()) << path.toStdString();
            EXPECT_EQ(lines.error().domain, u"tesseract"_s);
            EXPECT_EQ(lines.error().code, 2);
            EXPECT_TRUE(lines.error().description.startsWith(u"Text recognition is not installed"_s));
            EXPECT_TRUE(lines.error().description.contains(kModule)) << lines.error().description.toStdString();
        }
    }
}

TEST(ModuleTextRecognitionEngine, LoadsOnceWhenRecognitionsStartTogether)
{
    std::atomic<int> loads = 0;
    const ModuleTextRecognitionEngine engine([&loads]() -> std::expected<const TextRecognitionEngine*, QString> {
        ++loads;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::unexpected(u"stand-in"_s);
    });
    EXPECT_EQ(loads, 0); // nothing is loaded before the first recognition
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (!engine.recognize(QImage(8, 8, QImage::Format_RGB32), {}))
                ++failures;
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(failures, 8);
}

TEST(PlatformModule, ResolveNamesTheMissingFunction)
{
    const auto found = PlatformModule::resolve(PlatformModule::folder(), kModule, "dz_text_recognition_engine");
    EXPECT_TRUE(found.has_value()) << found.error().toStdString();
    const auto missing = PlatformModule::resolve(PlatformModule::folder(), kModule, "dz_no_such_function");
    ASSERT_FALSE(missing.has_value());
    EXPECT_TRUE(missing.error().contains(u"dz_no_such_function"_s)) << missing.error().toStdString();
}

TEST(CurlStandIn, EachFunctionCallsTheRealLibrarys)
{
    const QString path = PlatformModule::folder() + u"/dezavovuru-libs/libcurl.so.4"_s;
    if (!QFile::exists(path))
        GTEST_SKIP() << "built without the stand-in";
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto init = reinterpret_cast<void* (*)()>(dlsym(library, "curl_easy_init"));
    const auto setopt = reinterpret_cast<int (*)(void*, int, ...)>(dlsym(library, "curl_easy_setopt"));
    const auto perform = reinterpret_cast<int (*)(void*)>(dlsym(library, "curl_easy_perform"));
    const auto cleanup = reinterpret_cast<void (*)(void*)>(dlsym(library, "curl_easy_cleanup"));
    const auto strerror = reinterpret_cast<const char* (*)(int)>(dlsym(library, "curl_easy_strerror"));
    ASSERT_TRUE(init && setopt && perform && cleanup && strerror);
    EXPECT_STREQ(strerror(0), "No error");
    EXPECT_STREQ(strerror(6), "Couldn't resolve host name");

    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile present(folder.filePath(u"present.png"_s));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.write("bytes");
    present.close();
    constexpr int url = 10002, noBody = 44, unknownOption = 99999; // CURLOPT_URL, CURLOPT_NOBODY
    const struct { QString file; int result; } cases[] = {
        {u"present.png"_s, 0}, {u"missing.png"_s, 37}, // CURLE_OK, CURLE_FILE_COULDNT_READ_FILE
    };
    for (const auto& c : cases) {
        void* handle = init();
        ASSERT_NE(handle, nullptr);
        const QByteArray address = QUrl::fromLocalFile(folder.filePath(c.file)).toEncoded();
        EXPECT_EQ(setopt(handle, url, address.constData()), 0);
        EXPECT_EQ(setopt(handle, noBody, 1L), 0);
        EXPECT_EQ(setopt(handle, unknownOption, 1L), 48); // CURLE_UNKNOWN_OPTION
        EXPECT_EQ(perform(handle), c.result) << c.file.toStdString();
        cleanup(handle);
    }
    dlclose(library);
}

namespace {

// A tar archive of one file: its 512-byte header, the contents padded to a block, two empty blocks.
QByteArray tarOf(const QByteArray& name, const QByteArray& contents)
{
    QByteArray header(512, '\0');
    const auto put = [&](int at, const QByteArray& field) { header.replace(at, field.size(), field); };
    put(0, name);
    put(100, "0000644");
    put(108, "0000000");
    put(116, "0000000");
    put(124, QByteArray::number(contents.size(), 8).rightJustified(11, '0'));
    put(136, "00000000000");
    put(148, "        ");
    put(156, "0");
    put(257, QByteArray("ustar\0" "00", 8));
    int sum = 0;
    for (const char c : header)
        sum += uchar(c);
    put(148, QByteArray::number(sum, 8).rightJustified(6, '0') + '\0' + ' ');
    QByteArray body = contents;
    body.append(QByteArray((512 - contents.size() % 512) % 512, '\0'));
    return header + body + QByteArray(1024, '\0');
}

} // namespace

TEST(ArchiveStandIn, EachFunctionCallsTheRealLibrarys)
{
    const QString path = PlatformModule::folder() + u"/dezavovuru-libs/libarchive.so.13"_s;
    if (!QFile::exists(path))
        GTEST_SKIP() << "built without the stand-in";
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto readNew = reinterpret_cast<void* (*)()>(dlsym(library, "archive_read_new"));
    const auto filters = reinterpret_cast<int (*)(void*)>(dlsym(library, "archive_read_support_filter_all"));
    const auto formats = reinterpret_cast<int (*)(void*)>(dlsym(library, "archive_read_support_format_all"));
    const auto open = reinterpret_cast<int (*)(void*, const char*, size_t)>(dlsym(library, "archive_read_open_filename"));
    const auto next = reinterpret_cast<int (*)(void*, void**)>(dlsym(library, "archive_read_next_header"));
    const auto pathName = reinterpret_cast<const char* (*)(void*)>(dlsym(library, "archive_entry_pathname"));
    const auto size = reinterpret_cast<int64_t (*)(void*)>(dlsym(library, "archive_entry_size"));
    const auto data = reinterpret_cast<ssize_t (*)(void*, void*, size_t)>(dlsym(library, "archive_read_data"));
    const auto release = reinterpret_cast<int (*)(void*)>(dlsym(library, "archive_read_free"));
    ASSERT_TRUE(readNew && filters && formats && open && next && pathName && size && data && release);

    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile packed(folder.filePath(u"eng.tar"_s));
    ASSERT_TRUE(packed.open(QIODevice::WriteOnly));
    packed.write(tarOf("eng.lstm", "weights"));
    packed.close();
    constexpr int ok = 0, endOfArchive = 1, fatal = -30; // ARCHIVE_OK, ARCHIVE_EOF, ARCHIVE_FATAL
    void* archive = readNew();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(filters(archive), ok);
    EXPECT_EQ(formats(archive), ok);
    ASSERT_EQ(open(archive, QFile::encodeName(packed.fileName()).constData(), 8192), ok);
    void* entry = nullptr;
    ASSERT_EQ(next(archive, &entry), ok);
    EXPECT_STREQ(pathName(entry), "eng.lstm");
    EXPECT_EQ(size(entry), 7);
    char read[16] = {};
    EXPECT_EQ(data(archive, read, sizeof read), 7);
    EXPECT_STREQ(read, "weights");
    EXPECT_EQ(next(archive, &entry), endOfArchive);
    EXPECT_EQ(release(archive), ok);

    void* missing = readNew();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(formats(missing), ok);
    EXPECT_EQ(open(missing, QFile::encodeName(folder.filePath(u"missing.tar"_s)).constData(), 8192), fatal);
    EXPECT_EQ(release(missing), ok);
    dlclose(library);
}

TEST(HeifLibrary, OpensTheBuiltAgainstLibraryAndNamesAMissingOne)
{
    const auto& process = HeifLibrary::process();
    ASSERT_TRUE(process.has_value()) << process.error().toStdString();
    EXPECT_NE(process->heif_image_release, nullptr);
    const auto missing = HeifLibrary::load("libdz-no-such-heif.so.1");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), u"libdz-no-such-heif.so.1"_s);
}
