#include "Shared/Components/StatusBadge.h"

#include <QFontMetrics>
#include <QtMath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StatusBadge, TheTintDrivesTheFillAndTheBorderAtTheStylesOpacities)
{
    const QColor tint(40, 160, 80);
    const struct {
        StatusBadge::Style style;
        double fill;
        double border;
    } cases[] = {
        {StatusBadge::Style::pill(), 0.12, 0.24},
        {StatusBadge::Style::circle(20), 0.14, 0.28},
    };
    for (const auto& c : cases) {
        const StatusBadge badge({.label = u"Synced"_s, .tint = tint, .style = c.style});
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(badge.fillColor().rgb(), tint.rgb());
        EXPECT_NEAR(badge.fillColor().alphaF(), c.fill, 0.005);
        EXPECT_EQ(badge.borderColor().rgb(), tint.rgb());
        EXPECT_NEAR(badge.borderColor().alphaF(), c.border, 0.005);
        EXPECT_EQ(StatusBadge::look(c.style.kind).borderWidth, 1);
        EXPECT_EQ(badge.accessibleName(), u"Synced"_s);
    }
}

TEST(StatusBadge, TheSpinnerWinsOverTheSymbolAndNeitherTakesNoSpace)
{
    const struct {
        std::optional<QString> image;
        bool progress;
        StatusBadge::Symbol symbol;
    } cases[] = {
        {u"checkmark.circle.fill"_s, true, StatusBadge::Symbol::spinner},
        {std::nullopt, true, StatusBadge::Symbol::spinner},
        {u"checkmark.circle.fill"_s, false, StatusBadge::Symbol::image},
        {std::nullopt, false, StatusBadge::Symbol::none},
    };
    const QString label = u"Syncing"_s;
    const int textWidth = qCeil(QFontMetricsF(StatusBadge::labelFont()).horizontalAdvance(label));
    for (const auto& c : cases) {
        const StatusBadge badge({.label = label, .systemImage = c.image, .tint = Qt::blue, .showsProgress = c.progress});
        EXPECT_EQ(badge.symbol(), c.symbol);
        // 8 points each side; the symbol and its 5 point gap only when there is one.
        const int width = badge.sizeHint().width() - textWidth - 2 * StatusBadge::horizontalPadding;
        if (c.symbol == StatusBadge::Symbol::none)
            EXPECT_EQ(width, 0);
        else if (c.symbol == StatusBadge::Symbol::spinner)
            EXPECT_EQ(width, StatusBadge::spinnerFrame + StatusBadge::spacing);
        else
            EXPECT_GT(width, StatusBadge::spacing);
    }
}

TEST(StatusBadge, ACircleIsItsSizeWhateverItHoldsAndAPillTruncatesItsLabel)
{
    for (double size : {8.0, 24.0}) {
        const StatusBadge circle({.label = u"Required"_s, .tint = Qt::red, .style = StatusBadge::Style::circle(size), .showsProgress = true});
        EXPECT_EQ(circle.sizeHint(), QSize(int(size), int(size)));
        EXPECT_TRUE(circle.displayedLabel().isEmpty());
    }

    const QString label = u"A status text far longer than the row leaves room for"_s;
    StatusBadge pill({.label = label, .tint = Qt::red});
    EXPECT_LT(pill.minimumSizeHint().width(), pill.sizeHint().width());
    EXPECT_EQ(pill.minimumSizeHint().height(), pill.sizeHint().height());
    pill.resize(pill.sizeHint());
    EXPECT_EQ(pill.displayedLabel(), label);
    pill.resize(80, pill.sizeHint().height());
    EXPECT_NE(pill.displayedLabel(), label);
    EXPECT_TRUE(pill.displayedLabel().endsWith(u"…"_s));
    EXPECT_FALSE(pill.displayedLabel().contains(u'\n'));
}
