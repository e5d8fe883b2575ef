// The camera menu's rows, the stored choice, the camera a choice names and the permission, over
// the test's own cameras.

#include "Services/Recording/RecordingCameraDeviceProvider.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/SyntheticCameraSource.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Row = RecordingCameraDevice;

void PrintTo(const RecordingCameraDevice& d, std::ostream* os)
{
    *os << '{' << d.id.toStdString() << ", " << d.name.toStdString() << (d.isSystemDefault ? ", default" : "")
        << (d.isUnavailable ? ", unavailable" : "") << (d.isContinuityCamera ? ", continuity" : "") << '}';
}

namespace {

const Row kDefaultCameraRow{u"system-default"_s, u"System Default Camera"_s, true, false, false};

Row unavailableCameraRow(const QString& id)
{
    return Row{id, u"Unavailable"_s, false, true, false};
}

CameraDevice cameraDevice(const QString& id, const QString& name, bool continuity = false)
{
    return CameraDevice{id, name, continuity};
}

}  // namespace

TEST(RecordingCameraDeviceProvider, StoredDeviceID)
{
    UserDefaults defaults({});
    EXPECT_EQ(RecordingCameraDeviceProvider::storedDeviceID(defaults), u"system-default"_s);
    defaults.set(RecordingSettingKeys::cameraDeviceID, u""_s);
    EXPECT_EQ(RecordingCameraDeviceProvider::storedDeviceID(defaults), u"system-default"_s);
    defaults.set(RecordingSettingKeys::cameraDeviceID, u"/dev/v4l/by-id/usb-Cam-video-index0"_s);
    EXPECT_EQ(RecordingCameraDeviceProvider::storedDeviceID(defaults), u"/dev/v4l/by-id/usb-Cam-video-index0"_s);
}

TEST(RecordingCameraDeviceProvider, MenuRows)
{
    const CameraDevice builtIn = cameraDevice(u"usb-builtin"_s, u"Integrated Camera"_s);
    const CameraDevice desk = cameraDevice(u"usb-desk"_s, u"desk cam"_s);
    const CameraDevice phone = cameraDevice(u"phone"_s, u"Zed's Phone"_s, true);
    const Row builtInRow{u"usb-builtin"_s, u"Integrated Camera"_s}, deskRow{u"usb-desk"_s, u"desk cam"_s};
    const Row phoneRow{u"phone"_s, u"Zed's Phone"_s, false, false, true};
    const struct {
        const char* what;
        std::optional<QString> selected;
        std::vector<CameraDevice> devices;
        QList<Row> rows;
    } cases[] = {
        {"no cameras", std::nullopt, {}, {kDefaultCameraRow}},
        {"no cameras, default chosen", u"system-default"_s, {}, {kDefaultCameraRow}},
        {"by name ignoring case", u""_s, {builtIn, desk}, {kDefaultCameraRow, deskRow, builtInRow}},
        {"a continuity camera first whatever its name", u"usb-desk"_s, {desk, builtIn, phone}, {kDefaultCameraRow, phoneRow, deskRow, builtInRow}},
        {"an unplugged choice ends the list", u"usb-gone"_s, {builtIn}, {kDefaultCameraRow, builtInRow, unavailableCameraRow(u"usb-gone"_s)}},
        {"two devices with one id give one row", u""_s, {desk, cameraDevice(u"usb-desk"_s, u"desk cam (2)"_s)}, {kDefaultCameraRow, deskRow}},
        {"a device claiming the default id is skipped", u""_s, {cameraDevice(u"system-default"_s, u"Fake"_s)}, {kDefaultCameraRow}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingCameraDeviceProvider::availableDevices(c.selected, c.devices), c.rows) << c.what;
}

TEST(RecordingCameraDevice, DisplayNames)
{
    EXPECT_EQ(Row::systemDefault(), kDefaultCameraRow);
    const struct {
        Row row;
        QString shown;
    } cases[] = {
        {kDefaultCameraRow, u"System Default Camera"_s},
        {unavailableCameraRow(u"usb-gone"_s), u"Unavailable"_s},
        {Row{u"usb-desk"_s, u"Desk"_s}, u"Desk"_s},
        {Row{u"phone"_s, u"iPhone"_s, false, false, true}, u"iPhone (Continuity Camera)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.row.displayName(), c.shown);
}

TEST(RecordingCameraDeviceProvider, TheCameraForAChoice)
{
    const CameraDevice zed = cameraDevice(u"zed"_s, u"Zed"_s), alpha = cameraDevice(u"alpha"_s, u"alpha"_s);
    const struct {
        const char* what;
        std::optional<QString> stored;
        std::vector<CameraDevice> devices;
        std::optional<QString> systemDefaultID;
        std::optional<QString> used;
    } cases[] = {
        {"the chosen one", u"zed"_s, {alpha, zed}, u"alpha"_s, u"zed"_s},
        {"an unplugged choice: none, not another", u"gone"_s, {alpha, zed}, u"alpha"_s, std::nullopt},
        {"system default: the system's default", u"system-default"_s, {alpha, zed}, u"zed"_s, u"zed"_s},
        {"nothing stored: the system's default", std::nullopt, {alpha, zed}, u"zed"_s, u"zed"_s},
        {"no system default, one camera: that camera", u"system-default"_s, {zed}, std::nullopt, u"zed"_s},
        {"a system default that is gone: the first by name", u""_s, {zed, alpha}, u"gone"_s, u"alpha"_s},
        {"no cameras: none", std::nullopt, {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<CameraDevice> used = RecordingCameraDeviceProvider::captureDevice(c.stored, c.devices, c.systemDefaultID);
        EXPECT_EQ(used ? std::optional<QString>(used->uniqueID) : std::nullopt, c.used) << c.what;
    }
}

TEST(RecordingCameraDeviceProvider, PermissionAndListingAnswerOnALaterTurn)
{
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(cameraDevice(u"desk"_s, u"Desk"_s), Qt::green);
    for (const CameraAccess access : {CameraAccess::authorized, CameraAccess::denied}) {
        cameras->setAccess(access);
        std::optional<bool> granted;
        RecordingCameraDeviceProvider::requestAccessIfNeeded(cameras, nullptr, [&](bool g) { granted = g; });
        EXPECT_FALSE(granted);
        ASSERT_TRUE(QTest::qWaitFor([&] { return granted.has_value(); }, 10000));
        EXPECT_EQ(*granted, access == CameraAccess::authorized);
    }

    // An answer for a context that is gone is dropped.
    bool answered = false;
    auto context = std::make_unique<QObject>();
    RecordingCameraDeviceProvider::requestAccessIfNeeded(cameras, context.get(), [&](bool) { answered = true; });
    context.reset();
    std::optional<QList<Row>> rows;
    RecordingCameraDeviceProvider::liveListing(cameras)(u"gone"_s, [&](QList<Row> r) { rows = std::move(r); });
    EXPECT_FALSE(rows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.has_value(); }, 10000));
    EXPECT_EQ(*rows, (QList<Row>{kDefaultCameraRow, Row{u"desk"_s, u"Desk"_s}, unavailableCameraRow(u"gone"_s)}));
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}
