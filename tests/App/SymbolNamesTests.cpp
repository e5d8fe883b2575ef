// Every symbol name the program shows an icon for maps to an icon of the installed Breeze theme.

#include "App/ActionTable.h"
#include "Common/Components/AppToastLayout.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/Models/AnnotationStyles.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Features/Shortcuts/ShortcutOverlayModels.h"
#include "Services/History/CaptureHistoryType.h"
#include "Services/MenuBar/MenuBarItemKind.h"
#include "Services/Shortcuts/AnnotateActionShortcutKind.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The first words of symbol names ("arrow" of "arrow.clockwise"): a dotted literal that starts
// with one of them names a symbol wherever it stands.
const QSet<QString> kSymbolFamilies{
    u"app"_s, u"arrow"_s, u"arrowshape"_s, u"arrowtriangle"_s, u"camera"_s, u"checkmark"_s, u"chevron"_s, u"circle"_s,
    u"clock"_s, u"cube"_s, u"doc"_s, u"dot"_s, u"drop"_s, u"exclamationmark"_s, u"eye"_s, u"film"_s, u"flashlight"_s,
    u"folder"_s, u"gear"_s, u"grid"_s, u"hand"_s, u"icloud"_s, u"info"_s, u"line"_s, u"list"_s, u"lock"_s, u"macwindow"_s,
    u"number"_s, u"paintbrush"_s, u"pause"_s, u"pencil"_s, u"person"_s, u"photo"_s, u"pin"_s, u"play"_s, u"qrcode"_s,
    u"record"_s, u"rectangle"_s, u"rotate"_s, u"shield"_s, u"slider"_s, u"square"_s, u"star"_s, u"stop"_s, u"tag"_s,
    u"text"_s, u"textformat"_s, u"trash"_s, u"wand"_s, u"water"_s, u"xmark"_s,
};

// Symbol names written in the sources, each with the first place it stands: the literal arguments
// of the icon calls and of the settings rows a pane adds (`addWidget(row(symbol, …))`), and the
// dotted literals of a symbol family. The catalogue's texts are left out.
QMap<QString, QString> symbolsInSources()
{
    static const QRegularExpression call(
        uR"re((?:SymbolIcon::named|SymbolIcon::themeName|tintedSymbol|(?:addWidget\(|= )row)\(\s*(?:u|QStringLiteral\()?"([^"]+)")re"_s);
    static const QRegularExpression dotted(uR"re("([a-z0-9]+(?:\.[a-z0-9]+)+)")re"_s);
    QMap<QString, QString> found;
    const QString root = QStringLiteral(DZ_SOURCE_DIR "/src/");
    QDirIterator files(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size());
        if (relative == u"Shared/Styles/SymbolIcon.cpp"_s)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString where = u"%1:%2"_s.arg(relative).arg(i + 1);
            for (const auto& match : call.globalMatch(lines[i]))
                found.insert(match.captured(1), where);
            if (relative.startsWith(u"Shared/Localization/"_s))
                continue;
            for (const auto& match : dotted.globalMatch(lines[i]))
                if (kSymbolFamilies.contains(match.captured(1).section(u'.', 0, 0)) && !found.contains(match.captured(1)))
                    found.insert(match.captured(1), where);
        }
    }
    return found;
}

// Symbol names of the tables the windows, menus and sheets draw their icons from, each with the
// table it comes from.
QMap<QString, QString> symbolsInTables()
{
    QMap<QString, QString> found;
    const auto add = [&](QStringView symbol, const QString& table) {
        if (!symbol.isEmpty())
            found.insert(symbol.toString(), table);
    };
    for (const ActionInfo& info : actionTable())
        add(info.symbol, u"actions: "_s + info.raw().toString());
    for (const auto& info : kMenuBarItemKinds)
        add(info.systemImage, u"menu bar items"_s);
    for (const auto& section : ShortcutOverlayContentBuilder::buildSections(ShortcutOverlayManager::liveSettings()))
        for (const auto& item : section.items)
            add(item.icon, u"cheat sheet: "_s + item.id);
    for (const auto& info : kQuickAccessActionKinds)
        add(info.systemImage, u"card actions"_s);
    for (const QuickAccessSwipeDirection direction : kQuickAccessSwipeDirections)
        add(systemImage(direction), u"swipe directions"_s);
    for (const auto& info : kAnnotateActionShortcutKinds)
        add(info.systemIconName, u"editor actions"_s);
    for (const auto& info : kAnnotationToolTypes)
        add(info.icon, u"editor tools"_s);
    for (const auto& info : kAnnotateToolKeys)
        add(info.icon, u"cheat sheet tool keys"_s);
    for (const auto& info : kCaptureHistoryTypes)
        add(info.systemIconName, u"history types"_s);
    for (const AppToastStyle style : {AppToastStyle::info, AppToastStyle::success, AppToastStyle::warning, AppToastStyle::error})
        add(toastStyleInfo(style).iconName, u"toasts"_s);
    for (const auto& info : kBlurTypeInfos)
        add(info.icon, u"blur types"_s);
    for (const auto& info : kWatermarkStyles)
        add(info.icon, u"watermark styles"_s);
    for (const auto& info : kTextPresentations)
        add(info.icon, u"text presentations"_s);
    for (const auto& info : kArrowStyles)
        add(info.icon, u"arrow styles"_s);
    for (const auto& info : kArrowTypes)
        add(info.icon, u"arrow types"_s);
    for (const auto& info : kArrowEndpointStyles)
        add(info.icon, u"arrow ends"_s);
    for (const auto& info : kArrowBendDirections)
        add(info.icon, u"arrow bends"_s);
    for (const auto& info : kInlineAreaToolbarActions)
        add(info.symbol, u"in-place toolbar"_s);
    for (const auto& info : InlineAreaModeBar::modes())
        add(info.icon, u"in-place mode bar"_s);
    return found;
}

// "symbol (where): problem" for a name without a table entry or whose Breeze icon is missing.
QStringList unresolved(const QMap<QString, QString>& symbols)
{
    SymbolIcon::named(u"info.circle.fill"_s);  // puts Breeze in place
    QStringList problems;
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        const std::optional<QString> name = SymbolIcon::themeName(it.key());
        if (!name)
            problems << u"%1 (%2): no entry"_s.arg(it.key(), it.value());
        else if (!QIcon::hasThemeIcon(*name))
            problems << u"%1 (%2): no Breeze icon %3"_s.arg(it.key(), it.value(), *name);
    }
    return problems;
}

// The colours of an icon's opaque pixels that each cover a twentieth of them or more (a colour is
// a cube of 32 levels a side, so a drawing's antialiasing is not counted).
int coloursOf(const QImage& image)
{
    QHash<int, int> counts;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) >= 200) {
                ++opaque;
                ++counts[(qRed(pixel) >> 5) << 6 | (qGreen(pixel) >> 5) << 3 | qBlue(pixel) >> 5];
            }
    return int(std::ranges::count_if(counts, [&](int count) { return count * 20 >= opaque; }));
}

double transparentShare(const QImage& image)
{
    int clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            clear += qAlpha(image.pixel(x, y)) < 8;
    return double(clear) / (image.width() * image.height());
}

// The mean difference of two same-sized drawings' opacity, 0 to 255.
double opacityDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

QImage argb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(SymbolNames, EverySymbolInTheSourcesHasABreezeIcon)
{
    const QMap<QString, QString> symbols = symbolsInSources();
    ASSERT_TRUE(symbols.contains(u"xmark.circle.fill"_s));  // the scan finds the sources
    EXPECT_EQ(unresolved(symbols), QStringList());
}

TEST(SymbolNames, EverySymbolOfTheIconTablesHasABreezeIcon)
{
    EXPECT_EQ(unresolved(symbolsInTables()), QStringList());
}

namespace {

// What is wrong with a symbol's drawing in the icon theme in force, at the sizes of small
// controls and settings rows and at the scales 1, 1.5 and 2; nothing when it is a one-colour glyph.
QStringList glyphProblems(const QString& symbol, const QString& where)
{
    const QColor tint(40, 120, 220);
    QStringList problems;
    for (const int size : {12, 16, 20}) {
        const QImage plain = argb(tintedSymbol(symbol, size, tint, 1.0));
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QString what = u"%1 (%2) in %3 at %4 points, scale %5"_s.arg(symbol, where, QIcon::themeName()).arg(size).arg(ratio);
            const QImage icon = argb(SymbolIcon::named(symbol).pixmap(QSize(size, size), ratio));
            const QImage tinted = argb(tintedSymbol(symbol, size, tint, ratio));
            const int pixels = qRound(size * ratio);
            if (icon.size() != QSize(pixels, pixels) || tinted.size() != icon.size()) {
                problems << what + u": drawn at %1 x %2 pixels"_s.arg(icon.width()).arg(icon.height());
                continue;
            }
            // The theme's text colour, and an accent at most.
            if (const int colours = coloursOf(icon); colours > 2)
                problems << what + u": %1 colours"_s.arg(colours);
            if (const double clear = transparentShare(tinted); clear < 0.15)
                problems << what + u": a block, %1% clear"_s.arg(qRound(clear * 100));
            // The same drawing, finer: another drawing of the icon differs by 75 or more.
            const QImage finer = tinted.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (const double difference = opacityDifference(finer, plain); difference > 40)
                problems << what + u": not the scale-1 drawing (%1)"_s.arg(difference, 0, 'f', 1);
        }
    }
    return problems;
}

}  // namespace

// Every symbol is one drawing in one colour at every size and scale, in the light and the dark
// theme: a theme whose larger sizes are full-colour pictures must not lend them to a scale-2
// screen, where a tint turns them into blocks.
TEST(SymbolNames, EverySymbolIsAOneColourGlyphAtEveryScale)
{
    QMap<QString, QString> symbols = symbolsInSources();
    const QMap<QString, QString> tables = symbolsInTables();
    for (auto it = tables.begin(); it != tables.end(); ++it)
        symbols.insert(it.key(), it.value());
    for (const QString& symbol : SymbolIcon::symbolNames())
        if (!symbols.contains(symbol))
            symbols.insert(symbol, u"the icon table"_s);
    const QString theme = QIcon::themeName();
    QStringList problems;
    for (const QString& scheme : {u"breeze"_s, u"breeze-dark"_s}) {
        QIcon::setThemeName(scheme);
        for (auto it = symbols.begin(); it != symbols.end(); ++it)
            problems << glyphProblems(it.key(), it.value());
    }
    QIcon::setThemeName(theme);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}
