#include "Features/Annotate/Components/QuickPropertyBarFixture.h"
#include "Features/Annotate/Components/AnnotateCropToolbarView.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Features/Annotate/Components/QuickPropertyTextControls.h"
#include "Features/Annotate/Models/AnnotationStyles.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using S = QuickPropertiesSlot;
using T = AnnotationToolType;

AnnotationItem watermarkItem(const QString& text, WatermarkStyle style, double rotation)
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::watermark(text), {0, 0, 800, 600},
                          {.strokeColor = Qt::white, .strokeWidth = 3, .fontSize = 36, .opacity = 0.22, .rotationDegrees = rotation,
                           .watermarkStyle = style});
}

QString watermarkText(const AnnotationItem& item)
{
    return item.type.as<AnnotationType::Watermark>()->text;
}

using QuickPropertyTextControls = QuickPropertyBarTest;

TEST_F(QuickPropertyTextControls, PresentationTileTurnsACalloutIntoALabelAsOneStep)
{
    const AnnotationItem callout = textItem(u"Note"_s, {20, 20, 120, 40}, QUuid::createUuid(), TextPresentation::callout);
    select({callout});
    auto& presentation = control<QuickTextPresentationControl>(S::textPresentation);
    EXPECT_EQ(presentation.group()->title(), u"Text Style"_s);
    ASSERT_EQ(presentation.buttons().size(), 4);
    EXPECT_EQ(selectedIndex(presentation), 3);
    EXPECT_EQ(presentation.buttons()[2]->toolTip(), u"Text label"_s);

    const qsizetype depth = state->undoStackDepth();
    presentation.buttons()[2]->click();
    EXPECT_EQ(annotation(callout.id()).properties.textPresentation, TextPresentation::label);
    EXPECT_EQ(annotation(callout.id()).properties.fillColor, QColor(Qt::black));  // was clear
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_EQ(selectedIndex(presentation), 2);

    // With nothing selected the text tool's default changes the same way.
    state->deselectAnnotation();
    state->setSelectedTool(T::text);
    presentation.buttons()[1]->click();
    EXPECT_EQ(state->quickTextPresentation(), TextPresentation::outline);
    EXPECT_EQ(annotation(callout.id()).properties.textPresentation, TextPresentation::label);
}

TEST(QuickTextPresentationControl, ReportsEveryClickAndMarksNoTileForATag)
{
    TextPresentation shown = TextPresentation::tag;
    QList<TextPresentation> picks;
    QuickTextPresentationControl control([&shown] { return shown; }, [&picks](TextPresentation p) { picks.append(p); });
    EXPECT_EQ(QuickPropertyBarTest::selectedIndex(control), -1);

    shown = TextPresentation::plain;
    control.refresh();
    EXPECT_EQ(QuickPropertyBarTest::selectedIndex(control), 0);
    control.buttons()[0]->click();
    control.buttons()[0]->click();
    EXPECT_EQ(picks, (QList<TextPresentation>{TextPresentation::plain, TextPresentation::plain}));
}

TEST_F(QuickPropertyTextControls, SnapTileTogglesTheStoredSetting)
{
    state->setSelectedTool(T::highlighter);
    auto& snap = control<QuickTextSnapControl>(S::textSnap);
    QuickOptionButton& tile = *snap.buttons().first();
    EXPECT_EQ(snap.group()->title(), u"Snap"_s);
    EXPECT_TRUE(tile.isSelected());  // on when never stored
    EXPECT_EQ(tile.accessibleName(), u"Snap Highlight to Text"_s);
    EXPECT_EQ(tile.accessibleDescription(), u"On"_s);
    EXPECT_EQ(tile.icon(), CropToolbarSymbols::snapToEdges());

    tile.click();
    EXPECT_FALSE(tile.isSelected());
    EXPECT_EQ(tile.accessibleDescription(), u"Off"_s);
    EXPECT_EQ(f.defaults.value(u"annotate.highlighterTextSnappingEnabled"_s), QVariant(false));
    tile.click();
    EXPECT_TRUE(tile.isSelected());
    EXPECT_EQ(f.defaults.value(u"annotate.highlighterTextSnappingEnabled"_s), QVariant(true));
}

TEST_F(QuickPropertyTextControls, WatermarkFieldWritesEveryKeystrokeUntrimmed)
{
    state->setSelectedTool(T::watermark);
    auto& text = control<QuickWatermarkTextControl>(S::watermarkText);
    QLineEdit& field = *text.field();
    EXPECT_EQ(field.text(), state->watermarkText());
    EXPECT_TRUE(field.placeholderText().isEmpty());

    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(state->watermarkText(), QString());
    QTest::keyClicks(&field, u" a "_s);
    EXPECT_EQ(state->watermarkText(), u" a "_s);
    const QString long300(300, u'x');
    field.setText(long300);
    emit field.textEdited(long300);
    EXPECT_EQ(state->watermarkText(), long300);

    // With watermarks selected it replaces their text, without an undo step.
    const AnnotationItem first = watermarkItem(u"One"_s, WatermarkStyle::single, 0);
    const AnnotationItem second = watermarkItem(u"Two"_s, WatermarkStyle::single, 0);
    select({first, second});
    EXPECT_EQ(field.text(), u"One"_s);
    const qsizetype depth = state->undoStackDepth();
    field.end(false);
    QTest::keyClick(&field, Qt::Key_S);
    EXPECT_EQ(watermarkText(annotation(first.id())), u"Ones"_s);
    EXPECT_EQ(watermarkText(annotation(second.id())), u"Ones"_s);
    EXPECT_EQ(state->undoStackDepth(), depth);
    EXPECT_EQ(state->watermarkText(), long300);
}

TEST_F(QuickPropertyTextControls, WatermarkStyleResetsTheRotation)
{
    const AnnotationItem watermark = watermarkItem(u"Draft"_s, WatermarkStyle::single, 10);
    select({watermark});
    auto& style = control<QuickWatermarkStyleControl>(S::watermarkStyle);
    EXPECT_EQ(style.group()->title(), u"Style"_s);
    EXPECT_EQ(selectedIndex(style), 0);

    style.buttons()[1]->click();  // diagonal
    EXPECT_EQ(annotation(watermark.id()).properties.watermarkStyle, WatermarkStyle::diagonal);
    EXPECT_DOUBLE_EQ(annotation(watermark.id()).properties.rotationDegrees, -24);
    EXPECT_EQ(selectedIndex(style), 1);
    EXPECT_TRUE(state->hasUnsavedChanges());
    style.buttons()[0]->click();  // single
    EXPECT_DOUBLE_EQ(annotation(watermark.id()).properties.rotationDegrees, 0);

    // With none selected the watermark tool keeps style and rotation.
    state->deselectAnnotation();
    state->setSelectedTool(T::watermark);
    style.buttons()[2]->click();  // tiled
    EXPECT_EQ(state->defaultAnnotationProperties(T::watermark).watermarkStyle, WatermarkStyle::tiled);
    EXPECT_DOUBLE_EQ(state->defaultAnnotationProperties(T::watermark).rotationDegrees, -24);
    EXPECT_EQ(annotation(watermark.id()).properties.watermarkStyle, WatermarkStyle::single);
}

} // namespace
