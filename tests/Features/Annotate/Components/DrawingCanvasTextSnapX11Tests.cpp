// The shown canvas with the highlighter over lines of text: a drag across them leaves one
// straight highlight per line, ending on word edges.

#include "Features/Annotate/Components/DrawingCanvasView.h"

#include "Features/Annotate/DrawnTextPage.h"
#include "Features/Annotate/Models/AnnotateTextLineProfile.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DrawingCanvasTextSnap : public testing::Test {
protected:
    void SetUp() override
    {
        canvas.configure(*state, 1.0, QRectF(), false, nullptr);
        canvas.resize(400, 300);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        state->setSelectedTool(AnnotationToolType::highlighter);  // reads the page's lines
        waitForBackgroundWork();
        ASSERT_TRUE(state->textLineProfile());
        ASSERT_EQ(state->textLineProfile()->lines.size(), 2);
    }

    QPoint at(QPointF image) const { return QPoint(qRound(image.x()), canvas.height() - qRound(image.y())); }

    // A press, moves in ten steps and a release, with `modifiers` held throughout.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&canvas, Qt::LeftButton, modifiers, at(from));
        for (int i = 1; i <= 10; ++i)
            QTest::mouseEvent(QTest::MouseMove, &canvas, Qt::NoButton, modifiers, at(from + (to - from) * i / 10));
        QTest::mouseRelease(&canvas, Qt::LeftButton, modifiers, at(to));
        QCoreApplication::sendPostedEvents();
    }

    const AnnotateTextLine& line(int i) const { return state->textLineProfile()->lines[i]; }

    // Words "Quick", "brown", "fox", "jumps" on the first line and "over", "the", "lazy", "dog" on
    // the second; word k's left edge is wordEdges[1 + 2k], its right edge wordEdges[2 + 2k].
    DrawnTextPage page{{400, 300}, 1.0, {{u"Quick brown fox jumps"_s, {20, 40}}, {u"over the lazy dog"_s, {20, 68}}}};
    AnnotateStateFixture fixture;
    std::unique_ptr<AnnotateState> state = [this] {
        fixture.textRecognizer = std::make_shared<ScriptedTextRecognizer>(page.observations);
        return fixture.withImage(page.image, false);
    }();
    UserDefaults shortcutDefaults{QString()};
    AnnotateShortcutManager shortcuts{shortcutDefaults};
    DrawingCanvasView canvas{*state, false, shortcuts};
};

}  // namespace

TEST_F(DrawingCanvasTextSnap, ADragAcrossTwoLinesLeavesOneStraightHighlightPerLineEndingOnWordEdges)
{
    const AnnotateTextLine& top = line(0);
    const AnnotateTextLine& bottom = line(1);
    const double brownLeft = top.wordEdges[3], lazyRight = bottom.wordEdges[6];
    drag({brownLeft + 3, top.bounds.center().y()}, {lazyRight - 3, bottom.bounds.center().y()});

    const double h = 1.15 * top.bounds.height();
    const struct { double from, to, y; } expected[] = {
        {brownLeft + h / 2, top.bounds.right() - h / 2, top.bounds.center().y()},
        {bottom.bounds.left() + h / 2, lazyRight - h / 2, bottom.bounds.center().y()},
    };
    const QList<AnnotationItem> items = state->annotations();
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto* highlight = items[i].type.as<AnnotationType::Highlight>();
        ASSERT_NE(highlight, nullptr);
        ASSERT_EQ(highlight->points.size(), 2);
        EXPECT_NEAR(highlight->points[0].x(), expected[i].from, 1e-9);
        EXPECT_NEAR(highlight->points[1].x(), expected[i].to, 1e-9);
        EXPECT_NEAR(highlight->points[0].y(), expected[i].y, 1e-9);
        EXPECT_NEAR(highlight->points[1].y(), expected[i].y, 1e-9);
        EXPECT_NEAR(items[i].properties.strokeWidth, h / 3, 1e-9);
    }
    EXPECT_EQ(state->undoStackDepth(), 1);

    // Control held keeps the stroke freehand.
    drag({brownLeft + 3, top.bounds.center().y()}, {lazyRight - 3, bottom.bounds.center().y()}, Qt::ControlModifier);
    ASSERT_EQ(state->annotations().size(), 3);
    const auto* freehand = state->annotations().last().type.as<AnnotationType::Highlight>();
    ASSERT_NE(freehand, nullptr);
    EXPECT_GT(freehand->points.size(), 2);
}
