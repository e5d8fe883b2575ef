#include "AnnotateStateFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = AnnotateOvetPropertiesKind;
using T = AnnotationToolType;

const QColor kRed(245, 74, 69);
const QColor kYellow(255, 198, 10);
const QColor kDarkText(31, 35, 41);

AnnotationItem item(AnnotationType type, AnnotationProperties properties = {.strokeColor = kRed, .strokeWidth = 3},
                    QRectF bounds = {100, 100, 120, 60})
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, std::move(properties));
}

AnnotationItem arrow()
{
    const ArrowGeometry geometry({100, 100}, {220, 160}, ArrowStyle::straight, std::nullopt, ArrowType::tapered);
    return item(AnnotationType::arrow(geometry), {.strokeColor = kRed, .strokeWidth = 3}, geometry.bounds());
}

AnnotationItem text(TextPresentation presentation = TextPresentation::plain, QColor color = kRed, double fontSize = 16)
{
    AnnotationProperties p{.strokeColor = color, .strokeWidth = 3, .fontSize = fontSize, .textPresentation = presentation};
    if (usesBubble(presentation)) {
        p.fillColor = color;
        p.strokeColor = Qt::white;
    }
    return item(AnnotationType::text(u"Note"_s), p);
}

AnnotationItem tag(double fontSize = 14)
{
    return item(AnnotationType::text(u"A"_s),
                {.strokeColor = Qt::white, .fillColor = kRed, .strokeWidth = 3, .fontSize = fontSize,
                 .textPresentation = TextPresentation::tag, .calloutTailTarget = QPointF(90, 130)});
}

AnnotationItem blur(BlurType type = BlurType::pixelated)
{
    return item(AnnotationType::blur(type), {.strokeColor = kRed, .strokeWidth = 8});
}

AnnotationItem highlightShape(HighlightShape shape = HighlightShape::rectangle)
{
    return item(AnnotationType::highlightShape(shape), {.strokeColor = kYellow, .strokeWidth = 3, .opacity = 0.4});
}

AnnotationItem watermark()
{
    return item(AnnotationType::watermark(u"Draft"_s), {.strokeColor = kRed, .strokeWidth = 3, .opacity = 0.3});
}

// An in-place surface over its own settings, with the annotations a case selects. Texts are measured
// by the state's own rules.
struct OvetEditor {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = make();

    std::unique_ptr<AnnotateState> make()
    {
        auto deps = f.dependencies();
        deps.resizedTextBounds = [](const AnnotateState& s, const QUuid& id, const QString& text,
                                    const AnnotationProperties& p, const QRectF& current) {
            return s.resizedTextBounds(id, text, p, current);
        };
        auto made = std::make_unique<AnnotateState>(
            deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(800, 600)}, false);
        made->setToolSurface(AnnotateToolSurface::inlineCapture);
        return made;
    }
    // Adds and selects the items.
    QList<QUuid> select(const QList<AnnotationItem>& items)
    {
        AnnotateState::IdSet ids;
        QList<QUuid> ordered;
        for (const AnnotationItem& i : items) {
            ids.insert(i.id());
            ordered.append(i.id());
        }
        state->setAnnotations(items);
        state->setSelectedAnnotationIds(ids);
        return ordered;
    }
    const AnnotationItem& annotation(const QUuid& id) const
    {
        for (const AnnotationItem& i : state->annotations())
            if (i.id() == id)
                return i;
        throw std::out_of_range("no annotation");
    }
    AnnotateOvetDrawSettings saved() const { return AnnotateOvetDrawSettings::load(f.defaults); }
};

}  // namespace

TEST(AnnotateStateOvetTools, PropertiesBarFollowsTheTargetsOrTheTool)
{
    const struct {
        const char* name;
        QList<AnnotationItem> selected;
        T tool;
        std::optional<Kind> kind;
    } cases[] = {
        {"nothing selected, selection tool", {}, T::selection, std::nullopt},
        {"nothing selected, pencil", {}, T::pencil, Kind::shape},
        {"nothing selected, blur", {}, T::blur, Kind::mosaic},
        {"a rectangle, an arrow and a brush stroke", {item(AnnotationType::rectangle()), arrow(),
                                                       item(AnnotationType::path({{0, 0}, {9, 9}}))}, T::text, Kind::shape},
        {"a tag", {tag()}, T::rectangle, Kind::tag},
        {"a text with a tag", {text(), tag()}, T::rectangle, std::nullopt},
        {"a rectangle with a counter", {item(AnnotationType::rectangle()), counterItem(1)}, T::rectangle, std::nullopt},
        {"counters only", {counterItem(1), counterItem(2)}, T::rectangle, std::nullopt},
        {"a freehand highlight and a shape", {item(AnnotationType::highlight({{0, 0}, {9, 9}})), highlightShape()},
         T::rectangle, Kind::highlight},
    };
    for (const auto& c : cases) {
        OvetEditor e;
        e.state->setSelectedTool(c.tool);
        e.select(c.selected);
        EXPECT_EQ(e.state->ovetPropertiesKind(), c.kind) << c.name;
    }

    OvetEditor e;
    e.select({item(AnnotationType::rectangle())});
    for (auto mode : {AnnotateEditorMode::mockup, AnnotateEditorMode::preview}) {
        e.state->setEditorMode(mode);
        EXPECT_EQ(e.state->ovetPropertiesKind(), std::nullopt);
    }
}

TEST(AnnotateStateOvetTools, WithNothingSelectedChoicesBecomeTheSavedSettings)
{
    OvetEditor e;
    AnnotateState& s = *e.state;
    s.setOvetThickness(AnnotateOvetThickness::large);
    s.setOvetColor(AnnotateOvetColor::blue);
    s.setOvetFontSize(100);
    s.setOvetTextStyle(AnnotateOvetTextStyle::outline);
    s.setOvetTagSize(AnnotateOvetThickness::medium);
    s.setOvetMosaicEffect(BlurType::hexagonal);
    s.setOvetMosaicMode(AnnotateOvetMosaicMode::point);
    s.setOvetMosaicIntensity(25, true);
    s.setOvetHighlightShape(HighlightShape::ellipse);
    s.setOvetHighlightOpacity(0.02, true);
    s.setOvetWatermarkText(u"abcdefghijklmnopqrstuvwxy"_s);
    s.setOvetWatermarkOpacity(0.9, true);

    AnnotateOvetDrawSettings expected;
    expected.thickness = AnnotateOvetThickness::large;
    expected.color = AnnotateOvetColor::blue;
    expected.fontSize = 72;
    expected.textStyle = AnnotateOvetTextStyle::outline;
    expected.tagSize = AnnotateOvetThickness::medium;
    expected.mosaicEffect = BlurType::pixelated;
    expected.mosaicMode = AnnotateOvetMosaicMode::point;
    expected.mosaicIntensity = 20;
    expected.highlightShape = HighlightShape::ellipse;
    expected.highlightOpacity = 0.1;
    expected.watermarkText = u"abcdefghijklmnopqrst"_s;
    expected.watermarkOpacity = 0.65;
    EXPECT_EQ(s.ovetDrawSettings(), expected);
    EXPECT_EQ(e.saved(), expected);
    EXPECT_FALSE(s.hasUnsavedOvetDrawSettings());
    EXPECT_EQ(s.undoStackDepth(), 0);
    EXPECT_FALSE(s.hasUnsavedChanges());
    // The editor's single-value fields follow.
    EXPECT_EQ(s.blurType(), BlurType::pixelated);
    EXPECT_EQ(s.watermarkText(), u"abcdefghijklmnopqrst"_s);

    // Getters answer from the settings.
    EXPECT_EQ(s.ovetThickness(), AnnotateOvetThickness::large);
    EXPECT_EQ(s.ovetColor(), AnnotateOvetColor::blue);
    EXPECT_EQ(s.ovetFontSize(), 72);
    EXPECT_EQ(s.ovetTextStyle(), AnnotateOvetTextStyle::outline);
    EXPECT_EQ(s.ovetTagSize(), AnnotateOvetThickness::medium);
    EXPECT_EQ(s.ovetMosaicEffect(), BlurType::pixelated);
    EXPECT_EQ(s.ovetMosaicIntensity(), 20);
    EXPECT_EQ(s.ovetHighlightShape(), HighlightShape::ellipse);
    EXPECT_EQ(s.ovetHighlightOpacity(), 0.1);
    EXPECT_EQ(s.ovetWatermarkText(), u"abcdefghijklmnopqrst"_s);
    EXPECT_EQ(s.ovetWatermarkOpacity(), 0.65);

    // A later in-place session starts with them.
    OvetEditor next;
    next.f.defaults.set(AnnotateOvetDrawSettings::defaultsKey, e.f.defaults.data(AnnotateOvetDrawSettings::defaultsKey).value());
    EXPECT_EQ(next.make()->ovetDrawSettings(), expected);
}

TEST(AnnotateStateOvetTools, ThicknessOfSeveralShapesIsOneUndoStep)
{
    OvetEditor e;
    const QList<QUuid> ids = e.select({item(AnnotationType::rectangle()), arrow()});
    e.state->setOvetThickness(AnnotateOvetThickness::large);
    for (const QUuid& id : ids)
        EXPECT_EQ(e.annotation(id).properties.strokeWidth, 8);
    EXPECT_EQ(e.state->undoStackDepth(), 1);
    EXPECT_EQ(e.state->ovetThickness(), AnnotateOvetThickness::large);
    EXPECT_EQ(e.saved().thickness, AnnotateOvetThickness::large);

    e.state->undo();
    for (const QUuid& id : ids)
        EXPECT_EQ(e.annotation(id).properties.strokeWidth, 3);
}

TEST(AnnotateStateOvetTools, ValuesReadBackFromTheFirstTarget)
{
    const struct {
        const char* name;
        AnnotationItem target;
        AnnotateOvetThickness thickness;
        AnnotateOvetThickness tagSize;
        std::optional<AnnotateOvetColor> color;
    } cases[] = {
        {"width 4 is small", item(AnnotationType::rectangle(), {.strokeColor = kRed, .strokeWidth = 4}),
         AnnotateOvetThickness::small, AnnotateOvetThickness::small, AnnotateOvetColor::red},
        {"width 6.5 is medium", item(AnnotationType::rectangle(), {.strokeColor = kYellow, .strokeWidth = 6.5}),
         AnnotateOvetThickness::medium, AnnotateOvetThickness::small, AnnotateOvetColor::yellow},
        {"a colour off the palette", item(AnnotationType::rectangle(), {.strokeColor = QColor(200, 20, 200), .strokeWidth = 8}),
         AnnotateOvetThickness::large, AnnotateOvetThickness::small, std::nullopt},
        {"a translucent palette colour", item(AnnotationType::rectangle(), {.strokeColor = QColor(245, 74, 69, 120), .strokeWidth = 3}),
         AnnotateOvetThickness::small, AnnotateOvetThickness::small, std::nullopt},
        {"tag size 16 is small", tag(16), AnnotateOvetThickness::small, AnnotateOvetThickness::small, AnnotateOvetColor::red},
        {"tag size 21 is medium", tag(21), AnnotateOvetThickness::small, AnnotateOvetThickness::medium, AnnotateOvetColor::red},
        {"a label shows its bubble", text(TextPresentation::label, kYellow), AnnotateOvetThickness::small,
         AnnotateOvetThickness::small, AnnotateOvetColor::yellow},
    };
    for (const auto& c : cases) {
        OvetEditor e;
        e.select({c.target});
        EXPECT_EQ(e.state->ovetThickness(), c.thickness) << c.name;
        EXPECT_EQ(e.state->ovetTagSize(), c.tagSize) << c.name;
        EXPECT_EQ(e.state->ovetColor(), c.color) << c.name;
    }

    OvetEditor e;
    e.select({item(AnnotationType::highlight({{0, 0}, {5, 5}}), {.strokeColor = kYellow, .strokeWidth = 3, .opacity = 0.2}),
              highlightShape(HighlightShape::ellipse)});
    EXPECT_EQ(e.state->ovetHighlightShape(), HighlightShape::ellipse) << "freehand strokes are passed over";
    EXPECT_EQ(e.state->ovetHighlightOpacity(), 0.4);
}

TEST(AnnotateStateOvetTools, ColourGoesWhereEachKindShowsIt)
{
    const struct {
        const char* name;
        AnnotationItem target;
        QColor stroke;
        QColor fill;
        qsizetype undoSteps;
    } cases[] = {
        {"a label", text(TextPresentation::label), kDarkText, kYellow, 1},
        {"a plain text", text(), kYellow, Qt::transparent, 1},
        {"a tag", tag(), kDarkText, kYellow, 1},
        {"a filled rectangle", item(AnnotationType::filledRectangle(), {.strokeColor = kRed, .fillColor = kRed, .strokeWidth = 3}),
         kYellow, kYellow, 1},
        {"a yellow text already", text(TextPresentation::plain, kYellow), kYellow, Qt::transparent, 0},
        {"a mosaic", blur(), kRed, Qt::transparent, 0},
    };
    for (const auto& c : cases) {
        OvetEditor e;
        const QUuid id = e.select({c.target}).front();
        e.state->setOvetColor(AnnotateOvetColor::yellow);
        EXPECT_EQ(e.annotation(id).properties.strokeColor.rgba(), c.stroke.rgba()) << c.name;
        EXPECT_EQ(e.annotation(id).properties.fillColor.rgba(), c.fill.rgba()) << c.name;
        EXPECT_EQ(e.state->undoStackDepth(), c.undoSteps) << c.name;
        EXPECT_EQ(e.saved().color, AnnotateOvetColor::yellow) << c.name;
    }

    OvetEditor mixed;
    const QList<QUuid> ids = mixed.select({item(AnnotationType::rectangle()), counterItem(1)});
    mixed.state->setOvetColor(AnnotateOvetColor::blue);
    EXPECT_EQ(mixed.annotation(ids.front()).properties.strokeColor.rgba(), kRed.rgba());
    EXPECT_EQ(mixed.state->undoStackDepth(), 0);
    EXPECT_EQ(mixed.saved().color, AnnotateOvetColor::blue);
}

TEST(AnnotateStateOvetTools, TextStyleMakesTheTextOverInItsPaletteColour)
{
    OvetEditor e;
    AnnotationItem callout = text(TextPresentation::callout);
    callout.properties.calloutTailTarget = QPointF(50, 50);
    const QList<QUuid> ids = e.select({text(), callout, text(TextPresentation::plain, QColor(10, 200, 250))});
    e.state->setOvetDrawSettings([] {
        AnnotateOvetDrawSettings s;
        s.color = AnnotateOvetColor::blue;
        return s;
    }());
    const QRectF before = e.annotation(ids[0]).bounds;

    e.state->setOvetTextStyle(AnnotateOvetTextStyle::fill);
    const AnnotationItem& red = e.annotation(ids[0]);
    EXPECT_EQ(red.properties.textPresentation, TextPresentation::label);
    EXPECT_EQ(red.properties.fillColor.rgba(), kRed.rgba());
    EXPECT_EQ(red.properties.strokeColor.rgba(), QColor(Qt::white).rgba());
    EXPECT_NE(red.bounds, before) << "measured again for the bubble";
    const AnnotationItem& formerCallout = e.annotation(ids[1]);
    EXPECT_EQ(formerCallout.properties.textPresentation, TextPresentation::label);
    EXPECT_EQ(formerCallout.properties.fillColor.rgba(), kRed.rgba());
    EXPECT_EQ(formerCallout.properties.calloutTailTarget, std::nullopt);
    EXPECT_EQ(e.annotation(ids[2]).properties.fillColor.rgba(), color(AnnotateOvetColor::blue).rgba())
        << "a colour off the palette takes the stored one";
    EXPECT_EQ(e.state->undoStackDepth(), 1);
    EXPECT_TRUE(e.state->hasUnsavedChanges());
    EXPECT_EQ(e.saved().textStyle, AnnotateOvetTextStyle::fill);

    e.state->undo();
    EXPECT_EQ(e.annotation(ids[0]).properties.textPresentation, TextPresentation::plain);
    EXPECT_EQ(e.annotation(ids[0]).bounds, before);
}

TEST(AnnotateStateOvetTools, TargetsTakeTheirRangeWhileTheSettingsKeepTheStoredRange)
{
    const struct {
        const char* name;
        AnnotationItem target;
        std::function<void(AnnotateState&)> choose;
        std::function<double(const AnnotationItem&)> onTarget;
        double targetValue;
        std::function<double(const AnnotateOvetDrawSettings&)> inSettings;
        double storedValue;
    } cases[] = {
        {"font size 100", text(), [](AnnotateState& s) { s.setOvetFontSize(100); },
         [](const AnnotationItem& i) { return i.properties.fontSize; }, 100,
         [](const AnnotateOvetDrawSettings& s) { return s.fontSize; }, 72},
        {"font size 8", text(), [](AnnotateState& s) { s.setOvetFontSize(8); },
         [](const AnnotationItem& i) { return i.properties.fontSize; }, 8,
         [](const AnnotateOvetDrawSettings& s) { return s.fontSize; }, 12},
        {"tag size large", tag(), [](AnnotateState& s) { s.setOvetTagSize(AnnotateOvetThickness::large); },
         [](const AnnotationItem& i) { return i.properties.fontSize; }, 24,
         [](const AnnotateOvetDrawSettings& s) { return double(s.tagSize); }, double(AnnotateOvetThickness::large)},
        {"mosaic strength 0", blur(), [](AnnotateState& s) { s.setOvetMosaicIntensity(0, true); },
         [](const AnnotationItem& i) { return i.properties.strokeWidth; }, 1,
         [](const AnnotateOvetDrawSettings& s) { return s.mosaicIntensity; }, 1},
        {"mosaic strength 25", blur(), [](AnnotateState& s) { s.setOvetMosaicIntensity(25, true); },
         [](const AnnotationItem& i) { return i.properties.strokeWidth; }, 20,
         [](const AnnotateOvetDrawSettings& s) { return s.mosaicIntensity; }, 20},
        {"highlight opacity 0.02", highlightShape(), [](AnnotateState& s) { s.setOvetHighlightOpacity(0.02, true); },
         [](const AnnotationItem& i) { return i.properties.opacity; }, 0.05,
         [](const AnnotateOvetDrawSettings& s) { return s.highlightOpacity; }, 0.1},
        {"highlight opacity 0.9", highlightShape(), [](AnnotateState& s) { s.setOvetHighlightOpacity(0.9, true); },
         [](const AnnotationItem& i) { return i.properties.opacity; }, 0.65,
         [](const AnnotateOvetDrawSettings& s) { return s.highlightOpacity; }, 0.65},
        {"watermark opacity 0.02", watermark(), [](AnnotateState& s) { s.setOvetWatermarkOpacity(0.02, true); },
         [](const AnnotationItem& i) { return i.properties.opacity; }, 0.05,
         [](const AnnotateOvetDrawSettings& s) { return s.watermarkOpacity; }, 0.1},
        {"hexagonal mosaic", blur(), [](AnnotateState& s) { s.setOvetMosaicEffect(BlurType::hexagonal); },
         [](const AnnotationItem& i) { return double(i.type.as<AnnotationType::Blur>()->blurType); }, double(BlurType::hexagonal),
         [](const AnnotateOvetDrawSettings& s) { return double(s.mosaicEffect); }, double(BlurType::pixelated)},
        {"ellipse highlight", highlightShape(), [](AnnotateState& s) { s.setOvetHighlightShape(HighlightShape::ellipse); },
         [](const AnnotationItem& i) { return double(i.type.as<AnnotationType::HighlightArea>()->shape); },
         double(HighlightShape::ellipse), [](const AnnotateOvetDrawSettings& s) { return double(s.highlightShape); },
         double(HighlightShape::ellipse)},
    };
    for (const auto& c : cases) {
        OvetEditor e;
        const QUuid id = e.select({c.target}).front();
        c.choose(*e.state);
        EXPECT_DOUBLE_EQ(c.onTarget(e.annotation(id)), c.targetValue) << c.name;
        EXPECT_DOUBLE_EQ(c.inSettings(e.saved()), c.storedValue) << c.name;
        EXPECT_EQ(e.state->undoStackDepth(), 1) << c.name;
        EXPECT_TRUE(e.state->hasUnsavedChanges()) << c.name;
    }
}

TEST(AnnotateStateOvetTools, WatermarkTextIsCutAndRecordsNoUndoStep)
{
    OvetEditor e;
    const QUuid id = e.select({watermark()}).front();
    e.state->setOvetWatermarkText(u"0123456789abcdefghijKLMNO"_s);
    EXPECT_EQ(e.annotation(id).type.as<AnnotationType::Watermark>()->text, u"0123456789abcdefghij"_s);
    EXPECT_EQ(e.state->ovetWatermarkText(), u"0123456789abcdefghij"_s);
    EXPECT_EQ(e.saved().watermarkText, u"0123456789abcdefghij"_s);
    EXPECT_EQ(e.state->undoStackDepth(), 0);
}

TEST(AnnotateStateOvetTools, ASliderDragIsOneUndoStepAndOneSave)
{
    for (bool withTarget : {true, false}) {
        OvetEditor e;
        std::optional<QUuid> id;
        if (withTarget)
            id = e.select({blur()}).front();
        QList<QByteArray> writes;
        QObject::connect(&e.f.defaults, &UserDefaults::changed, [&](const QString& key) {
            if (key == AnnotateOvetDrawSettings::defaultsKey)
                writes.append(e.f.defaults.data(key).value_or(QByteArray()));
        });

        e.state->beginOvetSliderEdit();
        for (double value : {9.0, 12.0, 15.0})
            e.state->setOvetMosaicIntensity(value, false);
        EXPECT_TRUE(writes.isEmpty());
        EXPECT_TRUE(e.state->hasUnsavedOvetDrawSettings());
        e.state->endOvetSliderEdit();

        ASSERT_EQ(writes.size(), 1) << withTarget;
        EXPECT_EQ(AnnotateOvetDrawSettings::decoded(writes.front())->mosaicIntensity, 15);
        EXPECT_EQ(e.state->undoStackDepth(), withTarget ? 1 : 0);
        if (id) {
            EXPECT_EQ(e.annotation(*id).properties.strokeWidth, 15);
            e.state->undo();
            EXPECT_EQ(e.annotation(*id).properties.strokeWidth, 8);
        }
        // An equal choice afterwards writes nothing.
        e.state->setOvetMosaicIntensity(15, true);
        EXPECT_EQ(writes.size(), 1);
    }
}

TEST(AnnotateStateOvetTools, ToolButtonsToggleBackToSelection)
{
    OvetEditor e;
    e.state->toggleOvetTool(T::arrow);
    EXPECT_EQ(e.state->selectedTool(), T::arrow);
    e.state->toggleOvetTool(T::text);
    EXPECT_EQ(e.state->selectedTool(), T::text);
    e.state->toggleOvetTool(T::text);
    EXPECT_EQ(e.state->selectedTool(), T::selection);
}
