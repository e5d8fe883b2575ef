#include "Services/Diagnostics/DiagnosticContext.h"
#include "Services/Diagnostics/DiagnosticLogEntry.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// Each test runs in its own process, so the zone can be pinned for the whole test.
void pinTimeZone(const char* tz)
{
    setenv("TZ", tz, 1);
    tzset();
}

// 14:03:07.512 in Berlin (winter, UTC+1).
QDateTime berlinAfternoon()
{
    return QDateTime(QDate(2025, 3, 7), QTime(13, 3, 7, 512), Qt::UTC);
}

DiagnosticLogEntry entry(QMap<QString, QString> context = {}, QString message = u"App launch sequence started"_s)
{
    return DiagnosticLogEntry(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, std::move(message),
                              std::move(context), u"DidoRazozavoru/AppCoordinator"_s,
                              u"applicationDidFinishLaunching()"_s, 30, berlinAfternoon());
}

} // namespace

TEST(DiagnosticLogCodes, EveryCaseRoundTripsAndOnlyExactCodesParse)
{
    for (const auto& info : kDiagnosticLogLevels)
        EXPECT_EQ(diagnosticLogLevelFromRaw(toRaw(info.level)), info.level) << info.raw.toString().toStdString();
    for (const auto& info : kDiagnosticLogCategories)
        EXPECT_EQ(diagnosticLogCategoryFromRaw(toRaw(info.category)), info.category)
            << info.raw.toString().toStdString();

    EXPECT_EQ(toRaw(DiagnosticLogLevel::crash), u"CRS");
    EXPECT_EQ(toRaw(DiagnosticLogCategory::fileAccess), u"FILE_ACCESS");
    EXPECT_EQ(toRaw(DiagnosticLogCategory::export_), u"EXPORT");
    for (QStringView bad : {u"inf", u"INFO", u"", u" INF", u"file_access", u"FILEACCESS"}) {
        EXPECT_FALSE(diagnosticLogLevelFromRaw(bad)) << bad.toString().toStdString();
        EXPECT_FALSE(diagnosticLogCategoryFromRaw(bad)) << bad.toString().toStdString();
    }
}

TEST(DiagnosticLogEntry, LineMatchesTheFormatToTheByte)
{
    pinTimeZone("Europe/Berlin");
    EXPECT_EQ(entry({{u"previousCrash"_s, u"false"_s}}).toLogLine(),
              u"[14:03:07.512][INF][LIFECYCLE][AppCoordinator:30:applicationDidFinishLaunching()] "
              u"App launch sequence started {previousCrash=false}\n"_s);
    // No details and empty details alike end right after the message.
    EXPECT_EQ(entry().toLogLine(),
              u"[14:03:07.512][INF][LIFECYCLE][AppCoordinator:30:applicationDidFinishLaunching()] "
              u"App launch sequence started\n"_s);
    EXPECT_EQ(entry().toLogLine().toUtf8().back(), '\n');
    EXPECT_FALSE(entry().toLogLine().contains(u'\r'));
}

TEST(DiagnosticLogEntry, TimeIsLocalTwentyFourHourAndCutToMilliseconds)
{
    pinTimeZone("America/New_York");
    const struct {
        QDateTime utc;
        const char16_t* shown;
    } cases[] = {
        {QDateTime(QDate(2025, 7, 1), QTime(4, 5, 3, 999), Qt::UTC), u"[00:05:03.999]"},  // EDT, no rounding up
        {QDateTime(QDate(2025, 1, 1), QTime(22, 0, 0, 7), Qt::UTC), u"[17:00:00.007]"},   // EST
        {QDateTime(QDate(2025, 1, 2), QTime(4, 59, 59, 0), Qt::UTC), u"[23:59:59.000]"},
    };
    for (const auto& c : cases) {
        DiagnosticLogEntry e = entry();
        e.timestamp = c.utc;
        EXPECT_TRUE(e.toLogLine().startsWith(QStringView(c.shown))) << e.toLogLine().toStdString();
    }
}

TEST(DiagnosticLogEntry, DetailsAreSortedByKeyAndWrittenUnescaped)
{
    pinTimeZone("UTC0");
    const struct {
        QMap<QString, QString> context;
        const char16_t* tail;
    } cases[] = {
        {{{u"b"_s, u"2"_s}, {u"a"_s, u"1"_s}, {u"B"_s, u"3"_s}}, u" {B=3, a=1, b=2}\n"},
        {{{u"z"_s, u""_s}, {u"9"_s, u"x"_s}, {u"Z"_s, u"y"_s}}, u" {9=x, Z=y, z=}\n"},
        {{{u"k"_s, u"a=b, c}"_s}}, u" {k=a=b, c}}\n"},
        // Unicode scalar order: U+1F600 (a surrogate pair in UTF-16) sorts after U+FF21.
        {{{u"\U0001F600"_s, u"smile"_s}, {u"\uFF21"_s, u"wide"_s}}, u" {\uFF21=wide, \U0001F600=smile}\n"},
    };
    for (const auto& c : cases) {
        const QString line = entry(c.context).toLogLine();
        EXPECT_TRUE(line.endsWith(QStringView(c.tail))) << line.toStdString();
    }
}

TEST(DiagnosticLogEntry, CallSiteShowsTheLastPathComponentAndSignedLine)
{
    pinTimeZone("UTC0");
    const struct {
        const char16_t* file;
        qint64 line;
        const char16_t* site;
    } cases[] = {
        {u"DidoRazozavoru/Capture/Engine", 12, u"[Engine:12:run()]"},
        {u"/work/src/Services/Capture/CaptureEngine.cpp", 7, u"[CaptureEngine.cpp:7:run()]"},
        {u"Plain", 1, u"[Plain:1:run()]"},
        {u"DidoRazozavoru/", 12, u"[:12:run()]"},
        {u"", -42, u"[:-42:run()]"},
    };
    for (const auto& c : cases) {
        DiagnosticLogEntry e(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"m"_s, {},
                             QString::fromUtf16(c.file), u"run()"_s, c.line, berlinAfternoon());
        EXPECT_EQ(e.toLogLine(), u"[13:03:07.512][DBG][CAPTURE]"_s + QString::fromUtf16(c.site) + u" m\n"_s);
    }
}

TEST(DiagnosticLogEntry, MessageWithALineFeedSpansTwoLinesAndIsUtf8)
{
    pinTimeZone("UTC0");
    const QByteArray bytes = entry({}, u"first\nsecond [x] {y} é"_s).toLogLine().toUtf8();
    EXPECT_TRUE(bytes.endsWith("applicationDidFinishLaunching()] first\nsecond [x] {y} \xc3\xa9\n"));
    EXPECT_EQ(bytes.count('\n'), 2);
}

TEST(DiagnosticFunctionName, UnqualifiedNameFromTheCompilerSignature)
{
    const struct {
        const char* signature;
        const char16_t* name;
    } cases[] = {
        {"void AppCoordinator::applicationDidFinishLaunching()", u"applicationDidFinishLaunching()"},
        {"int main()", u"main()"},
        {"void Foo::bar(int) const", u"bar()"},
        {"static DiagnosticLogger& DiagnosticLogger::shared()", u"shared()"},
        {"Foo::Foo()", u"Foo()"},
        {"Foo::~Foo()", u"~Foo()"},
        {"Foo::bar(int) const::<lambda(int)>", u"bar()"},
        {"Foo::bar(int) const::<lambda(int)>::<lambda()>", u"bar()"},
        {"std::pair<int, T> Foo::tm(T) [with T = double]", u"tm()"},
        {"void {anonymous}::helper(std::function<void(int)>)", u"helper()"},
        {"static std::function<void()> n::G::x()", u"x()"},
        {"bool Foo::operator==(const Foo&) const", u"operator==()"},
        {"Foo::operator int() const", u"operator int()"},
        {"std::expected<QList<int>, Error> Store::load(const QString&, std::map<int, int>)", u"load()"},
        {"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diagnosticFunctionName(c.signature), QString::fromUtf16(c.name)) << c.signature;
}

TEST(DiagnosticContext, ValuesAreWrittenAsText)
{
    const qsizetype count = 3;
    const DiagnosticContext context{
        {u"mode"_s, u"area"_s},  {u"literal"_s, u"utf16"},       {u"utf8"_s, "é"},
        {u"count"_s, count},     {u"negative"_s, -5},           {u"big"_s, quint64(18446744073709551615ULL)},
        {u"crashed"_s, false},   {u"shown"_s, true},            {u"mode"_s, u"window"_s},
    };
    const QMap<QString, QString> expected{
        {u"mode"_s, u"window"_s}, {u"literal"_s, u"utf16"_s},   {u"utf8"_s, u"é"_s},
        {u"count"_s, u"3"_s},     {u"negative"_s, u"-5"_s},     {u"big"_s, u"18446744073709551615"_s},
        {u"crashed"_s, u"false"_s}, {u"shown"_s, u"true"_s},
    };
    EXPECT_EQ(context.map(), expected);
    static_assert(!std::is_constructible_v<DiagnosticValue, double>, "floating point needs an explicit format");
    static_assert(!std::is_constructible_v<DiagnosticValue, char>);
}
