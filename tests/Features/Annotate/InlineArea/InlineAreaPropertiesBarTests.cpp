#include "Features/Annotate/InlineArea/InlineAreaPropertiesBar.h"
#include "Features/Annotate/InlineArea/InlineAreaPropertyControls.h"

#include "../State/AnnotateStateFixture.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Kind = AnnotateOvetPropertiesKind;

AnnotationItem item(AnnotationType type, AnnotationProperties properties = {.strokeColor = QColor(245, 74, 69), .strokeWidth = 3})
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), QRectF(100, 100, 120, 60), std::move(properties));
}

AnnotationItem highlightShape()
{
    return item(AnnotationType::highlightShape(HighlightShape::rectangle),
                {.strokeColor = QColor(255, 198, 10), .strokeWidth = 3, .opacity = 0.4});
}

const QStringList kSwatches{u"color.red"_s,   u"color.yellow"_s, u"color.green"_s, u"color.blue"_s,
                            u"color.black"_s, u"color.grey"_s,   u"color.white"_s};
const QStringList kDots{u"thickness.small"_s, u"thickness.medium"_s, u"thickness.large"_s};

// A bar in a window of its own over an in-place editor state with an 800 × 600 image.
struct PropertiesBarTest : testing::Test {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = makeState();
    QStringList toasts;
    QWidget window;
    std::unique_ptr<InlineAreaPropertiesBar> bar;

    std::unique_ptr<AnnotateState> makeState()
    {
        f.showToast = [this](const QString& message, auto...) {
            toasts.append(message);
            return std::optional<AppToastHandle>();
        };
        auto made = f.withImage(AnnotateStateFixture::image(800, 600), false);
        made->setToolSurface(AnnotateToolSurface::inlineCapture);
        return made;
    }

    PropertiesBarTest() { window.resize(900, 500); }

    InlineAreaPropertiesBar& show(Kind kind)
    {
        bar = std::make_unique<InlineAreaPropertiesBar>(*state, kind, &window);
        bar->move(100, 300);
        bar->show();
        window.show();
        QCoreApplication::processEvents();
        return *bar;
    }

    QUuid select(const QList<AnnotationItem>& items)
    {
        AnnotateState::IdSet ids;
        for (const AnnotationItem& i : items)
            ids.insert(i.id());
        state->setSelectedTool(AnnotationToolType::selection);
        state->setAnnotations(items);
        state->setSelectedAnnotationIds(ids);
        return items.front().id();
    }

    const AnnotationItem& annotation(const QUuid& id) const
    {
        return *std::ranges::find(state->annotations(), id, &AnnotationItem::id);
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = bar->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    static bool isNamed(const QWidget* w) { return !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s); }

    // The named controls of the bar, left to right (not the named parts inside them).
    QStringList controlNames() const
    {
        QList<QWidget*> named;
        for (QWidget* w : bar->findChildren<QWidget*>()) {
            bool inside = false;
            for (QWidget* up = w->parentWidget(); up != bar.get(); up = up->parentWidget())
                inside = inside || isNamed(up);
            if (isNamed(w) && !inside && w->isVisibleTo(bar.get()))
                named.append(w);
        }
        std::ranges::sort(named, {}, [this](QWidget* w) { return w->mapTo(bar.get(), QPoint(0, 0)).x(); });
        QStringList names;
        for (QWidget* w : named)
            names.append(w->objectName());
        return names;
    }

    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    bool isSelected(const QString& name) const { return control<InlineAreaValueButton>(name)->isSelected(); }

    QStringList selected(const QStringList& names) const
    {
        QStringList result;
        for (const QString& name : names)
            if (isSelected(name))
                result.append(name);
        return result;
    }

    QColor dotColor(const QString& name) const
    {
        return static_cast<InlineAreaThicknessDot*>(control<InlineAreaPropertyButton>(name)->label())->color();
    }

    // A press, `moves` moves across the slider and a release.
    void drag(InlineAreaSlider* slider, int moves)
    {
        const int y = slider->height() / 2;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, y));
        for (int i = 1; i <= moves; ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(10 + i * 8, y), slider->mapToGlobal(QPointF(10 + i * 8, y)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(10 + moves * 8, y));
    }

    int savesOfTheSettings(const std::function<void()>& action)
    {
        QSignalSpy saves(&f.defaults, &UserDefaults::changed);
        action();
        return int(std::ranges::count_if(saves, [](const QList<QVariant>& args) {
            return args.at(0).toString() == AnnotateOvetDrawSettings::defaultsKey;
        }));
    }
};

}  // namespace

TEST_F(PropertiesBarTest, EachKindShowsItsControlsInOrderAndReportsItsWidth)
{
    const QString d = u"divider"_s;
    const struct {
        Kind kind;
        QStringList controls;
        std::optional<double> width;  // none: depends on the font's text width
    } cases[] = {
        {Kind::shape, kDots + QStringList{d} + kSwatches, 8 + 88 + 4 + 9 + 4 + 166 + 8},
        {Kind::text, QStringList{u"textStyle.normal"_s, u"textStyle.fill"_s, u"textStyle.outline"_s, u"fontSize"_s, d} + kSwatches,
         8 + 88 + 4 + 60 + 4 + 9 + 4 + 166 + 8},
        {Kind::tag, kDots + QStringList{d} + kSwatches, 8 + 88 + 4 + 9 + 4 + 166 + 8},
        {Kind::mosaic,
         {u"mosaicEffect.pixelated"_s, u"mosaicEffect.gaussian"_s, u"mosaicEffect.solid"_s, d, u"autoBlur"_s,
          u"mosaicMode.point"_s, u"mosaicMode.rectangle"_s, d, u"slider.mosaicIntensity"_s},
         std::nullopt},
        {Kind::highlight,
         QStringList{u"highlightShape.rectangle"_s, u"highlightShape.ellipse"_s, u"highlightShape.roundedRectangle"_s, d,
                     u"slider.highlightOpacity"_s, d} + kSwatches,
         8 + 88 + 4 + 9 + 4 + 104 + 4 + 9 + 4 + 166 + 8},
        {Kind::watermark, QStringList{u"watermarkText"_s, d, u"slider.watermarkOpacity"_s, d} + kSwatches,
         8 + 168 + 4 + 9 + 4 + 104 + 4 + 9 + 4 + 166 + 8},
    };
    for (const auto& c : cases) {
        show(c.kind);
        EXPECT_EQ(controlNames(), c.controls) << int(c.kind);
        if (c.width) {
            EXPECT_EQ(bar->contentWidth(), *c.width) << int(c.kind);
        }
        EXPECT_EQ(bar->size(), QSize(int(bar->contentWidth()), 40)) << int(c.kind);
    }

    // Another kind lays the bar out again and reports the new width.
    show(Kind::shape);
    QSignalSpy widths(bar.get(), &InlineAreaPropertiesBar::contentWidthChanged);
    bar->setKind(Kind::text);
    ASSERT_EQ(widths.size(), 1);
    EXPECT_EQ(widths.front().front().toDouble(), 351);
    EXPECT_EQ(controlNames().value(3), u"fontSize"_s);
}

TEST_F(PropertiesBarTest, OnFirstUseEachLayoutShowsTheDefaults)
{
    show(Kind::shape);
    EXPECT_EQ(dotColor(u"thickness.small"_s), OvetDadevovizaTheme::brandBlue());
    EXPECT_EQ(dotColor(u"thickness.medium"_s), OvetDadevovizaTheme::secondaryText(ColorScheme::light));
    EXPECT_EQ(selected(kDots), QStringList{}) << "no dot is ever marked selected";
    EXPECT_EQ(selected(kSwatches), QStringList{u"color.red"_s});

    show(Kind::text);
    EXPECT_EQ(selected({u"textStyle.normal"_s, u"textStyle.fill"_s, u"textStyle.outline"_s}), QStringList{u"textStyle.normal"_s});
    EXPECT_EQ(control<InlineAreaFontSizeCombo>(u"fontSize"_s)->fontSize(), 16);

    show(Kind::mosaic);
    EXPECT_EQ(selected({u"mosaicEffect.pixelated"_s, u"mosaicEffect.gaussian"_s, u"mosaicEffect.solid"_s, u"mosaicMode.point"_s,
                        u"mosaicMode.rectangle"_s}),
              (QStringList{u"mosaicEffect.pixelated"_s, u"mosaicMode.rectangle"_s}));
    EXPECT_EQ(control<InlineAreaSlider>(u"slider.mosaicIntensity"_s)->value(), 8);
    EXPECT_EQ(control<InlineAreaSlider>(u"slider.mosaicIntensity"_s)->maximum(), 20);

    show(Kind::highlight);
    EXPECT_TRUE(isSelected(u"highlightShape.rectangle"_s));
    EXPECT_DOUBLE_EQ(control<InlineAreaSlider>(u"slider.highlightOpacity"_s)->value(), 0.4);

    show(Kind::watermark);
    EXPECT_EQ(control<InlineAreaWatermarkField>(u"watermarkText"_s)->text(), u"Dezavovuru V"_s);
    EXPECT_EQ(control<InlineAreaWatermarkField>(u"watermarkText"_s)->placeholderText(), u"Enter up to 20 characters"_s);
    EXPECT_DOUBLE_EQ(control<InlineAreaSlider>(u"slider.watermarkOpacity"_s)->value(), 0.3);
}

TEST_F(PropertiesBarTest, AClickChangesTheSelectedAnnotationAndTheRememberedSetting)
{
    const QColor kBlue = color(AnnotateOvetColor::blue);
    const struct {
        const char* name;
        Kind kind;
        AnnotationItem selected;
        QString control;
        std::function<bool(const AnnotateState&, const AnnotationItem&)> changed;
    } cases[] = {
        {"thickness", Kind::shape, item(AnnotationType::rectangle()), u"thickness.large"_s,
         [](const AnnotateState& s, const AnnotationItem& a) {
             return s.ovetThickness() == AnnotateOvetThickness::large && a.properties.strokeWidth == 8;
         }},
        {"colour", Kind::shape, item(AnnotationType::oval()), u"color.blue"_s,
         [&](const AnnotateState& s, const AnnotationItem& a) {
             return s.ovetColor() == AnnotateOvetColor::blue && a.properties.strokeColor == kBlue;
         }},
        {"text style", Kind::text, item(AnnotationType::text(u"Note"_s), {.strokeColor = Qt::red, .strokeWidth = 3, .fontSize = 16}),
         u"textStyle.outline"_s,
         [](const AnnotateState& s, const AnnotationItem& a) {
             return s.ovetTextStyle() == AnnotateOvetTextStyle::outline && a.properties.textPresentation == TextPresentation::outline;
         }},
        {"tag size", Kind::tag,
         item(AnnotationType::text(u"A"_s), {.strokeColor = Qt::white, .fillColor = Qt::red, .strokeWidth = 3, .fontSize = 14,
                                             .textPresentation = TextPresentation::tag, .calloutTailTarget = QPointF(90, 130)}),
         u"thickness.medium"_s,
         [](const AnnotateState& s, const AnnotationItem& a) {
             return s.ovetTagSize() == AnnotateOvetThickness::medium && a.properties.fontSize == 18;
         }},
        {"mosaic effect", Kind::mosaic, item(AnnotationType::blur(BlurType::pixelated)), u"mosaicEffect.gaussian"_s,
         [](const AnnotateState& s, const AnnotationItem& a) {
             return s.ovetMosaicEffect() == BlurType::gaussian && a.type.as<AnnotationType::Blur>()->blurType == BlurType::gaussian;
         }},
        {"highlight shape", Kind::highlight, highlightShape(), u"highlightShape.ellipse"_s,
         [](const AnnotateState& s, const AnnotationItem& a) {
             return s.ovetHighlightShape() == HighlightShape::ellipse
                 && a.type.as<AnnotationType::HighlightArea>()->shape == HighlightShape::ellipse;
         }},
    };
    for (const auto& c : cases) {
        const QUuid id = select({c.selected});
        show(c.kind);
        click(c.control);
        EXPECT_TRUE(c.changed(*state, annotation(id))) << c.name;
        EXPECT_EQ(AnnotateOvetDrawSettings::load(f.defaults), state->ovetDrawSettings()) << c.name << ": saved at once";
        if (!c.control.startsWith(u"thickness"_s)) {
            EXPECT_TRUE(isSelected(c.control)) << c.name << ": the bar shows the new value";
        }
    }

    // The mosaic mode is only remembered: the selected blur keeps its form, the button follows the setting.
    const QUuid blur = select({item(AnnotationType::blur(BlurType::pixelated))});
    show(Kind::mosaic);
    const AnnotationItem before = annotation(blur);
    click(u"mosaicMode.point"_s);
    EXPECT_EQ(state->ovetDrawSettings().mosaicMode, AnnotateOvetMosaicMode::point);
    EXPECT_EQ(annotation(blur), before);
    EXPECT_TRUE(isSelected(u"mosaicMode.point"_s));
}

TEST_F(PropertiesBarTest, ShowsTheFirstSelectedAnnotationsValues)
{
    // Two rectangles: the first one's large stroke in a colour off the palette.
    const QUuid first = select({item(AnnotationType::rectangle(), {.strokeColor = QColor(10, 200, 200), .strokeWidth = 8}),
                                item(AnnotationType::rectangle())});
    show(Kind::shape);
    EXPECT_EQ(dotColor(u"thickness.large"_s), OvetDadevovizaTheme::brandBlue());
    EXPECT_EQ(dotColor(u"thickness.small"_s), OvetDadevovizaTheme::secondaryText(ColorScheme::light));
    EXPECT_EQ(selected(kSwatches), QStringList{});

    click(u"color.green"_s);
    EXPECT_EQ(annotation(first).properties.strokeColor, color(AnnotateOvetColor::green));
    EXPECT_EQ(selected(kSwatches), QStringList{u"color.green"_s});

    // A blur of an effect the bar does not offer marks no effect; the mode shows the setting.
    select({item(AnnotationType::blur(BlurType::hexagonal))});
    state->setOvetMosaicMode(AnnotateOvetMosaicMode::point);
    show(Kind::mosaic);
    EXPECT_EQ(selected({u"mosaicEffect.pixelated"_s, u"mosaicEffect.gaussian"_s, u"mosaicEffect.solid"_s, u"mosaicMode.point"_s,
                        u"mosaicMode.rectangle"_s}),
              QStringList{u"mosaicMode.point"_s});
}

TEST_F(PropertiesBarTest, ASliderDragIsOneUndoStepAndOneSave)
{
    const QUuid id = select({highlightShape()});
    show(Kind::highlight);
    auto* slider = control<InlineAreaSlider>(u"slider.highlightOpacity"_s);
    const qsizetype depth = state->undoStackDepth();

    int savesDuringDrag = -1;
    const int saves = savesOfTheSettings([&] {
        QSignalSpy duringDrag(&f.defaults, &UserDefaults::changed);
        const int y = slider->height() / 2;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, y));
        for (int x = 20; x <= 90; x += 10) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), slider->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(slider, &move);
        }
        savesDuringDrag = int(duringDrag.size());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(90, y));
    });
    EXPECT_EQ(savesDuringDrag, 0);
    EXPECT_EQ(saves, 1);
    const double dragged = annotation(id).properties.opacity;
    EXPECT_GT(dragged, 0.4);
    EXPECT_LE(dragged, 0.65);
    EXPECT_DOUBLE_EQ(slider->value(), state->ovetHighlightOpacity());
    EXPECT_DOUBLE_EQ(AnnotateOvetDrawSettings::load(f.defaults).highlightOpacity, state->ovetDrawSettings().highlightOpacity);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    state->undo();
    EXPECT_DOUBLE_EQ(annotation(id).properties.opacity, 0.4);

    // With nothing selected only the setting moves.
    state->setSelectedAnnotationIds({});
    const qsizetype before = state->undoStackDepth();
    drag(slider, 5);
    EXPECT_EQ(state->undoStackDepth(), before);
    EXPECT_GT(state->ovetDrawSettings().highlightOpacity, 0.1);
}

TEST_F(PropertiesBarTest, ADragCutShortByAnotherLayoutStillEndsTheEdit)
{
    const QUuid id = select({highlightShape()});
    show(Kind::highlight);
    auto* slider = control<InlineAreaSlider>(u"slider.highlightOpacity"_s);
    const int y = slider->height() / 2;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(90, y));
    ASSERT_TRUE(slider->isEditing());
    bar->setKind(Kind::shape);
    EXPECT_DOUBLE_EQ(AnnotateOvetDrawSettings::load(f.defaults).highlightOpacity, state->ovetDrawSettings().highlightOpacity)
        << "the interrupted drag's value is saved";

    // The next drag is an undo step of its own.
    bar->setKind(Kind::highlight);
    const qsizetype depth = state->undoStackDepth();
    drag(control<InlineAreaSlider>(u"slider.highlightOpacity"_s), 3);
    EXPECT_EQ(state->undoStackDepth(), depth + 1);
    EXPECT_LT(annotation(id).properties.opacity, 0.65);
}

TEST_F(PropertiesBarTest, TheFontSizeComboPicksAListedSize)
{
    const QUuid id = select({item(AnnotationType::text(u"Note"_s), {.strokeColor = Qt::red, .strokeWidth = 3, .fontSize = 16})});
    show(Kind::text);
    auto* combo = control<InlineAreaFontSizeCombo>(u"fontSize"_s);
    click(u"fontSize"_s);
    ASSERT_TRUE(combo->isOpen());
    InlineAreaFontSizeMenu* menu = combo->menu();
    // Below the field, 4 points under it, over the bar's window.
    EXPECT_EQ(menu->parentWidget(), &window);
    const QPointF fieldTop = combo->mapTo(&window, QPointF(0, 0));
    EXPECT_EQ(menu->mapTo(&window, menu->listRect().topLeft()), fieldTop + QPointF(0, 30));
    EXPECT_EQ(menu->listRect().size(), QSizeF(60, 224));

    // Hovering from 18 straight onto 20 leaves 20 marked.
    for (const int index : {3, 4}) {
        const QPointF at = menu->rowRect(index).center();
        QMouseEvent move(QEvent::MouseMove, at, menu->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(menu, &move);
    }
    EXPECT_EQ(menu->hoveredSize(), 20);

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rowRect(7).center().toPoint());
    EXPECT_EQ(state->ovetFontSize(), 36);
    EXPECT_EQ(annotation(id).properties.fontSize, 36);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->fontSize(), 36);

    // Opening upward the list covers the field but its lowest 4 points.
    bar->setMenuOpensUpward(true);
    click(u"fontSize"_s);
    menu = combo->menu();
    EXPECT_EQ(menu->mapTo(&window, menu->listRect().bottomLeft()), fieldTop + QPointF(0, 22));

    // A combo that goes away open comes back closed.
    bar->setKind(Kind::shape);
    bar->setKind(Kind::text);
    EXPECT_FALSE(control<InlineAreaFontSizeCombo>(u"fontSize"_s)->isOpen());
}

TEST(InlineAreaFontSizeCombo, ShowsTheRoundedSizeAndMarksTheNearRow)
{
    const struct {
        double fontSize;
        QString shown;
        std::optional<double> marked;
    } cases[] = {
        {16, u"16"_s, 16}, {15.5, u"16"_s, std::nullopt}, {12.4, u"12"_s, 12}, {14.5, u"15"_s, std::nullopt},
        {14.4, u"14"_s, 14}, {13, u"13"_s, std::nullopt}, {72, u"72"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InlineAreaFontSizeCombo::displayText(c.fontSize), c.shown) << c.fontSize;
        std::optional<double> marked;
        for (const double row : InlineAreaFontSizeCombo::sizes)
            if (InlineAreaFontSizeCombo::marks(row, c.fontSize))
                marked = row;
        EXPECT_EQ(marked, c.marked) << c.fontSize;
    }
}

// The empty field's prompt is shown whole, the field keeping its size: a system font too wide
// for it at 12 points draws the prompt smaller, the typed text keeps 12.
TEST_F(PropertiesBarTest, TheEmptyWatermarkFieldShowsItsWholePrompt)
{
    show(Kind::watermark);
    auto* field = control<InlineAreaWatermarkField>(u"watermarkText"_s);
    field->clear();
    ASSERT_EQ(field->size(), QSize(168, 26));
    const QString prompt = field->placeholderText();
    const QFont fitted = field->promptFont();
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(prompt), 168 - 16) << "at " << fitted.pixelSize() << " px";
    EXPECT_EQ(field->font().pixelSize(), 12);

    // Drawn: ink from the padding on, and not the elided prompt's "…" width short.
    QImage image(field->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    field->render(&image);
    int lastInk = -1;
    for (int x = 0; x < image.width() - 2; ++x)
        for (int y = 4; y < image.height() - 4; ++y)
            if (qGray(image.pixel(x, y)) < 200)
                lastInk = std::max(lastInk, x);
    EXPECT_NEAR(lastInk, 8 + QFontMetricsF(fitted).horizontalAdvance(prompt), 3);
}

TEST_F(PropertiesBarTest, TheWatermarkFieldKeepsTwentyCharacters)
{
    const QUuid id = select({item(AnnotationType::watermark(u"Draft"_s), {.strokeColor = Qt::red, .strokeWidth = 3, .opacity = 0.3})});
    show(Kind::watermark);
    auto* field = control<InlineAreaWatermarkField>(u"watermarkText"_s);
    EXPECT_EQ(field->text(), u"Draft"_s);

    const QString twenty = u"abcdefghijklmnopqrst"_s;
    field->selectAll();
    QApplication::clipboard()->setText(twenty + u"0123456789"_s);
    field->paste();
    EXPECT_EQ(state->ovetWatermarkText(), twenty);
    EXPECT_EQ(annotation(id).type.as<AnnotationType::Watermark>()->text, twenty);
    EXPECT_EQ(field->text(), twenty);

    // A 21st character is dropped; the field shows the stored text again.
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(state->ovetWatermarkText(), twenty);
    EXPECT_EQ(field->text(), twenty);

    // A flag and a letter with its combining accent are one character each.
    const QString flag = u"\U0001F1EB\U0001F1F7"_s;
    const QString accented = u"e\u0301"_s;
    field->clear();
    QApplication::clipboard()->setText(QString(18, u'a') + flag + accented + u"zz"_s);
    field->paste();
    EXPECT_EQ(state->ovetWatermarkText(), QString(18, u'a') + flag + accented);

    QSignalSpy changes(state.get(), &AnnotateState::ovetDrawSettingsChanged);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(changes.size(), 0);
}

// The button runs the editor state's sensitive-data scan and follows it: disabled with a spinner
// while it runs. Without text recognition the scan ends by saying so.
TEST_F(PropertiesBarTest, AutoBlurRunsTheStatesRedactionScanAndFollowsIt)
{
    show(Kind::mosaic);
    auto* button = control<InlineAreaPropertyButton>(u"autoBlur"_s);
    auto* spinner = button->findChild<QWidget*>(u"autoBlur.spinner"_s);
    auto* wand = button->findChild<QWidget*>(u"autoBlur.wand"_s);
    ASSERT_TRUE(spinner && wand);

    click(u"autoBlur"_s);
    EXPECT_EQ(toasts, QStringList{L10n::AnnotateUI::autoRedactionScanning()});
    ASSERT_TRUE(state->isSensitiveRedactionScanning());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(spinner->isVisibleTo(button));
    EXPECT_FALSE(wand->isVisibleTo(button));
    click(u"autoBlur"_s);
    EXPECT_EQ(toasts.size(), 1) << "a disabled button starts no second scan";

    waitForBackgroundWork();
    EXPECT_FALSE(state->isSensitiveRedactionScanning());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(wand->isVisibleTo(button));
    EXPECT_FALSE(spinner->isVisibleTo(button));
    EXPECT_EQ(toasts.value(1), L10n::Common::featureNotAvailableYet(u"Text recognition"_s));
}

TEST_F(PropertiesBarTest, TheBackdropFollowsTheBarWithItsCaret)
{
    show(Kind::shape);
    // The window's other child, drawn under the bar with room for the shadow and the caret's tip.
    QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeAll(bar.get());
    ASSERT_EQ(children.size(), 1);
    QWidget* backdrop = children.front();
    EXPECT_TRUE(backdrop->geometry().contains(bar->geometry().adjusted(-7, -7, 7, 7)));
    bar->move(200, 100);
    EXPECT_TRUE(backdrop->geometry().contains(bar->geometry().adjusted(-7, -7, 7, 7)));
    bar->hide();
    EXPECT_FALSE(backdrop->isVisible());
    bar->show();
    EXPECT_TRUE(backdrop->isVisible());
    bar.reset();
    EXPECT_TRUE(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
}

TEST(InlineAreaCaretShape, PointsOutOfItsEdge)
{
    const QRectF bar(10, 20, 200, 40);
    EXPECT_EQ((InlineAreaCaretShape{50, InlineAreaCaretEdge::top}.path(bar)),
              QPolygonF({{54, 21}, {60, 14}, {66, 21}, {54, 21}}));
    EXPECT_EQ((InlineAreaCaretShape{50, InlineAreaCaretEdge::bottom}.path(bar)),
              QPolygonF({{54, 59}, {60, 66}, {66, 59}, {54, 59}}));
}

TEST(InlineAreaPropertyButton, SizeAndBackground)
{
    QWidget host;
    const auto make = [&](std::optional<int> width, QSize labelSize) {
        auto* label = new QWidget;
        label->setFixedSize(labelSize);
        return new InlineAreaPropertyButton({.tooltip = u"Tip"_s, .width = width}, label, {}, &host);
    };
    EXPECT_EQ(make(24, {10, 10})->sizeHint(), QSize(28, 28));
    EXPECT_EQ(make(std::nullopt, {70, 14})->sizeHint(), QSize(70, 28));
    EXPECT_EQ(make(std::nullopt, {70, 14})->accessibleName(), u"Tip"_s);

    InlineAreaPropertyButton* button = make(28, {10, 10});
    int clicks = 0;
    auto* counted = new InlineAreaPropertyButton({.tooltip = u"Tip"_s, .width = std::nullopt}, nullptr, [&] { ++clicks; }, &host);
    counted->resize(28, 28);
    QTest::mouseClick(counted, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(counted->isSelected()) << "a click never toggles the shown selection";

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->backgroundColor(), OvetDadevovizaTheme::hoverBackground(ColorScheme::light));
    button->setEnabled(false);
    EXPECT_EQ(button->backgroundColor(), std::nullopt);
    button->setSelected(true);
    EXPECT_EQ(button->backgroundColor(), OvetDadevovizaTheme::selectedBackground(ColorScheme::light));
}
