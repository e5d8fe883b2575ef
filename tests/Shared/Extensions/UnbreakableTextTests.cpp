#include "Shared/Extensions/UnbreakableText.h"

#include "Shared/Localization/Texts/Menu.h"

#include <QFont>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The first width (of those tried) at which a label of that width wraps `text` with a line
// ending inside `part`; none when no width splits it.
std::optional<int> widthThatSplits(const QString& text, const QString& part)
{
    const qsizetype from = text.indexOf(part);
    if (from < 0)
        return 0;
    const QFont font(u"DejaVu Sans"_s, 11);
    for (int width = 80; width <= 900; width += 3) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const qsizetype end = line.textStart() + line.textLength();
            if (end > from && end < from + part.size())
                return width;
        }
        layout.endLayout();
    }
    return std::nullopt;
}

}  // namespace

// The no-tray notice wraps its sentence at every width, but never inside the command it names,
// which a plain command line would be split in (after its "--").
TEST(UnbreakableText, ACommandInAWrappedSentenceStaysOnOneLine)
{
    const QString command = u"dezavovuru --action=captureArea"_s;
    EXPECT_TRUE(widthThatSplits(L10n::Menu::noTrayCommands(command), command).has_value()) << "the plain command splits somewhere";
    const QString shown = unbreakableText(command);
    EXPECT_EQ(widthThatSplits(L10n::Menu::noTrayCommands(shown), shown), std::nullopt);
    EXPECT_EQ(shown.size(), command.size());
    EXPECT_EQ(QString(shown).replace(QChar(0x00A0), u' ').replace(QChar(0x2011), u'-'), command);
}
