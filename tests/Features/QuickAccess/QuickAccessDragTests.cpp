#include "Features/QuickAccess/QuickAccessDrag.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QuickAccessDrag, MimeDataCarriesTheFileForUriListsAndGnomeFileManagers)
{
    const struct {
        QString path;
        QByteArray uri;
    } cases[] = {
        {u"/tmp/Shot 1.png"_s, "file:///tmp/Shot%201.png"},
        {u"/tmp/a#b?c%.png"_s, "file:///tmp/a%23b%3Fc%25.png"},
        {u"/tmp/Écran.png"_s, "file:///tmp/%C3%89cran.png"},
    };
    for (const auto& c : cases) {
        const auto data = QuickAccessDrag::fileMimeData(c.path);
        ASSERT_EQ(data->urls().size(), 1);
        EXPECT_EQ(data->urls()[0].toLocalFile(), c.path);
        EXPECT_EQ(data->data(u"text/uri-list"_s).trimmed(), c.uri) << c.path;
        EXPECT_EQ(data->data(u"x-special/gnome-copied-files"_s), "copy\n" + c.uri);
    }
}

TEST(QuickAccessDrag, ImageIsTheStretchedThumbnailAtFourFifthsOpacity)
{
    QImage thumbnail(400, 100, QImage::Format_ARGB32);
    thumbnail.fill(QColor(255, 0, 0));
    const QImage image = QuickAccessDrag::dragImage(thumbnail);
    EXPECT_EQ(image.size(), QSize(120, 75));
    for (const QPoint p : {QPoint(0, 0), QPoint(119, 74), QPoint(60, 37)}) {
        const QColor pixel = image.pixelColor(p);
        EXPECT_NEAR(pixel.alpha(), 204, 1) << p.x() << "," << p.y();
        EXPECT_EQ(pixel.red(), 255);
    }
    const QImage empty = QuickAccessDrag::dragImage(QImage());
    EXPECT_EQ(empty.size(), QSize(120, 75));
    EXPECT_EQ(empty.pixelColor(10, 10).alpha(), 0);
}

} // namespace
