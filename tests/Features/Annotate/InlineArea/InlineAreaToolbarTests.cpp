#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "support/LaterReservations.h"
#include "support/TestCaptureWriter.h"
#include "support/TestToasts.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using T = AnnotationToolType;
using A = InlineAreaToolbarAction;
using Kind = AnnotateOvetPropertiesKind;

const QSizeF kPanel(1440, 900);

// A real session over one 1440 × 900 display with in-memory settings, and a panel for its controls.
struct ToolbarFixture : InlineSessionFixture {
    std::unique_ptr<InlineAreaAnnotateSession> session = InlineSessionFixture::session({{.frame = QRectF(QPointF(), kPanel)}});
    QWidget panel;

    ToolbarFixture() { panel.resize(kPanel.toSize()); }
    AnnotateState& state() { return session->state(); }
};

// Items of the deck in a form that prints.
QString describe(const InlineAreaDeckItem& item)
{
    if (std::holds_alternative<InlineAreaDeckDragger>(item))
        return u"grip"_s;
    if (std::holds_alternative<InlineAreaDeckDivider>(item))
        return u"|"_s;
    if (const auto* tool = std::get_if<T>(&item))
        return toRaw(*tool).toString();
    return tooltip(std::get<A>(item));
}

AnnotationItem filledRectangle()
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), {10, 10, 50, 40},
                          {.strokeColor = Qt::red, .fillColor = Qt::red, .strokeWidth = 3});
}

// What the session's outputs were asked, in order, over real download and upload services on a
// temporary export folder.
struct OutputsFixture : ToolbarFixture {
    struct Panels final : InlineAreaOutputPanels {
        QStringList& calls;
        explicit Panels(QStringList& calls) : calls(calls) {}
        bool pin(const QImage&, double, const InlineAreaScreenPlace&) override { return calls << u"pin"_s, true; }
        void recognizeText(const QImage&, const InlineAreaScreenPlace&) override { calls << u"text"_s; }
        void readQRCode(const QImage&, const InlineAreaScreenPlace&) override { calls << u"qr"_s; }
        void translate(const QImage&, const InlineAreaScreenPlace&) override { calls << u"translate"_s; }
    };
    struct Commands final : InlineAreaCaptureCommands {
        QStringList& calls;
        explicit Commands(QStringList& calls) : calls(calls) {}
        void captureScrolling(const QRectF&) override { calls << u"scrolling"_s; }
        void captureScrolling() override { calls << u"scrolling"_s; }
        void startRecordingFlow(const QRectF&) override { calls << u"recording"_s; }
        void startRecordingFlow() override { calls << u"recording"_s; }
        void captureOCR() override { calls << u"ocr"_s; }
    };
    struct Cloud final : CloudManaging {
        QStringList& calls;
        explicit Cloud(QStringList& calls) : calls(calls) {}
        bool isConfigured() const override { return true; }
        void reserveUpload(const QString&, ReserveCompletion done) override { answerReservationLater(std::move(done)); }
        void upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                    UploadCompletion) override
        {
            calls << u"upload"_s;
        }
        void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
    };

    QStringList calls;
    TestToasts toasts;
    TestCaptureWriter writer{logger, defaults};
    CaptureDownloadService download{{.saver = writer.saver, .fileAccess = writer.access, .toasts = toasts,
                                     .logger = logger, .clock = writer.clock, .runAfterCaptureActions = writer.afterCapture(), .savePanel = [](auto&&, auto&&) {}}};
    Cloud cloud{calls};
    CaptureCloudUploadService cloudUpload{{.cloud = cloud, .saver = writer.saver, .runAfterCaptureActions = writer.afterCapture(), .fileAccess = writer.access,
                                           .toasts = toasts, .clipboard = *QGuiApplication::clipboard()}};
    AnnotationSessionStore store{{.rootDirectory = writer.dir.filePath(u"sessions"_s), .logger = logger,
                                  .fileAccess = writer.access, .clock = writer.clock}};
    Panels panels{calls};
    Commands commands{calls};

    OutputsFixture()
    {
        InlineAreaSessionEnvironment env = environment();
        env.outputs = [this] {
            return InlineAreaSessionOutputs{
                .copyBitmap = [this](const QImage&, double, std::function<void(bool)> done) {
                    calls << u"copy"_s;
                    done(true);
                },
                .download = download,
                .cloudUpload = cloudUpload,
                .toasts = toasts,
                .playCaptureSound = [] {},
                .sessionStore = store,
                .panels = panels,
                .captureCommands = [this]() -> InlineAreaCaptureCommands* { return &commands; },
                .runLater = [](int, std::function<void()> work) { QTimer::singleShot(0, std::move(work)); },
            };
        };
        const QRectF frame(QPointF(), kPanel);
        InlineAreaAnnotateDisplay display;
        display.displayID = 1;
        display.screenFrame = display.localFrame = frame;
        display.backdropImage = displayImage({.frame = frame});
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(
            FrozenAreaCaptureSession::fromSnapshots(snapshots({{.frame = frame}})));
        session = std::make_unique<InlineAreaAnnotateSession>(
            env, 1, frame, QList{display}, frozen, ImageFormat::png(), CaptureContext{}, WindowSelectionSnapshot{}, true,
            [this](CaptureResult r) { results.push_back(std::move(r)); });
        session->beginAnnotating(QRectF(100, 100, 400, 300));
    }
};

}  // namespace

TEST(InlineAreaToolbar, DeckRowFollowsTheTablesOrder)
{
    QStringList row;
    for (const auto& item : inlineAreaDeckItems())
        row << describe(item);
    EXPECT_EQ(row.join(u", "_s),
              u"grip, rectangle, oval, line, arrow, pencil, text, tag, |, blur, highlighter, watermark, "
              "Pin to the screen, Translate, Image to Text, Read QR code, Scrollshot, |, "
              "Undo (Ctrl+Z), Download (Ctrl+S), Upload to Cloud, Quit, Save to clipboard"_s);

    ToolbarFixture t;
    InlineAreaControlDeck deck(*t.session, t.state(), {}, InlineAreaTooltipEdge::top);
    const auto items = inlineAreaDeckItems();
    ASSERT_EQ(deck.rowWidgets().size(), items.size());
    int previousRight = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        QWidget* widget = deck.rowWidgets()[i];
        if (const auto* tool = std::get_if<T>(&items[i]))
            EXPECT_EQ(widget, deck.toolButton(*tool)) << describe(items[i]);
        else if (const auto* action = std::get_if<A>(&items[i]))
            EXPECT_EQ(widget, deck.actionButton(*action)) << describe(items[i]);
        else if (std::holds_alternative<InlineAreaDeckDragger>(items[i]))
            EXPECT_EQ(widget, deck.dragger());
        // One row, 4 apart, vertically centred.
        EXPECT_EQ(widget->x(), i == 0 ? 4 : previousRight + 4) << describe(items[i]);
        EXPECT_EQ(widget->y() * 2 + widget->height(), 40) << describe(items[i]);
        previousRight = widget->geometry().right() + 1;
    }
    EXPECT_EQ(deck.size(), QSize(774, 40));
    EXPECT_EQ(deck.width(), InlineAreaLayout::defaultToolbarWidth);
}

TEST(InlineAreaToolbar, ButtonsShowTheirTablesIconsAndTooltips)
{
    const struct {
        T tool;
        InlineAreaToolbarIcon icon;
        QString tooltip;
    } tools[] = {
        {T::rectangle, InlineAreaToolbarIcon::symbol(u"rectangle"_s), u"Rectangle"_s},
        {T::filledRectangle, InlineAreaToolbarIcon::symbol(u"rectangle"_s), u"Rectangle"_s},
        {T::oval, InlineAreaToolbarIcon::symbol(u"circle"_s), u"Oval"_s},
        {T::pencil, InlineAreaToolbarIcon::symbol(u"pencil.and.scribble"_s), u"Brush"_s},
        {T::text, InlineAreaToolbarIcon::glyph(u"T"_s), u"Text"_s},
        {T::blur, InlineAreaToolbarIcon::symbol(u"checkerboard.rectangle"_s), u"Mosaic"_s},
        {T::watermark, InlineAreaToolbarIcon::symbol(u"water.waves"_s), u"Watermark"_s},
        {T::counter, InlineAreaToolbarIcon::symbol(icon(T::counter).toString()), displayName(T::counter)},
    };
    for (const auto& c : tools) {
        EXPECT_EQ(InlineAreaToolbarItems::icon(c.tool), c.icon) << toRaw(c.tool).toString();
        EXPECT_EQ(InlineAreaToolbarItems::tooltip(c.tool), c.tooltip) << toRaw(c.tool).toString();
    }
    EXPECT_EQ(icon(A::scrollshot), InlineAreaToolbarIcon::symbol(u"rectangle.expand.vertical"_s));
    EXPECT_EQ(icon(A::uploadToCloud), InlineAreaToolbarIcon::symbol(u"icloud.and.arrow.up"_s));
    EXPECT_EQ(tooltip(A::uploadToCloud), u"Upload to Cloud"_s);

    ToolbarFixture t;
    InlineAreaControlDeck deck(*t.session, t.state(), {}, InlineAreaTooltipEdge::top);
    for (const T tool : InlineAreaToolbarItems::tools()) {
        EXPECT_EQ(deck.toolButton(tool)->toolbarIcon(), InlineAreaToolbarItems::icon(tool));
        EXPECT_EQ(deck.toolButton(tool)->accessibleName(), InlineAreaToolbarItems::tooltip(tool));
    }
    for (const auto& row : kInlineAreaToolbarActions) {
        EXPECT_EQ(deck.actionButton(row.action)->toolbarIcon(), icon(row.action));
        EXPECT_EQ(deck.actionButton(row.action)->accessibleName(), row.tooltip());
    }
    EXPECT_EQ(deck.toolButton(T::selection), nullptr);
    EXPECT_EQ(deck.dragger()->accessibleName(), u"Drag to move"_s);
}

TEST(InlineAreaToolbar, ToolButtonTogglesTheStatesTool)
{
    ToolbarFixture t;
    t.defaults.set(u"annotate.rememberLastTool"_s, true);
    InlineAreaControlDeck deck(*t.session, t.state(), {}, InlineAreaTooltipEdge::top);
    deck.show();

    QTest::mouseClick(deck.toolButton(T::arrow), Qt::LeftButton);
    EXPECT_EQ(t.state().selectedTool(), T::arrow);
    EXPECT_TRUE(deck.toolButton(T::arrow)->isSelected());
    EXPECT_EQ(t.defaults.string(u"annotate.lastUsedTool"_s), u"arrow"_s);

    QTest::mouseClick(deck.toolButton(T::text), Qt::LeftButton);
    EXPECT_EQ(t.state().selectedTool(), T::text);
    EXPECT_FALSE(deck.toolButton(T::arrow)->isSelected());
    EXPECT_TRUE(deck.toolButton(T::text)->isSelected());

    // The active tool's button again: the selection tool, no button selected.
    QTest::mouseClick(deck.toolButton(T::text), Qt::LeftButton);
    EXPECT_EQ(t.state().selectedTool(), T::selection);
    for (const T tool : InlineAreaToolbarItems::tools())
        EXPECT_FALSE(deck.toolButton(tool)->isSelected()) << toRaw(tool).toString();

    // A tool chosen elsewhere shows on the deck too.
    t.state().activateTool(T::blur);
    EXPECT_TRUE(deck.toolButton(T::blur)->isSelected());
}

TEST(InlineAreaToolbar, UndoIsDisabledWithoutHistory)
{
    ToolbarFixture t;
    InlineAreaControlDeck deck(*t.session, t.state(), {}, InlineAreaTooltipEdge::top);
    deck.show();
    InlineAreaToolbarButton* undo = deck.actionButton(A::undo);
    ASSERT_FALSE(t.state().canUndo());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->foreground(), OvetDadevovizaTheme::iconDisabled(ColorScheme::light));
    for (const auto& row : kInlineAreaToolbarActions)
        if (row.action != A::undo)
            EXPECT_TRUE(deck.actionButton(row.action)->isEnabled()) << row.tooltip();

    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_FALSE(t.state().canUndo());

    const AnnotationItem item = filledRectangle();
    t.state().saveState();
    t.state().setAnnotations({item});
    ASSERT_TRUE(t.state().canUndo());
    EXPECT_TRUE(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_TRUE(t.state().annotations().isEmpty());
    EXPECT_FALSE(undo->isEnabled());
}

TEST(InlineAreaToolbar, QuitEndsTheSessionCancelled)
{
    ToolbarFixture t;
    InlineAreaControlDeck deck(*t.session, t.state(), {}, InlineAreaTooltipEdge::top);
    deck.show();
    QTest::mouseClick(deck.actionButton(A::quit), Qt::LeftButton);
    EXPECT_TRUE(t.session->didComplete());
    ASSERT_EQ(t.results.size(), 1u);
    ASSERT_NE(t.results[0].error(), nullptr);
    EXPECT_EQ(t.results[0].error()->kind(), CaptureError::Kind::cancelled);
    QTest::mouseClick(deck.actionButton(A::quit), Qt::LeftButton);
    EXPECT_EQ(t.results.size(), 1u);
}

TEST(InlineAreaToolbar, ButtonColoursFollowSelectionHoverAndEnabled)
{
    QWidget host;
    host.resize(100, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    InlineAreaToolbarButton button(InlineAreaToolbarIcon::symbol(u"circle"_s), u"Oval"_s, InlineAreaTooltipEdge::top,
                                   &host);
    button.move(20, 20);
    button.show();
    const ColorScheme light = ColorScheme::light;
    using namespace OvetDadevovizaTheme;

    EXPECT_EQ(button.foreground(), icon(light));
    EXPECT_EQ(button.background().alpha(), 0);

    QTest::mouseMove(host.windowHandle(), QPoint(36, 36));
    ASSERT_TRUE(button.isHovering());
    EXPECT_EQ(button.background(), hoverBackground(light));
    EXPECT_EQ(button.background().rgba(), qRgba(31, 35, 41, 20));

    button.setSelected(true);
    EXPECT_EQ(button.background(), selectedBackground(light));
    EXPECT_EQ(button.foreground(), selectedIcon(light));

    button.setSelected(false);
    button.setEnabled(false);
    EXPECT_EQ(button.background().alpha(), 0) << "a disabled button never hovers";
    EXPECT_EQ(button.foreground(), iconDisabled(light));

    QPalette dark = button.palette();
    dark.setColor(QPalette::Window, QColor(43, 45, 49));
    button.setPalette(dark);
    button.setEnabled(true);
    EXPECT_EQ(button.background(), hoverBackground(ColorScheme::dark));
    EXPECT_EQ(button.foreground(), icon(ColorScheme::dark));

    QTest::mouseMove(host.windowHandle(), QPoint(90, 90));
    EXPECT_FALSE(button.isHovering());
}

TEST(InlineAreaToolbar, GripRunsTheMoveGesture)
{
    const auto dots = InlineAreaDragger::dotRects(QSizeF(20, 32));
    EXPECT_EQ(dots.front(), QRectF(5.5, 8.25, 2.5, 2.5));
    EXPECT_EQ(dots.back(), QRectF(12, 21.25, 2.5, 2.5));

    ToolbarFixture t;
    t.panel.show();
    std::vector<std::pair<QPointF, QPointF>> changes, ends;
    InlineAreaMoveGesture gesture{
        .minimumDistance = 2,
        .changed = [&](QPointF translation, QPointF location) { changes.emplace_back(translation, location); },
        .ended = [&](QPointF translation, QPointF location) { ends.emplace_back(translation, location); },
    };
    InlineAreaControlDeck deck(*t.session, t.state(), gesture, InlineAreaTooltipEdge::top, &t.panel);
    deck.move(100, 200);
    deck.show();
    InlineAreaDragger* grip = deck.dragger();

    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(grip, QPoint(11, 10));
    EXPECT_TRUE(changes.empty()) << "under the minimum distance";
    QTest::mouseMove(grip, QPoint(20, 16));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(25, 16));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, QPointF(10, 6));
    // The grip sits 4 into the deck at (100, 200), centred in its 40 points.
    EXPECT_EQ(changes[0].second, QPointF(100 + 4 + 20, 200 + 4 + 16));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, QPointF(15, 6));

    // A click without travel is no drag.
    QTest::mouseClick(grip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
}

TEST(InlineAreaToolbar, MeasuredWidthsAreRoundedAndTakenOnRealChange)
{
    const struct {
        double reported, stored;
        std::optional<double> accepted;
    } cases[] = {
        {774, 774, std::nullopt}, {774.3, 774, 775}, {774.6, 775, std::nullopt}, {320.2, 0, 321},
        {0, 320, std::nullopt},   {-5, 0, std::nullopt}, {std::nan(""), 0, std::nullopt}, {776, 775.4, 776},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaMeasurement::acceptedWidth(c.reported, c.stored), c.accepted)
            << c.reported << " over " << c.stored;
}

TEST(InlineAreaToolbar, CaretAnchorTool)
{
    ToolbarFixture t;
    AnnotateState& s = t.state();
    const struct {
        const char* name;
        T tool;
        QList<AnnotationItem> selected;
        Kind kind;
        std::optional<T> anchor;
    } cases[] = {
        {"the active tool of the kind", T::pencil, {}, Kind::shape, T::pencil},
        {"a selected filled rectangle: the rectangle button", T::selection, {filledRectangle()}, Kind::shape, T::rectangle},
        {"filled-rectangle tool, nothing selected: no button", T::filledRectangle, {}, Kind::shape, std::nullopt},
        {"text kind", T::selection, {}, Kind::text, T::text},
        {"mosaic kind", T::arrow, {}, Kind::mosaic, T::blur},
        {"highlight kind", T::selection, {}, Kind::highlight, T::highlighter},
        {"watermark kind", T::selection, {}, Kind::watermark, T::watermark},
    };
    for (const auto& c : cases) {
        s.setSelectedTool(c.tool);
        s.setAnnotations(c.selected);
        AnnotateState::IdSet ids;
        for (const auto& item : c.selected)
            ids.insert(item.id());
        s.setSelectedAnnotationIds(ids);
        EXPECT_EQ(InlineAreaAnnotatingControls::propertiesAnchorTool(c.kind, s), c.anchor) << c.name;
    }
}

TEST(InlineAreaToolbar, EdgesOfTooltipsCaretAndMenus)
{
    using In = InlineAreaAnnotatingControls::LayoutInput;
    const struct {
        const char* name;
        In input;
        InlineAreaTooltipEdge deckTooltips;
        InlineAreaCaretEdge caret;
        InlineAreaTooltipEdge barTooltips;
        bool menuUp;
    } cases[] = {
        {"below with room for menus", {{400, 100, 600, 300}, kPanel, {}, Kind::shape},
         InlineAreaTooltipEdge::top, InlineAreaCaretEdge::top, InlineAreaTooltipEdge::bottom, false},
        {"bar bottom less than 240 above the bottom limit", {{400, 100, 600, 500}, kPanel, {}, Kind::shape},
         InlineAreaTooltipEdge::top, InlineAreaCaretEdge::top, InlineAreaTooltipEdge::bottom, true},
        {"toolbar above with room: bar above it", {{400, 500, 600, 360}, kPanel, {}, Kind::shape},
         InlineAreaTooltipEdge::top, InlineAreaCaretEdge::bottom, InlineAreaTooltipEdge::top, true},
        {"toolbar top under 34 below the inset", {{400, 80, 600, 810}, kPanel, {10, 0, 0, 0}, std::nullopt},
         InlineAreaTooltipEdge::bottom, InlineAreaCaretEdge::top, InlineAreaTooltipEdge::bottom, true},
    };
    for (const auto& c : cases) {
        const InlineAreaControlsLayout l = InlineAreaAnnotatingControls::layout(c.input);
        EXPECT_EQ(l.deckTooltipEdge, c.deckTooltips) << c.name;
        if (!c.input.kind)
            continue;
        EXPECT_EQ(l.caretEdge, c.caret) << c.name;
        EXPECT_EQ(l.propertiesTooltipEdge, c.barTooltips) << c.name;
        EXPECT_EQ(l.menuOpensUpward, c.menuUp) << c.name;
    }
}

TEST(InlineAreaToolbar, HostPlacesTheDeckAndThePropertiesBar)
{
    ToolbarFixture t;
    t.panel.show();
    InlineAreaAnnotatingControls controls(*t.session, &t.panel);
    controls.show();
    const QRectF selection(400, 100, 600, 300);
    controls.update(selection, kPanel, {}, {});

    InlineAreaControlDeck* deck = controls.deck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->parentWidget(), &t.panel);
    EXPECT_EQ(deck->geometry(), QRect(226, 408, 774, 40)) << "8 below the selection, right edges aligned";
    EXPECT_TRUE(deck->isVisible());
    EXPECT_EQ(controls.propertiesBar(), nullptr) << "the selection tool has no properties";
    EXPECT_TRUE(controls.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(deck->actionButton(A::save)->tooltipEdge(), InlineAreaTooltipEdge::top);

    // Close under the top of the display the tooltips open downwards.
    controls.update({400, 80, 600, 810}, kPanel, {}, {});
    EXPECT_EQ(deck->y(), 32) << "8 above the selection";
    EXPECT_EQ(deck->actionButton(A::save)->tooltipEdge(), InlineAreaTooltipEdge::bottom);
    controls.update(selection, kPanel, {}, {});

    // The text tool: first drawn under the deck's middle at the default width; once the deck is
    // measured, the caret points at the Text button.
    t.state().activateTool(T::text);
    InlineAreaPropertiesBar* bar = controls.propertiesBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->kind(), Kind::text);
    EXPECT_TRUE(controls.toolCenters().empty());
    EXPECT_EQ(controls.currentLayout().placement.caretX,
              InlineAreaControlGeometry::placement(selection, kPanel, true, controls.propertiesWidths().contains(Kind::text)
                                                       ? controls.propertiesWidths().at(Kind::text) : 0,
                                                   {}, 774, std::nullopt).caretX);
    QCoreApplication::processEvents();
    ASSERT_EQ(controls.toolCenters().size(), 10u);
    const double textCenter = controls.toolCenters().at(T::text);
    EXPECT_EQ(textCenter, 28 + 5 * 36 + 16);
    const double measured = controls.propertiesWidths().contains(Kind::text) ? controls.propertiesWidths().at(Kind::text) : 0;
    const auto expected = InlineAreaControlGeometry::placement(selection, kPanel, true, measured, {}, 774, textCenter);
    EXPECT_EQ(controls.currentLayout().placement, expected);
    EXPECT_EQ(bar->caretX(), expected.caretX);
    EXPECT_EQ(bar->caretEdge(), InlineAreaCaretEdge::top);
    // At its natural size, centred on its frame to the nearest point.
    EXPECT_NEAR(QRectF(bar->geometry()).center().x(), expected.propertiesFrame.center().x(), 0.5);
    EXPECT_NEAR(QRectF(bar->geometry()).center().y(), expected.propertiesFrame.center().y(), 0.5);

    // Moving the selection drags both along.
    controls.update(selection.translated(-100, 50), kPanel, {}, {});
    EXPECT_EQ(deck->geometry(), QRect(126, 458, 774, 40));

    // Back to the selection tool: the bar goes.
    t.state().toggleOvetTool(T::text);
    EXPECT_EQ(controls.propertiesBar(), nullptr);

    controls.setVisible(false);
    EXPECT_FALSE(deck->isVisible());
    controls.setVisible(true);
    EXPECT_TRUE(deck->isVisible());
}

// On a display narrower than the deck (a small screen at scale 2) the deck wraps into rows that
// fit between the padded edges, every button on it and none over another, and the overlay keeps
// its chrome clear of the deck as it lies.
TEST(InlineAreaToolbar, OnANarrowDisplayTheDeckWrapsIntoRowsThatFit)
{
    ToolbarFixture t;
    t.panel.show();
    InlineAreaAnnotatingControls controls(*t.session, &t.panel);
    controls.show();
    const struct {
        QSizeF display;
        int rows;
    } cases[] = {{{1440, 900}, 1}, {{960, 540}, 1}, {{806, 540}, 1}, {{805, 540}, 2}, {{683, 384}, 2}, {{420, 300}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display.width() << " x " << c.display.height());
        const QRectF selection(c.display.width() / 2 - 60, 40, 120, 60);
        controls.update(selection, c.display, {}, {});
        QCoreApplication::processEvents();
        InlineAreaControlDeck* deck = controls.deck();
        EXPECT_EQ(deck->rowCount(), c.rows);
        const QRect placed = deck->geometry();
        EXPECT_GE(placed.left(), 16);
        EXPECT_LE(placed.x() + placed.width(), c.display.width() - 16);
        EXPECT_GE(placed.top(), 16);
        EXPECT_LE(placed.y() + placed.height(), c.display.height() - 16);
        EXPECT_FALSE(QRectF(placed).intersects(selection));
        QList<QRect> buttons;
        for (QWidget* widget : deck->rowWidgets()) {
            if (!qobject_cast<InlineAreaToolbarButton*>(widget))
                continue;
            EXPECT_TRUE(widget->isVisibleTo(deck));
            EXPECT_TRUE(deck->rect().contains(widget->geometry()));
            for (const QRect& other : buttons)
                EXPECT_FALSE(other.intersects(widget->geometry()));
            buttons.append(widget->geometry());
        }
        EXPECT_EQ(buttons.size(), 20);

        InlineAreaOverlayChrome::Values v;
        v.phase = InlineAreaAnnotatePhase::annotating;
        v.selection = selection;
        v.hostsToolbar = true;
        v.containerSize = c.display;
        const std::optional<QRectF> obstacle = InlineAreaOverlayChrome::layout(v, false).toolbarObstacle;
        ASSERT_TRUE(obstacle);
        EXPECT_EQ(obstacle->height(), placed.height());
        EXPECT_NEAR(obstacle->center().x(), QRectF(placed).center().x(), 0.5);
        EXPECT_NEAR(obstacle->center().y(), QRectF(placed).center().y(), 0.5);
    }
}

TEST(InlineAreaToolbar, DeletingTheHostRemovesItsBars)
{
    ToolbarFixture t;
    t.panel.show();
    auto* controls = new InlineAreaAnnotatingControls(*t.session, &t.panel);
    controls->update({400, 100, 600, 300}, kPanel, {}, {});
    t.state().activateTool(T::blur);
    QPointer<QWidget> deck = controls->deck();
    QPointer<QWidget> bar = controls->propertiesBar();
    ASSERT_TRUE(deck && bar);
    delete controls;
    EXPECT_TRUE(deck.isNull());
    EXPECT_TRUE(bar.isNull());
}

TEST(InlineAreaToolbar, EachActionRunsTheSessionOperationItNames)
{
    const struct {
        A action;
        QStringList calls;  // what the outputs were asked, in order
        bool ends;          // the session is over afterwards
    } cases[] = {
        {A::pin, {u"pin"_s}, true},
        {A::translate, {u"translate"_s}, false},
        {A::imageToText, {u"text"_s}, false},
        {A::readQRCode, {u"qr"_s}, false},
        {A::scrollshot, {u"scrolling"_s}, true},
        {A::download, {u"saved"_s}, true},
        {A::uploadToCloud, {u"saved"_s, u"upload"_s}, true},
        {A::save, {u"copy"_s}, true},
    };
    for (const auto& c : cases) {
        OutputsFixture t;
        ASSERT_EQ(t.session->phase(), InlineAreaAnnotatePhase::annotating);
        InlineAreaControlDeck deck(*t.session, t.state(), {}, InlineAreaTooltipEdge::top, &t.panel);
        deck.show();
        QTest::mouseClick(deck.actionButton(c.action), Qt::LeftButton);
        const bool done = QTest::qWaitFor([&] {
            if (!t.writer.announced.isEmpty() && !t.calls.contains(u"saved"_s))
                t.calls << u"saved"_s;
            return t.calls.size() >= c.calls.size() && !t.session->isOutputPending();
        }, 10000);
        EXPECT_TRUE(done) << tooltip(c.action);
        EXPECT_EQ(t.calls, c.calls) << tooltip(c.action);
        EXPECT_EQ(t.session->didComplete(), c.ends) << tooltip(c.action);
        EXPECT_FALSE(t.state().canUndo()) << tooltip(c.action);
    }
}
