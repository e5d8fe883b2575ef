#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"
#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Clipboard/ClipboardTestSupport.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Recorded {
    std::vector<std::pair<QString, AppToastStyle>> toasts;
    std::vector<ImageFormat> downloads;
    std::vector<QString> edited;
    std::optional<QString> format;
    bool copied = true;
};

DadevovizaPinServices recordingServices(Recorded& recorded)
{
    return {
        .copyBitmap = [&recorded](const QImage&, double, std::function<void(bool)> done) { done(recorded.copied); },
        .download = [&recorded](const QImage&, double, ImageFormat format) { recorded.downloads.push_back(format); },
        .saveForEditing = [](const QImage&, double, std::function<void(std::expected<QString, QString>)> done) {
            done(std::unexpected(u"  Disk full\n"_s));
        },
        .openEditor = [&recorded](const QString& path) { recorded.edited.push_back(path); },
        .toast = [&recorded](const QString& message, AppToastStyle style, AppToastVariant, double) {
            recorded.toasts.emplace_back(message, style);
        },
        .formatSetting = [&recorded] { return recorded.format; },
        .compositing = false,
    };
}

QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y) % 256));
    return image;
}

void sendLineWheel(QWidget& panel, int lines, const QPoint& at)
{
    QWheelEvent event(QPointF(at - panel.geometry().topLeft()), QPointF(at), QPoint(), QPoint(0, lines * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&panel, &event);
}

void sendKey(QWidget& panel, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 nativeModifiers = 0)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, 0, nativeModifiers);
    QApplication::sendEvent(&panel, &event);
}

class DadevovizaPinWindowTest : public ::testing::Test {
protected:
    Recorded recorded;
    DadevovizaPinManager manager {[this] { return recordingServices(recorded); }};
};

}  // namespace

TEST_F(DadevovizaPinWindowTest, PinsInPlaceAndZoomsAroundThePointerWithinItsLimits)
{
    auto& pin = manager.pin(pattern(800, 600), 2, QRect(100, 120, 400, 300));
    EXPECT_EQ(manager.count(), 1);
    EXPECT_TRUE(pin.panel().isVisible());
    EXPECT_EQ(pin.panel().geometry(), QRect(100, 120, 400, 300));
    EXPECT_FALSE(pin.panel().isActiveWindow());   // shown without taking the keyboard

    // one wheel step of −10 lines around the centre: e^−1
    sendLineWheel(pin.panel(), -10, QPoint(300, 270));
    EXPECT_NEAR(pin.zoom(), std::exp(-1.0), 1e-9);
    EXPECT_EQ(pin.panel().geometry().size(), QSize(147, 110));
    for (int i = 0; i < 5; ++i)
        sendLineWheel(pin.panel(), -10, QPoint(300, 270));
    EXPECT_NEAR(pin.zoom(), 32.0 / 300, 1e-9);
    EXPECT_EQ(pin.panel().geometry().size(), QSize(43, 32));

    // the image point under the pointer stays there
    pin.setZoom(1);
    const QRect before = pin.panel().geometry();
    const QPoint pointer = before.topLeft() + QPoint(100, 75);   // a quarter across, a quarter down
    pin.zoom(2, pointer);
    EXPECT_EQ(pin.panel().geometry(), QRect(pointer - QPoint(200, 150), QSize(800, 600)));
    pin.zoom(100, pointer);
    EXPECT_DOUBLE_EQ(pin.zoom(), 8);

    // ignored factors
    for (double factor : {0.0, -2.0, std::nan(""), double(INFINITY)}) {
        pin.zoom(factor, pointer);
        EXPECT_DOUBLE_EQ(pin.zoom(), 8) << factor;
    }
    sendLineWheel(pin.panel(), 0, pointer);
    EXPECT_DOUBLE_EQ(pin.zoom(), 8);
}

TEST_F(DadevovizaPinWindowTest, SmallSelectionsNeverShrinkBelowTheirSize)
{
    auto& pin = manager.pin(pattern(20, 10), 1, QRect(50, 50, 20, 10));
    pin.setZoom(0.2);
    EXPECT_DOUBLE_EQ(pin.zoom(), 1);
    pin.setZoom(20);
    EXPECT_EQ(pin.panel().geometry().size(), QSize(160, 80));
}

TEST_F(DadevovizaPinWindowTest, RotationTurnsTheWindowAroundItsCentre)
{
    const QImage image = pattern(400, 300);
    auto& pin = manager.pin(image, 1, QRect(200, 200, 400, 300));
    pin.setZoom(1.5);
    const QPoint centre = pin.panel().geometry().center();
    EXPECT_EQ(pin.panel().geometry().size(), QSize(600, 450));
    pin.rotate();
    EXPECT_EQ(pin.panel().geometry().size(), QSize(450, 600));
    EXPECT_LE((pin.panel().geometry().center() - centre).manhattanLength(), 1);
    EXPECT_EQ(pin.displayImage().size(), QSize(300, 400));
    // clockwise: the top-left pixel goes to the top-right
    EXPECT_EQ(pin.displayImage().pixel(299, 0), image.pixel(0, 0));
    EXPECT_DOUBLE_EQ(pin.zoom(), 1.5);
    for (int i = 0; i < 3; ++i)
        pin.rotate();
    EXPECT_EQ(pin.quarterTurns(), 0);
    EXPECT_EQ(pin.displayImage(), image);
    EXPECT_EQ(pin.panel().geometry().size(), QSize(600, 450));
}

TEST_F(DadevovizaPinWindowTest, RestoreImageSizeIsOfferedOnlyAwayFromOneHundredPercent)
{
    auto& pin = manager.pin(pattern(400, 300), 1, QRect(100, 100, 400, 300));
    const struct {
        double zoom;
        bool enabled;
    } cases[] = {{1.0, false}, {1.0005, false}, {1.01, true}, {0.5, true}};
    for (const auto& c : cases) {
        pin.setZoom(c.zoom);
        auto menu = pin.makeContextMenu();
        QStringList texts;
        QAction* restore = nullptr;
        for (QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? u"-"_s : action->text());
            if (action->text() == u"Restore Image Size"_s)
                restore = action;
        }
        EXPECT_EQ(texts, (QStringList {u"Copy Image"_s, u"Download Image"_s, u"Edit Image"_s, u"-"_s, u"Rotate"_s,
                                       u"Restore Image Size"_s, u"-"_s, u"Close"_s}));
        ASSERT_NE(restore, nullptr);
        EXPECT_EQ(restore->isEnabled(), c.enabled) << c.zoom;
        if (c.enabled) {
            restore->trigger();
            EXPECT_DOUBLE_EQ(pin.zoom(), 1);
        }
    }
}

TEST_F(DadevovizaPinWindowTest, OnlyControlCCopies)
{
    auto& pin = manager.pin(pattern(40, 40), 1, QRect(100, 100, 40, 40));
    const struct {
        Qt::KeyboardModifiers modifiers;
        quint32 native;
        bool copies;
    } cases[] = {
        {Qt::ControlModifier, 0x4, true},
        {Qt::ControlModifier | Qt::ShiftModifier, 0x5, false},
        {Qt::ControlModifier | Qt::AltModifier, 0xc, false},
        {Qt::ControlModifier, 0x6, false},   // Caps Lock on
        {Qt::NoModifier, 0, false},
    };
    for (const auto& c : cases) {
        recorded.toasts.clear();
        sendKey(pin.panel(), Qt::Key_C, c.modifiers, c.native);
        EXPECT_EQ(recorded.toasts.size(), c.copies ? 1u : 0u) << int(c.modifiers);
    }
    ASSERT_EQ(recorded.toasts.size(), 0u);
    sendKey(pin.panel(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(recorded.toasts.size(), 1u);
    EXPECT_EQ(recorded.toasts[0], std::pair(u"Copied to clipboard"_s, AppToastStyle::success));
    recorded.copied = false;
    pin.copyImage();
    EXPECT_EQ(recorded.toasts.back(), std::pair(u"Couldn't copy the image to the clipboard"_s, AppToastStyle::error));
}

TEST_F(DadevovizaPinWindowTest, ControlCPutsAPngOnTheClipboard)
{
    QTemporaryDir dir;
    TestLogger log;
    UserDefaults defaults {QString()};
    OpenFileAccess fileAccess;
    ClipboardTempFiles tempFiles {dir.filePath(u"Captures"_s), [](const QString&) { return false; }};
    ClipboardHelper helper {log, defaults, fileAccess, tempFiles};
    DadevovizaPinManager live([&] {
        auto services = recordingServices(recorded);
        services.copyBitmap = [&helper](const QImage& image, double scale, std::function<void(bool)> done) {
            helper.copyBitmap(image, scale, std::move(done));
        };
        return services;
    });
    auto& pin = live.pin(pattern(64, 48), 2, QRect(100, 100, 32, 24));
    pin.rotate();
    sendKey(pin.panel(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.toasts.empty(); }, 10000));
    EXPECT_EQ(recorded.toasts[0].first, u"Copied to clipboard"_s);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(u"image/png"_s));
    QImage pasted;
    ASSERT_TRUE(pasted.loadFromData(data->data(u"image/png"_s), "PNG"));
    EXPECT_EQ(pasted.size(), QSize(48, 64));   // the rotated image
}

TEST_F(DadevovizaPinWindowTest, DownloadUsesTheFormatSettingAndEditAlwaysSavesPng)
{
    auto& pin = manager.pin(pattern(40, 40), 1, QRect(100, 100, 40, 40));
    const struct {
        std::optional<QString> setting;
        ImageFormat expected;
    } cases[] = {
        {std::nullopt, ImageFormat::png()}, {u"png"_s, ImageFormat::png()}, {u"jpeg"_s, ImageFormat::jpeg(0.9)},
        {u"webp"_s, ImageFormat::webp()},   {u"gif"_s, ImageFormat::png()},
    };
    for (const auto& c : cases) {
        recorded.format = c.setting;
        pin.downloadImage();
        ASSERT_FALSE(recorded.downloads.empty());
        EXPECT_EQ(recorded.downloads.back(), c.expected) << c.setting.value_or(u"none"_s).toStdString();
    }

    // a failed save shows its trimmed description and opens nothing
    pin.editImage();
    EXPECT_TRUE(recorded.edited.empty());
    EXPECT_EQ(recorded.toasts.back(), std::pair(u"Disk full"_s, AppToastStyle::error));
    EXPECT_TRUE(pin.panel().isVisible());
}

TEST_F(DadevovizaPinWindowTest, EditWritesAPngAndOpensTheEditorOnIt)
{
    QTemporaryDir dir;
    recorded.format = u"jpeg"_s;
    DadevovizaPinManager live([&] {
        auto services = recordingServices(recorded);
        services.saveForEditing = [&dir](const QImage& image, double, std::function<void(std::expected<QString, QString>)> done) {
            const QString path = dir.filePath(u"capture.png"_s);
            image.save(path, "PNG") ? done(path) : done(std::unexpected(u"write failed"_s));
        };
        return services;
    });
    auto& pin = live.pin(pattern(30, 20), 1, QRect(100, 100, 30, 20));
    pin.rotate();
    pin.editImage();
    ASSERT_EQ(recorded.edited.size(), 1u);
    QImage saved(recorded.edited[0]);
    EXPECT_EQ(saved.size(), QSize(20, 30));
    EXPECT_TRUE(pin.panel().isVisible());
}

TEST_F(DadevovizaPinWindowTest, DoubleClickAndEscapeCloseAndTheManagerLetsGoNextTurn)
{
    const struct {
        const char* name;
        std::function<void(QWidget&)> close;
    } cases[] = {
        // A double click without moving: no window-manager move starts.
        {"double click", [](QWidget& panel) { QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"escape", [](QWidget& panel) { sendKey(panel, Qt::Key_Escape, Qt::NoModifier); }},
        {"menu", [](QWidget&) { }},
    };
    for (const auto& c : cases) {
        auto& pin = manager.pin(pattern(40, 40), 1, QRect(100, 100, 40, 40));
        int closed = 0;
        auto onClose = pin.onClose;
        pin.onClose = [&closed, onClose] { ++closed; onClose(); };
        const QPointer<QWidget> panel(&pin.panel());
        if (std::string(c.name) == "menu") {
            const auto menu = pin.makeContextMenu();
            for (QAction* action : menu->actions())
                if (action->text() == u"Close"_s)
                    action->trigger();
        } else {
            c.close(pin.panel());
        }
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_FALSE(panel->isVisible()) << c.name;
        EXPECT_EQ(manager.count(), 1) << c.name;   // still handling its own close
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.count() == 0; }, 5000)) << c.name;
        EXPECT_TRUE(panel.isNull()) << c.name;
    }
}

TEST_F(DadevovizaPinWindowTest, RotatedClockwiseKeepsEveryPixel)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    const QRgb a = qRgb(1, 0, 0), b = qRgb(2, 0, 0), c = qRgb(3, 0, 0), d = qRgb(4, 0, 0), e = qRgb(5, 0, 0), f = qRgb(6, 0, 0);
    image.setPixel(0, 0, a); image.setPixel(1, 0, b); image.setPixel(2, 0, c);
    image.setPixel(0, 1, d); image.setPixel(1, 1, e); image.setPixel(2, 1, f);
    const struct {
        int turns;
        QSize size;
        QRgb topLeft, topRight;
    } cases[] = {{0, {3, 2}, a, c}, {1, {2, 3}, d, a}, {2, {3, 2}, f, d}, {3, {2, 3}, c, f}, {4, {3, 2}, a, c}, {5, {2, 3}, d, a}};
    for (const auto& t : cases) {
        auto rotated = DadevovizaPinController::rotatedClockwise(image, t.turns);
        ASSERT_TRUE(rotated) << t.turns;
        EXPECT_EQ(rotated->size(), t.size) << t.turns;
        EXPECT_EQ(rotated->pixel(0, 0), t.topLeft) << t.turns;
        EXPECT_EQ(rotated->pixel(rotated->width() - 1, 0), t.topRight) << t.turns;
    }
    EXPECT_FALSE(DadevovizaPinController::rotatedClockwise(QImage(), 1));
}

TEST_F(DadevovizaPinWindowTest, ALargeImageIsDrawnWholeIntoASmallWindow)
{
    // four quadrants of a 1600 × 1200 capture shown in 100 × 75 points
    QImage image(1600, 1200, QImage::Format_RGB32);
    const QRgb colours[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 0)}};
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x)
            image.setPixel(x, y, colours[y / 600][x / 800]);
    for (bool compositing : {false, true})
    for (double zoom : {1.0, 4.0}) {
        DadevovizaPinManager drawing([&] {
            auto services = recordingServices(recorded);
            services.compositing = compositing;
            return services;
        });
        auto& pin = drawing.pin(image, 1, QRect(100, 100, 100, 75));
        pin.setZoom(zoom);
        const QImage shown = pin.panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize size = shown.size();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                const QPoint at(size.width() * (1 + 2 * column) / 4, size.height() * (1 + 2 * row) / 4);
                EXPECT_EQ(shown.pixel(at), colours[row][column]) << compositing << " " << zoom << " " << row << column;
            }
    }
}

TEST(DadevovizaPinLiveOutputs, AnInPlaceCapturePinsItsAreaWhereItWas)
{
    InlineAreaSessionOutputs outputs = InlineAreaSessionOutputs::live();
    const qsizetype before = DadevovizaPinManager::shared().count();
    const QRect place(300, 200, 120, 90);
    ASSERT_TRUE(outputs.panels.pin(pattern(240, 180), 2, {QRectF(300, 790, 120, 90), place}));
    ASSERT_EQ(DadevovizaPinManager::shared().count(), before + 1);
    DadevovizaPinController* pin = DadevovizaPinManager::shared().controllers().constLast();
    for (DadevovizaPinController* c : DadevovizaPinManager::shared().controllers())
        if (c->panel().geometry() == place)
            pin = c;
    EXPECT_EQ(pin->panel().geometry(), place);
    EXPECT_TRUE(pin->panel().isVisible());
    EXPECT_DOUBLE_EQ(pin->scaleFactor(), 2);
    pin->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return DadevovizaPinManager::shared().count() == before; }, 5000));
}
