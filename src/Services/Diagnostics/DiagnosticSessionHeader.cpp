#include "Services/Diagnostics/DiagnosticSessionHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

#include <cmath>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Zs separators and tabs at either end.
QString trimmedLine(const QString& line)
{
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && blank(line[begin]))
        ++begin;
    while (end > begin && blank(line[end - 1]))
        --end;
    return line.sliced(begin, end - begin);
}

// One value of an os-release assignment: quotes removed, backslash escapes resolved.
QString osReleaseValue(QStringView raw)
{
    raw = raw.trimmed();
    if (raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') && raw.back() == raw.front())
        raw = raw.sliced(1, raw.size() - 2);
    QString value;
    value.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\' && i + 1 < raw.size())
            ++i;
        value += raw[i];
    }
    return value;
}

QString hexId(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll()).trimmed().toLower();
    if (text.startsWith(u"0x"_s))
        text.remove(0, 2);
    return text;
}

// "<vendor> <device>" from a pci.ids file, or nothing when either is not listed.
QString pciName(const QStringList& pciIdsFiles, const QString& vendor, const QString& device)
{
    for (const QString& path : pciIdsFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString vendorName;
        while (!file.atEnd()) {
            QByteArray raw = file.readLine();
            if (raw.endsWith('\n'))
                raw.chop(1);
            const QString line = QString::fromUtf8(raw);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            if (!vendorName.isEmpty()) {
                // Devices of the vendor follow it, indented by one tab.
                if (!line.startsWith(u'\t'))
                    return {};
                if (line.size() > 7 && line[1] != u'\t' && line.sliced(1, 4).toLower() == device)
                    return vendorName + u' ' + line.sliced(5).trimmed();
                continue;
            }
            if (line.startsWith(u"C "_s))
                return {};  // the class list after the vendors
            if (line.size() > 6 && line[0] != u'\t' && line.first(4).toLower() == vendor)
                vendorName = line.sliced(4).trimmed();
        }
        return {};
    }
    return {};
}

} // namespace

QString composeSessionHeader(const DiagnosticSessionInfo& info)
{
    QStringList screens;
    for (const DiagnosticScreenInfo& s : info.screens)
        screens << u"%1x%2@%3x"_s.arg(s.width).arg(s.height).arg(s.scale);
    const qsizetype count = info.screens.size();

    const QStringList lines{
        u"=== SESSION START "_s + QLocale().toString(info.start.toLocalTime(), u"yyyy-MM-dd HH:mm:ss"_s) + u" ==="_s,
        info.operatingSystem + u" | Vuro Dezavovuru "_s + info.applicationVersion + u" ("_s + info.build + u") | "_s
            + info.architecture,
        QString::number(info.memoryGiB) + u"GB RAM | "_s + info.graphics + u" | "_s + info.freeDisk,
        QString::number(count) + u" screen"_s + (count == 1 ? u""_s : u"s"_s) + u" ("_s + screens.join(u", "_s)
            + u") | PID "_s + QString::number(info.processId),
        u"Locale: "_s + info.locale + u" | Thermal: "_s + info.thermalState + u" | Sandbox: "_s
            + (info.sandboxed ? u"YES"_s : u"NO"_s),
        u"Previous crash: "_s + (info.previousCrash ? u"YES"_s : u"NO"_s),
        QString(48, u'='),
    };
    QString text;
    for (const QString& line : lines) {
        const QString trimmed = trimmedLine(line);
        if (trimmed.isEmpty())
            continue;
        text += trimmed;
        text += u'\n';
    }
    return text;
}

QString operatingSystemName(const QStringList& osReleaseFiles)
{
    for (const QString& path : osReleaseFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString prettyName, name, versionId;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype eq = line.indexOf(u'=');
            if (eq <= 0)
                continue;
            const QStringView key = QStringView(line).first(eq);
            const QString value = osReleaseValue(QStringView(line).sliced(eq + 1));
            if (key == u"PRETTY_NAME")
                prettyName = value;
            else if (key == u"NAME")
                name = value;
            else if (key == u"VERSION_ID")
                versionId = value;
        }
        QString result = !prettyName.isEmpty() ? prettyName : !name.isEmpty() ? name : u"Linux"_s;
        if (!versionId.isEmpty() && !result.contains(versionId))
            result += u' ' + versionId;
        return result;
    }
    return u"Linux "_s + QSysInfo::kernelVersion();
}

QString graphicsModel(const QString& pciDevicesFolder, const QStringList& pciIdsFiles)
{
    const QStringList devices = QDir(pciDevicesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& address : devices) {
        const QString folder = pciDevicesFolder + u'/' + address;
        const QString deviceClass = hexId(folder + u"/class"_s);
        if (deviceClass.size() != 6 || !deviceClass.startsWith(u"03"_s))
            continue;
        const QString vendor = hexId(folder + u"/vendor"_s);
        const QString device = hexId(folder + u"/device"_s);
        if (vendor.isEmpty() || device.isEmpty())
            continue;
        const QString name = pciName(pciIdsFiles, vendor, device);
        return !name.isEmpty() ? name : u"PCI "_s + vendor + u':' + device;
    }
    return u"unknown GPU"_s;
}

QString freeDiskSpace(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0)
        return u"disk unknown"_s;
    return QString::asprintf("%.1fGB free", double(storage.bytesAvailable()) / double(1LL << 30));
}

qint64 physicalMemoryGiB()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return (qint64(pages) * qint64(pageSize)) >> 30;
}

bool isSandboxed(const DiagnosticSystemSources& sources)
{
    return QFileInfo::exists(sources.flatpakInfoFile) || sources.environment.contains(u"FLATPAK_ID"_s);
}

QList<DiagnosticScreenInfo> currentScreens()
{
    QList<DiagnosticScreenInfo> result;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return result;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect frame = screen->geometry();
        result.push_back({frame.width(), frame.height(), qint64(std::trunc(screen->devicePixelRatio()))});
    }
    return result;
}
