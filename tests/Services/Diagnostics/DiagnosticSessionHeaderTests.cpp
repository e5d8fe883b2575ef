#include "Services/Diagnostics/DiagnosticSessionHeader.h"

#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSysInfo>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

DiagnosticSessionInfo exampleInfo()
{
    DiagnosticSessionInfo info;
    info.start = QDateTime(QDate(2025, 3, 7), QTime(8, 15, 2, 640), Qt::UTC);
    info.operatingSystem = u"Debian GNU/Linux 12 (bookworm)"_s;
    info.applicationVersion = u"2.3.1"_s;
    info.build = u"231"_s;
    info.architecture = u"x86_64"_s;
    info.memoryGiB = 16;
    info.graphics = u"unknown GPU"_s;
    info.freeDisk = u"212.4GB free"_s;
    info.screens = {{1512, 982, 2}, {1920, 1080, 1}};
    info.processId = 4242;
    info.locale = u"en_US"_s;
    return info;
}

} // namespace

TEST(DiagnosticSessionHeader, ComposesSevenTrimmedLines)
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_EQ(composeSessionHeader(exampleInfo()),
              u"=== SESSION START 2025-03-07 09:15:02 ===\n"
              u"Debian GNU/Linux 12 (bookworm) | Vuro Dezavovuru 2.3.1 (231) | x86_64\n"
              u"16GB RAM | unknown GPU | 212.4GB free\n"
              u"2 screens (1512x982@2x, 1920x1080@1x) | PID 4242\n"
              u"Locale: en_US | Thermal: unknown | Sandbox: NO\n"
              u"Previous crash: NO\n"
              u"================================================\n"_s);

    const struct {
        QList<DiagnosticScreenInfo> screens;
        const char16_t* line;
    } cases[] = {
        {{}, u"\n0 screens () | PID 4242\n"},
        {{{800, 600, 1}}, u"\n1 screen (800x600@1x) | PID 4242\n"},
    };
    for (const auto& c : cases) {
        DiagnosticSessionInfo info = exampleInfo();
        info.screens = c.screens;
        EXPECT_TRUE(composeSessionHeader(info).contains(QString::fromUtf16(c.line))) << composeSessionHeader(info);
    }

    // Blanks (tabs, no-break spaces) at the ends of a line go; the header still ends in a line feed.
    DiagnosticSessionInfo info = exampleInfo();
    info.operatingSystem = u"\t\u00a0"_s;
    info.architecture = u""_s;
    info.sandboxed = true;
    info.previousCrash = true;
    const QString text = composeSessionHeader(info);
    EXPECT_TRUE(text.contains(u"\n| Vuro Dezavovuru 2.3.1 (231) |\n"_s)) << text;
    EXPECT_TRUE(text.contains(u"Sandbox: YES\nPrevious crash: YES\n"_s)) << text;
}

TEST(DiagnosticSessionHeader, OperatingSystemFromOsRelease)
{
    TempHome home;
    const struct {
        QByteArray contents;
        const char16_t* name;
    } cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n",
         u"Debian GNU/Linux 12 (bookworm)"},
        {"NAME=\"openSUSE Tumbleweed\"\nPRETTY_NAME=\"openSUSE Tumbleweed\"\nVERSION_ID=\"20250301\"\n",
         u"openSUSE Tumbleweed 20250301"},
        {"# comment\nNAME=Arch\n", u"Arch"},
        {"PRETTY_NAME='Odd \\\"quoted\\\" \\\\ name'\n", u"Odd \"quoted\" \\ name"},
        {"ID=none\n", u"Linux"},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString file = home.writeFile(u"os-release-%1"_s.arg(i++), c.contents);
        EXPECT_EQ(operatingSystemName({file}), QString::fromUtf16(c.name)) << c.contents.constData();
    }
    // The first readable file wins; none readable names the kernel.
    const QString second = home.writeFile(u"usr-lib-os-release"_s, "PRETTY_NAME=\"Second\"\n");
    EXPECT_EQ(operatingSystemName({home.path() + u"/missing"_s, second}), u"Second"_s);
    EXPECT_EQ(operatingSystemName({home.path() + u"/missing"_s}), u"Linux "_s + QSysInfo::kernelVersion());
}

TEST(DiagnosticSessionHeader, GraphicsFromTheFirstPciDisplayController)
{
    TempHome home;
    const QString devices = home.path() + u"/pci"_s;
    EXPECT_EQ(graphicsModel(devices, {}), u"unknown GPU"_s);  // no folder

    const auto device = [&](const QString& address, const QByteArray& cls, const QByteArray& vendor,
                            const QByteArray& id) {
        home.writeFile(u"pci/"_s + address + u"/class"_s, cls + '\n');
        home.writeFile(u"pci/"_s + address + u"/vendor"_s, vendor + '\n');
        home.writeFile(u"pci/"_s + address + u"/device"_s, id + '\n');
    };
    device(u"0000:00:01.0"_s, "0x020000", "0x1af4", "0x1041");  // network
    EXPECT_EQ(graphicsModel(devices, {}), u"unknown GPU"_s);
    device(u"0000:03:00.0"_s, "0x030200", "0x10DE", "0x1F9D");  // 3D controller, later address
    device(u"0000:00:02.0"_s, "0x030000", "0x8086", "0x5916");  // VGA
    EXPECT_EQ(graphicsModel(devices, {home.path() + u"/no-ids"_s}), u"PCI 8086:5916"_s);

    const QString ids = home.writeFile(u"pci.ids"_s, "8086  Intel Corporation\n\t5915  Other\n"
                                                     "\t\t8086 5916  Subsystem, not a device\n"
                                                     "\t5916  HD Graphics 620\n10de  NVIDIA Corporation\n");
    EXPECT_EQ(graphicsModel(devices, {ids}), u"Intel Corporation HD Graphics 620"_s);
    const QString vendorOnly = home.writeFile(u"vendor.ids"_s, "8086  Intel Corporation\n\t1234  Other\nC 03  Display\n");
    EXPECT_EQ(graphicsModel(devices, {vendorOnly}), u"PCI 8086:5916"_s);
}

TEST(DiagnosticSessionHeader, SandboxAndDisk)
{
    TempHome home;
    DiagnosticSystemSources sources;
    sources.flatpakInfoFile = home.path() + u"/.flatpak-info"_s;
    sources.environment = QProcessEnvironment();
    EXPECT_FALSE(isSandboxed(sources));
    sources.environment.insert(u"FLATPAK_ID"_s, u""_s);
    EXPECT_TRUE(isSandboxed(sources));
    sources.environment = QProcessEnvironment();
    home.writeFile(u".flatpak-info"_s, "[Application]\n");
    EXPECT_TRUE(isSandboxed(sources));

    EXPECT_TRUE(QRegularExpression(u"^\\d+\\.\\dGB free$"_s).match(freeDiskSpace(home.path())).hasMatch());
    EXPECT_EQ(freeDiskSpace(home.path() + u"/does/not/exist"_s), u"disk unknown"_s);
    EXPECT_GT(physicalMemoryGiB(), 0);
}
