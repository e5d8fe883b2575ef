#include "Services/Capture/CaptureOutputNaming.h"

#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/WindowList.h"
#include "Services/FileAccess/FilePaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace CaptureOutputNaming {

namespace {

// A value that stands for one token. Text from other programs (an application name) may hold
// "/": it must not make folders the template did not ask for.
QString tokenValue(QString value)
{
    value.replace(u'/', u'_');
    return value;
}

bool isInvalidCharacter(QChar c)
{
    return invalidPathComponentCharacters.contains(c);
}

// White space as a Unicode regular expression's \s knows it.
bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x180e);
}

QString trimDotsAndBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u'.' || text[begin] == u' '))
        ++begin;
    while (end > begin && (text[end - 1] == u'.' || text[end - 1] == u' '))
        --end;
    return text.mid(begin, end - begin);
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The numeric styles of the table written straight from the fields, for a locale that writes
// ASCII digits; anything else is left to QLocale. Nullopt when the style is not of that kind.
std::optional<QString> numericFormat(const QDateTime& local, QStringView style)
{
    const QDate date = local.date();
    const QTime time = local.time();
    if (date.year() < 1000 || date.year() > 9999)
        return std::nullopt;
    QString text;
    text.reserve(style.size());
    const auto digits = [&text](int value, int width) {
        char buffer[4];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            buffer[i] = char('0' + value % 10);
        text.append(QLatin1StringView(buffer, width));
    };
    for (qsizetype i = 0; i < style.size();) {
        const QChar c = style[i];
        qsizetype run = 1;
        while (i + run < style.size() && style[i + run] == c)
            ++run;
        const char16_t letter = c.unicode();
        if (letter == u'-' || letter == u'_')
            text.append(style.mid(i, run));
        else if (letter == u'y' && run == 4)
            digits(date.year(), 4);
        else if (letter == u'y' && run == 2)
            digits(date.year() % 100, 2);
        else if (letter == u'S' && run == 3)
            digits(time.msec(), 3);
        else if (run != 2)
            return std::nullopt;
        else if (letter == u'M')
            digits(date.month(), 2);
        else if (letter == u'd')
            digits(date.day(), 2);
        else if (letter == u'H')
            digits(time.hour(), 2);
        else if (letter == u'm')
            digits(time.minute(), 2);
        else if (letter == u's')
            digits(time.second(), 2);
        else
            return std::nullopt;
        i += run;
    }
    return text;
}

} // namespace

QString format(const QDateTime& date, QStringView style)
{
    const QDateTime local = date.toLocalTime();
    const QLocale locale;
    if (locale.zeroDigit() == u"0"_s) {
        if (std::optional<QString> text = numericFormat(local, style))
            return *std::move(text);
    }
    // Qt writes milliseconds as "zzz"; every other letter of the table means the same in both.
    QString pattern = style.toString();
    pattern.replace(u"SSS"_s, u"zzz"_s);
    return locale.toString(local, pattern);
}

QString fallbackName(CaptureOutputKind kind, const QDateTime& date)
{
    return typeTokenValue(kind).toString() + u'-' + date.toLocalTime().toString(u"yyyyMMdd-HHmmss"_s);
}

QString parseTemplate(const QString& templateText, CaptureOutputKind kind, const QDateTime& date,
                      const CaptureContext& context)
{
    // A value is worked out only for a token the template holds: reading the time zone is slow.
    QString text = templateText;
    const QDateTime local = date.toLocalTime();
    for (const DateToken& token : dateTokenStyles) {
        if (text.contains(token.token))
            text.replace(token.token.toString(), tokenValue(format(local, token.pattern)));
    }
    const auto replace = [&text](QStringView token, const auto& value) {
        if (text.contains(token))
            text.replace(token.toString(), value());
    };
    const auto appName = [&] { return tokenValue(context.appName.value_or(QString())); };
    replace(u"{type}", [&] { return typeTokenValue(kind).toString(); });
    replace(u"{timestamp}", [&] { return QString::number(date.toMSecsSinceEpoch() / 1000); });
    replace(u"{appName}", appName);
    replace(u"{app_name}", appName);
    return text;
}

QString sanitizePathComponent(const QString& component)
{
    const QString trimmed = component.trimmed();
    if (trimmed.isEmpty())
        return {};
    // A run of blanks becomes one space, a run of "_" one "_".
    QString text;
    text.reserve(trimmed.size());
    bool inBlanks = false;
    for (QChar c : trimmed) {
        if (isInvalidCharacter(c))
            c = u'_';
        if (isBlank(c)) {
            if (!inBlanks)
                text.append(u' ');
            inBlanks = true;
            continue;
        }
        inBlanks = false;
        if (c == u'_' && text.endsWith(u'_'))
            continue;
        text.append(c);
    }
    return trimDotsAndBlanks(text);
}

QString stripKnownExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return name;
    const QString extension = name.mid(dot + 1).toLower();
    for (QStringView known : knownExtensions) {
        if (extension == known)
            return name.left(dot);
    }
    return name;
}

QString sanitizeBaseName(const QString& text)
{
    QStringList pieces;
    for (const QString& piece : text.split(u'/', Qt::SkipEmptyParts)) {
        const QString cleaned = sanitizePathComponent(piece);
        if (!cleaned.isEmpty())
            pieces.append(cleaned);
    }
    if (pieces.isEmpty())
        return {};
    pieces.last() = trimDotsAndBlanks(stripKnownExtension(pieces.last()));
    pieces.removeAll(QString());
    return pieces.join(u'/');
}

QString resolvedTemplate(CaptureOutputKind kind, const UserDefaults& defaults)
{
    const QString stored = defaults.string(templatePreferenceKey(kind).toString()).value_or(QString()).trimmed();
    return stored.isEmpty() ? defaultTemplate(kind).toString() : stored;
}

QString resolveTemplateBaseName(const QString& templateText, CaptureOutputKind kind, const QDateTime& date,
                                const CaptureContext& context)
{
    const QString cleaned = sanitizeBaseName(parseTemplate(templateText, kind, date, context));
    return cleaned.isEmpty() ? fallbackName(kind, date) : cleaned;
}

QString resolveBaseName(const std::optional<QString>& customName, CaptureOutputKind kind, const QDateTime& date,
                        const CaptureContext& context, const UserDefaults& defaults)
{
    if (customName) {
        const QString cleaned = sanitizeBaseName(*customName);
        if (!cleaned.isEmpty())
            return cleaned;
    }
    return resolveTemplateBaseName(resolvedTemplate(kind, defaults), kind, date, context);
}

bool isInside(const QString& path, const QString& folder)
{
    const QString base = FilePaths::standardized(folder);
    const QString target = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    return target == base || FilePaths::liesInside(target, base);
}

QString makeUniqueFileURL(const QString& folder, const QString& baseName, const QString& fileExtension)
{
    QString base = baseName;
    if (base.isEmpty() || QDir::isAbsolutePath(base) || !isInside(base + u'.' + fileExtension, folder)
        || QDir::cleanPath(QDir(folder).absoluteFilePath(base)) == FilePaths::standardized(folder)) {
        base = sanitizeBaseName(base);
        if (base.isEmpty())
            base = u"_"_s;
    }
    // Each name cut to the limit of the folder it goes in; the counter and the extension stay whole.
    QString parent = folder;
    QStringList names = base.split(u'/', Qt::SkipEmptyParts);
    const QString stem = names.isEmpty() ? u"_"_s : names.takeLast();
    for (const QString& name : std::as_const(names))
        parent = FileNameLimit::fittedPath(parent, {}, name, {});
    const QDir dir(parent);
    const int limit = FileNameLimit::bytesIn(parent);
    QString candidate = dir.filePath(FileNameLimit::fitted({}, stem, u'.' + fileExtension, limit));
    for (qint64 n = 2; exists(candidate); ++n)
        candidate = dir.filePath(FileNameLimit::fitted({}, stem, u'_' + QString::number(n) + u'.' + fileExtension, limit));
    return candidate;
}

std::function<QString(const std::optional<QString>&, const QDateTime&, const CaptureContext&)>
imageBaseNameResolver(const UserDefaults& defaults)
{
    return [&defaults](const std::optional<QString>& customName, const QDateTime& date, const CaptureContext& context) {
        return resolveBaseName(customName, CaptureOutputKind::dadevoviza, date, context, defaults);
    };
}

} // namespace CaptureOutputNaming

namespace {

std::optional<WindowInfo> windowWhere(WindowList& windows, const std::function<bool(const WindowInfo&)>& match)
{
    WindowListOptions options;
    options.onScreenOnly = false;
    for (const WindowInfo& window : windows.windows(options)) {
        if (match(window))
            return window;
    }
    return std::nullopt;
}

std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

CaptureContext captureContextFromFrontmostApp(WindowList& windows, std::optional<int32_t> ownPid)
{
    const std::optional<uint32_t> active = windows.activeWindow();
    if (!active)
        return {};
    const std::optional<WindowInfo> window = windowWhere(windows, [&](const WindowInfo& w) { return w.windowId == *active; });
    if (!window)
        return {};
    const int32_t own = ownPid.value_or(int32_t(QCoreApplication::applicationPid()));
    if (window->ownerPid == own)
        return {};
    return {nonEmpty(window->ownerName), std::nullopt};
}

CaptureContext captureContextFromPID(WindowList& windows, std::optional<int32_t> pid,
                                     const std::optional<QString>& windowTitle)
{
    CaptureContext context;
    context.windowTitle = windowTitle;
    if (!pid)
        return context;
    const std::optional<WindowInfo> window = windowWhere(windows, [&](const WindowInfo& w) { return w.ownerPid == *pid; });
    if (!window)
        return context;
    context.appName = nonEmpty(window->ownerName);
    return context;
}
