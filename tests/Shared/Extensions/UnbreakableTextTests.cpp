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

// The no-tray notice wraps its sentence at every width, but never after the command's "--" nor
// inside its argument, where a plain command line would be split.
TEST(UnbreakableText, ACommandInAWrappedSentenceIsNeverSplitInItsArgument)
{
    const QString command = u"dezavovuru --action=captureArea"_s;
    const QString argument = u"--action=captureArea"_s;
    EXPECT_TRUE(widthThatSplits(L10n::Menu::noTrayCommands(command), argument).has_value()) << "the plain command splits somewhere";
    const QString shown = unbreakableText(command);
    EXPECT_EQ(widthThatSplits(L10n::Menu::noTrayCommands(shown), unbreakableText(argument)), std::nullopt);
    EXPECT_EQ(shown.size(), command.size());
    EXPECT_EQ(QString(shown).replace(QChar(0x00A0), u' ').replace(QChar(0x2011), u'-'), command);
}

// The shown form: hyphens and the spaces inside quotes never break; the program and its
// arguments may part, and a path may break after each of its "/" (not inside the arguments).
TEST(UnbreakableText, BreaksOnlyBetweenProgramAndArgumentsAndInThePath)
{
    const QString nbsp(QChar(0x00A0)), hyphen(QChar(0x2011)), zwsp(QChar(0x200B));
    const struct {
        QString command;
        QString shown;
    } cases[] = {
        {u"dezavovuru --action=captureArea"_s, u"dezavovuru "_s + hyphen + hyphen + u"action=captureArea"_s},
        {u"/opt/my-app/dezavovuru --action=x"_s,
         u"/"_s + zwsp + u"opt/"_s + zwsp + u"my"_s + hyphen + u"app/"_s + zwsp + u"dezavovuru "_s + hyphen + hyphen + u"action=x"_s},
        {u"'/home/a b/dezavovuru' '--action=a/b c'"_s,
         u"'/"_s + zwsp + u"home/"_s + zwsp + u"a"_s + nbsp + u"b/"_s + zwsp + u"dezavovuru' '"_s + hyphen + hyphen +
             u"action=a/b"_s + nbsp + u"c'"_s},
        {u"/"_s, u"/"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unbreakableText(c.command), c.shown) << c.command.toStdString();
}
