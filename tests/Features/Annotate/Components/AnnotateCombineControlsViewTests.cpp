#include "Features/Annotate/Components/AnnotateCombineControlsView.h"

#include "Features/Annotate/Components/AnnotateToolbarView.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using D = CombineImagesDirection;
using M = CombineImagesMode;

namespace {

// A combination of the base image and `embedded` imported pictures, with its controls.
struct CombineHarness {
    AnnotateStateFixture fixture;
    std::unique_ptr<AnnotateState> state = fixture.withImage(AnnotateStateFixture::image(400, 300), false);
    std::unique_ptr<AnnotateCombineControlsView> view;

    explicit CombineHarness(int embedded)
    {
        for (int i = 0; i < embedded; ++i)
            EXPECT_TRUE(state->addImportedImage(AnnotateStateFixture::image(100 + 50 * i, 300), std::nullopt));
        view = std::make_unique<AnnotateCombineControlsView>(*state);
    }

    // The annotation id of each embedded picture, in document order.
    QList<QUuid> embeddedOrder() const
    {
        QList<QUuid> ids;
        for (const AnnotationItem& item : state->annotations())
            ids << item.id();
        return ids;
    }
};

} // namespace

TEST(AnnotateCombineControlsView, ImageRowsEnableOnlyTheMovesThatStayInside)
{
    const struct {
        int embedded;
        QList<std::pair<bool, bool>> enabled;  // earlier, later per row
    } cases[] = {
        {0, {{false, false}}},
        {1, {{false, true}, {true, false}}},
        {2, {{false, true}, {true, true}, {true, false}}},
    };
    for (const auto& c : cases) {
        CombineHarness h(c.embedded);
        EXPECT_EQ(h.view->imageCountLabel()->text(), QString::number(c.embedded + 1));
        for (int i = 0; i < c.enabled.size(); ++i) {
            ASSERT_NE(h.view->imageRow(i), nullptr) << c.embedded << " row " << i;
            EXPECT_EQ(h.view->moveEarlierButton(i)->isEnabled(), c.enabled[i].first) << c.embedded << " row " << i;
            EXPECT_EQ(h.view->moveLaterButton(i)->isEnabled(), c.enabled[i].second) << c.embedded << " row " << i;
            EXPECT_EQ(h.view->moveEarlierButton(i)->toolTip(), u"Move Earlier"_s);
            EXPECT_EQ(h.view->moveLaterButton(i)->toolTip(), u"Move Later"_s);
        }
        EXPECT_EQ(h.view->imageRow(int(c.enabled.size())), nullptr);
    }
}

TEST(AnnotateCombineControlsView, RowsReadImageNumbersAndFollowTheImageCount)
{
    CombineHarness h(1);
    const auto rowTitles = [&h](int row) {
        QStringList titles;
        for (const QLabel* label : h.view->imageRow(row)->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                titles << label->text();
        return titles;
    };
    EXPECT_EQ(rowTitles(0), QStringList{u"Image 1"_s});
    EXPECT_EQ(rowTitles(1), QStringList{u"Image 2"_s});

    ASSERT_TRUE(h.state->addImportedImage(AnnotateStateFixture::image(120, 300), std::nullopt));
    EXPECT_EQ(h.view->imageCountLabel()->text(), u"3"_s);
    EXPECT_EQ(rowTitles(2), QStringList{u"Image 3"_s});
    EXPECT_TRUE(h.view->moveLaterButton(1)->isEnabled());
    EXPECT_FALSE(h.view->moveLaterButton(2)->isEnabled());
}

TEST(AnnotateCombineControlsView, MoveButtonsReorderTheCombinationAsOneUndoStep)
{
    CombineHarness h(2);
    const QList<QUuid> before = h.embeddedOrder();
    h.state->setHasUnsavedChanges(false);
    const qsizetype undoDepth = h.state->undoStackDepth();

    // The third image one place earlier: the two embedded pictures trade places.
    h.view->moveEarlierButton(2)->click();
    const QList<QUuid> after = h.embeddedOrder();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(QSet<QUuid>(after.begin(), after.end()), QSet<QUuid>(before.begin(), before.end()));
    EXPECT_NE(h.state->annotations()[0].bounds, h.state->annotations()[1].bounds);
    const QRectF movedFirst = h.state->annotations()[1].bounds;
    EXPECT_TRUE(h.state->hasUnsavedChanges());
    EXPECT_EQ(h.state->undoStackDepth(), undoDepth + 1);

    h.state->undo();
    EXPECT_NE(h.state->annotations()[1].bounds, movedFirst);
}

TEST(AnnotateCombineControlsView, ModePickerAndDirectionButtonsSetTheState)
{
    CombineHarness h(1);
    AnnotateCombineModePicker* picker = h.view->modePicker();
    EXPECT_TRUE(picker->segment(M::autoStitch)->isChecked());
    EXPECT_EQ(picker->segment(M::autoStitch)->text(), u"Auto Stitch"_s);
    EXPECT_EQ(picker->segment(M::freeCanvas)->text(), u"Free Canvas"_s);

    EXPECT_TRUE(h.view->directionButton(D::smart)->isChecked());
    const QString resolved = h.state->combineResolvedDirection() == D::horizontal ? u"Horizontal"_s : u"Vertical"_s;
    EXPECT_EQ(h.view->resolvedDirectionLabel()->text(), resolved);

    for (D direction : {D::vertical, D::horizontal}) {
        h.view->directionButton(direction)->click();
        EXPECT_EQ(h.state->combineDirection(), direction);
        EXPECT_EQ(h.state->combineResolvedDirection(), direction);
        EXPECT_TRUE(h.view->directionButton(direction)->isChecked());
        EXPECT_FALSE(h.view->directionButton(D::smart)->isChecked());
        EXPECT_TRUE(h.view->resolvedDirectionLabel()->text().isEmpty());
    }
    // The picture follows the base image along the chosen axis.
    EXPECT_EQ(h.state->annotations()[0].bounds.topLeft(), QPointF(400, 0));
    h.view->directionButton(D::vertical)->click();
    EXPECT_EQ(h.state->annotations()[0].bounds.topLeft(), QPointF(0, 300));

    picker->segment(M::freeCanvas)->click();
    EXPECT_EQ(h.state->combineMode(), M::freeCanvas);
    EXPECT_TRUE(picker->segment(M::freeCanvas)->isChecked());
    picker->segment(M::autoStitch)->click();
    EXPECT_EQ(h.state->combineMode(), M::autoStitch);
}

TEST(AnnotateCombineControlsView, FreeCanvasDimsDirectionAndSpacingWhichIgnoreInput)
{
    CombineHarness h(1);
    h.view->modePicker()->segment(M::freeCanvas)->click();
    for (QWidget* section : {h.view->directionSection(), h.view->spacingSection()}) {
        EXPECT_FALSE(section->isEnabled());
        EXPECT_DOUBLE_EQ(AnnotateChromeOpacity::of(section), AnnotateCombineControlsView::inactiveSectionOpacity);
    }
    for (QWidget* section : {h.view->imageOrderSection(), static_cast<QWidget*>(h.view->modePicker())}) {
        EXPECT_TRUE(section->isEnabled());
        EXPECT_EQ(AnnotateChromeOpacity::of(section), 1.0);
    }
    h.view->directionButton(D::vertical)->click();
    EXPECT_EQ(h.state->combineDirection(), D::smart);

    h.view->modePicker()->segment(M::autoStitch)->click();
    EXPECT_TRUE(h.view->directionSection()->isEnabled());
    EXPECT_EQ(AnnotateChromeOpacity::of(h.view->spacingSection()), 1.0);
}

// The inactive section is its normal look at a lower opacity: the chosen direction still shows.
TEST(AnnotateCombineControlsView, AnInactiveDirectionKeepsItsNormalColours)
{
    CombineHarness h(1);
    h.view->resize(h.view->sizeHint());
    const auto looks = [&] {
        QList<QImage> pictures;
        for (const D direction : {D::smart, D::horizontal})
            pictures << h.view->directionButton(direction)->grab().toImage();
        return pictures;
    };
    const QList<QImage> active = looks();
    ASSERT_NE(active[0], active[1]) << "the chosen direction differs from the others";
    h.view->modePicker()->segment(M::freeCanvas)->click();
    ASSERT_FALSE(h.view->directionSection()->isEnabled());
    EXPECT_EQ(looks(), active);
}

TEST(AnnotateCombineControlsView, TypedGapsAreClampedAndNonNumbersLeaveTheGap)
{
    CombineHarness h(1);
    QLineEdit* field = h.view->gapRow()->field();
    EXPECT_EQ(field->text(), u"0"_s);
    const struct {
        QString typed;
        double gap;
        QString shown;
    } cases[] = {
        {u"24"_s, 24, u"24"_s}, {u"120"_s, 80, u"80"_s}, {u"abc"_s, 80, u"80"_s}, {u"-5"_s, 0, u"0"_s}, {u"12.6"_s, 12.6, u"13"_s},
    };
    for (const auto& c : cases) {
        field->setText(c.typed);
        emit field->editingFinished();
        EXPECT_DOUBLE_EQ(h.state->combineGap(), c.gap) << c.typed;
        EXPECT_EQ(field->text(), c.shown) << c.typed;
    }
    EXPECT_EQ(h.view->gapRow()->slider()->value(), 13);
}

TEST(AnnotateCombineControlsView, DraggingTheGapSliderLaysOutOnlyOnRelease)
{
    CombineHarness h(1);
    QSlider* slider = h.view->gapRow()->slider();
    const QRectF before = h.state->annotations()[0].bounds;
    slider->setSliderDown(true);
    slider->setSliderPosition(40);
    EXPECT_EQ(h.view->gapRow()->field()->text(), u"40"_s);
    EXPECT_EQ(h.state->combineGap(), 0);
    EXPECT_EQ(h.state->annotations()[0].bounds, before);
    slider->setSliderDown(false);
    EXPECT_EQ(h.state->combineGap(), 40);
    EXPECT_NE(h.state->annotations()[0].bounds, before);

    // A gap set elsewhere moves the slider and the field.
    h.state->setCombineGap(16);
    EXPECT_EQ(slider->value(), 16);
    EXPECT_EQ(h.view->gapRow()->field()->text(), u"16"_s);
}

TEST(AnnotateCombineControlsView, SectionDividersAreDrawnInTheSeparatorColour)
{
    CombineHarness h(1);
    h.view->resize(h.view->sizeHint());
    const QImage picture = h.view->grab().toImage();
    int dividers = 0;
    for (const QFrame* frame : h.view->findChildren<QFrame*>()) {
        if (frame->frameShape() != QFrame::HLine)
            continue;
        ++dividers;
        const QPoint centre = frame->mapTo(h.view.get(), frame->rect().center()) * picture.devicePixelRatio();
        const QColor separator = ColorToken{ColorToken::Source::separator, 1}.resolve(frame->palette());
        EXPECT_NE(separator.rgb(), frame->palette().color(QPalette::WindowText).rgb());
        EXPECT_EQ(picture.pixelColor(centre).rgb(), separator.rgb());
    }
    EXPECT_EQ(dividers, 3);
}
