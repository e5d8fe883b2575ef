#include "Services/Capture/ImageSaver.h"

#include "Platform/Core/Clock.h"

#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return image;
}

// Files larger than `bytes` cannot be written by this process while it lives (EFBIG, as on a full
// disk; root is limited too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

struct PngSavingTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12))};
    TestLogger log;
    ImageSaver saver{clock, log};
    QString folder = home.path() + u"/Pictures"_s;

    ImageSaver::Result save(const QImage& image, const QString& name, std::optional<double> scale = 2.0)
    {
        return saver.saveImageNow(image, folder, name, ImageFormat::png(), scale, {});
    }
};

TEST_F(PngSavingTest, AFailedWriteLeavesNoPartialFile)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage image = noise(800, 600);  // about 1.4 MB of PNG
    ImageSaver::Result failed;
    {
        const FileSizeLimit limit(64 * 1024);
        failed = save(image, u"big"_s);
    }
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), u"Failed to save screenshot: Failed to write the image to disk"_s);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // The same save with room to spare.
    const auto saved = save(image, u"big"_s);
    ASSERT_TRUE(saved) << saved.error().description();
    QImageReader reader(*saved);
    const QImage read = reader.read();
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(read.dotsPerMeterX(), 5669);
}

TEST_F(PngSavingTest, TextAndDeepChannelsAreKept)
{
    QImage texted = noise(16, 8);
    texted.setText(u"Comment"_s, u"from the editor"_s);
    const auto withText = save(texted, u"text"_s);
    ASSERT_TRUE(withText);
    EXPECT_EQ(QImage(*withText).text(u"Comment"_s), u"from the editor"_s);

    QImage deep(16, 8, QImage::Format_RGBA64);
    for (int x = 0; x < 16; ++x)
        deep.setPixelColor(x, 0, QColor::fromRgba64(qRgba64(quint16(x * 4097 + 1), 3, 5, 65535)));
    const auto sixteen = save(deep, u"deep"_s);
    ASSERT_TRUE(sixteen);
    const QImage read(*sixteen);
    EXPECT_EQ(read.depth(), 64);
    EXPECT_EQ(read.pixelColor(5, 0).rgba64().red(), quint16(5 * 4097 + 1));
}

} // namespace
