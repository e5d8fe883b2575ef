#include "Shared/Styles/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int opaquePixels(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    return count;
}

// The icon theme of the test: search paths and theme name, put back when it ends.
class IconThemeScope {
public:
    IconThemeScope()
        : m_searchPaths(QIcon::themeSearchPaths())
        , m_fallbackPaths(QIcon::fallbackSearchPaths())
        , m_themeName(QIcon::themeName())
    {
    }
    ~IconThemeScope()
    {
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setFallbackSearchPaths(m_fallbackPaths);
        QIcon::setThemeName(m_themeName);
    }

private:
    QStringList m_searchPaths, m_fallbackPaths;
    QString m_themeName;
};

// A theme "other" in `root` whose entry of the program's theme name is a solid red square.
void writeThemeWithOwnEntry(const QString& root)
{
    const QString folder = root + u"/other/apps/64"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(root + u"/other/index.theme"_s);
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=other\nDirectories=apps/64\n\n[apps/64]\nSize=64\nType=Fixed\n");
    index.close();
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + u"/"_s + AppIcon::themeName() + u".png"_s));
}

} // namespace

// The icon is the program's own drawing whether or not an icon theme holds an entry of its name
// (an installed program's theme copy, or a theme that draws it otherwise).
TEST(AppIcon, IsTheBuiltInDrawingWhateverTheIconTheme)
{
    const QImage builtIn = AppIcon::bundled().pixmap(QSize(64, 64)).toImage();
    // The rounded tile covers most of the square.
    ASSERT_GT(opaquePixels(AppIcon::bundled()), 64 * 64 / 2);

    for (const bool themeHasEntry : {false, true}) {
        SCOPED_TRACE(themeHasEntry ? "theme with an entry" : "no theme entry");
        const IconThemeScope scope;
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        if (themeHasEntry)
            writeThemeWithOwnEntry(root.path());
        QIcon::setThemeSearchPaths({root.path()});
        QIcon::setFallbackSearchPaths({root.path()});
        QIcon::setThemeName(u"other"_s);
        ASSERT_EQ(QIcon::hasThemeIcon(AppIcon::themeName()), themeHasEntry);

        const QIcon icon = AppIcon::icon();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage(), builtIn);
    }
}
