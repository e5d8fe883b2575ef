#pragma once

#include <QDateTime>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One screen as the header describes it: size in device-independent pixels and the device pixel
// ratio, each cut to a whole number.
struct DiagnosticScreenInfo {
    qint64 width = 0;
    qint64 height = 0;
    qint64 scale = 1;
};

// The facts the session header shows.
struct DiagnosticSessionInfo {
    QDateTime start;
    QString operatingSystem;  // "Debian GNU/Linux 12 (bookworm)"
    QString applicationVersion = QStringLiteral("?");
    QString build = QStringLiteral("?");
    QString architecture;  // the build's, "x86_64"
    qint64 memoryGiB = 0;
    QString graphics;  // "unknown GPU" when none is found
    QString freeDisk;  // "212.4GB free" or "disk unknown"
    QList<DiagnosticScreenInfo> screens;
    qint64 processId = 0;
    QString locale;                           // "en_US"
    QString thermalState = QStringLiteral("unknown");  // Linux has no system thermal state
    bool sandboxed = false;
    bool previousCrash = false;
};

// The header's text: seven lines, each ending in a line feed.
//   === SESSION START 2025-03-07 09:15:02 ===
//   Debian GNU/Linux 12 (bookworm) | Vuro Dezavovuru 2.3.1 (231) | x86_64
//   16GB RAM | Intel Corporation HD Graphics 620 | 212.4GB free
//   2 screens (1512x982@2x, 1920x1080@1x) | PID 4242
//   Locale: en_US | Thermal: unknown | Sandbox: NO
//   Previous crash: NO
//   ================================================
QString composeSessionHeader(const DiagnosticSessionInfo& info);

// Where the machine facts come from; tests point these at files of their own.
struct DiagnosticSystemSources {
    // The first readable one names the system.
    QStringList osReleaseFiles{QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")};
    QString pciDevicesFolder = QStringLiteral("/sys/bus/pci/devices");
    // The PCI id database, for readable graphics names; the first readable one is used.
    QStringList pciIdsFiles{QStringLiteral("/usr/share/misc/pci.ids"), QStringLiteral("/usr/share/hwdata/pci.ids")};
    QString flatpakInfoFile = QStringLiteral("/.flatpak-info");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder whose file system's free space is shown; empty: the home folder.
    QString home;
};

// The system's pretty name from os-release, with VERSION_ID added when the name lacks it;
// "Linux" and the kernel version when no file can be read.
QString operatingSystemName(const QStringList& osReleaseFiles);
// The first PCI display controller (class 0x03xxxx, in address order): "<vendor> <device>" from
// the PCI id database, else "PCI vvvv:dddd"; "unknown GPU" when there is none.
QString graphicsModel(const QString& pciDevicesFolder, const QStringList& pciIdsFiles);
// "%.1fGB free" for the file system holding `path`, else "disk unknown".
QString freeDiskSpace(const QString& path);
// Physical memory in whole gibibytes, rounded down.
qint64 physicalMemoryGiB();
// Inside Flatpak: the info file exists or FLATPAK_ID is set.
bool isSandboxed(const DiagnosticSystemSources& sources);
// The application's screens in Qt's order; GUI thread only; none without a GUI application.
QList<DiagnosticScreenInfo> currentScreens();
