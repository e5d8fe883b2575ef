// The V4L2 camera backend without a camera: folders of the test's own stand in for /dev, so the
// list, the refusals and the list changes are checked; streaming needs a real device.

#include "Platform/Media/CameraSource.h"
#include "Platform/PlatformServices.h"
#include "Platform/Media/V4l2CameraSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

CameraDevice camera(const QString& id, const QString& name = u"Cam"_s)
{
    return CameraDevice{id, name};
}

// A /dev of regular files: nothing in it answers VIDIOC_QUERYCAP.
struct FakeDevFolders {
    QTemporaryDir root;
    V4l2CameraPaths paths;

    FakeDevFolders()
    {
        QDir(root.path()).mkpath(u"v4l/by-id"_s);
        QDir(root.path()).mkpath(u"sys"_s);
        paths = {root.path() + u"/v4l/by-id"_s, root.path(), root.path() + u"/sys"_s};
        for (const QString& name : {u"video0"_s, u"video12"_s, u"videoX"_s}) {
            QFile file(root.path() + u'/' + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        EXPECT_TRUE(QFile::link(root.path() + u"/video0"_s, paths.byIdFolder + u"/usb-Acme_Cam-video-index0"_s));
    }
};

}  // namespace

TEST(CameraSource, ErrnoKinds)
{
    const struct {
        int error;
        CameraError::Kind kind;
    } cases[] = {
        {EACCES, CameraError::Kind::permissionDenied}, {EPERM, CameraError::Kind::permissionDenied},
        {ENOENT, CameraError::Kind::notFound},         {ENODEV, CameraError::Kind::notFound},
        {EBUSY, CameraError::Kind::unsupportedFormat}, {EINVAL, CameraError::Kind::unsupportedFormat},
        {EIO, CameraError::Kind::failed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cameraErrorKindForErrno(c.error), c.kind) << c.error;
}

TEST(V4l2CameraSource, ChangesBetweenTwoListsAreTheIdsThatWentAndCame)
{
    const CameraDevice a = camera(u"a"_s), b = camera(u"b"_s), c = camera(u"c"_s);
    const CameraDevice renamedB = camera(u"b"_s, u"Other name"_s);
    using K = CameraDeviceEvent::Kind;
    const struct {
        const char* what;
        std::vector<CameraDevice> before, after;
        std::vector<std::pair<K, QString>> events;
    } cases[] = {
        {"nothing", {}, {}, {}},
        {"plugged", {a}, {a, b}, {{K::connected, u"b"_s}}},
        {"unplugged", {a, b}, {b}, {{K::disconnected, u"a"_s}}},
        {"one for another", {a, b}, {b, c}, {{K::disconnected, u"a"_s}, {K::connected, u"c"_s}}},
        {"same id, new name", {b}, {renamedB}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<K, QString>> events;
        for (const CameraDeviceEvent& event : V4l2CameraSource::changes(c.before, c.after))
            events.emplace_back(event.kind, event.device.uniqueID);
        EXPECT_EQ(events, c.events) << c.what;
    }
}

TEST(V4l2CameraSource, NodesThatAreNoCamerasAreNotListedAndCannotBeOpened)
{
    FakeDevFolders dev;
    ASSERT_TRUE(dev.root.isValid());
    V4l2CameraSource source(dev.paths);
    EXPECT_TRUE(source.devices().empty());
    EXPECT_EQ(source.defaultDeviceID(), std::nullopt);
    EXPECT_EQ(source.access(), CameraAccess::authorized);
    // A stored id is opened only when a listed camera has it, never as a path of its own.
    for (const QString& id : {dev.paths.byIdFolder + u"/usb-Acme_Cam-video-index0"_s, dev.root.path() + u"/video12"_s, u"/etc/passwd"_s}) {
        const auto opened = source.open(id, {1280, 720});
        ASSERT_FALSE(opened) << id.toStdString();
        EXPECT_EQ(opened.error().kind, CameraError::Kind::notFound);
    }
}

TEST(V4l2CameraSource, MissingFoldersListNothing)
{
    V4l2CameraSource source({u"/nonexistent/by-id"_s, u"/nonexistent/dev"_s, u"/nonexistent/sys"_s});
    EXPECT_TRUE(source.devices().empty());
    EXPECT_EQ(source.access(), CameraAccess::authorized);
}

TEST(V4l2CameraSource, AWatchComesAndGoesWithoutEvents)
{
    FakeDevFolders dev;
    V4l2CameraSource source(dev.paths);
    int events = 0;
    auto first = source.watchDevices([&](const CameraDeviceEvent&) { ++events; });
    auto second = source.watchDevices([&](const CameraDeviceEvent&) { ++events; });
    // Without a udev daemon's netlink group both are null; either way ending them returns.
    EXPECT_EQ(first == nullptr, second == nullptr);
    first.reset();
    second.reset();
    auto third = source.watchDevices([&](const CameraDeviceEvent&) { ++events; });
    third.reset();
    EXPECT_EQ(events, 0);
}

TEST(PlatformServices, TheUnavailableBackendListsNoCamerasAndOpensNone)
{
    const PlatformServices services = PlatformServices::load(PlatformBackend::unavailable);
    ASSERT_TRUE(services.cameras);
    EXPECT_TRUE(services.cameras->devices().empty());
    EXPECT_EQ(services.cameras->defaultDeviceID(), std::nullopt);
    EXPECT_EQ(services.cameras->access(), CameraAccess::authorized);
    EXPECT_EQ(services.cameras->watchDevices([](const CameraDeviceEvent&) {}), nullptr);
    const auto opened = services.cameras->open(u"/dev/v4l/by-id/usb-Cam-video-index0"_s, {1280, 720});
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind, CameraError::Kind::notFound);
}
