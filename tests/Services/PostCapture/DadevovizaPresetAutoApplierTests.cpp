#include "Services/PostCapture/DadevovizaPresetAutoApplier.h"

#include "Services/PostCapture/PostCaptureTestSupport.h"

#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include "support/TestLogger.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

QJsonObject emptyCanvas()
{
    return QJsonObject{{u"backgroundStyle"_s, u"none"_s},     {u"isBlurredBackgroundEnabled"_s, false},
                       {u"blurredBackgroundEffect"_s, u"soft"_s}, {u"padding"_s, 0},
                       {u"shadowIntensity"_s, 0.3},             {u"cornerRadius"_s, 0},
                       {u"aspectRatio"_s, u"auto"_s},           {u"aspectRatioOrientation"_s, u"horizontal"_s}};
}

QJsonObject with(QJsonObject payload, const QString& key, const QJsonValue& value)
{
    payload[key] = value;
    return payload;
}

TEST(DadevovizaPresetAutoApplier, WhichPayloadsChangeTheCanvas)
{
    const struct {
        const char* what;
        QJsonObject payload;
        bool changes;
    } cases[] = {
        {"the empty canvas", emptyCanvas(), false},
        {"numbers within the tolerance", with(with(emptyCanvas(), u"padding"_s, 0.00005), u"shadowIntensity"_s, 0.30009), false},
        {"another blur effect while blur is off", with(emptyCanvas(), u"blurredBackgroundEffect"_s, u"vivid"_s), false},
        {"background as a case without payload", with(emptyCanvas(), u"backgroundStyle"_s, QJsonObject{{u"none"_s, QJsonObject{}}}), false},
        {"padding", with(emptyCanvas(), u"padding"_s, 0.01), true},
        {"shadow", with(emptyCanvas(), u"shadowIntensity"_s, 0.5), true},
        {"corner radius", with(emptyCanvas(), u"cornerRadius"_s, 8), true},
        {"blur on", with(emptyCanvas(), u"isBlurredBackgroundEnabled"_s, true), true},
        {"square ratio", with(emptyCanvas(), u"aspectRatio"_s, u"square"_s), true},
        {"vertical", with(emptyCanvas(), u"aspectRatioOrientation"_s, u"vertical"_s), true},
        {"a gradient", with(emptyCanvas(), u"backgroundStyle"_s, QJsonObject{{u"gradient"_s, u"sunset"_s}}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DadevovizaPresetAutoApplier::defaultPresetChangesCanvas(c.payload), c.changes) << c.what;
}

struct PresetApplierTest : testing::Test {
    TempHome home;
    UserDefaults defaults{home.path() + u"/defaults.json"_s};
    CountingFileAccess fileAccess;
    QStringList toasts;
    TestLogger log;
    FeatureAvailability availability{log, [this](const QString& text) { toasts.append(text); }};
    DadevovizaPresetAutoApplier applier{defaults, fileAccess, availability, log};
    const QUuid presetId = QUuid::createUuid();

    void storePresets(const QJsonObject& payload, const QString& name, bool asDefault = true)
    {
        const QJsonArray presets{QJsonObject{{u"id"_s, presetId.toString(QUuid::WithoutBraces)}, {u"name"_s, name},
                                             {u"payload"_s, payload}}};
        defaults.set(u"annotate.canvasPresets.v1"_s, QJsonDocument(presets).toJson(QJsonDocument::Compact));
        defaults.set(u"annotate.defaultCanvasPresetId.v1"_s,
                     asDefault ? presetId.toString(QUuid::WithoutBraces) : QUuid::createUuid().toString());
    }
    QString capture(const QString& name, const char* format = "png")
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = home.path() + u"/"_s + name;
        image.save(path, format);
        return path;
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(PresetApplierTest, NoUsableDefaultPresetDoesNothingSilently)
{
    const QString path = capture(u"plain.png"_s);
    const QByteArray before = bytes(path);
    EXPECT_EQ(applier.applyDefaultPresetIfNeeded(QUrl::fromLocalFile(path)), nullptr);
    storePresets(with(emptyCanvas(), u"padding"_s, 40), u"Framed"_s, false);  // default id no preset has
    EXPECT_FALSE(applier.loadDefaultPresetId(applier.loadPresets()));
    EXPECT_EQ(applier.applyDefaultPresetIfNeeded(QUrl::fromLocalFile(path)), nullptr);
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(fileAccess.begun, 0);
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_TRUE(log.lines().filter(u"plain.png"_s).isEmpty());
}

TEST_F(PresetApplierTest, ConfiguredPresetLeavesTheCaptureAsItWas)
{
    const struct {
        const char* what;
        QJsonObject payload;
        QString file;
        QString logged;  // "" when the renderer is reported missing instead
    } cases[] = {
        {"empty canvas", emptyCanvas(), u"a-empty.png"_s, u"Dezavovuru preset auto-apply skipped; preset leaves image unchanged"_s},
        {"padded, JPEG", with(emptyCanvas(), u"padding"_s, 40), u"a-padded.jpg"_s, u""_s},
        {"missing file", with(emptyCanvas(), u"padding"_s, 40), u"a-missing.png"_s, u"Dezavovuru preset auto-apply skipped; file missing"_s},
        {"not an image", with(emptyCanvas(), u"padding"_s, 40), u"a-broken.png"_s, u"Dezavovuru preset auto-apply skipped; image load failed"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toasts.clear();
        storePresets(c.payload, u"Preset %1"_s.arg(c.file));
        QString path = home.path() + u"/"_s + c.file;
        if (c.file.contains(u"broken"_s))
            home.writeFile(c.file, "garbage");
        else if (!c.file.contains(u"missing"_s))
            path = capture(c.file, c.file.endsWith(u"jpg"_s) ? "jpeg" : "png");
        const QByteArray before = bytes(path);
        EXPECT_EQ(applier.applyDefaultPresetIfNeeded(QUrl::fromLocalFile(path)), nullptr);
        EXPECT_EQ(bytes(path), before);
        const QStringList lines = log.lines().filter(c.file);
        if (c.logged.isEmpty()) {
            EXPECT_EQ(toasts.size(), 1);
        } else {
            EXPECT_TRUE(toasts.isEmpty());
            EXPECT_FALSE(lines.filter(c.logged).isEmpty()) << lines.join(u'\n').toStdString();
        }
    }
    EXPECT_EQ(fileAccess.begun, fileAccess.stopped);
}

} // namespace
