#include "Features/Annotate/Components/AnnotateSidebarView.h"

#include "Common/Components/AnnotateSidebarComponents.h"
#include "Features/Annotate/Components/AnnotateSidebarSections.h"
#include "Features/Annotate/Components/AnnotateSidebarFixture.h"
#include "support/QtMessageCapture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The slider gesture the way a mouse drives it: pressed, moved through `positions`, released.
void dragSlider(CompactSliderRow* row, std::initializer_list<double> values)
{
    QSlider* slider = row->slider();
    const auto position = [row](double value) {
        return int(std::lround((value - row->range().lower) / (row->range().upper - row->range().lower) *
                               CompactSliderRow::sliderResolution));
    };
    slider->setSliderDown(true);
    for (double value : values)
        slider->setValue(position(value));
    slider->setSliderDown(false);
}

QStringList visibleLabels(QWidget* widget)
{
    QStringList texts;
    for (QLabel* label : widget->findChildren<QLabel*>())
        if (label->isVisibleTo(widget))
            texts << label->text();
    return texts;
}

} // namespace

TEST(AnnotateSidebarView, GradientClickRaisesOnlyAZeroPaddingAndNeverToggles)
{
    const struct {
        double padding;
        double expected;
    } cases[] = {{0, 24}, {-5, 24}, {10, 10}, {60, 60}};
    for (const auto& c : cases) {
        AnnotateSidebarFixture f;
        AnnotateSidebarView& sidebar = f.make();
        f.state->setPadding(c.padding);
        sidebar.gradientButton(GradientPreset::bluePurple)->click();
        EXPECT_EQ(f.state->padding(), c.expected) << c.padding;
        EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::gradient(GradientPreset::bluePurple));
        EXPECT_TRUE(sidebar.gradientButton(GradientPreset::bluePurple)->isSelected());
        EXPECT_FALSE(sidebar.gradientButton(GradientPreset::pinkOrange)->isSelected());
        sidebar.gradientButton(GradientPreset::bluePurple)->click();
        EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::gradient(GradientPreset::bluePurple)) << "no toggle";
    }
}

TEST(AnnotateSidebarView, SwatchMakesASolidBackgroundAndLeavesThePadding)
{
    AnnotateSidebarFixture f;
    const QString wallpaper = f.writePicture(u"mine.png"_s, Qt::green);
    AnnotateSidebarView& sidebar = f.make();
    for (const BackgroundStyle& before :
         {BackgroundStyle::gradient(GradientPreset::greenBlue), BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(wallpaper))}) {
        f.state->setBackgroundStyle(before);
        f.state->setPadding(0);
        AnnotateColorSwatchButton* red = sidebar.colorGrid()->swatchButtons().first();
        red->click();
        const auto* solid = f.state->backgroundStyle().as<BackgroundStyle::SolidColor>();
        ASSERT_NE(solid, nullptr);
        EXPECT_TRUE(AnnotateColorPaletteStore::colorsMatch(solid->color, CompactColorSwatchGrid::builtInColors().first()));
        EXPECT_EQ(f.state->padding(), 0);
        EXPECT_EQ(sidebar.backgroundColor(), solid->color);
    }
    // No colour changes nothing.
    sidebar.setBackgroundColor(std::nullopt);
    EXPECT_TRUE(f.state->backgroundStyle().as<BackgroundStyle::SolidColor>());
}

TEST(AnnotateSidebarView, PaddingDragShowsAPreviewAndCommitsOnceWithTheWhiteBackgroundRule)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    f.state->setPadding(0);
    QSignalSpy committed(f.state.get(), &AnnotateState::paddingChanged);
    QList<std::optional<double>> previews;
    QList<bool> backgroundWasNone;
    QObject::connect(f.state.get(), &AnnotateState::previewPaddingChanged, [&] {
        previews << f.state->previewPadding();
        backgroundWasNone << f.state->backgroundStyle().isNone();
    });

    dragSlider(sidebar.paddingRow(), {15, 30, 60});

    EXPECT_EQ(committed.count(), 1);
    EXPECT_DOUBLE_EQ(f.state->padding(), 60);
    EXPECT_EQ(f.state->previewPadding(), std::nullopt);
    ASSERT_GE(previews.size(), 2);
    EXPECT_EQ(previews[previews.size() - 2], std::optional(60.0));
    EXPECT_EQ(previews.last(), std::nullopt);
    // While dragging the background stayed none; the commit made it white.
    for (qsizetype i = 0; i + 1 < backgroundWasNone.size(); ++i)
        EXPECT_TRUE(backgroundWasNone[i]) << i;
    EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::solidColor(Qt::white));

    // Back to 0 keeps the white background the rule added.
    sidebar.commitPadding(0);
    EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::solidColor(Qt::white));
}

TEST(AnnotateSidebarView, ShadowAndCornerDragsWriteOnlyThePreviewUntilTheyEnd)
{
    const struct {
        const char* name;
        CompactSliderRow* (AnnotateSidebarView::*row)() const;
        double (*committed)(const AnnotateState&);
        std::optional<double> (*preview)(const AnnotateState&);
        void (AnnotateState::*committedChanged)();
        double target;
    } cases[] = {
        {"shadow", &AnnotateSidebarView::shadowRow, [](const AnnotateState& s) { return s.shadowIntensity(); },
         [](const AnnotateState& s) { return s.previewShadowIntensity(); }, &AnnotateState::shadowIntensityChanged, 0.75},
        {"corners", &AnnotateSidebarView::cornersRow, [](const AnnotateState& s) { return s.cornerRadius(); },
         [](const AnnotateState& s) { return s.previewCornerRadius(); }, &AnnotateState::cornerRadiusChanged, 30},
    };
    for (const auto& c : cases) {
        AnnotateSidebarFixture f;
        AnnotateSidebarView& sidebar = f.make();
        const double before = c.committed(*f.state);
        QSignalSpy committed(f.state.get(), c.committedChanged);
        CompactSliderRow* row = (sidebar.*c.row)();
        QSlider* slider = row->slider();
        slider->setSliderDown(true);
        slider->setValue(CompactSliderRow::sliderResolution / 2);
        slider->setValue(int(c.target / row->range().upper * CompactSliderRow::sliderResolution));
        EXPECT_EQ(committed.count(), 0) << c.name;
        EXPECT_DOUBLE_EQ(c.committed(*f.state), before) << c.name;
        ASSERT_TRUE(c.preview(*f.state)) << c.name;
        EXPECT_NEAR(*c.preview(*f.state), c.target, 1e-3) << c.name;
        slider->setSliderDown(false);
        EXPECT_EQ(committed.count(), 1) << c.name;
        EXPECT_NEAR(c.committed(*f.state), c.target, 1e-3) << c.name;
        EXPECT_EQ(c.preview(*f.state), std::nullopt) << c.name;
    }
}

TEST(AnnotateSidebarView, TypedPaddingIsWrittenAtOnceAndRunsTheWhiteRule)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    QSignalSpy previews(f.state.get(), &AnnotateState::previewPaddingChanged);
    QLineEdit* field = sidebar.paddingRow()->numberField();
    field->setText(u"40"_s);
    emit field->returnPressed();
    EXPECT_DOUBLE_EQ(f.state->padding(), 40);
    EXPECT_EQ(f.state->backgroundStyle(), BackgroundStyle::solidColor(Qt::white));
    EXPECT_EQ(previews.count(), 0);
}

TEST(AnnotateSidebarView, ShadowFieldShowsAndTakesThePercentage)
{
    AnnotateSidebarFixture f;
    f.state->setShadowIntensity(0.3);
    AnnotateSidebarView& sidebar = f.make();
    QLineEdit* field = sidebar.shadowRow()->numberField();
    EXPECT_EQ(field->text(), u"30%"_s);
    QFocusEvent focusIn(QEvent::FocusIn), focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &focusIn);
    field->setText(u"45"_s);
    emit field->returnPressed();
    QCoreApplication::sendEvent(field, &focusOut);  // the focus loss of a submit applies the shown text again
    EXPECT_DOUBLE_EQ(f.state->shadowIntensity(), 0.45);
    EXPECT_EQ(field->text(), u"45%"_s);
}

TEST(AnnotateSidebarView, AlignmentAwayFromCentreRaisesASmallPaddingAndWhitensNone)
{
    const struct {
        ImageAlignment alignment;
        double padding;
        BackgroundStyle background;
        double expectedPadding;
        BackgroundStyle expectedBackground;
    } cases[] = {
        {ImageAlignment::topLeft, 10, BackgroundStyle::none(), 24, BackgroundStyle::solidColor(Qt::white)},
        {ImageAlignment::center, 10, BackgroundStyle::none(), 10, BackgroundStyle::none()},
        {ImageAlignment::bottom, 30, BackgroundStyle::none(), 30, BackgroundStyle::none()},
        {ImageAlignment::right, 0, BackgroundStyle::gradient(GradientPreset::cyanBlue), 24,
         BackgroundStyle::gradient(GradientPreset::cyanBlue)},
    };
    for (const auto& c : cases) {
        AnnotateSidebarFixture f;
        AnnotateSidebarView& sidebar = f.make();
        f.state->setBackgroundStyle(c.background);
        f.state->setPadding(c.padding);
        for (AlignmentCell* cell : sidebar.alignmentGrid()->cells())
            if (cell->alignment() == c.alignment)
                cell->click();
        EXPECT_EQ(f.state->imageAlignment(), c.alignment) << toRaw(c.alignment).toString().toStdString();
        EXPECT_EQ(f.state->padding(), c.expectedPadding) << toRaw(c.alignment).toString().toStdString();
        EXPECT_EQ(f.state->backgroundStyle(), c.expectedBackground) << toRaw(c.alignment).toString().toStdString();
    }
}

TEST(AnnotateSidebarView, AlignmentDebugLinesGoToTheirCategoryNeverToStandardOutput)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    EXPECT_FALSE(lcSidebarAlignment().isDebugEnabled()) << "off by default";
    f.state->setPadding(10);

    QtMessageCapture capture(u"dezavovuru.annotate.alignment"_s);
    QLoggingCategory::setFilterRules(u"dezavovuru.annotate.alignment.debug=true"_s);
    testing::internal::CaptureStdout();
    sidebar.alignmentGrid()->cells().first()->click();  // top left: written, then the handler
    const std::string out = testing::internal::GetCapturedStdout();
    QLoggingCategory::setFilterRules(QString());

    EXPECT_EQ(out, "");
    EXPECT_EQ(capture.messages(), (QStringList{
                                      u"debug: DEBUG [Alignment]: Callback fired with newAlignment = topLeft"_s,
                                      u"debug: DEBUG [Alignment]: Current padding = 10, backgroundStyle = none"_s,
                                      u"debug: DEBUG [Alignment]: Set padding to 24"_s,
                                      u"debug: DEBUG [Alignment]: Set background to white"_s,
                                      u"debug: DEBUG [Alignment]: After - padding = 24, alignment = topLeft"_s,
                                  }));
}

TEST(AnnotateSidebarView, RatioButtonsAndOrientationWriteTheirMembersOnly)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    sidebar.orientationSegment(AspectRatioOrientation::vertical)->click();
    EXPECT_EQ(f.state->aspectRatioOrientation(), AspectRatioOrientation::vertical);
    sidebar.ratioButton(AspectRatioOption::ratio16x9)->click();
    EXPECT_EQ(f.state->aspectRatio(), AspectRatioOption::ratio16x9);
    EXPECT_EQ(f.state->aspectRatioOrientation(), AspectRatioOrientation::vertical) << "the choice keeps the orientation";
    EXPECT_TRUE(sidebar.ratioButton(AspectRatioOption::ratio16x9)->isSelected());
    EXPECT_FALSE(sidebar.ratioButton(AspectRatioOption::square)->isSelected());
    EXPECT_TRUE(sidebar.orientationSegment(AspectRatioOrientation::vertical)->isChecked());
    EXPECT_EQ(sidebar.ratioButton(AspectRatioOption::ratio16x9)->displayName(),
              effectiveDisplayName(AspectRatioOption::ratio16x9, AspectRatioOrientation::vertical));
}

TEST(AnnotateSidebarView, SectionsFollowCombineAndMockupModes)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make([](AnnotateState&) -> QWidget* { return new QLabel(u"mockup"_s); },
                                          [](AnnotateState&) -> QWidget* { return new QLabel(u"combine"_s); });
    sidebar.show();
    const auto shown = [&sidebar](QWidget* part) { return part->isVisibleTo(&sidebar); };
    EXPECT_TRUE(shown(sidebar.ratioSection()));
    EXPECT_TRUE(shown(sidebar.alignmentSection()));
    EXPECT_FALSE(shown(sidebar.mockupControls()));
    EXPECT_FALSE(shown(sidebar.combineControls()));

    f.state->setEditorMode(AnnotateEditorMode::mockup);
    EXPECT_TRUE(shown(sidebar.mockupControls()));
    EXPECT_TRUE(shown(sidebar.ratioSection()));

    f.state->setIsCombineMode(true);
    EXPECT_FALSE(shown(sidebar.ratioSection()));
    EXPECT_FALSE(shown(sidebar.alignmentSection()));
    EXPECT_TRUE(shown(sidebar.combineControls()));
    EXPECT_TRUE(shown(sidebar.mockupControls()));
    // The combine controls come after the mockup controls.
    QWidget* content = sidebar.widget();
    auto* stack = content->layout();
    EXPECT_GT(stack->indexOf(sidebar.combineControls()), stack->indexOf(sidebar.mockupControls()));
    EXPECT_GT(stack->indexOf(sidebar.mockupControls()), stack->indexOf(sidebar.alignmentSection()));
}

TEST(AnnotateSidebarView, RefreshesOnlyWhenAShownMemberChanges)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    QSignalSpy refreshed(&sidebar, &AnnotateSidebarView::refreshed);
    f.state->setZoomLevel(2.0);
    f.state->setAnnotations({rectangleItem({10, 10, 40, 20})});
    EXPECT_EQ(refreshed.count(), 0);
    f.state->setCombineGap(f.state->combineGap() + 8);
    EXPECT_EQ(refreshed.count(), 1);
    f.state->setPreviewPadding(12);
    EXPECT_EQ(refreshed.count(), 2);
    EXPECT_EQ(sidebar.snapshot(), AnnotateSidebarSnapshot(*f.state));
}

TEST(AnnotateSidebarView, TextsAreTheSectionTitles)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    sidebar.show();
    const QStringList labels = visibleLabels(&sidebar);
    for (const QString& title : {u"Gradients"_s, u"Wallpapers"_s, u"Blurred"_s, u"Colors"_s, u"Padding"_s, u"Shadow"_s,
                                 u"Corners"_s, u"Background Ratio"_s, u"Alignment"_s})
        EXPECT_TRUE(labels.contains(title)) << title.toStdString();
}

TEST(AnnotateSidebarView, ClosingWithANumberFieldInFocusWritesNothing)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    sidebar.show();
    sidebar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sidebar));
    QLineEdit* field = sidebar.paddingRow()->numberField();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
    field->setText(u"77"_s);
    const double padding = f.state->padding();
    f.sidebar.reset();
    EXPECT_EQ(f.state->padding(), padding);
    EXPECT_TRUE(f.state->backgroundStyle().isNone());
}

// A press on a row's slider while its number field has the focus leaves the focus and the text
// being typed where they are: the slider changes the value, the typed text is committed later.
TEST(AnnotateSidebarView, APressOnASliderLeavesTheFocusedFieldAndItsTypedText)
{
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    f.state->setPadding(10);
    sidebar.resize(260, 700);
    sidebar.show();
    sidebar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sidebar));
    CompactSliderRow* row = sidebar.paddingRow();
    sidebar.ensureWidgetVisible(row);
    QLineEdit* field = row->numberField();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
    field->selectAll();
    QTest::keyClicks(field, u"55"_s);

    QSlider* slider = row->slider();
    const QPoint from(slider->width() / 4, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    QTest::mouseMove(slider, from + QPoint(10, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(10, 0));
    EXPECT_TRUE(field->hasFocus()) << "focus went to " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_EQ(field->text(), u"55"_s);
    EXPECT_NE(f.state->padding(), 55) << "the typed text is not committed by the press";

    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f.state->padding(), 55);
}
