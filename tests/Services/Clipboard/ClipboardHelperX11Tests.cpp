#include "Services/Clipboard/ClipboardHelper.h"

#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Clipboard/ClipboardTestSupport.h"

#include "Platform/Core/UserDefaults.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Another X client: reads the CLIPBOARD selection the way a pasting application does (TARGETS,
// then one conversion per type) and can take the selection over, as a copy in another
// application would.
class SelectionClient {
public:
    SelectionClient()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        m_clipboard = atom("CLIPBOARD");
        m_property = atom("DZ_CLIPBOARD_READ");
        m_ok = true;
    }
    ~SelectionClient()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool ok() const { return m_ok; }

    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }
    QString atomName(xcb_atom_t a)
    {
        auto* reply = xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, a), nullptr);
        if (!reply)
            return {};
        const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }

    // The converted bytes of one target; none when the owner refuses it. Qt's event loop keeps
    // running meanwhile, since the owner is this very process.
    std::optional<QByteArray> read(const char* target)
    {
        xcb_convert_selection(m_c, m_window, m_clipboard, atom(target), m_property, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
                const auto property = notify ? reinterpret_cast<xcb_selection_notify_event_t*>(event)->property : 0;
                std::free(event);
                if (!notify)
                    continue;
                if (property == XCB_ATOM_NONE)
                    return std::nullopt;
                auto* reply = xcb_get_property_reply(
                    m_c, xcb_get_property(m_c, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
                if (!reply)
                    return std::nullopt;
                QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
                std::free(reply);
                return bytes;
            }
        }
        return std::nullopt;
    }

    QStringList targets()
    {
        const auto bytes = read("TARGETS");
        QStringList out;
        if (!bytes)
            return out;
        for (qsizetype i = 0; i + 4 <= bytes->size(); i += 4)
            out.append(atomName(*reinterpret_cast<const xcb_atom_t*>(bytes->constData() + i)));
        return out;
    }

    void takeClipboard()
    {
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }

private:
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_property = 0;
    bool m_ok = false;
};

QStringList uriLines(const QByteArray& list)
{
    return QString::fromUtf8(list).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// One test for the whole clipboard of the shared display, so that no two clipboard tests run at
// once against it.
TEST(ClipboardHelperX11, AnotherClientReadsEveryRepresentation)
{
    SelectionClient reader;
    ASSERT_TRUE(reader.ok());
    QTemporaryDir dir;
    TestLogger log;
    UserDefaults defaults{QString()};
    OpenFileAccess fileAccess;
    ClipboardTempFiles tempFiles{dir.filePath(u"Captures"_s), [](const QString&) { return false; }};
    ClipboardHelper helper{log, defaults, fileAccess, tempFiles};
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(QColor(10, 120, 200));
    const QString pngPath = dir.filePath(u"shot.png"_s);
    ASSERT_TRUE(image.save(pngPath, "png"));
    QFile pngFile(pngPath);
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = pngFile.readAll();
    const QUrl pngUrl = QUrl::fromLocalFile(pngPath);

    {
        SCOPED_TRACE("image file");
        helper.copyImage(pngUrl);
        const QStringList targets = reader.targets();
        for (const char* t : {"text/uri-list", "x-special/gnome-copied-files", "image/png", "image/tiff"})
            EXPECT_TRUE(targets.contains(QLatin1StringView(t))) << t << " in " << targets.join(u' ').toStdString();
        EXPECT_EQ(uriLines(reader.read("text/uri-list").value_or(QByteArray())), QStringList{pngUrl.toString()});
        EXPECT_EQ(reader.read("x-special/gnome-copied-files"), "copy\n" + pngUrl.toEncoded());
        EXPECT_EQ(reader.read("image/png"), pngBytes);
        const auto tags = readTiffTags(reader.read("image/tiff").value_or(QByteArray()));
        ASSERT_TRUE(tags);
        EXPECT_EQ((*tags)[tiffWidth], 40);
        EXPECT_EQ((*tags)[tiffHeight], 30);
        EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(pngUrl));
    }
    {
        SCOPED_TRACE("rendered image as JPEG");
        helper.copyImage(image, ImageFormat::jpeg(0.9));
        const QStringList uris = uriLines(reader.read("text/uri-list").value_or(QByteArray()));
        ASSERT_EQ(uris.size(), 1);
        const QString path = QUrl(uris.front()).toLocalFile();
        EXPECT_TRUE(path.endsWith(u".jpg"_s));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray jpeg = file.readAll();
        EXPECT_EQ(reader.read("image/jpeg"), jpeg);
        EXPECT_EQ(QImage::fromData(jpeg, "jpeg").size(), QSize(40, 30));
        EXPECT_TRUE(reader.read("image/tiff").has_value());
        EXPECT_FALSE(reader.targets().contains(u"image/png"_s));
    }
    {
        SCOPED_TRACE("media file");
        const QString video = dir.filePath(u"clip.mp4"_s);
        QFile f(video);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("movie");
        f.close();
        helper.copyMediaFile(QUrl::fromLocalFile(video));
        EXPECT_EQ(uriLines(reader.read("text/uri-list").value_or(QByteArray())),
                  QStringList{QUrl::fromLocalFile(video).toString()});
        EXPECT_EQ(reader.read("UTF8_STRING"), video.toUtf8());
        EXPECT_FALSE(reader.targets().contains(u"image/png"_s));
    }
    {
        SCOPED_TRACE("several files");
        const QString other = dir.filePath(u"second.png"_s);
        ASSERT_TRUE(image.save(other, "png"));
        helper.copyFileURLs({pngUrl, QUrl::fromLocalFile(other)});
        EXPECT_EQ(uriLines(reader.read("text/uri-list").value_or(QByteArray())),
                  (QStringList{pngUrl.toString(), QUrl::fromLocalFile(other).toString()}));
        EXPECT_EQ(reader.read("x-special/gnome-copied-files"),
                  "copy\n" + pngUrl.toEncoded() + '\n' + QUrl::fromLocalFile(other).toEncoded());
        EXPECT_FALSE(reader.targets().contains(u"image/png"_s));
    }
    {
        SCOPED_TRACE("bitmap");
        bool done = false, written = false;
        helper.copyBitmap(image, 2, [&](bool ok) {
            written = ok;
            done = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        EXPECT_TRUE(written);
        const QImage png = QImage::fromData(reader.read("image/png").value_or(QByteArray()), "png");
        EXPECT_EQ(png.size(), QSize(40, 30));
        EXPECT_EQ(png.dotsPerMeterX(), 5669);
        EXPECT_EQ((*readTiffTags(reader.read("image/tiff").value_or(QByteArray())))[tiffXResolution], 144);
        EXPECT_FALSE(reader.targets().contains(u"text/uri-list"_s));
    }
    {
        SCOPED_TRACE("another application copies");
        helper.copyImage(pngUrl);
        ASSERT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(pngUrl));
        const qint64 before = ClipboardHelper::changeCount();
        reader.takeClipboard();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ClipboardHelper::changeCount() > before; }, 5000));
        EXPECT_FALSE(ClipboardHelper::isReferencedByGeneralPasteboard(pngUrl));
    }
}

} // namespace
