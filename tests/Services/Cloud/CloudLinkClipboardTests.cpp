#include "Services/Cloud/CloudLinkClipboard.h"

#include "Platform/ClipboardReader.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "support/UnansweredClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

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

// Waits until the early copy is on the clipboard: it goes there once the replaced contents are read.
void waitForText(const QString& expected)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return text() == expected; }, 10000)) << text().toStdString();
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
    QtClipboardReader reader;
    for (const auto& c : cases) {
        putPreviousContents();
        qint64 count = 7;
        CloudLinkClipboard links(clipboard(), [&] { return count; }, &reader);
        links.copyEarly(c.early);
        if (!c.early.isEmpty())
            waitForText(linkText(c.early));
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
    QtClipboardReader reader;
    putPreviousContents();
    {
        CloudLinkClipboard links(clipboard(), {}, &reader);
        links.copyEarly({});
        EXPECT_EQ(text(), u"previous"_s);
    }

    clipboard().clear();
    CloudLinkClipboard links(clipboard(), {}, &reader);
    links.copyEarly({kReserved});
    links.copyEarly({kFinal});  // the first copy's snapshot is kept
    waitForText(kFinal.toString());
    links.copyEarly({kReserved});
    EXPECT_EQ(text(), linkText({kReserved}));
    links.settle({});
    const QMimeData* data = clipboard().mimeData();
    EXPECT_TRUE(!data || data->formats().isEmpty()) << data->formats().join(u',').toStdString();
}

TEST(CloudLinkClipboard, ReplacedImageComesBack)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    clipboard().setImage(image);
    QtClipboardReader reader;
    CloudLinkClipboard links(clipboard(), {}, &reader);
    links.copyEarly({kReserved});
    waitForText(linkText({kReserved}));
    EXPECT_FALSE(clipboard().mimeData()->hasImage());
    links.settle({});
    ASSERT_TRUE(clipboard().mimeData()->hasImage());
    EXPECT_EQ(clipboard().image().convertToFormat(QImage::Format_ARGB32), image);
}

// What the early copy replaces is read before the links go: an owner that does not answer leaves
// nothing to give back, and the links go all the same; a run that ends before the replaced
// contents are read writes its outcome alone, and a copy made meanwhile stays.
TEST(CloudLinkClipboard, TheEarlyCopyWaitsForNoOwner)
{
    putPreviousContents();
    UnansweredClipboard unanswered;
    {
        CloudLinkClipboard links(clipboard(), {}, &unanswered);
        links.copyEarly({kReserved});
        waitForText(linkText({kReserved}));
        EXPECT_EQ(unanswered.requests, 1);
        links.settle({});
        const QMimeData* data = clipboard().mimeData();
        EXPECT_TRUE(!data || data->formats().isEmpty());
    }

    QtClipboardReader reader;
    const struct {
        const char* name;
        bool copiedMeanwhile;
        QList<QUrl> settled;
        QString text;
    } cases[] = {
        {"success", false, {kFinal}, kFinal.toString()},
        {"failure", false, {}, u"previous"_s},
        {"user copied meanwhile", true, {kFinal}, u"the user's"_s},
    };
    for (const auto& c : cases) {
        putPreviousContents();
        CloudLinkClipboard links(clipboard(), {}, &reader);
        links.copyEarly({kReserved});  // its snapshot is read on later turns
        if (c.copiedMeanwhile)
            clipboard().setText(u"the user's"_s);
        EXPECT_TRUE(links.settle(c.settled)) << c.name;
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(text(), c.text) << c.name;
    }
}

// A write the clipboard refuses copied nothing: the same links are written again when the upload
// settles, and a refused settling write is reported.
TEST(CloudLinkClipboard, ARefusedWriteIsWrittenAgainWhenTheUploadSettles)
{
    const struct {
        const char* name;
        int refusals;  // how many writes, from the first, the clipboard refuses
        QList<QUrl> settled;
        bool settledResult;
        QString text;
    } cases[] = {
        {"early copy refused, same link", 1, {kReserved}, true, linkText({kReserved})},
        {"early copy refused, other link", 1, {kFinal}, true, kFinal.toString()},
        {"early copy refused, failure", 1, {}, true, u"previous"_s},
        {"every write refused", 2, {kReserved}, false, u"previous"_s},
    };
    QtClipboardReader reader;
    for (const auto& c : cases) {
        putPreviousContents();
        int writes = 0;
        CloudLinkClipboard links(clipboard(), {}, &reader, [&, refusals = c.refusals](const QString& text) {
            return ++writes > refusals && ClipboardChangeCount::writeText(text);
        });
        links.copyEarly({kReserved});
        ASSERT_TRUE(QTest::qWaitFor([&] { return writes == 1; }, 10000)) << c.name;
        EXPECT_EQ(text(), u"previous"_s) << c.name;
        EXPECT_EQ(links.settle(c.settled), c.settledResult) << c.name;
        EXPECT_EQ(text(), c.text) << c.name;
    }
}
