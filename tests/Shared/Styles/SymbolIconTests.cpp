#include "Shared/Styles/SymbolIcon.h"

#include "Common/Components/AppToastLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

}  // namespace

TEST(SymbolIcon, EveryToastSymbolHasABreezeIcon)
{
    for (AppToastStyle style : {AppToastStyle::info, AppToastStyle::success, AppToastStyle::warning, AppToastStyle::error}) {
        const QString symbol = toastStyleInfo(style).iconName.toString();
        const std::optional<QString> name = SymbolIcon::themeName(symbol);
        ASSERT_TRUE(name) << symbol.toStdString();
        const QIcon icon = SymbolIcon::named(symbol);
        EXPECT_FALSE(icon.isNull()) << symbol.toStdString();
        EXPECT_EQ(icon.name(), *name);
        EXPECT_FALSE(icon.pixmap(15).isNull()) << symbol.toStdString();
    }
}

TEST(SymbolIcon, AnUnknownNameGetsTheGenericIconAndAWarning)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QIcon icon = SymbolIcon::named(u"sparkles.rectangle.stack"_s);
    qInstallMessageHandler(previous);
    EXPECT_EQ(SymbolIcon::themeName(u"sparkles.rectangle.stack"_s), std::nullopt);
    EXPECT_EQ(icon.name(), SymbolIcon::fallbackThemeName());
    EXPECT_FALSE(icon.isNull());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(u"sparkles.rectangle.stack"_s));
}
