#include "Services/Capture/CaptureOutputNaming.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ImageSaver.h"
#include "support/CaptureManagerFixture.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace naming = CaptureOutputNaming;

namespace {

// 15 January 2026, 09:30:12.345 local time.
QDateTime sampleDate()
{
    return QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12, 345));
}

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Sets the process locale for one test.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

TEST(CaptureOutputKind, TemplatesAndTypeTokens)
{
    EXPECT_EQ(templatePreferenceKey(CaptureOutputKind::dadevoviza), u"dadevoviza.fileNameTemplate");
    EXPECT_EQ(templatePreferenceKey(CaptureOutputKind::recording), u"recording.fileNameTemplate");
    EXPECT_EQ(defaultTemplate(CaptureOutputKind::recording), u"recording-{dateCompact}-{timeCompact}");
    EXPECT_EQ(legacyDefaultTemplate(CaptureOutputKind::dadevoviza), u"DidoRazozavoru_{datetime}_{ms}");
    EXPECT_EQ(legacyDefaultTemplate(CaptureOutputKind::recording), u"DidoRazozavoru_Recording_{datetime}");
    EXPECT_EQ(typeTokenValue(CaptureOutputKind::dadevoviza), u"dadevoviza");
}

TEST(CaptureOutputNaming, AbsentOrBlankTemplateTakesTheKindsDefault)
{
    UserDefaults defaults{QString()};
    const QDateTime date = sampleDate();
    for (const std::optional<QString>& stored : {std::optional<QString>(), std::optional(u""_s), std::optional(u"  \n\t "_s)}) {
        if (stored)
            defaults.set(u"dadevoviza.fileNameTemplate"_s, *stored), defaults.set(u"recording.fileNameTemplate"_s, *stored);
        EXPECT_EQ(naming::resolveBaseName(std::nullopt, CaptureOutputKind::dadevoviza, date, {}, defaults),
                  u"dadevoviza-20260115-093012"_s);
        EXPECT_EQ(naming::resolveBaseName(std::nullopt, CaptureOutputKind::recording, date, {}, defaults),
                  u"recording-20260115-093012"_s);
    }
    EXPECT_EQ(naming::fallbackName(CaptureOutputKind::dadevoviza, date), u"dadevoviza-20260115-093012"_s);

    // A stored template is trimmed and used per kind.
    defaults.set(u"recording.fileNameTemplate"_s, u"  rec {time} \n"_s);
    EXPECT_EQ(naming::resolvedTemplate(CaptureOutputKind::recording, defaults), u"rec {time}"_s);
    EXPECT_EQ(naming::resolvedTemplate(CaptureOutputKind::dadevoviza, defaults), u"dadevoviza-{dateCompact}-{timeCompact}"_s);
    EXPECT_EQ(naming::resolveBaseName(std::nullopt, CaptureOutputKind::recording, date, {}, defaults), u"rec 09-30-12"_s);
}

TEST(CaptureOutputNaming, TemplatesExpandAndClean)
{
    DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const CaptureContext safari{u"Safari"_s, u"Start Page"_s};
    const CaptureContext none{};
    const struct {
        QString templ;
        CaptureContext context;
        QString expected;
    } cases[] = {
        // Date and time tokens, all from the one date.
        {u"{datetime}_{ms}"_s, none, u"2026-01-15_09-30-12_345"_s},
        {u"{year}.{yearShort}.{year_short}.{yy}-{month}-{day}"_s, none, u"2026.26.26.26-01-15"_s},
        {u"{date} {time} {timeCompact} {dateCompact}"_s, none, u"2026-01-15 09-30-12 093012 20260115"_s},
        {u"{monthName} {monthShort} {month_name} {month_short}"_s, none, u"January Jan January Jan"_s},
        // The other tokens.
        {u"{type}-{appName}-{app_name}"_s, safari, u"dadevoviza-Safari-Safari"_s},
        {u"{appName}/{date}"_s, safari, u"Safari/2026-01-15"_s},
        {u"{appName}/{date}"_s, none, u"2026-01-15"_s},
        // Not tokens: stay with their braces.
        {u"{foo} {Date} {APPNAME}"_s, safari, u"{foo} {Date} {APPNAME}"_s},
        // Cleaning of each component.
        {u"a:b*c?d|e\"f<g>h\\i%j"_s, none, u"a_b_c_d_e_f_g_h_i_j"_s},
        {u"a   b\u00a0\u00a0c"_s, none, u"a b c"_s},
        {u"a__b::c"_s, none, u"a_b_c"_s},
        {u"a\u3000\u2028\u2003b_\u205f_c"_s, none, u"a b_ _c"_s},
        {u"  ..name.. "_s, none, u"name"_s},
        {u"tab\there"_s, none, u"tab_here"_s},
        // Folders.
        {u"dir/sub/{timeCompact}"_s, none, u"dir/sub/093012"_s},
        {u"//dir///file//"_s, none, u"dir/file"_s},
        {u"../../{date}"_s, none, u"2026-01-15"_s},
        {u"a/./ . /b"_s, none, u"a/b"_s},
        // Known extensions go, whatever the kind; others stay.
        {u"shot.PNG"_s, none, u"shot"_s},
        {u"clip.mov"_s, none, u"clip"_s},
        {u"x.jpeg"_s, none, u"x"_s},
        {u"anim.gif.png"_s, none, u"anim.gif"_s},
        {u"note.txt"_s, none, u"note.txt"_s},
        {u"dir.png/a"_s, none, u"dir.png/a"_s},
        {u"name .png"_s, none, u"name"_s},
        // Nothing left: the fallback name.
        {u"///"_s, none, u"dadevoviza-20260115-093012"_s},
        {u"..."_s, none, u"dadevoviza-20260115-093012"_s},
        {u"{appName}"_s, none, u"dadevoviza-20260115-093012"_s},
        // Values from other programs make no folders and cannot climb out.
        {u"{appName}/{date}"_s, CaptureContext{u"AC/DC"_s, {}}, u"AC_DC/2026-01-15"_s},
        {u"{appName}/{date}"_s, CaptureContext{u".."_s, {}}, u"2026-01-15"_s},
        {u"{appName}/{date}"_s, CaptureContext{u"../../etc"_s, {}}, u"_.._etc/2026-01-15"_s},
        {u"{app_name}"_s, CaptureContext{u"/"_s, {}}, u"_"_s},
        {u"{appName}-x"_s, CaptureContext{u"a\\b:c"_s, {}}, u"a_b_c-x"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(naming::resolveTemplateBaseName(c.templ, CaptureOutputKind::dadevoviza, sampleDate(), c.context), c.expected)
            << c.templ.toStdString();
    }
    EXPECT_EQ(naming::resolveTemplateBaseName(u"///"_s, CaptureOutputKind::recording, sampleDate(), {}),
              u"recording-20260115-093012"_s);
    EXPECT_EQ(naming::resolveTemplateBaseName(u"{type}"_s, CaptureOutputKind::recording, sampleDate(), {}), u"recording"_s);
}

TEST(CaptureOutputNaming, TimestampIsWholeSecondsSinceTheEpoch)
{
    const QDateTime utc(QDate(2026, 1, 15), QTime(9, 30, 12, 999), Qt::UTC);
    EXPECT_EQ(naming::parseTemplate(u"{timestamp}"_s, CaptureOutputKind::dadevoviza, utc, {}), u"1768469412"_s);
    // The same instant in another zone gives the same number.
    EXPECT_EQ(naming::parseTemplate(u"{timestamp}"_s, CaptureOutputKind::dadevoviza,
                                    utc.toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Tokyo"))), {}),
              u"1768469412"_s);
}

TEST(CaptureOutputNaming, MonthNamesFollowTheLocale)
{
    const struct {
        QLocale locale;
        QString expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u"January-Jan"_s},
        {QLocale(QLocale::French, QLocale::France), u"janvier-janv."_s},
        {QLocale(QLocale::German, QLocale::Germany), u"Januar-Jan."_s},
    };
    for (const auto& c : cases) {
        DefaultLocale locale(c.locale);
        EXPECT_EQ(naming::parseTemplate(u"{monthName}-{monthShort}"_s, CaptureOutputKind::dadevoviza, sampleDate(), {}),
                  c.expected)
            << c.locale.name().toStdString();
    }
}

TEST(CaptureOutputNaming, DateStylesWriteWhatTheLocaleWrites)
{
    // Numeric styles take a short way for ASCII digits; it must agree with the locale's own
    // writing, and locales with other digits and years outside 1000-9999 keep that writing.
    const QDateTime dates[] = {
        QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9, 7)),
        QDateTime(QDate(1999, 1, 2), QTime(23, 59, 59, 999)),
        QDateTime(QDate(2026, 3, 29), QTime(0, 0, 0, 0), QTimeZone(QByteArrayLiteral("Asia/Tokyo"))),
        QDateTime(QDate(987, 6, 5), QTime(4, 3, 2, 1)),
    };
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran)};
    for (const QLocale& each : locales) {
        DefaultLocale locale(each);
        for (const QDateTime& date : dates) {
            for (const naming::DateToken& token : naming::dateTokenStyles) {
                QString pattern = token.pattern.toString();
                pattern.replace(u"SSS"_s, u"zzz"_s);
                EXPECT_EQ(naming::format(date, token.pattern), each.toString(date.toLocalTime(), pattern))
                    << each.name().toStdString() << " " << date.toString(Qt::ISODateWithMs).toStdString() << " "
                    << token.pattern.toString().toStdString();
            }
        }
    }
    DefaultLocale arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(naming::format(dates[0], u"yyyy"), u"\u0662\u0660\u0662\u0666"_s);
}

TEST(CaptureOutputNaming, CustomNamesWinWhenSomethingIsLeft)
{
    UserDefaults defaults{QString()};
    defaults.set(u"dadevoviza.fileNameTemplate"_s, u"tpl-{time}"_s);
    const struct {
        std::optional<QString> custom;
        QString expected;
    } cases[] = {
        {u"My Shot"_s, u"My Shot"_s},
        {u"***"_s, u"_"_s},
        {u"{date}"_s, u"{date}"_s},   // not expanded
        {u"trip/day1.png"_s, u"trip/day1"_s},
        {u"../../x"_s, u"x"_s},
        {u"   "_s, u"tpl-09-30-12"_s},
        {u"/../"_s, u"tpl-09-30-12"_s},
        {std::nullopt, u"tpl-09-30-12"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(naming::resolveBaseName(c.custom, CaptureOutputKind::dadevoviza, sampleDate(), {}, defaults), c.expected)
            << c.custom.value_or(u"<none>"_s).toStdString();
    }
}

TEST(CaptureOutputNaming, FreeNamesCountFromTwoOnTheFileName)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"a"_s, u"png"_s), folder + u"/a.png"_s);
    touch(folder + u"/a.png"_s);
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"a"_s, u"png"_s), folder + u"/a_2.png"_s);
    touch(folder + u"/a_2.png"_s);
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"a"_s, u"png"_s), folder + u"/a_3.png"_s);
    // Another extension is another name; a folder holding the name counts as taken.
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"a"_s, u"jpg"_s), folder + u"/a.jpg"_s);
    QDir(folder).mkpath(u"b.png"_s);
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"b"_s, u"png"_s), folder + u"/b_2.png"_s);
    // In a sub-folder the counter goes on the file, never on the folder; nothing is created.
    touch(folder + u"/2026/01/shot.png"_s);
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"2026/01/shot"_s, u"png"_s), folder + u"/2026/01/shot_2.png"_s);
    EXPECT_EQ(naming::makeUniqueFileURL(folder, u"new/shot"_s, u"png"_s), folder + u"/new/shot.png"_s);
    EXPECT_FALSE(QFileInfo::exists(folder + u"/new"_s));
}

TEST(CaptureOutputNaming, FreeNamesNeverLeadOutsideTheFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"export"_s);
    for (const QString& base : {u"../escape"_s, u"a/../../escape"_s, u"/etc/escape"_s, u".."_s, u""_s}) {
        const QString path = naming::makeUniqueFileURL(folder, base, u"png"_s);
        EXPECT_TRUE(naming::isInside(path, folder)) << base.toStdString() << " -> " << path.toStdString();
        EXPECT_NE(QDir::cleanPath(path), QDir::cleanPath(folder + u"/.png"_s)) << base.toStdString();
    }
    EXPECT_FALSE(naming::isInside(dir.filePath(u"export2/a.png"_s), folder));
    EXPECT_TRUE(naming::isInside(folder + u"/x/a.png"_s, folder));
}

TEST(CaptureOutputNaming, CaptureContextFromTheWindowList)
{
    FakeWindowList windows;
    WindowInfo own;
    own.windowId = 10;
    own.ownerPid = 4242;
    own.ownerName = u"dezavovuru"_s;
    WindowInfo other;
    other.windowId = 20;
    other.ownerPid = 77;
    other.ownerName = u"firefox"_s;
    other.title = u"Page"_s;
    windows.all = {own, other};

    windows.active = 20;
    EXPECT_EQ(captureContextFromFrontmostApp(windows, 4242), (CaptureContext{u"firefox"_s, std::nullopt}));
    windows.active = 10;
    EXPECT_EQ(captureContextFromFrontmostApp(windows, 4242), CaptureContext{});
    windows.active = std::nullopt;
    EXPECT_EQ(captureContextFromFrontmostApp(windows, 4242), CaptureContext{});

    EXPECT_EQ(captureContextFromPID(windows, 77, u"Title"_s), (CaptureContext{u"firefox"_s, u"Title"_s}));
    EXPECT_EQ(captureContextFromPID(windows, 99, u"Title"_s), (CaptureContext{std::nullopt, u"Title"_s}));
    EXPECT_EQ(captureContextFromPID(windows, std::nullopt, std::nullopt), CaptureContext{});
}

TEST(CaptureOutputNaming, TheCaptureEnginesWriterNamesFilesByTheTemplate)
{
    CaptureManagerFixture f(SyntheticTopologies::single());
    f.defaults.set(u"dadevoviza.fileNameTemplate"_s, u"{type}/{appName}-{time}"_s);
    ScreenCaptureManager& m = f.make();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const CaptureContext context{u"Term/inal"_s, {}};

    const ImageSaver::Result first = m.imageSaver().saveImageNow(image, f.folder(), std::nullopt, ImageFormat::png(), {}, context);
    ASSERT_TRUE(first.has_value()) << first.error().description().toStdString();
    EXPECT_EQ(*first, f.folder() + u"/dadevoviza/Term_inal-09-00-05.png"_s);
    // A second save in the same second takes the next free name and replaces nothing.
    const ImageSaver::Result second = m.imageSaver().saveImageNow(image, f.folder(), std::nullopt, ImageFormat::png(), {}, context);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, f.folder() + u"/dadevoviza/Term_inal-09-00-05_2.png"_s);
    // A custom name is cleaned the same way.
    const ImageSaver::Result custom = m.imageSaver().saveImageNow(image, f.folder(), u"../a:b"_s, ImageFormat::png(), {}, context);
    ASSERT_TRUE(custom.has_value());
    EXPECT_EQ(*custom, f.folder() + u"/a_b.png"_s);
}

// Templates that make names longer than the file system takes, through the capture engine's
// writer (twice, so the counter shows) and the free-name search the recordings use: each name is
// cut at a whole character to 255 bytes, the counter and the extension kept.
TEST(CaptureOutputNaming, NamesFromLongTemplatesAreCutToTheFileSystemsLimit)
{
    const auto times = [](const QString& piece, int count) { return piece.repeated(count); };
    const struct {
        QString templateText;
        QString first, second;  // relative to the folder
    } cases[] = {
        {times(u"a"_s, 300), times(u"a"_s, 251) + u".png"_s, times(u"a"_s, 249) + u"_2.png"_s},
        // Two bytes a letter: 125 of them and ".png" are 254 bytes, 124 and "_2.png" too.
        {times(u"ü"_s, 200), times(u"ü"_s, 125) + u".png"_s, times(u"ü"_s, 124) + u"_2.png"_s},
        // The template's own extension is dropped before the name is cut.
        {times(u"b"_s, 300) + u".png"_s, times(u"b"_s, 251) + u".png"_s, times(u"b"_s, 249) + u"_2.png"_s},
        // A folder of the template is cut too; the counter goes on the file.
        {u"{type}/"_s + times(u"日"_s, 100) + u"/shot"_s, u"dadevoviza/"_s + times(u"日"_s, 85) + u"/shot.png"_s,
         u"dadevoviza/"_s + times(u"日"_s, 85) + u"/shot_2.png"_s},
    };
    for (const auto& c : cases) {
        CaptureManagerFixture f(SyntheticTopologies::single());
        f.defaults.set(u"dadevoviza.fileNameTemplate"_s, c.templateText);
        ScreenCaptureManager& m = f.make();
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString base = naming::resolveBaseName(std::nullopt, CaptureOutputKind::dadevoviza, QDateTime::currentDateTime(), {},
                                                     f.defaults);
        const QString expectedFirst = f.folder() + u'/' + c.first;
        EXPECT_EQ(naming::makeUniqueFileURL(f.folder(), base, u"png"_s), expectedFirst) << c.templateText.left(8).toStdString();

        const ImageSaver::Result first = m.imageSaver().saveImageNow(image, f.folder(), std::nullopt, ImageFormat::png(), {}, {});
        ASSERT_TRUE(first.has_value()) << first.error().description().toStdString();
        EXPECT_EQ(*first, expectedFirst);
        EXPECT_EQ(QImage(*first).size(), QSize(4, 4));
        const ImageSaver::Result second = m.imageSaver().saveImageNow(image, f.folder(), std::nullopt, ImageFormat::png(), {}, {});
        ASSERT_TRUE(second.has_value()) << second.error().description().toStdString();
        EXPECT_EQ(*second, f.folder() + u'/' + c.second);
        EXPECT_EQ(naming::makeUniqueFileURL(f.folder(), base, u"png"_s), f.folder() + u'/' + c.second.chopped(6) + u"_3.png"_s);
        for (const QString& part : QString(*second).mid(f.folder().size() + 1).split(u'/'))
            EXPECT_LE(QFile::encodeName(part).size(), 255);
        // Nothing of the writer's own is left beside them.
        EXPECT_EQ(QDir(QFileInfo(*first).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}
