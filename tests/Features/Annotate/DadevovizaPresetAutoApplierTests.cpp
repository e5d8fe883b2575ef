#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Clipboard/ClipboardImageCodec.h"

#include "support/CountingFileAccess.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Payload = AnnotateCanvasPresetPayload;

Payload changed(std::function<void(Payload&)> change)
{
    Payload payload = DadevovizaPresetAutoApplier::emptyCanvasPresetPayload;
    change(payload);
    return payload;
}

CodableBackgroundStyle stored(const BackgroundStyle& style)
{
    return *CodableBackgroundStyle::fromBackgroundStyle(style);
}

TEST(DadevovizaPresetAutoApplier, WhichPayloadsChangeTheCanvas)
{
    const struct {
        const char* what;
        Payload payload;
        bool changes;
    } cases[] = {
        {"the empty canvas", DadevovizaPresetAutoApplier::emptyCanvasPresetPayload, false},
        {"numbers within the tolerance", changed([](Payload& p) { p.padding = 0.00005; p.shadowIntensity = 0.30009; }), false},
        {"another blur effect while blur is off", changed([](Payload& p) { p.blurredBackgroundEffect = BlurredBackgroundEffect::vivid; }), false},
        {"padding", changed([](Payload& p) { p.padding = 0.01; }), true},
        {"shadow", changed([](Payload& p) { p.shadowIntensity = 0.5; }), true},
        {"corner radius", changed([](Payload& p) { p.cornerRadius = 8; }), true},
        {"blur on", changed([](Payload& p) { p.isBlurredBackgroundEnabled = true; }), true},
        {"square ratio", changed([](Payload& p) { p.aspectRatio = AspectRatioOption::square; }), true},
        {"vertical", changed([](Payload& p) { p.aspectRatioOrientation = AspectRatioOrientation::vertical; }), true},
        {"a gradient", changed([](Payload& p) { p.backgroundStyle = stored(BackgroundStyle::gradient(GradientPreset::pinkOrange)); }), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DadevovizaPresetAutoApplier::defaultPresetChangesCanvas(c.payload), c.changes) << c.what;
}

TEST(DadevovizaPresetAutoApplier, CanvasEffectsOfAPayload)
{
    Payload payload = changed([](Payload& p) {
        p.backgroundStyle = stored(BackgroundStyle::gradient(GradientPreset::bluePurple));
        p.isBlurredBackgroundEnabled = true;
        p.padding = 24;
        p.cornerRadius = 6;
        p.aspectRatio = AspectRatioOption::square;
    });
    AnnotationCanvasEffects effects = DadevovizaPresetAutoApplier::canvasEffects(payload);
    EXPECT_FALSE(effects.isBlurredBackgroundEnabled) << "a gradient has no blurred look";
    EXPECT_EQ(effects.backgroundStyle, BackgroundStyle::gradient(GradientPreset::bluePurple));
    EXPECT_EQ(effects.padding, 24);
    EXPECT_EQ(effects.cornerRadius, 6);
    EXPECT_EQ(effects.aspectRatio, AspectRatioOption::square);
    EXPECT_EQ(effects.inset, 0);
    EXPECT_TRUE(effects.autoBalance);
    EXPECT_EQ(effects.imageAlignment, ImageAlignment::center);

    payload.backgroundStyle = stored(BackgroundStyle::solidColor(Qt::white));
    EXPECT_TRUE(DadevovizaPresetAutoApplier::canvasEffects(payload).isBlurredBackgroundEnabled);
}

struct PresetApplierTest : testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.json"_s)};
    AnnotateCanvasPresetStore store{defaults};
    CountingFileAccess fileAccess;
    TestLogger log;
    DadevovizaPresetAutoApplier applier{store, fileAccess, log.logger()};
    const QUuid presetId = QUuid::createUuid();

    void storePreset(const Payload& payload, const QString& name, bool asDefault = true)
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        store.savePresets({AnnotateCanvasPreset{presetId, name, payload, now, now}});
        store.saveDefaultPresetId(asDefault ? presetId : QUuid::createUuid());
    }
    QString capture(const QString& name, const char* format = "png", double scale = 1)
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        const int dotsPerMeter = int(std::lround(72 * scale / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::optional<AnnotationSessionData> apply(const QString& path)
    {
        return applier.applyDefaultPresetIfNeeded(QUrl::fromLocalFile(path));
    }
};

const Payload kFramed = changed([](Payload& p) {
    p.backgroundStyle = stored(BackgroundStyle::solidColor(QColor(0, 0, 255)));
    p.padding = 10;
    p.shadowIntensity = 0;
});

TEST_F(PresetApplierTest, NoUsableDefaultPresetDoesNothingSilently)
{
    const QString path = capture(u"plain.png"_s);
    const QByteArray before = bytes(path);
    EXPECT_FALSE(apply(path));
    storePreset(kFramed, u"Framed"_s, false);  // a default id that no preset has
    EXPECT_FALSE(apply(path));
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(fileAccess.begun, 0);
    EXPECT_TRUE(log.lines().filter(u"plain.png"_s).isEmpty());
}

TEST_F(PresetApplierTest, SkippedCapturesStayAsTheyWere)
{
    const struct {
        const char* what;
        Payload payload;
        QString file;
        QString logged;
    } cases[] = {
        {"empty canvas", DadevovizaPresetAutoApplier::emptyCanvasPresetPayload, u"a-empty.png"_s,
         u"Dezavovuru preset auto-apply skipped; preset leaves image unchanged"_s},
        {"missing file", kFramed, u"a-missing.png"_s, u"Dezavovuru preset auto-apply skipped; file missing"_s},
        {"not an image", kFramed, u"a-broken.png"_s, u"Dezavovuru preset auto-apply skipped; image load failed"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storePreset(c.payload, u"Preset %1"_s.arg(c.file));
        const QString path = dir.filePath(c.file);
        if (c.file.contains(u"broken"_s)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("garbage");
        } else if (!c.file.contains(u"missing"_s)) {
            capture(c.file);
        }
        const QByteArray before = bytes(path);
        EXPECT_FALSE(apply(path));
        EXPECT_EQ(bytes(path), before);
        const QStringList lines = log.lines().filter(c.file);
        EXPECT_FALSE(lines.filter(c.logged).isEmpty()) << lines.join(u'\n').toStdString();
    }
    EXPECT_EQ(fileAccess.begun, fileAccess.stopped);
}

TEST_F(PresetApplierTest, RewritesTheCaptureAndKeepsTheOriginalInTheSession)
{
    storePreset(kFramed, u"Framed"_s);
    const QString path = capture(u"shot.png"_s);
    const QByteArray before = bytes(path);

    const std::optional<AnnotationSessionData> session = apply(path);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->originalImageData, before);
    EXPECT_EQ(session->selectedCanvasPresetId, presetId);
    EXPECT_FALSE(session->isSelectedCanvasPresetDirty);
    EXPECT_TRUE(session->annotations.isEmpty());
    EXPECT_EQ(session->canvasEffects, DadevovizaPresetAutoApplier::canvasEffects(kFramed));

    // 10 points around, then widened to the capture's own ratio.
    const QImage composed(path);
    ASSERT_EQ(composed.size(), QSize(54, 36));
    EXPECT_EQ(composed.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(composed.pixelColor(9, 18), QColor(0, 0, 255));
    EXPECT_EQ(composed.pixelColor(27, 18), QColor(Qt::red));
    EXPECT_FALSE(log.lines().filter(u"Dezavovuru preset auto-applied"_s).filter(u"Framed"_s).isEmpty());
    EXPECT_EQ(fileAccess.begun, 2);
    EXPECT_EQ(fileAccess.stopped, 2);
}

TEST_F(PresetApplierTest, KeepsTheFileFormatAndTheDensity)
{
    storePreset(kFramed, u"Framed"_s);
    const struct {
        QString file;
        const char* format;
        double scale;
        QSize expected;
    } cases[] = {
        {u"shot.jpg"_s, "jpeg", 1, {54, 36}},
        {u"shot.webp"_s, "webp", 1, {54, 36}},
        // 24 × 16 pixels at 144 dpi are 12 × 8 points: 10 points around are 20 pixels.
        {u"retina.png"_s, "png", 2, {84, 56}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString path = dir.filePath(c.file);
        if (QByteArray(c.format) == "webp") {
            // Written through our own encoder: Qt may have no WebP plug-in.
            const QString png = capture(u"for-webp.png"_s);
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            const auto data = AnnotateExporter::imageData(QImage(png), u"webp", log.logger());
            ASSERT_TRUE(data);
            out.write(*data);
        } else {
            path = capture(c.file, c.format, c.scale);
        }
        ASSERT_TRUE(apply(path));
        const QByteArray after = bytes(path);
        QBuffer buffer;
        buffer.setData(after);
        if (QByteArray(c.format) == "webp") {
            EXPECT_TRUE(after.startsWith("RIFF") && after.mid(8, 4) == "WEBP");
        }
        else
            EXPECT_EQ(QImageReader(&buffer).format(), c.format);
        const QImage decoded = ClipboardImageCodec::decode(after);
        EXPECT_EQ(decoded.size(), c.expected);
        if (c.scale > 1) {
            EXPECT_NEAR(decoded.dotsPerMeterX() * 0.0254, 144, 1);
        }
    }
}

} // namespace
