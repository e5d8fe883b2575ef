#include "Shared/Components/SettingRow.h"
#include "Shared/Components/TooltipView.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SettingRow, ShowsTheSecondLineAndTheHintOnlyWhenGiven)
{
    const struct {
        std::optional<QString> description;
        std::optional<QString> tooltip;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {u"Audio feedback for captures"_s, std::nullopt},
        {u""_s, std::nullopt},
        {std::nullopt, u"More about it"_s},
        {u"Both"_s, u"More"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description.value_or(u"<none>"_s).toStdString() + " / " + c.tooltip.value_or(u"<none>"_s).toStdString());
        auto* toggle = new QCheckBox;
        SettingRow row({.icon = u"speaker.wave.2"_s, .title = u"Play sounds"_s, .description = c.description, .tooltip = c.tooltip}, toggle);
        row.resize(500, row.sizeHint().height());
        row.show();

        EXPECT_EQ(row.titleLabel()->text(), u"Play sounds"_s);
        EXPECT_EQ(row.titleLabel()->textFormat(), Qt::PlainText);
        ASSERT_EQ(row.descriptionLabel() != nullptr, c.description.has_value());
        if (c.description) {
            EXPECT_EQ(row.descriptionLabel()->text(), *c.description);
            EXPECT_EQ(row.descriptionLabel()->foregroundRole(), QPalette::PlaceholderText);
            // Under the title, leading-aligned with it.
            const QPoint title = row.titleLabel()->mapTo(&row, QPoint(0, 0));
            const QPoint description = row.descriptionLabel()->mapTo(&row, QPoint(0, 0));
            EXPECT_EQ(description.x(), title.x());
            EXPECT_GT(description.y(), title.y());
        }
        ASSERT_EQ(row.hintIcon() != nullptr, c.tooltip.has_value());
        // Hovering the title itself shows nothing.
        EXPECT_EQ(hintHoverOf(row.titleLabel()), nullptr);
        if (c.tooltip)
            EXPECT_EQ(hintHoverOf(row.hintIcon())->text(), *c.tooltip);

        // The control sits at the trailing edge, the icon in its column, centred on the text block.
        EXPECT_EQ(toggle->parentWidget(), &row);
        EXPECT_EQ(toggle->geometry().right(), row.width() - 1);
        EXPECT_EQ(row.iconView()->width(), SettingRow::iconColumnWidth);
        EXPECT_EQ(row.iconView()->x(), 0);
        EXPECT_EQ(row.titleLabel()->mapTo(&row, QPoint(0, 0)).x(), SettingRow::iconColumnWidth + SettingRow::spacing);
    }
}

TEST(SettingRow, TitlesLineUpWhateverTheSymbolsWidth)
{
    QWidget pane;
    auto* layout = new QVBoxLayout(&pane);
    auto* wide = new SettingRow({.icon = u"arrow.triangle.2.circlepath"_s, .title = u"Check automatically"_s}, new QCheckBox);
    auto* narrow = new SettingRow({.icon = u"clock"_s, .title = u"Last checked"_s, .description = u"Today"_s}, new QLabel(u"now"_s));
    layout->addWidget(wide);
    layout->addWidget(narrow);
    pane.resize(600, 200);
    pane.show();
    EXPECT_EQ(wide->titleLabel()->mapTo(&pane, QPoint(0, 0)).x(), narrow->titleLabel()->mapTo(&pane, QPoint(0, 0)).x());
}

TEST(SettingRow, ARowWhoseFeatureIsOffIsDrawnDimmed)
{
    auto* button = new QCheckBox;
    SettingRow row({.icon = u"keyboard"_s, .title = u"Capture area"_s}, button);
    EXPECT_EQ(row.opacity(), 1.0);
    EXPECT_EQ(row.graphicsEffect(), nullptr);

    row.setDimmed(true);
    EXPECT_EQ(row.opacity(), 0.62);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.62);
    EXPECT_TRUE(button->isEnabled());

    row.setDimmed(false);
    EXPECT_EQ(row.opacity(), 1.0);
    EXPECT_EQ(row.graphicsEffect(), nullptr);
}
