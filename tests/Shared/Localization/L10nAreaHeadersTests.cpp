// Each text area has a header of its own, so adding a text rebuilds only the files that read its area.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString l10nAreaHeadersRead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(L10nAreaHeaders, EachHeaderDeclaresTheOneAreaItIsNamedAfter)
{
    const QDir texts(QStringLiteral(DZ_SOURCE_DIR "/src/Shared/Localization/Texts"));
    const QStringList headers = texts.entryList({u"*.h"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(headers.isEmpty()) << texts.path().toStdString();

    static const QRegularExpression opening(uR"(^namespace\s+L10n\s*::\s*(\w+)\s*\{)"_s,
                                            QRegularExpression::MultilineOption);
    for (const QString& header : headers) {
        const QString text = l10nAreaHeadersRead(texts.filePath(header));
        QStringList areas;
        for (auto it = opening.globalMatch(text); it.hasNext();)
            areas << it.next().captured(1);
        EXPECT_EQ(areas, QStringList{QFileInfo(header).completeBaseName()}) << header.toStdString();
    }
}

TEST(L10nAreaHeaders, NoSourceIncludesTheWholeCatalogue)
{
    QStringList found;
    for (const QString& folder : {u"src"_s, u"tests"_s}) {
        QDirIterator it(QStringLiteral(DZ_SOURCE_DIR "/") + folder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (l10nAreaHeadersRead(path).contains(u"#include \"Shared/Localization/L10n.h\""_s))
                found << path;
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
