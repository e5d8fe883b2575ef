#include "Platform/X11/XcbClipboardReader.h"

#include "support/PrivateXServer.h"
#include "support/TestClipboardOwner.h"

#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

class XcbClipboardReading : public testing::Test {
protected:
    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    QObject context;

    void SetUp() override { ASSERT_TRUE(server.isRunning()) << server.failure().toStdString(); }

    XcbClipboardReader reader(std::chrono::milliseconds timeout)
    {
        return XcbClipboardReader({.displayName = server.displayName(), .timeout = timeout, .ownContents = [] {
                                       return static_cast<const QMimeData*>(nullptr);
                                   }});
    }

    // Waits for the read's answer while the owner answers whatever it is asked.
    template <typename Result>
    Result answered(TestClipboardOwner& owner, std::optional<Result>& result)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            owner.answer(64 * 1024);
            owner.pump();
            return result.has_value();
        }, 20000));
        return result.value_or(Result(std::unexpected(ClipboardReadError{})));
    }
};

}  // namespace

// Another program's clipboard: its formats as MIME types, then each format's bytes, a large one
// in INCR pieces; plain text as UTF-8 whichever text target is offered.
TEST_F(XcbClipboardReading, ReadsAnotherProgramsFormatsThenOneFormat)
{
    QByteArray large(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (char& byte : large)
        byte = char(QRandomGenerator::global()->bounded(256));
    TestClipboardOwner owner(server.displayName());
    ASSERT_TRUE(owner.take({{"UTF8_STRING", "h\xc3\xa9llo"}, {"STRING", "h\xe9llo"}, {"text/uri-list", "file:///tmp/a.png\r\n"},
                            {"image/png", large}, {"SAVE_TARGETS", {}}}));
    XcbClipboardReader r = reader(std::chrono::seconds(10));

    std::optional<ClipboardReader::Formats> formats;
    r.readFormats(&context, [&](ClipboardReader::Formats f) { formats = std::move(f); });
    const ClipboardReader::Formats offered = answered(owner, formats);
    ASSERT_TRUE(offered.has_value()) << offered.error().description().toStdString();
    EXPECT_EQ(*offered, (QStringList{u"text/plain"_s, u"text/uri-list"_s, u"image/png"_s}));

    const struct {
        QString format;
        QByteArray expected;
    } cases[] = {
        {u"image/png"_s, large},
        {u"text/plain"_s, "h\xc3\xa9llo"},
        {u"text/uri-list"_s, "file:///tmp/a.png\r\n"},
        {u"image/tiff"_s, {}},  // not offered
    };
    for (const auto& c : cases) {
        std::optional<ClipboardReader::Data> data;
        r.readData(c.format, &context, [&](ClipboardReader::Data d) { data = std::move(d); });
        const ClipboardReader::Data bytes = answered(owner, data);
        ASSERT_TRUE(bytes.has_value()) << c.format.toStdString() << ": " << bytes.error().description().toStdString();
        EXPECT_TRUE(*bytes == c.expected) << c.format.toStdString() << ": " << bytes->size() << " bytes";
    }

    // Latin-1 text only: UTF-8 all the same.
    ASSERT_TRUE(owner.take({{"STRING", "h\xe9llo"}}));
    std::optional<ClipboardReader::Data> latin;
    r.readData(u"text/plain"_s, &context, [&](ClipboardReader::Data d) { latin = std::move(d); });
    EXPECT_EQ(answered(owner, latin), QByteArray("h\xc3\xa9llo"));
}

// An owner that keeps a request waiting holds up nothing on the GUI thread: the thread's later
// events are served while the read is pending, and the read ends after them, when the owner
// answers. One that never answers fails the read as not answered; the next read works again.
TEST_F(XcbClipboardReading, AnOwnerThatDoesNotAnswerHoldsUpNothing)
{
    TestClipboardOwner owner(server.displayName());
    ASSERT_TRUE(owner.take({{"image/png", "png bytes"}}));
    QStringList order;
    {
        XcbClipboardReader patient = reader(std::chrono::minutes(5));
        std::optional<ClipboardReader::Formats> formats;
        patient.readFormats(&context, [&](ClipboardReader::Formats f) {
            order << u"read"_s;
            formats = std::move(f);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return owner.pending() == QStringList{u"TARGETS"_s}; }, 10000));
        QMetaObject::invokeMethod(&context, [&] { order << u"event"_s; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !order.isEmpty(); }, 10000));
        EXPECT_EQ(order, QStringList{u"event"_s});
        ASSERT_TRUE(answered(owner, formats).has_value());
        EXPECT_EQ(order, (QStringList{u"event"_s, u"read"_s}));
    }

    XcbClipboardReader r = reader(std::chrono::milliseconds(300));
    std::optional<ClipboardReader::Formats> silent;
    r.readFormats(&context, [&](ClipboardReader::Formats f) { silent = std::move(f); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.has_value(); }, 20000));  // the owner never answers
    ASSERT_FALSE(silent->has_value());
    EXPECT_EQ(silent->error().code, ClipboardReadErrorCode::ownerDidNotAnswer);
    EXPECT_EQ(owner.pending(), QStringList{u"TARGETS"_s});

    // Its late answer reaches nobody; the next request is answered.
    std::optional<ClipboardReader::Data> data;
    r.readData(u"image/png"_s, &context, [&](ClipboardReader::Data d) { data = std::move(d); });
    EXPECT_EQ(answered(owner, data), QByteArray("png bytes"));
}

// Nobody holds the clipboard: nothing on offer, and no error.
TEST_F(XcbClipboardReading, NobodyHoldsTheClipboard)
{
    XcbClipboardReader r = reader(std::chrono::seconds(10));
    std::optional<ClipboardReader::Formats> formats;
    r.readFormats(&context, [&](ClipboardReader::Formats f) { formats = std::move(f); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return formats.has_value(); }, 10000));
    ASSERT_TRUE(formats->has_value());
    EXPECT_TRUE(formats->value().isEmpty());
}

// The program's own contents are read without a request: its image offered as PNG.
TEST_F(XcbClipboardReading, OwnContentsAreReadWithoutARequest)
{
    TestClipboardOwner owner(server.displayName());
    ASSERT_TRUE(owner.take({{"image/png", "theirs"}}));
    QMimeData own;
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::green);
    own.setImageData(image);
    own.setData(u"text/uri-list"_s, "file:///tmp/own.png");
    XcbClipboardReader r({.displayName = server.displayName(), .ownContents = [&] { return static_cast<const QMimeData*>(&own); }});

    std::optional<ClipboardReader::Formats> formats;
    r.readFormats(&context, [&](ClipboardReader::Formats f) { formats = std::move(f); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return formats.has_value(); }, 10000));
    ASSERT_TRUE(formats->has_value());
    EXPECT_TRUE(formats->value().contains(u"image/png"_s));
    EXPECT_FALSE(formats->value().contains(u"application/x-qt-image"_s));
    std::optional<ClipboardReader::Data> png;
    r.readData(u"image/png"_s, &context, [&](ClipboardReader::Data d) { png = std::move(d); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return png.has_value(); }, 10000));
    ASSERT_TRUE(png->has_value());
    EXPECT_EQ(QImage::fromData(**png, "PNG").convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_TRUE(owner.pending().isEmpty());
}

// A reader whose context is gone answers nobody.
TEST_F(XcbClipboardReading, NoAnswerAfterTheContextIsGone)
{
    TestClipboardOwner owner(server.displayName());
    ASSERT_TRUE(owner.take({{"image/png", "png"}}));
    XcbClipboardReader r = reader(std::chrono::seconds(10));
    bool called = false;
    auto gone = std::make_unique<QObject>();
    r.readFormats(gone.get(), [&](ClipboardReader::Formats) { called = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.pending() == QStringList{u"TARGETS"_s}; }, 10000));
    gone.reset();
    std::optional<ClipboardReader::Data> after;
    r.readData(u"image/png"_s, &context, [&](ClipboardReader::Data d) { after = std::move(d); });
    EXPECT_EQ(answered(owner, after), QByteArray("png"));
    EXPECT_FALSE(called);
}
