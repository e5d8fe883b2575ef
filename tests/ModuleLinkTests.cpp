// Each module (one static library per folder) links exactly what its files include: a module
// included by one of its headers PUBLIC, one included by its sources only PRIVATE, and the links
// form no cycle. The links come from the module list CMake writes into the build folder.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

struct Module {
    QString target;
    QString dir; // relative to src/; empty for a module of named files
    QStringList excluded;
    QStringList files; // a module of named files: these, relative to src/
};

// library -> "PUBLIC" or "PRIVATE", per module target
using Links = std::map<QString, std::map<QString, QString>>;

struct ModuleList {
    std::vector<Module> modules;
    Links links;
    std::map<QString, QString> qtIncludeDirs;  // Qt6::Gui -> /usr/include/…/QtGui
};

ModuleList parseModuleList(const QString& text)
{
    ModuleList list;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u' ');
        if (f.size() == 3 && f[0] == u"module")
            list.modules.push_back({f[1], f[2].startsWith(u"src/"_s) ? f[2].mid(4) : f[2], {}});
        else if (f.size() == 3 && f[0] == u"file") {
            const QString path = f[2].startsWith(u"src/"_s) ? f[2].mid(4) : f[2];
            const auto m = std::ranges::find(list.modules, f[1], &Module::target);
            if (m == list.modules.end())
                list.modules.push_back({f[1], {}, {}, {path}});
            else
                m->files << path;
        } else if (f.size() == 3 && f[0] == u"exclude") {
            for (Module& m : list.modules)
                if (m.target == f[1])
                    m.excluded << (f[2].startsWith(u"src/"_s) ? f[2].mid(4) : f[2]);
        } else if (f.size() == 4 && f[0] == u"link")
            list.links[f[1]][f[3]] = f[2];
        else if (f.size() == 3 && f[0] == u"external")
            list.qtIncludeDirs[f[1]] = f[2];
    }
    return list;
}

// The module that holds `path` (relative to src/): the module of named files that names it, else
// the one of the longest folder that is a prefix.
std::optional<QString> moduleOf(const std::vector<Module>& modules, const QString& path)
{
    for (const Module& m : modules)
        if (m.files.contains(path))
            return m.target;
    std::optional<QString> best;
    qsizetype bestLength = -1;
    for (const Module& m : modules) {
        if (m.excluded.contains(path))
            continue;
        if (!m.dir.isEmpty() && path.startsWith(m.dir + u'/') && m.dir.size() > bestLength) {
            best = m.target;
            bestLength = m.dir.size();
        }
    }
    return best;
}

// The library an angle-bracket include comes from, if it is one a module must link.
using ExternalOf = std::function<std::optional<QString>(const QString& header)>;

std::optional<QString> nonQtExternal(const QString& header)
{
    const struct {
        QStringView prefix;
        QStringView library;
    } table[] = {
        {u"SQLiteCpp/", u"SQLiteCpp"},
        {u"sqlite3.h", u"SQLiteCpp"},
        {u"webp/", u"PkgConfig::WEBP"},
        {u"canberra.h", u"dz_canberra_headers"},
        {u"libheif/", u"dz_heif_headers"},
        {u"xcb/", u"PkgConfig::XCB"},
        {u"xkbcommon/", u"PkgConfig::XCB"},
        {u"qt6keychain/", u"Qt6Keychain::Qt6Keychain"},
        {u"libdeflate.h", u"PkgConfig::DEFLATE"},
        {u"zlib.h", u"PkgConfig::ZLIB"},
        {u"libavformat/", u"dz_ffmpeg_headers"},
        {u"libavcodec/", u"dz_ffmpeg_headers"},
        {u"libavutil/", u"dz_ffmpeg_headers"},
        {u"libswscale/", u"dz_ffmpeg_headers"},
        {u"opencv2/", u"dz_opencv"},
        {u"ZXing/", u"PkgConfig::ZXING"},
        {u"cld2/", u"dz_cld2_headers"},
        {u"tesseract/", u"PkgConfig::TESSERACT"},
        {u"gif_lib.h", u"dz_giflib"},
        {u"libimagequant.h", u"PkgConfig::IMAGEQUANT"},
        {u"dlfcn.h", u"dl"},
        {u"openssl/", u"dz_openssl_headers"},
        {u"pulse/", u"dz_pulse_headers"},
        {u"libv4l2.h", u"dz_v4l2_headers"},
        {u"libudev.h", u"dz_udev_headers"},
        {u"pipewire/", u"dz_pipewire_headers"},
        {u"spa/", u"dz_pipewire_headers"},
        {u"wayland-client.h", u"PkgConfig::WAYLAND_CLIENT"},
        {u"pixman.h", u"dz_pixman_headers"},
        {u"private/qtx11extras_p.h", u"Qt6::GuiPrivate"},
    };
    for (const auto& row : table)
        if (header.startsWith(row.prefix))
            return row.library.toString();
    return std::nullopt;
}

struct SourceFile {
    QString path;  // relative to src/
    QString text;
};

// What each module has to link, derived from the includes of its files. Includes of the module's
// own folder, of files that do not exist (generated, other trees) and of the standard library
// count for nothing. A file outside every module is reported in `strays`.
Links requiredLinks(const std::vector<SourceFile>& files, const std::vector<Module>& modules, const ExternalOf& external,
                    QStringList* strays)
{
    static const QRegularExpression quoted(uR"re(^\s*#\s*include\s*"([^"]+)")re"_s, QRegularExpression::MultilineOption);
    static const QRegularExpression angled(uR"re(^\s*#\s*include\s*<([^>]+)>)re"_s, QRegularExpression::MultilineOption);
    std::set<QString> existing;
    for (const SourceFile& f : files)
        existing.insert(f.path);

    Links required;
    for (const SourceFile& f : files) {
        const std::optional<QString> own = moduleOf(modules, f.path);
        if (!own) {
            if (f.path.contains(u'/') && strays)
                *strays << f.path;
            continue;
        }
        required[*own];  // a module without links is still listed
        const bool header = f.path.endsWith(u".h"_s);
        const auto need = [&](const QString& library) {
            QString& visibility = required[*own][library];
            if (header || visibility.isEmpty())
                visibility = header ? u"PUBLIC"_s : u"PRIVATE"_s;
        };
        for (auto it = quoted.globalMatch(f.text); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (!existing.contains(target))
                continue;
            if (const std::optional<QString> other = moduleOf(modules, target); other && *other != *own)
                need(*other);
        }
        for (auto it = angled.globalMatch(f.text); it.hasNext();)
            if (const std::optional<QString> library = external(it.next().captured(1)))
                need(*library);
    }
    return required;
}

// Each difference as "<module>: …", sorted.
QStringList differences(const Links& required, const Links& linked)
{
    QStringList found;
    std::set<QString> targets;
    for (const auto& [t, _] : required)
        targets.insert(t);
    for (const auto& [t, _] : linked)
        targets.insert(t);
    for (const QString& t : targets) {
        const auto need = required.contains(t) ? required.at(t) : std::map<QString, QString>{};
        const auto have = linked.contains(t) ? linked.at(t) : std::map<QString, QString>{};
        for (const auto& [library, visibility] : need) {
            if (!have.contains(library))
                found << u"%1: includes %2 but does not link it (%3)"_s.arg(t, library, visibility);
            else if (have.at(library) != visibility)
                found << u"%1: links %2 %3, should be %4"_s.arg(t, have.at(library), library, visibility);
        }
        for (const auto& [library, visibility] : have)
            if (!need.contains(library))
                found << u"%1: links %2 but includes nothing of it"_s.arg(t, library);
    }
    found.sort();
    return found;
}

// One cycle among the modules' links to each other, as "a -> b -> a"; empty when there is none.
QString cycleIn(const Links& linked)
{
    std::map<QString, int> state;  // 1 on the path, 2 done
    QStringList path;
    QString cycle;
    std::function<bool(const QString&)> visit = [&](const QString& t) {
        state[t] = 1;
        path << t;
        if (linked.contains(t)) {
            for (const auto& [library, _] : linked.at(t)) {
                if (!linked.contains(library))
                    continue;  // not a module
                if (state[library] == 1) {
                    cycle = (path.mid(path.indexOf(library)) << library).join(u" -> "_s);
                    return true;
                }
                if (state[library] == 0 && visit(library))
                    return true;
            }
        }
        path.removeLast();
        state[t] = 2;
        return false;
    };
    for (const auto& [t, _] : linked)
        if (state[t] == 0 && visit(t))
            break;
    return cycle;
}

const std::vector<Module> kModules {
    {u"dz_platform"_s, u"Platform"_s, {}},
    {u"dz_services_capture"_s, u"Services/Capture"_s, {}},
    {u"dz_services_shortcuts"_s, u"Services/Shortcuts"_s, {}},
    {u"dz_app"_s, u"App"_s, {u"App/main.cpp"_s}},
    {u"dz_platform_loadable"_s, {}, {}, {u"Platform/L.h"_s, u"Platform/L.cpp"_s}},
};

} // namespace

TEST(ModuleLinks, RequiredLinksFollowTheIncludes)
{
    const std::vector<SourceFile> files {
        {u"Platform/P.h"_s, u"#include <xcb/xcb.h>\n#include <vector>\n"_s},
        {u"Platform/P.cpp"_s, u"#include \"Platform/P.h\"\n#include <canberra.h>\n"_s},
        // A subfolder belongs to the module; a source's include is PRIVATE, a header's PUBLIC even
        // when a source includes the same module first.
        {u"Services/Capture/Area/A.cpp"_s,
            u"#include \"Services/Shortcuts/K.h\"\n#include \"Platform/P.h\"\n#include \"Services/Capture/Area/A.h\"\n"_s},
        {u"Services/Capture/Area/A.h"_s, u"#pragma once\n#include \"Platform/P.h\"\n"_s},
        // Commented out, generated or missing, and a neighbour's own folder: nothing.
        {u"Services/Shortcuts/K.h"_s,
            u"// #include \"Platform/P.h\"\n#include \"ui_k.h\"\n#include \"Services/Gone/G.h\"\n#include \"Services/Shortcuts/K.h\"\n"_s},
        // A file left out of its folder's module, and one outside every module.
        {u"App/main.cpp"_s, u"#include \"Services/Shortcuts/K.h\"\n"_s},
        {u"Widgets/W.cpp"_s, u"#include \"Platform/P.h\"\n"_s},
        {u"pch.h"_s, u"#include <QString>\n"_s},
        // A module of named files in another module's folder, and a file that includes it.
        {u"Platform/L.h"_s, u"#pragma once\n#include \"Platform/P.h\"\n"_s},
        {u"Platform/L.cpp"_s, u"#include \"Platform/L.h\"\n#include <tesseract/baseapi.h>\n"_s},
        {u"Services/Capture/Area/B.cpp"_s, u"#include \"Platform/L.h\"\n"_s},
    };
    QStringList strays;
    const Links required = requiredLinks(files, kModules, nonQtExternal, &strays);
    const Links expected {
        {u"dz_platform"_s, {{u"PkgConfig::XCB"_s, u"PUBLIC"_s}, {u"dz_canberra_headers"_s, u"PRIVATE"_s}}},
        {u"dz_platform_loadable"_s, {{u"dz_platform"_s, u"PUBLIC"_s}, {u"PkgConfig::TESSERACT"_s, u"PRIVATE"_s}}},
        {u"dz_services_capture"_s,
            {{u"dz_services_shortcuts"_s, u"PRIVATE"_s}, {u"dz_platform"_s, u"PUBLIC"_s}, {u"dz_platform_loadable"_s, u"PRIVATE"_s}}},
        {u"dz_services_shortcuts"_s, {}},
    };
    EXPECT_EQ(required, expected);
    EXPECT_EQ(strays, QStringList({u"App/main.cpp"_s, u"Widgets/W.cpp"_s}));
}

TEST(ModuleLinks, DifferencesAndCyclesAreNamed)
{
    const Links required{
        {u"dz_a"_s, {{u"dz_b"_s, u"PUBLIC"_s}, {u"dz_c"_s, u"PRIVATE"_s}}},
        {u"dz_b"_s, {}},
    };
    const Links linked{
        {u"dz_a"_s, {{u"dz_b"_s, u"PRIVATE"_s}, {u"dz_d"_s, u"PRIVATE"_s}}},
        {u"dz_b"_s, {{u"Qt6::Core"_s, u"PUBLIC"_s}}},
    };
    EXPECT_EQ(differences(required, linked),
              QStringList({u"dz_a: includes dz_c but does not link it (PRIVATE)"_s,
                           u"dz_a: links PRIVATE dz_b, should be PUBLIC"_s,
                           u"dz_a: links dz_d but includes nothing of it"_s,
                           u"dz_b: links Qt6::Core but includes nothing of it"_s}));
    EXPECT_EQ(differences(required, required), QStringList());

    EXPECT_EQ(cycleIn(required), QString());
    const Links cyclic{
        {u"dz_a"_s, {{u"dz_b"_s, u"PUBLIC"_s}, {u"Qt6::Core"_s, u"PUBLIC"_s}}},
        {u"dz_b"_s, {{u"dz_c"_s, u"PRIVATE"_s}}},
        {u"dz_c"_s, {{u"dz_a"_s, u"PRIVATE"_s}}},
    };
    EXPECT_EQ(cycleIn(cyclic), u"dz_a -> dz_b -> dz_c -> dz_a"_s);
}

TEST(ModuleLinks, EveryModuleLinksExactlyWhatItIncludes)
{
    QFile listFile(QStringLiteral(DZ_MODULE_LIST));
    ASSERT_TRUE(listFile.open(QIODevice::ReadOnly)) << DZ_MODULE_LIST;
    const ModuleList list = parseModuleList(QString::fromUtf8(listFile.readAll()));
    ASSERT_FALSE(list.modules.empty());
    ASSERT_FALSE(list.qtIncludeDirs.empty());

    const QDir src(QStringLiteral(DZ_SOURCE_DIR "/src"));
    std::vector<SourceFile> files;
    QDirIterator it(src.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        files.push_back({src.relativeFilePath(path), QString::fromUtf8(file.readAll())});
    }

    // <QWidget> and <QtWidgets/QWidget> by the folder of the Qt module that has the header.
    const ExternalOf external = [&](const QString& header) -> std::optional<QString> {
        for (const auto& [library, dir] : list.qtIncludeDirs) {
            const QString folder = QFileInfo(dir).fileName();
            if (header.startsWith(folder + u'/') || (!header.contains(u'/') && QFileInfo::exists(dir + u'/' + header)))
                return library;
        }
        return nonQtExternal(header);
    };
    QStringList strays;
    const Links required = requiredLinks(files, list.modules, external, &strays);
    strays.removeAll(u"App/main.cpp"_s);          // the program's own file
    strays.removeAll(u"App/LauncherMain.cpp"_s);  // the launcher's, linked with the C and C++ runtimes alone
    strays.removeAll(u"App/HandOverMain.cpp"_s);  // the hand-over program's, linked with Qt Core and Qt DBus alone
    EXPECT_TRUE(strays.isEmpty()) << "files in no module:\n" << strays.join(u'\n');
    const QStringList found = differences(required, list.links);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n');
    EXPECT_EQ(cycleIn(list.links), QString());
}
