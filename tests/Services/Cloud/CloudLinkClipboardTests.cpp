#include "Services/Cloud/CloudLinkClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kCustomType = u"application/x-dz-test"_s;

QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

// What the clipboard holds before a run: some text and a format of another program.
void putPreviousContents()
{
    auto* data = new QMimeData;
    data->setText(u"previous"_s);
    data->setData(kCustomType, QByteArray("\x00\x01raw", 5));
    clipboard().setMimeData(data);
}

QString text()
{
    const QMimeData* data = clipboard().mimeData();
    return data ? data->text() : QString();
}

QByteArray custom()
{
    const QMimeData* data = clipboard().mimeData();
    return data ? data->data(kCustomType) : QByteArray();
}

QString linkText(const QList<QUrl>& links)
{
    QStringList texts;
    for (const QUrl& link : links)
        texts << link.toString(QUrl::FullyEncoded);  // as a link is pasted: "%20", not a space
    return texts.join(u'\n');
}

const QUrl kReserved(u"https://cdn.example/a%20b.png"_s);
const QUrl kFinal(u"https://cdn.example/final.png"_s);

} // namespace

// Every way a run can end, from one starting clipboard.
TEST(CloudLinkClipboard, SettlesEachOutcome)
{
    enum class Meddle { none, otherWrite, countStep };
    const struct {
        const char* name;
        QList<QUrl> early;
        Meddle meddle;
        QList<QUrl> settled;
        QString text;          // what the clipboard then shows as text
        bool previousFormats;  // the other program's format is back (or still there)
    } cases[] = {
        {"no early copy, success", {}, Meddle::none, {kFinal}, u"https://cdn.example/final.png"_s, false},
        {"no early copy, failure", {}, Meddle::none, {}, u"previous"_s, true},
        {"early copy, same link", {kReserved}, Meddle::none, {kReserved}, u"https://cdn.example/a%20b.png"_s, false},
        {"early copy, other link", {kReserved}, Meddle::none, {kFinal}, u"https://cdn.example/final.png"_s, false},
        {"early copy, failure", {kReserved}, Meddle::none, {}, u"previous"_s, true},
        {"early copy, several links", {kReserved, kFinal}, Meddle::none, {kReserved, kFinal},
         u"https://cdn.example/a%20b.png\nhttps://cdn.example/final.png"_s, false},
        {"user copied since, success", {kReserved}, Meddle::otherWrite, {kFinal}, u"the user's"_s, false},
        {"user copied since, failure", {kReserved}, Meddle::otherWrite, {}, u"the user's"_s, false},
        {"our other write since, failure", {kReserved}, Meddle::countStep, {}, u"https://cdn.example/a%20b.png"_s, false},
    };
    for (const auto& c : cases) {
        putPreviousContents();
        qint64 count = 7;
        CloudLinkClipboard links(clipboard(), [&] { return count; });
        links.copyEarly(c.early);
        if (!c.early.isEmpty()) {
            EXPECT_EQ(text(), linkText(c.early)) << c.name;
        }
        if (c.meddle == Meddle::otherWrite)
            clipboard().setText(u"the user's"_s);
        if (c.meddle == Meddle::countStep)
            ++count;
        EXPECT_TRUE(links.settle(c.settled)) << c.name;
        EXPECT_EQ(text(), c.text) << c.name;
        EXPECT_EQ(custom(), c.previousFormats ? QByteArray("\x00\x01raw", 5) : QByteArray()) << c.name;
    }
}

TEST(CloudLinkClipboard, EmptyEarlyCopyDoesNothingAndAnEmptyClipboardComesBackEmpty)
{
    putPreviousContents();
    {
        CloudLinkClipboard links(clipboard());
        links.copyEarly({});
        EXPECT_EQ(text(), u"previous"_s);
    }

    clipboard().clear();
    CloudLinkClipboard links(clipboard());
    links.copyEarly({kReserved});
    links.copyEarly({kFinal});  // the first copy's snapshot is kept
    EXPECT_EQ(text(), kFinal.toString());
    links.settle({});
    const QMimeData* data = clipboard().mimeData();
    EXPECT_TRUE(!data || data->formats().isEmpty()) << data->formats().join(u',').toStdString();
}

TEST(CloudLinkClipboard, ReplacedImageComesBack)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    clipboard().setImage(image);
    CloudLinkClipboard links(clipboard());
    links.copyEarly({kReserved});
    EXPECT_FALSE(clipboard().mimeData()->hasImage());
    links.settle({});
    ASSERT_TRUE(clipboard().mimeData()->hasImage());
    EXPECT_EQ(clipboard().image().convertToFormat(QImage::Format_ARGB32), image);
}
