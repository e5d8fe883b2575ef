#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Components/AnnotationToolbarContentBuilder.h"
#include "Features/Recording/Components/RecordingAnnotationToolbarView.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using T = AnnotationToolType;

struct LiveDrawingPaletteTest : ::testing::Test {
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    RecordingAnnotationState state{{.clock = clock, .shortcuts = shortcuts}};
    AnnotationToolbarContent content = AnnotationToolbarContentBuilder::build(
        state, AnnotationToolbarDirection::horizontal, {.shortcutManager = shortcuts, .colorScheme = ColorScheme::dark});
    std::unique_ptr<QWidget> owner{content.container};
    RecordingAnnotationToolbarView& view = *content.hostingView;

    QStringList menuTexts()
    {
        view.rebuildAutoClearMenu();
        QStringList texts;
        for (QAction* action : view.autoClearMenu()->actions())
            texts.append(action->isSeparator() ? u"--"_s : action->text() + (action->isChecked() ? u" ✓"_s : QString()));
        return texts;
    }
};

TEST_F(LiveDrawingPaletteTest, OneButtonPerToolInOrderWithNamesAndKeys)
{
    for (T tool : RecordingAnnotationState::availableTools) {
        AnnotationToolbarIconButton* button = view.toolButton(tool);
        ASSERT_NE(button, nullptr) << toRaw(tool).toString();
        EXPECT_EQ(button->systemName(), icon(tool).toString());
    }
    EXPECT_EQ(view.toolButton(T::crop), nullptr);
    EXPECT_EQ(view.toolButton(T::pencil)->toolTip(), u"Pencil (P)"_s);
    EXPECT_EQ(view.toolButton(T::selection)->toolTip(), u"Selection (V)"_s);
    // A switched-off key: the name alone, and no badge.
    shortcuts.setShortcutEnabled(false, T::oval);
    EXPECT_EQ(view.toolButton(T::oval)->toolTip(), u"Oval"_s);
    EXPECT_FALSE(view.showsBadge(T::pencil));
    state.setShortcutModeActive(true);
    EXPECT_TRUE(view.showsBadge(T::pencil));
    EXPECT_TRUE(view.showsBadge(T::highlighter));
    EXPECT_FALSE(view.showsBadge(T::oval));
    // The palette is measured with its content.
    EXPECT_EQ(content.size, content.container->size());
    EXPECT_GT(content.size.width(), 7 * 28 + 5 * 14 + 6 + 12 + 24 + 2 * 28);
}

TEST_F(LiveDrawingPaletteTest, ButtonsWriteTheirChoiceIntoTheState)
{
    EXPECT_TRUE(view.toolButton(T::selection)->isSelected());
    view.toolButton(T::arrow)->click();
    EXPECT_EQ(state.selectedTool(), T::arrow);
    EXPECT_TRUE(view.toolButton(T::arrow)->isSelected());
    EXPECT_FALSE(view.toolButton(T::selection)->isSelected());

    // Red and width 3 at first: the red ring, no width at full strength.
    EXPECT_TRUE(view.colorSwatch(0)->property("selected").toBool());
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_FALSE(view.widthSwatch(i)->property("selected").toBool());
    view.colorSwatch(1)->click();
    view.widthSwatch(2)->click();
    EXPECT_EQ(state.strokeColor(), RecordingAnnotationToolbarView::colorPresets()[1]);
    EXPECT_EQ(state.strokeWidth(), 8);
    EXPECT_FALSE(view.colorSwatch(0)->property("selected").toBool());
    EXPECT_TRUE(view.colorSwatch(1)->property("selected").toBool());
    EXPECT_TRUE(view.widthSwatch(2)->property("selected").toBool());
    EXPECT_EQ(view.widthSwatch(0)->width(), 6);
    EXPECT_EQ(view.widthSwatch(2)->width(), 24);

    state.appendAnnotation(AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), {0, 0, 5, 5},
                                          AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 3}),
                           T::rectangle);
    state.setToolClearMode(T::rectangle, AnnotationClearMode::timeBased(3));
    view.clearButton()->click();
    EXPECT_TRUE(state.annotations().isEmpty());
    EXPECT_EQ(state.clearMode(T::rectangle), AnnotationClearMode::timeBased(3));
    EXPECT_EQ(state.strokeWidth(), 8);
}

TEST_F(LiveDrawingPaletteTest, TheArrowToolShowsAnUpRightArrow)
{
    AnnotationToolbarIconButton& arrow = *view.toolButton(T::arrow);
    QImage drawn(arrow.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    arrow.render(&drawn, {}, {}, QWidget::DrawChildren);
    // The 28-point square's glyph: a shaft from the bottom-left to the top-right with its head
    // along the top and right edges there; nothing in the other corners.
    const struct {
        QPoint pixel;
        bool inked;
    } cases[] = {
        {{10, 17}, true}, {{13, 14}, true}, {{16, 11}, true},  // the shaft
        {{16, 8}, true},  {{19, 12}, true},                    // the head
        {{9, 9}, false},  {{18, 18}, false}, {{7, 14}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qAlpha(drawn.pixel(c.pixel)) > 100, c.inked) << c.pixel.x() << "," << c.pixel.y();
}

TEST_F(LiveDrawingPaletteTest, TheAutoClearMenuActsOnTheToolSelectedWhenItOpens)
{
    state.setSelectedTool(T::pencil);
    EXPECT_EQ(menuTexts(), (QStringList{u"Auto-clear: Pencil"_s, u"--"_s, u"Persist ✓"_s, u"3s"_s, u"5s"_s, u"10s"_s, u"Last 3"_s,
                                         u"Last 5"_s, u"Last 10"_s}));
    QAction* last5 = view.autoClearMenu()->actions().at(7);
    state.setSelectedTool(T::rectangle);
    last5->trigger();
    EXPECT_EQ(state.clearMode(T::pencil), AnnotationClearMode::countBased(5));
    EXPECT_EQ(state.clearMode(T::rectangle), AnnotationClearMode::persist());

    state.setSelectedTool(T::pencil);
    EXPECT_EQ(menuTexts().at(7), u"Last 5 ✓"_s);
    state.setSelectedTool(T::selection);
    EXPECT_EQ(menuTexts().first(), u"Auto-clear: Selection"_s);
    view.autoClearMenu()->actions().at(3)->trigger();
    EXPECT_EQ(state.clearMode(T::selection), AnnotationClearMode::timeBased(3));
}

TEST(RecordingAnnotationPalette, TheVerticalLayoutStacksTheSameItems)
{
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    RecordingAnnotationState state{{.clock = Clock::system(), .shortcuts = shortcuts}};
    const AnnotationToolbarContent content =
        AnnotationToolbarContentBuilder::build(state, AnnotationToolbarDirection::vertical, {.shortcutManager = shortcuts});
    std::unique_ptr<QWidget> owner(content.container);
    content.container->layout()->activate();
    content.hostingView->layout()->activate();
    EXPECT_GT(content.size.height(), content.size.width());
    EXPECT_EQ(content.hostingView->widthSwatch(1)->size(), QSize(16, 12));
    const QRect first = content.hostingView->toolButton(T::selection)->geometry();
    const QRect second = content.hostingView->toolButton(T::rectangle)->geometry();
    EXPECT_EQ(second.top() - first.bottom() - 1, 5);
}

}  // namespace
