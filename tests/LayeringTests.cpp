// Includes of our own tree point down the layers: Platform, Shared, Common, Services, Features, App.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QStringList kLayers{u"Platform"_s, u"Shared"_s, u"Common"_s, u"Services"_s, u"Features"_s, u"App"_s};

std::optional<qsizetype> layerOf(const QString& firstFolder)
{
    const qsizetype index = kLayers.indexOf(firstFolder);
    return index < 0 ? std::nullopt : std::optional(index);
}

// The file under src/ that `include` names, written in a file at `path` (relative to src/), or
// nothing when it names no file of ours. src/ is on the include path, so <Layer/...> reaches our tree
// as "Layer/..." does; "./" and "../" are resolved against the including file's folder.
std::optional<QString> includedSourcePath(const QString& path, const QString& include, bool angled)
{
    const bool relative = include.startsWith(u"./"_s) || include.startsWith(u"../"_s);
    if (angled && relative)
        return std::nullopt;
    const QString folder = relative ? u"src/"_s + path.section(u'/', 0, -2) : u"src"_s;
    const QString resolved = QDir::cleanPath(folder + u'/' + include);
    if (!resolved.startsWith(u"src/"_s))
        return std::nullopt;
    return resolved.mid(4);
}

// The includes in `text` of a file at `path` (relative to src/) that name a higher layer, one
// "<path>:<line>: <include>" each, whether written "Layer/...", <Layer/...> or "../...". A file
// of an unknown first folder is reported once.
QStringList upwardIncludes(const QString& path, const QString& text)
{
    const QStringList parts = path.split(u'/');
    if (parts.size() < 2)
        return {};  // directly under src/ (pch.h)
    const std::optional<qsizetype> own = layerOf(parts.front());
    if (!own)
        return {path + u": not in a layer"_s};

    static const QRegularExpression include(uR"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re"_s);
    QStringList found;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = include.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const bool angled = match.capturedLength(2) > 0;
        const std::optional<QString> target = includedSourcePath(path, match.captured(angled ? 2 : 1), angled);
        if (!target || !target->contains(u'/'))
            continue;
        const std::optional<qsizetype> layer = layerOf(target->section(u'/', 0, 0));
        if (layer && *layer > *own)
            found << u"%1:%2: %3"_s.arg(path).arg(i + 1).arg(lines[i].trimmed());
    }
    return found;
}

} // namespace

TEST(Layering, UpwardIncludeIsFoundWithItsFileAndLine)
{
    const struct {
        QString path;
        QString text;
        QStringList expected;
    } cases[] = {
        {u"Services/Capture/A.cpp"_s, u"#include \"Services/Capture/A.h\"\n\n#include \"Features/Q/Q.h\"\n"_s,
         {u"Services/Capture/A.cpp:3: #include \"Features/Q/Q.h\""_s}},
        {u"Shared/S/B.h"_s, u"#pragma once\n  #  include \"Common/C.h\"\n#include \"Platform/P.h\"\n"_s,
         {u"Shared/S/B.h:2: #  include \"Common/C.h\""_s}},
        {u"Platform/X.cpp"_s, u"#include \"Shared/Y.h\"\n#include \"App/Z.h\"\n"_s,
         {u"Platform/X.cpp:1: #include \"Shared/Y.h\""_s, u"Platform/X.cpp:2: #include \"App/Z.h\""_s}},
        // Down and sideways, other trees, system headers, commented-out lines.
        {u"Features/F/F.cpp"_s,
         u"#include \"Features/G/G.h\"\n#include \"Services/S.h\"\n#include <QString>\n#include \"ui_f.h\"\n"
         u"#include \"support/TempHome.h\"\n#include <QtCore/QObject>\n// #include \"App/A.h\"\n"_s,
         {}},
        {u"App/main.cpp"_s, u"#include \"App/A.h\"\n#include \"Features/F.h\"\n"_s, {}},
        {u"pch.h"_s, u"#include \"App/A.h\"\n"_s, {}},
        {u"Widgets/W.cpp"_s, u"#include \"Platform/P.h\"\n"_s, {u"Widgets/W.cpp: not in a layer"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upwardIncludes(c.path, c.text), c.expected) << c.path;
}

TEST(Layering, AngledAndRelativeIncludesAreHeldToTheSameRule)
{
    const struct {
        QString path;
        QString text;
        QStringList expected;
    } cases[] = {
        {u"Features/F/F.cpp"_s, u"#include <App/x.h>\n#include <Services/S.h>\n"_s,
         {u"Features/F/F.cpp:1: #include <App/x.h>"_s}},
        {u"Services/Capture/A.cpp"_s,
         u"#include \"../../Features/Q/Q.h\"\n#include \"../Export/E.h\"\n#include \"./Sub/../B.h\"\n"
         u"#include \"../../Shared/S.h\"\n"_s,
         {u"Services/Capture/A.cpp:1: #include \"../../Features/Q/Q.h\""_s}},
        // Out of src/ and back in through another folder still lands in a layer.
        {u"Shared/S/B.h"_s, u"#include \"../../../src/App/A.h\"\n#include \"Common/../App/A.h\"\n"_s,
         {u"Shared/S/B.h:1: #include \"../../../src/App/A.h\""_s, u"Shared/S/B.h:2: #include \"Common/../App/A.h\""_s}},
        // Leaving src/ for another tree, and a relative path inside angle brackets, name none of ours.
        {u"Platform/X.cpp"_s, u"#include \"../../tests/support/T.h\"\n#include <../App/A.h>\n"_s, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upwardIncludes(c.path, c.text), c.expected) << c.path;
}

TEST(Layering, NoFileUnderSrcIncludesAHigherLayer)
{
    const QDir src(QStringLiteral(DZ_SOURCE_DIR "/src"));
    ASSERT_TRUE(src.exists()) << src.path();
    QStringList violations;
    int files = 0;
    QDirIterator it(src.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        violations << upwardIncludes(src.relativeFilePath(path), QString::fromUtf8(file.readAll()));
        ++files;
    }
    EXPECT_GT(files, 0);
    violations.sort();
    EXPECT_TRUE(violations.isEmpty()) << violations.join(u'\n');
}
