#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"

#include "Features/Annotate/Components/QuickPropertiesColorPopover.h"
#include "Common/Components/QuickPropertiesColorSwatch.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Features/Annotate/Components/QuickPropertyArrowControls.h"
#include "Features/Annotate/Components/QuickPropertyBarFixture.h"
#include "Shared/Styles/SystemColors.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Styles/SymbolIcon.h"
#include "Shared/Styles/ApplicationTheme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>

#include <cmath>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using S = QuickPropertiesSlot;
using T = AnnotationToolType;

AnnotationItem styledItem(AnnotationType type, QRectF bounds = {10, 10, 100, 50})
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, {.strokeColor = Qt::red, .strokeWidth = 3});
}

// The shared bar fixture; a selection here adds the items to the document.
struct QuickPropertiesBarTest : QuickPropertyBarTest {
    void select(const std::vector<AnnotationItem>& items)
    {
        state->setSelectedTool(T::selection);
        AnnotateState::Annotations all = state->annotations();
        AnnotateState::IdSet ids;
        for (const AnnotationItem& i : items) {
            all.append(i);
            ids.insert(i.id());
        }
        state->setAnnotations(all);
        state->setSelectedAnnotationIds(ids);
    }

    QuickPropertiesColorPopoverControl& strokeControl()
    {
        auto* wrapper = bar.control(S::strokeColor);
        return *wrapper->findChild<QuickPropertiesColorPopoverControl*>();
    }
};

// 1-based slot numbers, as the row is read.
std::vector<int> numbers(const QList<QuickPropertiesSlot>& shown)
{
    std::vector<int> result;
    for (const QuickPropertiesSlot slot : shown)
        result.push_back(int(slot) + 1);
    return result;
}

TEST_F(QuickPropertiesBarTest, SlotsOfEachToolWithNothingSelected)
{
    const struct {
        T tool;
        std::vector<int> expected;
    } cases[] = {
        {T::rectangle, {3, 14, 15, 16}},   {T::filledRectangle, {3, 14, 15, 16}}, {T::oval, {3, 14, 16}},
        {T::line, {3, 14, 16}},            {T::arrow, {3, 14, 17}},               {T::text, {3, 4, 5, 6, 15}},
        {T::highlighter, {3, 14, 18}},     {T::blur, {11, 12, 14}},               {T::spotlight, {3, 13, 14, 15, 16}},
        {T::counter, {3, 14}},             {T::watermark, {3, 6, 7, 8, 9, 10}},   {T::pencil, {3, 14}},
        {T::tag, {}},                      {T::selection, {2}},                   {T::crop, {}},
        {T::mockup, {}},
    };
    for (const auto& c : cases) {
        state->setSelectedTool(c.tool);
        EXPECT_EQ(numbers(bar.visibleSlots()), c.expected) << toRaw(c.tool).toString();
        // Slot 3 never has a divider; every later one has one after a shown slot from 3 on.
        bool seen = false;
        for (const int n : c.expected) {
            const auto& slot = bar.slotState(QuickPropertiesSlot(n - 1));
            EXPECT_TRUE(slot.isEnabled) << n;
            EXPECT_EQ(slot.showsLeadingDivider, n >= 4 && seen) << toRaw(c.tool).toString() << " slot " << n;
            seen = seen || n >= 3;
        }
    }
}

TEST_F(QuickPropertiesBarTest, ArrowTypeBringsLineStyleAndHeadPickers)
{
    state->setSelectedTool(T::arrow);
    auto* arrow = qobject_cast<QuickArrowStyleControl*>(bar.control(S::arrowStyle));
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->showsEndpointGroups());  // style and display
    EXPECT_FALSE(arrow->showsBendTile());

    state->quickArrowTypeBinding().setValue(ArrowType::classic);
    EXPECT_EQ(numbers(bar.visibleSlots()), (std::vector<int>{3, 14, 16, 17}));
    EXPECT_TRUE(arrow->showsEndpointGroups());  // with the start and end heads
    state->quickArrowStyleBinding().setValue(ArrowStyle::curvedRight);
    EXPECT_TRUE(arrow->showsBendTile());  // and the bend direction
}

TEST_F(QuickPropertiesBarTest, SlotsOfSelections)
{
    const QUuid asset = QUuid::createUuid();
    const struct {
        const char* name;
        std::vector<AnnotationItem> items;
        std::vector<int> expected;
    } cases[] = {
        {"pictures only", {embeddedItem(asset, {0, 0, 50, 50}), embeddedItem(asset, {60, 0, 50, 50})}, {1, 2}},
        {"rectangle and text", {rectangleItem({0, 0, 50, 50}), textItem(u"Hi"_s, {60, 0, 80, 30})}, {3, 4, 5, 6, 14, 15, 16}},
        {"highlight", {styledItem(AnnotationType::highlight({{0, 0}, {50, 0}}))}, {3, 14}},
        {"spotlight", {styledItem(AnnotationType::spotlight())}, {3, 13, 14, 15, 16}},
    };
    for (const auto& c : cases) {
        state->setAnnotations({});
        select(c.items);
        EXPECT_EQ(numbers(bar.visibleSlots()), c.expected) << c.name;
    }
    // The count and the picker, with a divider between them.
    select({embeddedItem(asset, {0, 0, 50, 50})});
    EXPECT_FALSE(bar.slotState(S::selectionInfo).showsLeadingDivider);
    EXPECT_TRUE(bar.slotState(S::selectionStyle).showsLeadingDivider);
    EXPECT_EQ(bar.control(S::selectionInfo)->findChild<QuickSelectionInfoControl*>()->countText(), u"1"_s);
}

TEST_F(QuickPropertiesBarTest, ContextChipFollowsModeAndSelection)
{
    state->setSelectedTool(T::selection);
    EXPECT_EQ(bar.contextChip()->icon(), icon(T::selection).toString());
    EXPECT_EQ(bar.contextChip()->title(), u"Selection"_s);

    state->setSelectedTool(T::crop);
    EXPECT_EQ(bar.contextChip()->icon(), u"slider.horizontal.3"_s);
    EXPECT_EQ(bar.contextChip()->title(), u"Annotation Defaults"_s);

    state->setSelectedTool(T::rectangle);
    EXPECT_EQ(bar.contextChip()->icon(), icon(T::rectangle).toString());
    EXPECT_EQ(bar.contextChip()->title(), u"Rectangle Defaults"_s);
    EXPECT_DOUBLE_EQ(bar.contextChip()->fillOpacity(), 0.1);

    select({rectangleItem({0, 0, 40, 40})});
    EXPECT_TRUE(bar.contextChip()->isSelectedItem());
    EXPECT_DOUBLE_EQ(bar.contextChip()->fillOpacity(), 0.18);

    // Mockup mode: the idle chip alone, even with the selection tool.
    state->deselectAnnotation();
    state->setEditorMode(AnnotateEditorMode::mockup);
    state->setSelectedTool(T::selection);
    EXPECT_TRUE(bar.visibleSlots().isEmpty());
}

// The chip draws no title: the pointer over it finds the chip, whose tooltip is that title.
TEST_F(QuickPropertiesBarTest, ContextChipTitleShowsAsItsTooltip)
{
    for (const T tool : {T::selection, T::crop, T::rectangle}) {
        state->setSelectedTool(tool);
        QCoreApplication::processEvents();
        const QuickContextChip* chip = bar.contextChip();
        SCOPED_TRACE(chip->title().toStdString());
        EXPECT_EQ(bar.childAt(chip->mapTo(&bar, chip->rect().center())), chip);
        EXPECT_EQ(chip->toolTip(), chip->title());
    }
}

TEST_F(QuickPropertiesBarTest, ToolPickerActivatesTheTool)
{
    state->setSelectedTool(T::selection);
    auto* picker = bar.control(S::selectionStyle)->findChild<QuickToolPicker*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->tools(), AnnotateQuickPropertiesBar::selectionStyleTools());
    EXPECT_TRUE(picker->buttons()[0]->isSelected());

    picker->buttons()[2]->click();  // arrow
    EXPECT_EQ(state->selectedTool(), T::arrow);
    EXPECT_EQ(numbers(bar.visibleSlots()), (std::vector<int>{3, 14, 17}));
}

TEST_F(QuickPropertiesBarTest, PaletteListsAndColorTitle)
{
    state->setSelectedTool(T::spotlight);
    const QList<QColor> spotlight = bar.strokeColorsForActiveTool();
    ASSERT_EQ(spotlight.size(), 9);
    EXPECT_TRUE(AnnotateColorPaletteStore::isClear(spotlight.first()));
    EXPECT_EQ(strokeControl().colors(), spotlight);

    state->setSelectedTool(T::text);
    EXPECT_EQ(bar.strokeColorsForActiveTool().size(), 8);
    EXPECT_EQ(strokeControl().title(), u"Text"_s);
    state->setSelectedTool(T::rectangle);
    EXPECT_EQ(strokeControl().title(), u"Color"_s);
}

// The contrast ratio of `ink` laid over `background`, from 1 (none) to 21.
double contrast(QColor ink, QColor background)
{
    const auto over = [&](double a, double b) { return a * ink.alphaF() + b * (1 - ink.alphaF()); };
    const QColor shown = QColor::fromRgbF(over(ink.redF(), background.redF()), over(ink.greenF(), background.greenF()),
                                          over(ink.blueF(), background.blueF()));
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double a = luminance(shown) + 0.05, b = luminance(background) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// The tint of a symbol: its most opaque pixel, taken whole (the edges of a small symbol are
// never fully opaque).
QColor inkOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > best.alpha())
                best = c;
    best.setAlpha(255);
    return best;
}

TEST_F(QuickPropertiesBarTest, TextsStayReadableWhenBuiltInOneSchemeAndShownInAnother)
{
    const struct Restore {
        QPalette palette = QApplication::palette();
        ~Restore() { QApplication::setPalette(palette); }
    } restore;
    // The platform's palette is the one in effect until a theme is chosen; its secondary text is
    // its text at half opacity.
    const struct Scheme {
        const char* name;
        QPalette palette;
    } schemes[] = {{"platform", restore.palette},
                   {"dark", ApplicationTheme::ownPalette(ColorScheme::dark)},
                   {"light", ApplicationTheme::ownPalette(ColorScheme::light)}};
    const T tools[] = {T::rectangle, T::selection, T::watermark};

    for (const Scheme& built : schemes) {
        QApplication::setPalette(built.palette);
        QWidget window;
        window.setAutoFillBackground(true);
        auto* subject = new AnnotateQuickPropertiesBar(*state, f.defaults, palette, &window);
        window.resize(2400, AnnotateQuickPropertiesBar::barHeight);
        subject->resize(window.size());
        window.show();
        std::vector<const Scheme*> shown;
        for (const Scheme& other : schemes)
            if (&other != &built)
                shown.push_back(&other);
        shown.push_back(&built);
        for (const Scheme* step : shown) {
            QApplication::setPalette(step->palette);
            for (const T tool : tools) {
                state->setSelectedTool(tool);
                QCoreApplication::processEvents();
                const QColor background = subject->palette().color(subject->backgroundRole());
                const std::string where = std::string("built ") + built.name + ", shown " + step->name + ", "
                    + displayName(tool).toStdString();
                int texts = 0;
                for (QLabel* label : subject->findChildren<QLabel*>()) {
                    if (!label->isVisibleTo(subject) || !label->isEnabledTo(subject))
                        continue;
                    const bool hasText = !label->text().isEmpty();
                    const QPixmap pixmap = label->pixmap();
                    if (!hasText && pixmap.isNull())
                        continue;
                    const QColor ink = hasText ? label->palette().color(QPalette::Active, label->foregroundRole()) : inkOf(pixmap);
                    texts += hasText;
                    EXPECT_GE(contrast(ink, background), 3.0)
                        << where << ": \"" << label->text().toStdString() << "\" in "
                        << ink.name(QColor::HexArgb).toStdString() << " on " << background.name().toStdString();
                }
                for (QLineEdit* field : subject->findChildren<QLineEdit*>())
                    if (field->isVisibleTo(subject))
                        EXPECT_GE(contrast(field->palette().color(QPalette::Active, QPalette::Text), background), 4.5) << where;
                EXPECT_GT(texts, 0) << where;
            }
        }
    }
}

TEST_F(QuickPropertiesBarTest, NarrowBarUsesCompactMetrics)
{
    state->setSelectedTool(T::text);
    EXPECT_EQ(bar.density(), QuickPropertiesDensity::regular);
    EXPECT_EQ(strokeControl().quickColorLimit(), 4);
    const int regular = bar.idealWidth(QuickPropertiesDensity::regular);
    const int compact = bar.idealWidth(QuickPropertiesDensity::compact);
    EXPECT_LT(compact, regular);

    bar.resize(regular - 1, AnnotateQuickPropertiesBar::barHeight);
    EXPECT_EQ(bar.density(), QuickPropertiesDensity::compact);
    EXPECT_EQ(strokeControl().quickColorLimit(), 2);
    auto* size = qobject_cast<QuickSliderControl*>(bar.control(S::textFontSize));
    EXPECT_EQ(size->slider()->width(), 56);

    bar.resize(regular, AnnotateQuickPropertiesBar::barHeight);
    EXPECT_EQ(bar.density(), QuickPropertiesDensity::regular);
}

TEST_F(QuickPropertiesBarTest, StrokeWidthDragIsOneUndoStep)
{
    const AnnotationItem rectangle = rectangleItem({0, 0, 50, 50});
    select({rectangle});
    const qsizetype depth = state->undoStackDepth();
    auto* width = qobject_cast<QuickSliderControl*>(bar.control(S::strokeWidth));
    ASSERT_NE(width, nullptr);
    emit width->slider()->sliderPressed();
    for (int value = 4; value <= 9; ++value)
        width->slider()->setValue(value - 1);  // 1 … 20 in steps of 1
    emit width->slider()->sliderReleased();
    EXPECT_DOUBLE_EQ(annotation(rectangle.id()).properties.strokeWidth, 9);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_EQ(width->valueText(), u"9"_s);
}

// The button runs the state's scan, whose text recognition says it is not available yet.
TEST_F(QuickPropertiesBarTest, AutoRedactIsDimmedWhileScanningAndSaysRecognitionIsMissing)
{
    state->setSelectedTool(T::blur);
    EXPECT_TRUE(bar.slotState(S::autoRedact).isEnabled);
    state->setIsSensitiveRedactionScanning(true);
    EXPECT_FALSE(bar.slotState(S::autoRedact).isEnabled);
    auto* redact = qobject_cast<QuickOptionRowControl*>(bar.control(S::autoRedact));
    EXPECT_EQ(redact->buttons().first()->icon(), u"hourglass"_s);
    state->setIsSensitiveRedactionScanning(false);

    redact->buttons().first()->click();
    EXPECT_TRUE(state->isSensitiveRedactionScanning());
    EXPECT_FALSE(bar.slotState(S::autoRedact).isEnabled);
    EXPECT_EQ(toasts, QStringList{u"Scanning for sensitive data..."_s});
    waitForBackgroundWork();
    EXPECT_FALSE(state->isSensitiveRedactionScanning());
    EXPECT_TRUE(bar.slotState(S::autoRedact).isEnabled);
    EXPECT_EQ(toasts, (QStringList{u"Scanning for sensitive data..."_s, FeatureAvailability::message(u"Text recognition"_s)}));
    EXPECT_EQ(redact->buttons().first()->icon(), u"shield.lefthalf.filled"_s);
}

TEST_F(QuickPropertiesBarTest, OptionRowsAndTextFieldEditTheSelection)
{
    const AnnotationItem text = textItem(u"Hi"_s, {0, 0, 80, 30});
    select({text});
    auto* presentation = qobject_cast<QuickOptionRowControl*>(bar.control(S::textPresentation));
    presentation->buttons()[2]->click();  // label
    EXPECT_EQ(annotation(text.id()).properties.textPresentation, TextPresentation::label);
    EXPECT_TRUE(presentation->buttons()[2]->isSelected());

    state->setAnnotations({});
    state->setSelectedTool(T::watermark);
    auto* textControl = qobject_cast<QuickTextFieldControl*>(bar.control(S::watermarkText));
    ASSERT_NE(textControl, nullptr);
    textControl->field()->setText(u"Secret"_s);
    emit textControl->field()->textEdited(u"Secret"_s);
    EXPECT_EQ(state->watermarkText(), u"Secret"_s);

    state->setSelectedTool(T::blur);
    auto* blur = qobject_cast<QuickOptionRowControl*>(bar.control(S::blurType));
    ASSERT_EQ(blur->buttons().size(), 9);
    blur->buttons()[0]->click();
    EXPECT_EQ(state->activeBlurType(), BlurType::gaussian);
    EXPECT_TRUE(blur->buttons()[0]->isSelected());

    state->setSelectedTool(T::highlighter);
    auto* snap = qobject_cast<QuickOptionRowControl*>(bar.control(S::textSnap));
    const bool before = state->isHighlighterTextSnappingEnabled();
    snap->buttons().first()->click();
    EXPECT_EQ(state->isHighlighterTextSnappingEnabled(), !before);
    EXPECT_EQ(snap->buttons().first()->isSelected(), !before);
    EXPECT_EQ(snap->buttons().first()->accessibleDescription(), before ? u"Off"_s : u"On"_s);
}

TEST_F(QuickPropertiesBarTest, EverySymbolOfTheBarHasAnIcon)
{
    QStringList symbols{u"slider.horizontal.3"_s, u"slash.circle"_s,      u"plus"_s,          u"arrow.down"_s,
                        u"chevron.down"_s,        u"square.stack.3d.up"_s, u"textformat.size"_s, u"circle.lefthalf.filled"_s,
                        u"rotate.right"_s,        u"roundedbottom.horizontal"_s, u"hourglass"_s,
                        u"line.diagonal"_s,       u"arrow.up.left.and.arrow.down.right"_s};
    for (const AnnotationToolTypeInfo& tool : kAnnotationToolTypes)
        symbols.append(tool.icon.toString());
    for (QuickOptionButton* button : bar.findChildren<QuickOptionButton*>())
        if (!button->icon().isEmpty())
            symbols.append(button->icon());
    for (const QString& symbol : symbols)
        EXPECT_TRUE(SymbolIcon::themeName(symbol).has_value()) << symbol.toStdString();
}

// Colour control and popover ----------------------------------------------------------------------------

TEST_F(QuickPropertiesBarTest, PaletteSwatchSetsSelectionColourAsOneStepOrTheToolDefault)
{
    const AnnotationItem rectangle = rectangleItem({0, 0, 50, 50});
    select({rectangle});
    QuickPropertiesColorPopoverControl& control = strokeControl();
    control.setShowsPopover(true);
    ASSERT_NE(control.popover(), nullptr);
    const qsizetype depth = state->undoStackDepth();
    QuickColorSwatchButton* blue = control.popover()->paletteButtons()[4];
    ASSERT_EQ(blue->color(), SystemColors::blue());
    blue->click();
    EXPECT_EQ(annotation(rectangle.id()).properties.strokeColor, SystemColors::blue());
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_FALSE(control.showsPopover());

    state->deselectAnnotation();
    state->setSelectedTool(T::oval);
    strokeControl().setShowsPopover(true);
    strokeControl().popover()->paletteButtons()[3]->click();  // green
    EXPECT_EQ(state->defaultAnnotationProperties(T::oval).strokeColor, SystemColors::green());
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
}

TEST_F(QuickPropertiesBarTest, DraftPreviewsLiveAndIsCancelledOrApplied)
{
    const AnnotationItem rectangle = rectangleItem({0, 0, 50, 50});
    select({rectangle});
    QuickPropertiesColorPopoverControl& control = strokeControl();
    control.setShowsPopover(true);
    QuickPropertiesColorPopover& popover = *control.popover();

    popover.beginCustomColorDraft();
    ASSERT_NE(popover.colorPickerPanel(), nullptr);
    popover.colorPickerPanel()->setComponents(0.5, 1, 1, 1);  // cyan, shown on the canvas at once
    const QColor cyan = QColor::fromHsvF(0.5f, 1, 1).toRgb();
    EXPECT_EQ(annotation(rectangle.id()).properties.strokeColor, cyan);
    popover.cancelColorDraft(true);
    EXPECT_EQ(annotation(rectangle.id()).properties.strokeColor, QColor(Qt::red));
    EXPECT_EQ(popover.colorPickerPanel(), nullptr);

    popover.beginCustomColorDraft();
    popover.colorPickerPanel()->setComponents(0.5, 1, 1, 1);
    popover.applyColorDraft();
    EXPECT_EQ(annotation(rectangle.id()).properties.strokeColor, cyan);
    ASSERT_EQ(palette.customColors().size(), 1);
    EXPECT_TRUE(AnnotateColorPaletteStore::colorsMatch(palette.customColors().first(), cyan));
    EXPECT_FALSE(popover.activeDraftTarget().has_value());
    EXPECT_TRUE(control.showsPopover());  // the popover stays open

    // Closing the popover mid-draft restores the colour from before it.
    popover.beginCustomColorDraft();
    popover.colorPickerPanel()->setComponents(0.8, 1, 1, 1);
    control.setShowsPopover(false);
    EXPECT_EQ(annotation(rectangle.id()).properties.strokeColor, cyan);
}

TEST_F(QuickPropertiesBarTest, DraftFromClearStartsFromSystemRedAndCancelRestoresClear)
{
    state->setSelectedTool(T::text);
    auto* background = bar.control(S::textBackground)->findChild<QuickPropertiesColorPopoverControl*>();
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(AnnotateColorPaletteStore::isClear(state->quickTextBackgroundBinding().value()));
    background->setShowsPopover(true);
    QuickPropertiesColorPopover& popover = *background->popover();
    popover.beginCustomColorDraft();
    EXPECT_EQ(state->quickTextBackgroundBinding().value(), SystemColors::red());
    popover.cancelColorDraft(true);
    EXPECT_TRUE(AnnotateColorPaletteStore::isClear(state->quickTextBackgroundBinding().value()));
    // A second draft starts from the last draft colour again, not from clear.
    popover.beginCustomColorDraft();
    EXPECT_EQ(state->quickTextBackgroundBinding().value(), SystemColors::red());
    popover.applyColorDraft();
    EXPECT_EQ(palette.customColors().size(), 1);
}

TEST_F(QuickPropertiesBarTest, QuickFavouritesBesideTheButton)
{
    for (const QColor& c : {SystemColors::green(), SystemColors::blue(), SystemColors::purple()})
        palette.addFavorite(c, AnnotateColorPaletteRole::annotationStroke);
    state->setSelectedTool(T::rectangle);
    QuickPropertiesColorPopoverControl& control = strokeControl();
    ASSERT_EQ(control.quickFavoriteButtons().size(), 3);
    control.quickFavoriteButtons()[1]->click();
    EXPECT_EQ(state->quickStrokeColorBinding().value(), SystemColors::blue());
    EXPECT_FALSE(control.showsPopover());
    EXPECT_TRUE(control.quickFavoriteButtons()[1]->isSelected());

    bar.resize(200, AnnotateQuickPropertiesBar::barHeight);  // compact: two of them
    EXPECT_EQ(control.quickFavoriteButtons().size(), 2);
}

} // namespace
