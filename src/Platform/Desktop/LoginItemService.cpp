#include "Platform/Desktop/LoginItemService.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Characters that must be escaped inside a quoted Exec argument.
bool escapedInQuotes(QChar c)
{
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

// The string escapes of a desktop-entry value, applied before the Exec quoting rules.
QString escapeString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"_s; break;
        case u'\n': out += u"\\n"_s; break;
        case u'\t': out += u"\\t"_s; break;
        case u'\r': out += u"\\r"_s; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QString> unescapeString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case u's': out += u' '; break;
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'\\': out += u'\\'; break;
        // Other escapes belong to the quoting rules, read next.
        default: out += u'\\'; out += text[i];
        }
    }
    return out;
}

} // namespace

QString LoginItemError::description() const
{
    switch (code) {
    case Code::programUnknown:
        return u"The program to start at login is unknown."_s;
    case Code::writeFailed:
        return u"The autostart entry %1 could not be written: %2"_s.arg(path, reason);
    case Code::removeFailed:
        return u"The autostart entry %1 could not be removed: %2"_s.arg(path, reason);
    }
    return {};
}

LoginItemService::LoginItemService(QString autostartFolder, QString program)
    : m_autostartFolder(std::move(autostartFolder)), m_program(std::move(program))
{
}

LoginItemService& LoginItemService::shared()
{
    // Starts go through the launcher, which hands over to a running instance.
    static LoginItemService service(AppPaths::shared().configHome() + u"/autostart"_s,
                                    QCoreApplication::applicationDirPath() + u"/dezavovuru"_s);
    return service;
}

QString LoginItemService::entryFile() const
{
    return m_autostartFolder + u'/' + entryFileName;
}

QString LoginItemService::execValue(const QString& program)
{
    QString quoted = u"\""_s;
    for (QChar c : program) {
        if (escapedInQuotes(c))
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    quoted += u'"';
    return escapeString(quoted);
}

std::optional<QStringList> LoginItemService::execArguments(const QString& value)
{
    const std::optional<QString> text = unescapeString(value);
    if (!text)
        return std::nullopt;
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\') {
                if (i + 1 == text->size() || !escapedInQuotes(text->at(i + 1)))
                    return std::nullopt;
                current += text->at(++i);
            } else if (c == u'%' && i + 1 < text->size() && text->at(i + 1) == u'%') {
                current += u'%';
                ++i;
            } else {
                current += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument)
                arguments.append(std::exchange(current, {}));
            inArgument = false;
        } else if (c == u'"') {
            quoted = inArgument = true;
        } else if (c == u'%' && i + 1 < text->size() && text->at(i + 1) == u'%') {
            current += u'%';
            inArgument = true;
            ++i;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments.append(current);
    return arguments;
}

QByteArray LoginItemService::entryContents(const QString& program)
{
    const QString text = u"[Desktop Entry]\n"
                         u"Type=Application\n"
                         u"Name=Dezavovuru V\n"
                         u"Comment=Capture areas, windows and screens from the tray\n"
                         u"Exec="_s
                         + execValue(program)
                         + u"\n"
                           u"Icon=com.vuro.dadevoviza\n"
                           u"Terminal=false\n"
                           u"StartupNotify=false\n"_s;
    return text.toUtf8();
}

std::optional<LoginItemService::Entry> LoginItemService::readEntry() const
{
    QFile file(entryFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(file.readAll());
    Entry entry;
    bool inMainGroup = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals < 0)
            continue;
        const QStringView key = line.first(equals).trimmed();
        const QStringView value = line.sliced(equals + 1).trimmed();
        if (key == u"Exec")
            entry.exec = value.toString();
        else if (key == u"Hidden")
            entry.hidden = value == u"true";
    }
    if (decode.hasError())
        entry.exec.reset();
    return entry;
}

bool LoginItemService::startsThisCopy(const Entry& entry) const
{
    if (m_program.isEmpty() || !entry.exec)
        return false;
    const std::optional<QStringList> arguments = execArguments(*entry.exec);
    return arguments && !arguments->isEmpty() && QDir::cleanPath(arguments->first()) == QDir::cleanPath(m_program);
}

LoginItemStatus LoginItemService::status() const
{
    if (m_program.isEmpty())
        return LoginItemStatus::notFound;
    const std::optional<Entry> entry = readEntry();
    return entry && !entry->hidden && startsThisCopy(*entry) ? LoginItemStatus::enabled : LoginItemStatus::notRegistered;
}

std::expected<void, LoginItemError> LoginItemService::registerItem()
{
    if (m_program.isEmpty())
        return std::unexpected(LoginItemError{LoginItemError::Code::programUnknown, entryFile(), {}});
    if (!QDir().mkpath(m_autostartFolder))
        return std::unexpected(LoginItemError{LoginItemError::Code::writeFailed, entryFile(),
                                              u"the folder %1 could not be created"_s.arg(m_autostartFolder)});
    if (auto written = UserDefaults::writeAtomically(entryFile(), entryContents(m_program)); !written)
        return std::unexpected(LoginItemError{LoginItemError::Code::writeFailed, entryFile(), written.error()});
    return {};
}

std::expected<void, LoginItemError> LoginItemService::unregisterItem()
{
    const std::optional<Entry> entry = readEntry();
    if (!entry || !startsThisCopy(*entry))
        return {};
    QFile file(entryFile());
    if (!file.remove())
        return std::unexpected(LoginItemError{LoginItemError::Code::removeFailed, entryFile(), file.errorString()});
    return {};
}
