#include "Common/Components/AnnotateCustomColorPickerPanel.h"

#include "Shared/Styles/SystemColors.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Platform/Core/UserDefaults.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kTolerance = 0.002;

void expectComponents(const HSBAColor& hsba, double h, double s, double b, double a, const char* what)
{
    EXPECT_NEAR(hsba.hue, h, kTolerance) << what;
    EXPECT_NEAR(hsba.saturation, s, kTolerance) << what;
    EXPECT_NEAR(hsba.brightness, b, kTolerance) << what;
    EXPECT_NEAR(hsba.alpha, a, kTolerance) << what;
}

void expectSameColor(const QColor& actual, const QColor& expected, const char* what = "")
{
    EXPECT_NEAR(actual.redF(), expected.redF(), kTolerance) << what;
    EXPECT_NEAR(actual.greenF(), expected.greenF(), kTolerance) << what;
    EXPECT_NEAR(actual.blueF(), expected.blueF(), kTolerance) << what;
    EXPECT_NEAR(actual.alphaF(), expected.alphaF(), kTolerance) << what;
}

TEST(HSBAColor, FromColor)
{
    const struct {
        const char* what;
        QColor color;
        double h, s, b, a;
    } cases[] = {
        {"red", QColor(255, 0, 0), 0, 1, 1, 1},
        {"yellow", QColor(255, 255, 0), 1 / 6.0, 1, 1, 1},
        {"green", QColor(0, 255, 0), 2 / 6.0, 1, 1, 1},
        {"cyan", QColor(0, 255, 255), 3 / 6.0, 1, 1, 1},
        {"blue", QColor(0, 0, 255), 4 / 6.0, 1, 1, 1},
        {"magenta", QColor(255, 0, 255), 5 / 6.0, 1, 1, 1},
        {"half-dark teal at 40 %", QColor::fromRgbF(0, 0.5f, 0.5f, 0.4f), 0.5, 1, 0.5, 0.4},
        {"pale orange", QColor::fromRgbF(1, 0.75f, 0.5f), 30 / 360.0, 0.5, 1, 1},
        {"white: a grey's hue is 0", QColor(255, 255, 255), 0, 0, 1, 1},
        {"black", QColor(0, 0, 0), 0, 0, 0, 1},
        {"mid grey", QColor::fromRgbF(0.5f, 0.5f, 0.5f), 0, 0, 0.5, 1},
        {"transparent", QColor(0, 0, 0, 0), 0, 0, 0, 0},
        {"an HSL colour is read as its sRGB form", QColor::fromHslF(0.5f, 1, 0.5f), 0.5, 1, 1, 1},
        {"an invalid colour opens at opaque red", QColor(), 0, 1, 1, 1},
    };
    for (const auto& c : cases)
        expectComponents(HSBAColor(c.color), c.h, c.s, c.b, c.a, c.what);
}

TEST(HSBAColor, ComponentsClampAndConvertBack)
{
    const struct {
        const char* what;
        HSBAColor hsba;
        HSBAColor clamped;
        QColor color;
    } cases[] = {
        {"opaque red by default", HSBAColor(), HSBAColor(0, 1, 1, 1), QColor(255, 0, 0)},
        {"blue at half", HSBAColor(4 / 6.0, 1, 1, 0.5), HSBAColor(4 / 6.0, 1, 1, 0.5), QColor::fromRgbF(0, 0, 1, 0.5f)},
        {"above 1 and below 0", HSBAColor(1.5, -1, 2, -0.5), HSBAColor(1, 0, 1, 0), QColor::fromRgbF(1, 1, 1, 0)},
        {"the full circle is red again", HSBAColor(1, 1, 1, 1), HSBAColor(1, 1, 1, 1), QColor(255, 0, 0)},
        {"not a number gives 0", HSBAColor(std::nan(""), 1, 0.5, 1), HSBAColor(0, 1, 0.5, 1), QColor::fromRgbF(0.5f, 0, 0)},
    };
    for (const auto& c : cases) {
        expectComponents(c.hsba, c.clamped.hue, c.clamped.saturation, c.clamped.brightness, c.clamped.alpha, c.what);
        expectSameColor(c.hsba.color(), c.color, c.what);
    }
    // A colour survives the way there and back.
    for (const QColor& color : {SystemColors::orange(), SystemColors::purple(), QColor(10, 200, 30, 128)})
        expectSameColor(HSBAColor(color).color(), color, qPrintable(color.name(QColor::HexArgb)));
}

// The three gesture controls over one value of the test's own.
struct GestureControlsTest : testing::Test {
    HSBAColor hsba{0.25, 0.5, 0.5, 0.75};
    int changes = 0;
    Binding<HSBAColor> binding{[this] { return hsba; }, [this](HSBAColor value) { hsba = value; }};
};

TEST_F(GestureControlsTest, SpectrumFieldSetsSaturationAndBrightnessAtThePointer)
{
    AnnotateColorSpectrumField field(binding, [this] { ++changes; });
    const struct {
        QPointF location;
        QSizeF size;
        double saturation, brightness;
    } cases[] = {
        {{50, 25}, {100, 100}, 0.5, 0.75},
        {{0, 0}, {176, 118}, 0, 1},
        {{176, 118}, {176, 118}, 1, 0},
        {{-30, 500}, {176, 118}, 0, 0},   // past the edges: pinned
        {{900, -40}, {176, 118}, 1, 1},
        {{0.5, 0.25}, {0, 0}, 0.5, 0.75},  // no size: 1 point instead
    };
    int expectedChanges = 0;
    for (const auto& c : cases) {
        field.updateHSBA(c.location, c.size);
        ++expectedChanges;
        EXPECT_NEAR(hsba.saturation, c.saturation, 1e-9) << c.location.x() << "," << c.location.y();
        EXPECT_NEAR(hsba.brightness, c.brightness, 1e-9) << c.location.x() << "," << c.location.y();
        EXPECT_DOUBLE_EQ(hsba.hue, 0.25);
        EXPECT_DOUBLE_EQ(hsba.alpha, 0.75);
        EXPECT_EQ(changes, expectedChanges);
    }
}

TEST_F(GestureControlsTest, SlidersSetHueAndAlphaFromThePointer)
{
    AnnotateHueSlider hue({[this] { return hsba.hue; }, [this](double value) { hsba.hue = value; }}, [this] { ++changes; });
    AnnotateAlphaSlider alpha(binding, [this] { ++changes; });
    const struct {
        double x, width, fraction;
    } cases[] = {{88, 176, 0.5}, {0, 176, 0}, {-20, 176, 0}, {400, 176, 1}, {0.25, 0, 0.25}};
    for (const auto& c : cases) {
        hue.dragTo(c.x, c.width);
        EXPECT_DOUBLE_EQ(hsba.hue, c.fraction) << c.x;
        alpha.dragTo(c.x, c.width);
        EXPECT_DOUBLE_EQ(hsba.alpha, c.fraction) << c.x;
        EXPECT_DOUBLE_EQ(hsba.saturation, 0.5);
        EXPECT_DOUBLE_EQ(hsba.brightness, 0.5);
    }
    EXPECT_EQ(changes, 2 * int(std::size(cases)));

    const QList<QColor> track = AnnotateHueSlider::hueColors();
    const QList<QColor> expected{Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    ASSERT_EQ(track.size(), expected.size());
    for (qsizetype i = 0; i < track.size(); ++i)
        expectSameColor(track[i], expected[i], "hue track");
}

TEST_F(GestureControlsTest, APressInTheFieldCountsAsADrag)
{
    AnnotateColorSpectrumField field(binding, [this] { ++changes; });
    field.resize(100, 50);
    QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(25, 10));
    EXPECT_NEAR(hsba.saturation, 0.25, 1e-9);
    EXPECT_NEAR(hsba.brightness, 0.8, 1e-9);
    QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(25, 10));
    EXPECT_EQ(changes, 1);
}

// A panel over a selected and a draft colour of the test's own.
struct PanelTest : testing::Test {
    QColor selected = SystemColors::blue();
    QColor draft = SystemColors::green();
    int selectedWrites = 0;
    int cancels = 0;
    int applies = 0;

    std::unique_ptr<AnnotateCustomColorPickerPanel> make()
    {
        return std::make_unique<AnnotateCustomColorPickerPanel>(
            Binding<QColor>{[this] { return selected; },
                            [this](QColor c) {
                                selected = c;
                                ++selectedWrites;
                            }},
            Binding<QColor>{[this] { return draft; }, [this](QColor c) { draft = c; }}, [this] { ++cancels; },
            [this] { ++applies; });
    }
};

TEST_F(PanelTest, StartsFromTheDraftAndEveryEditSetsDraftThenSelection)
{
    auto panel = make();
    expectComponents(panel->hsba(), HSBAColor(SystemColors::green()).hue, HSBAColor(SystemColors::green()).saturation,
                     HSBAColor(SystemColors::green()).brightness, 1, "from the draft");
    EXPECT_EQ(selectedWrites, 0);
    EXPECT_TRUE(panel->applyButton()->isEnabled());

    panel->spectrumField()->updateHSBA({0, 0}, {176, 118});  // white
    expectSameColor(draft, Qt::white, "draft follows");
    expectSameColor(selected, Qt::white, "setting follows");
    panel->hueSlider()->dragTo(88, 176);
    panel->spectrumField()->updateHSBA({176, 0}, {176, 118});  // cyan at full saturation
    expectSameColor(selected, Qt::cyan, "hue then field");
    EXPECT_EQ(selectedWrites, 3);

    panel->cancelButton()->click();
    panel->applyButton()->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(applies, 1);
}

TEST_F(PanelTest, AClearDraftOpensAtRedWithApplyDisabledUntilTouched)
{
    draft = Qt::transparent;
    selected = Qt::transparent;
    auto panel = make();
    expectComponents(panel->hsba(), 0, 1, 1, 1, "the initial red");
    EXPECT_FALSE(panel->applyButton()->isEnabled());
    EXPECT_EQ(selected.alpha(), 0) << "the setting stays clear";
    EXPECT_EQ(selectedWrites, 0);

    panel->hueSlider()->dragTo(0, 176);
    EXPECT_TRUE(panel->applyButton()->isEnabled());
    expectSameColor(selected, Qt::red);
}

TEST_F(PanelTest, DraggingTheOpacityToZeroMakesTheDraftClear)
{
    auto panel = make();
    panel->alphaSlider()->dragTo(-5, 176);
    EXPECT_TRUE(AnnotateColorPaletteStore::isClear(draft));
    EXPECT_FALSE(panel->applyButton()->isEnabled());
    EXPECT_EQ(selected.alphaF(), 0) << "the setting shows the transparent colour";
    panel->alphaSlider()->dragTo(176, 176);
    EXPECT_TRUE(panel->applyButton()->isEnabled());
}

// A picker control over a setting and a draft of the test's own, and a palette store in memory.
struct PickerControlTest : testing::Test {
    UserDefaults defaults{QString()};
    AnnotateColorPaletteStore store{defaults, [](const QString&) {}};
    QColor selected = SystemColors::blue();
    QColor draft = SystemColors::red();
    std::unique_ptr<AnnotateCustomColorPickerControl> control = make();
    QWidget outside;

    std::unique_ptr<AnnotateCustomColorPickerControl> make(std::optional<double> size = 22.0)
    {
        return std::make_unique<AnnotateCustomColorPickerControl>(
            Binding<QColor>{[this] { return selected; }, [this](QColor c) { selected = c; }},
            Binding<QColor>{[this] { return draft; }, [this](QColor c) { draft = c; }}, size, store);
    }
    void clickControl() { QTest::mouseClick(control.get(), Qt::LeftButton, {}, control->rect().center()); }
};

TEST_F(PickerControlTest, OpensWithTheSelectedColourAsDraftAndAppliesIntoThePalette)
{
    EXPECT_EQ(draft, SystemColors::blue()) << "the draft follows the setting from the start";
    EXPECT_EQ(control->toolTip(), u"Custom"_s);
    EXPECT_NE(qobject_cast<AnnotateAddColorSwatch*>(control->label()), nullptr);

    clickControl();
    ASSERT_TRUE(control->showsPicker());
    ASSERT_NE(control->panel(), nullptr);
    EXPECT_EQ(control->originalSelectedColor(), SystemColors::blue());
    EXPECT_EQ(control->popover()->width(), AnnotateCustomColorPickerControl::popoverWidth);
    EXPECT_EQ(control->panel()->width(), 176);
    auto* swatch = qobject_cast<AnnotateColorSwatchCircle*>(control->label());
    ASSERT_NE(swatch, nullptr) << "the draft shows as a selected swatch while open";
    EXPECT_TRUE(swatch->isSelected());

    control->panel()->spectrumField()->updateHSBA({0, 59}, {176, 118});
    const QColor mixed = selected;
    EXPECT_EQ(draft, mixed);
    control->panel()->applyButton()->click();
    EXPECT_FALSE(control->showsPicker());
    EXPECT_FALSE(control->originalSelectedColor());
    EXPECT_EQ(selected, mixed);
    EXPECT_EQ(store.customColors(), QList<QColor>{mixed});
    QApplication::processEvents();
    EXPECT_NE(qobject_cast<AnnotateAddColorSwatch*>(control->label()), nullptr);

    // The same colour again, applied with Return, adds nothing; the picker still closes with it kept.
    clickControl();
    QTest::keyClick(control->panel(), Qt::Key_Return);
    // A button's shortcut clicks it after its pressed look.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !control->showsPicker(); }));
    EXPECT_FALSE(control->showsPicker());
    EXPECT_EQ(store.customColors().size(), 1);
    EXPECT_EQ(selected, mixed);
}

TEST_F(PickerControlTest, CancelEscapeASecondClickAndAClickOutsideRestoreTheColour)
{
    const struct {
        const char* how;
        std::function<void(PickerControlTest&)> close;
    } cases[] = {
        {"Cancel", [](PickerControlTest& t) { t.control->panel()->cancelButton()->click(); }},
        {"Escape", [](PickerControlTest& t) { QTest::keyClick(t.control->panel(), Qt::Key_Escape); }},
        {"a second click on the control", [](PickerControlTest& t) { t.clickControl(); }},
        {"the popover dismissed", [](PickerControlTest& t) { t.control->popover()->hide(); }},
        {"a click on the control through its window: the press closes, it does not reopen",
         [](PickerControlTest& t) {
             QTest::mouseClick(t.control->windowHandle(), Qt::LeftButton, {}, t.control->rect().center());
         }},
        {"a click outside the popover",
         [](PickerControlTest& t) { QTest::mouseClick(t.outside.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    outside.setGeometry(600, 600, 50, 50);
    outside.show();
    control->setGeometry(100, 100, 22, 22);
    control->show();
    for (const auto& c : cases) {
        selected = SystemColors::blue();
        clickControl();
        ASSERT_TRUE(control->showsPicker()) << c.how;
        control->panel()->hueSlider()->dragTo(0, 176);
        ASSERT_NE(selected, SystemColors::blue()) << c.how;
        c.close(*this);
        // A button's shortcut clicks it after its pressed look.
        (void)QTest::qWaitFor([this] { return !control->showsPicker(); });
        QApplication::processEvents();
        EXPECT_FALSE(control->showsPicker()) << c.how;
        EXPECT_EQ(control->popover(), nullptr) << c.how;
        EXPECT_EQ(selected, SystemColors::blue()) << c.how;
        EXPECT_EQ(draft, SystemColors::blue()) << c.how;
        EXPECT_TRUE(store.customColors().isEmpty()) << c.how;
    }
}

TEST_F(PickerControlTest, ThePopoverOpensBelowTheControlOrOverItWhereTheScreenEndsAndStaysOnTheScreen)
{
    control->show();
    const QRect area = control->screen()->availableGeometry();
    const struct {
        const char* where;
        QPoint at;
        bool below;
    } cases[] = {
        {"high on the screen", area.topLeft() + QPoint(300, 40), true},
        {"low on the screen", QPoint(area.x() + 300, area.bottom() - 60), false},
        {"in the bottom right corner", area.bottomRight() - QPoint(21, 21), false},
        {"at the left edge", QPoint(area.x(), area.y() + 40), true},
    };
    for (const auto& c : cases) {
        control->move(c.at);
        clickControl();
        ASSERT_NE(control->popover(), nullptr) << c.where;
        const QRect popover = control->popover()->geometry();
        const QRect button(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.contains(popover)) << c.where;
        EXPECT_FALSE(popover.intersects(button)) << c.where << ": it does not cover the control";
        if (c.below)
            EXPECT_EQ(popover.top(), button.bottom() + 1) << c.where;
        else
            EXPECT_EQ(popover.bottom() + 1, button.top()) << c.where;
        control->panel()->cancelButton()->click();
        ASSERT_FALSE(control->showsPicker()) << c.where;
    }
}

// A host hears of the opening before the picker writes anything, and of a cancel after the
// colour from before is back; an applied colour is no cancel.
TEST_F(PickerControlTest, TheHostHearsOfTheOpeningBeforeAnyWriteAndOfTheRestoreAfterIt)
{
    QList<std::pair<QString, QColor>> heard;
    QObject::connect(control.get(), &AnnotateCustomColorPickerControl::customColorDraftBegan,
                     [&] { heard.append({u"began"_s, selected}); });
    QObject::connect(control.get(), &AnnotateCustomColorPickerControl::customColorDraftCancelled,
                     [&] { heard.append({u"cancelled"_s, selected}); });
    const struct {
        const char* how;
        std::function<void(PickerControlTest&)> close;
        bool cancels;
    } cases[] = {
        {"Cancel", [](PickerControlTest& t) { t.control->panel()->cancelButton()->click(); }, true},
        {"the popover dismissed", [](PickerControlTest& t) { t.control->popover()->hide(); }, true},
        {"Apply", [](PickerControlTest& t) { t.control->panel()->applyButton()->click(); }, false},
    };
    for (const auto& c : cases) {
        heard.clear();
        selected = SystemColors::blue();
        draft = SystemColors::green();
        clickControl();
        ASSERT_TRUE(control->showsPicker()) << c.how;
        control->panel()->hueSlider()->dragTo(0, 176);
        const QColor edited = selected;
        c.close(*this);
        QApplication::processEvents();
        QList<std::pair<QString, QColor>> expected{{u"began"_s, SystemColors::blue()}};
        if (c.cancels)
            expected.append({u"cancelled"_s, SystemColors::blue()});
        EXPECT_EQ(heard, expected) << c.how;
        EXPECT_EQ(selected, c.cancels ? SystemColors::blue() : edited) << c.how;
    }
}

TEST_F(PickerControlTest, OpeningOverAClearColourShowsThePreviousDraftAndCancelRestoresClear)
{
    selected = Qt::transparent;
    control->selectedColorDidChange();
    EXPECT_EQ(draft, SystemColors::blue()) << "a clear colour never becomes the draft";
    clickControl();
    EXPECT_EQ(selected, SystemColors::blue()) << "the setting shows the draft at once";
    EXPECT_TRUE(control->panel()->applyButton()->isEnabled());
    control->panel()->cancelButton()->click();
    EXPECT_EQ(selected.alpha(), 0);
    EXPECT_EQ(draft.alpha(), 0) << "cancel sets the draft to the clear colour too";
}

TEST_F(PickerControlTest, BothClearKeepsTheSettingClearAndApplyDoesNothing)
{
    selected = Qt::transparent;
    draft = Qt::transparent;
    control = make(std::nullopt);
    EXPECT_NE(qobject_cast<AnnotateFlexibleAddColorSwatch*>(control->label()), nullptr);
    control->resize(30, 30);
    clickControl();
    ASSERT_TRUE(control->showsPicker());
    EXPECT_NE(qobject_cast<AnnotateFlexibleColorSwatchCircle*>(control->label()), nullptr);
    expectComponents(control->panel()->hsba(), 0, 1, 1, 1, "the initial red");
    EXPECT_FALSE(control->panel()->applyButton()->isEnabled());
    EXPECT_EQ(selected.alpha(), 0);
    // Apply with a clear draft: nothing, the popover stays.
    control->panel()->applyButton()->click();
    EXPECT_TRUE(control->showsPicker());
    EXPECT_TRUE(store.customColors().isEmpty());
}

// Swatches -----------------------------------------------------------------------------------------

// The share of non-transparent pixels in the middle of a 40-point swatch, inside its ring.
double inkInside(const QColor& color, bool isSelected)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        AnnotateColorSwatchCircle::paint(painter, QRectF(0, 0, 40, 40), color, isSelected, QApplication::palette(), 1);
    }
    int inked = 0, all = 0;
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 32; ++x, ++all)
            inked += qAlpha(image.pixel(x, y)) > 40 ? 1 : 0;
    return double(inked) / all;
}

TEST(ColorSwatches, AlphaAtOrBelowAThousandthIsDrawnClearWithTheSlash)
{
    // QColor keeps alpha in 1/65535 steps: 65 is the last step at or below 0.001.
    QColor clear = SystemColors::red();
    clear.setAlpha(0);
    clear = QColor::fromRgba64(clear.rgba64().red(), clear.rgba64().green(), clear.rgba64().blue(), 65);
    QColor faint = SystemColors::red();
    faint.setAlphaF(0.0011f);
    ASSERT_TRUE(AnnotateColorPaletteStore::isClear(clear));
    ASSERT_FALSE(AnnotateColorPaletteStore::isClear(faint));
    EXPECT_GT(inkInside(clear, false), 0.02) << "the slash";
    EXPECT_GT(inkInside(clear, true), 0.02) << "a selected clear colour keeps the slash";
    EXPECT_EQ(inkInside(faint, false), 0) << "drawn as its (nearly invisible) colour";
    EXPECT_GT(inkInside(SystemColors::red(), false), 0.99);
}

TEST(ColorSwatches, GlyphSizesKeepTheirMinimums)
{
    const struct {
        std::optional<double> size;
        double deleteGlyph, deleteBacking;
        int slash, plus;
    } cases[] = {
        {std::nullopt, 10, 9, 8, 9},
        {10, 10, 9, 8, 9},
        {16, 10, 9, 8, 9},
        {30, 14.4, 12.6, 13, 14},
        {50, 24, 21, 23, 24},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AnnotateColorSwatchButton::deleteGlyphSize(c.size), c.deleteGlyph) << c.size.value_or(-1);
        EXPECT_DOUBLE_EQ(AnnotateColorSwatchButton::deleteBackingSize(c.size), c.deleteBacking) << c.size.value_or(-1);
        if (c.size) {
            EXPECT_EQ(AnnotateColorSwatchCircle::slashSymbolSize(*c.size), c.slash) << *c.size;
            EXPECT_EQ(AnnotateAddColorSwatch::plusSymbolSize(*c.size), c.plus) << *c.size;
        }
    }
}

TEST(ColorSwatches, TheDeleteBadgeRunsOnlyItsOwnAction)
{
    int chosen = 0, deleted = 0;
    AnnotateColorSwatchButton plain(SystemColors::green(), false, 24.0, {}, [&] { ++chosen; });
    EXPECT_EQ(plain.deleteButton(), nullptr);
    EXPECT_EQ(plain.size(), std::optional<double>(24.0));
    EXPECT_EQ(plain.sizeHint(), QSize(24, 24)) << "no extra room without a badge";

    AnnotateColorSwatchButton removable(SystemColors::green(), true, 24.0, [&] { ++deleted; }, [&] { ++chosen; });
    ASSERT_NE(removable.deleteButton(), nullptr);
    EXPECT_EQ(removable.deleteButton()->toolTip(), u"Delete"_s);
    QTest::mouseClick(removable.deleteButton(), Qt::LeftButton, {}, removable.deleteButton()->rect().center());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(chosen, 0);
    QTest::mouseClick(&removable, Qt::LeftButton, {}, removable.circle().center().toPoint());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(deleted, 1);

    // Without a size: the flexible circle, no frame of its own.
    AnnotateColorSwatchButton flexible(SystemColors::green(), false, std::nullopt, [&] { ++deleted; }, [&] { ++chosen; });
    EXPECT_NE(qobject_cast<AnnotateFlexibleColorSwatchCircle*>(flexible.swatch()), nullptr);
    EXPECT_TRUE(flexible.hasHeightForWidth());
    // A click outside the circle (its corner) is not a click on the swatch.
    flexible.resize(30, 30);
    QTest::mouseClick(&flexible, Qt::LeftButton, {}, QPoint(1, 29));
    EXPECT_EQ(chosen, 1);
}

} // namespace
