#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"

#include "Features/Annotate/Components/CanvasInteractionBridge.h"
#include "Features/Annotate/State/AnnotateTextLayout.h"

#include "../State/AnnotateStateFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TextEditOverlayGeometry;

namespace {

void expectRect(const QRectF& actual, const QRectF& expected, const std::string& name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << name;
}

AnnotationItem text(const QString& content, QRectF bounds, TextPresentation presentation = TextPresentation::plain,
                    std::optional<QPointF> tail = std::nullopt)
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::text(content), bounds,
                          {.strokeColor = Qt::blue, .fillColor = Qt::yellow, .fontSize = 20,
                           .textPresentation = presentation, .calloutTailTarget = tail});
}

// An editor over a 400 × 300 image shown at scale 1, with the overlay inside a window beside a
// line edit that can take the focus away.
struct TextEditFixture : AnnotateStateFixture {
    std::unique_ptr<AnnotateState> state = withImage(400, 300);
    CanvasInteractionBridge bridge;
    QWidget window;
    QLineEdit* elsewhere = new QLineEdit(&window);
    QWidget* canvasArea = new QWidget(&window);
    AnnotateTextEditOverlay* overlay = new AnnotateTextEditOverlay(*state, &bridge, canvasArea);

    TextEditFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(elsewhere);
        layout->addWidget(canvasArea);
        canvasArea->setFixedSize(400, 300);
        overlay->setGeometry(0, 0, 400, 300);
        overlay->setGeometryContext(1, QRectF(0, 0, 400, 300));
    }
    // Adds the annotation, selects it and starts editing it with one undo step for the session.
    QUuid edit(const AnnotationItem& item)
    {
        AnnotateState::Annotations all = state->annotations();
        all.append(item);
        state->setAnnotations(all);
        state->setSelectedAnnotationId(item.id());
        state->beginTextEditing(item.id(), true);
        return item.id();
    }
    const AnnotationItem* annotation(const QUuid& id) const
    {
        for (const AnnotationItem& item : state->annotations()) {
            if (item.id() == id)
                return &item;
        }
        return nullptr;
    }
    QString textOf(const QUuid& id) const
    {
        const AnnotationItem* item = annotation(id);
        return item ? item->type.as<AnnotationType::Text>()->text : u"<gone>"_s;
    }
    UndoIsolatedTextView* view() const { return overlay->textView(); }
    void type(const QString& keys) const
    {
        view()->moveCursor(QTextCursor::End);
        QTest::keyClicks(view(), keys);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(view(), key, modifiers);
    }
    bool showAndFocus()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitFor([this] { return view() && !view()->wantsInitialFocus() && view()->hasFocus(); });
    }
};

}  // namespace

TEST(AnnotateTextEditOverlay, TheEditorFrameSitsOnTheAnnotationsTopLeftAndIsNeverTooSmall)
{
    const struct {
        const char* name;
        QRectF bounds, canvasBounds;
        double scale;
        QRectF frame;
    } cases[] = {
        {"narrow text at scale 1", {50, 100, 10, 20}, {0, 0, 400, 300}, 1, {50, 180, 30, 20}},
        {"zero height", {50, 100, 40, 0}, {0, 0, 400, 300}, 1, {50, 200, 40, 1}},
        {"scale 2", {100, 50, 80, 20}, {0, 0, 400, 300}, 2, {200, 460, 160, 40}},
        {"shifted canvas bounds", {100, 50, 80, 20}, {-100, 20, 400, 300}, 1, {200, 250, 80, 20}},
    };
    for (const auto& c : cases)
        expectRect(editorFrame(displayBounds(c.bounds, c.canvasBounds, c.scale)), c.frame, c.name);
    EXPECT_EQ(displayPoint({100, 50}, {0, 0, 400, 300}, 2), QPointF(200, 500));
}

TEST(AnnotateTextEditOverlay, BubbleRadiusIsAutomaticOrCappedByTheShorterSide)
{
    const QRectF r(0, 0, 40, 20);
    const struct {
        double cornerRadius, fontSize, radius;
    } cases[] = {{0, 10, 2.4}, {30, 10, 9.2}, {5, 10, 5}, {-1, 10, 2.4}, {0, 100, 2.4}};
    for (const auto& c : cases)
        EXPECT_NEAR((TextBubbleShape{std::nullopt, c.fontSize, c.cornerRadius}.radius(r)), c.radius, 1e-9) << c.cornerRadius;

    // A tail below the bubble reaches down in y-down space.
    const QPainterPath tailed = TextBubbleShape{QPointF(30, 40), 10, 0}.path(r);
    EXPECT_NEAR(tailed.boundingRect().bottom(), 40, 0.5);
    EXPECT_NEAR(tailed.boundingRect().top(), 0, 0.5);
}

TEST(AnnotateTextEditOverlay, ShowsOnlyForAnEditedTextAnnotationAndTellsTheBridge)
{
    TextEditFixture f;
    EXPECT_EQ(f.view(), nullptr);
    EXPECT_TRUE(f.overlay->testAttribute(Qt::WA_TransparentForMouseEvents));

    const AnnotationItem box = rectangleItem({10, 10, 50, 50});
    f.state->setAnnotations({box});
    f.state->setEditingTextAnnotationId(box.id());
    EXPECT_EQ(f.view(), nullptr);
    f.state->setEditingTextAnnotationId(QUuid::createUuid());
    EXPECT_EQ(f.view(), nullptr);

    f.edit(text(u"Hello"_s, {50, 100, 120, 30}));
    ASSERT_NE(f.view(), nullptr);
    EXPECT_EQ(f.view()->plainText(), u"Hello"_s);
    EXPECT_EQ(f.bridge.textEditor.data(), f.view());
    expectRect(*f.overlay->editorFrame(), {50, 170, 120, 30}, "frame");
    EXPECT_EQ(f.view()->geometry(), QRect(50, 170, 120, 30));
    EXPECT_FALSE(f.overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(f.view()->isUndoRedoEnabled());

    f.state->finishTextEditing();
    EXPECT_EQ(f.view(), nullptr);
    EXPECT_EQ(f.bridge.textEditor.data(), nullptr);
    EXPECT_TRUE(f.overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(AnnotateTextEditOverlay, TheEditorTakesTheAnnotationsFontColourAndInsetsAtItsScale)
{
    TextEditFixture f;
    f.overlay->setGeometryContext(2, QRectF(0, 0, 400, 300));
    f.edit(text(u"Label"_s, {20, 20, 100, 40}, TextPresentation::label));
    UndoIsolatedTextView* view = f.view();
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->font().pointSizeF() * view->logicalDpiY() / 72.0, 40, 1e-6);
    EXPECT_EQ(view->palette().color(QPalette::Text), QColor(Qt::blue));
    const QTextFrameFormat frame = view->document()->rootFrame()->frameFormat();
    const QSizeF inset = AnnotateTextLayout::textEditorInset(2, TextPresentation::label, 20);
    EXPECT_NEAR(inset.width(), 22, 1e-9);
    EXPECT_NEAR(inset.height(), 12.8, 1e-9);
    EXPECT_NEAR(frame.leftMargin(), inset.width(), 1e-9);
    EXPECT_NEAR(frame.topMargin(), inset.height(), 1e-9);
}

TEST(AnnotateTextEditOverlay, BubblesFollowThePresentation)
{
    const struct {
        const char* name;
        TextPresentation presentation;
        std::optional<QPointF> tail;
        bool bubble, tailed;
    } cases[] = {
        {"plain", TextPresentation::plain, QPointF(0, 0), false, false},
        {"outline", TextPresentation::outline, std::nullopt, false, false},
        {"label with a target", TextPresentation::label, QPointF(60, 20), true, false},
        {"callout without a target", TextPresentation::callout, std::nullopt, true, false},
        {"callout with a target", TextPresentation::callout, QPointF(60, 20), true, true},
        {"tag with a target", TextPresentation::tag, QPointF(60, 20), true, true},
    };
    for (const auto& c : cases) {
        TextEditFixture f;
        f.edit(text(u"Note"_s, {50, 100, 120, 40}, c.presentation, c.tail));
        const std::optional<QPainterPath> bubble = f.overlay->bubblePath();
        ASSERT_EQ(bubble.has_value(), c.bubble) << c.name;
        if (!bubble)
            continue;
        // The frame is (50, 160, 120, 40); a tail to image (60, 20) reaches overlay y 280.
        EXPECT_EQ(bubble->boundingRect().bottom() > 250, c.tailed) << c.name;
        EXPECT_NEAR(bubble->boundingRect().top(), 160, 0.5) << c.name;
    }
}

TEST(AnnotateTextEditOverlay, TypingWritesIntoTheAnnotationAndTheEditorGrowsWithIt)
{
    TextEditFixture f;
    const QUuid id = f.edit(text(QString(), {50, 100, 30, 20}));
    f.state->useAutomaticTextWidth(id);  // as the canvas does for a text it creates
    const double startWidth = f.overlay->editorFrame()->width();
    f.type(u"A much longer line of text"_s);
    EXPECT_EQ(f.textOf(id), u"A much longer line of text"_s);
    EXPECT_EQ(f.overlay->editingText(), u"A much longer line of text"_s);
    EXPECT_GT(f.annotation(id)->bounds.width(), 30);
    EXPECT_GT(f.overlay->editorFrame()->width(), startWidth);
    expectRect(*f.overlay->editorFrame(), editorFrame(displayBounds(f.annotation(id)->bounds, {0, 0, 400, 300}, 1)),
               "frame follows the bounds");
    EXPECT_EQ(f.state->undoStackDepth(), 1);  // one step for the whole session
}

// At any zoom the typed text lays out in the editor as the canvas draws it: a box measured for one
// line holds it on one line, not the last word alone on a second one.
TEST(AnnotateTextEditOverlay, TheTypedTextStaysOnTheMeasuredLinesAtEveryZoom)
{
    for (const double scale : {1.0, 0.49, 0.3, 2.0}) {
        TextEditFixture f;
        f.overlay->setGeometryContext(scale, QRectF(0, 0, 400, 300));
        AnnotationItem item = text(QString(), {50, 100, 30, 20});
        item.properties.fontSize = 28;
        const QUuid id = f.edit(item);
        f.state->useAutomaticTextWidth(id);
        ASSERT_TRUE(f.showAndFocus());
        f.type(u"Three words"_s);
        QTextDocument& document = *f.view()->document();
        document.documentLayout()->documentSize();
        EXPECT_EQ(document.firstBlock().layout()->lineCount(), 1) << "scale " << scale;
    }
}

TEST(AnnotateTextEditOverlay, ReturnKeysCommitOnlyWithCtrlAndOtherwiseBreakTheLine)
{
    TextEditFixture f;
    const QUuid id = f.edit(text(QString(), {50, 100, 30, 20}));
    f.type(u"  one"_s);
    f.key(Qt::Key_Return);
    f.type(u"two"_s);
    f.key(Qt::Key_Return, Qt::ShiftModifier);
    f.type(u"three  "_s);
    EXPECT_EQ(f.textOf(id), u"  one\ntwo\nthree  "_s);
    EXPECT_EQ(f.state->editingTextAnnotationId(), id);

    f.key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(f.textOf(id), u"one\ntwo\nthree"_s);  // trimmed by the commit
    EXPECT_EQ(f.view(), nullptr);

    // Keypad Enter with Ctrl commits as well.
    const QUuid other = f.edit(text(u"pad"_s, {50, 200, 60, 20}));
    f.key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(f.textOf(other), u"pad"_s);
}

TEST(AnnotateTextEditOverlay, EscapeRemovesAnEmptyNewTextAndKeepsEverythingElseAsTyped)
{
    TextEditFixture f;
    const QUuid empty = f.edit(text(QString(), {50, 100, 30, 20}));
    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.annotation(empty), nullptr);
    EXPECT_EQ(f.state->selectedAnnotationId(), std::nullopt);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);

    const QUuid blanks = f.edit(text(QString(), {50, 100, 30, 20}));
    f.type(u"   "_s);
    f.key(Qt::Key_Escape, Qt::ShiftModifier);
    ASSERT_NE(f.annotation(blanks), nullptr);
    EXPECT_EQ(f.textOf(blanks), u"   "_s);
    EXPECT_EQ(f.state->selectedAnnotationId(), blanks);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
}

TEST(AnnotateTextEditOverlay, CtrlZUndoesTheWholeSessionThroughTheEditorAndCtrlShiftZRedoesIt)
{
    TextEditFixture f;
    const QUuid id = f.edit(text(u"Before"_s, {50, 100, 80, 20}));
    f.type(u" and after"_s);
    EXPECT_EQ(f.textOf(id), u"Before and after"_s);

    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.textOf(id), u"Before"_s);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
    EXPECT_TRUE(f.state->canRedo());

    const QUuid again = f.edit(text(u"Second"_s, {50, 200, 80, 20}));
    f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.textOf(id), u"Before and after"_s);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(f.textOf(again), u"<gone>"_s);  // the redo restored the document as it was
}

TEST(AnnotateTextEditOverlay, AnotherAnnotationTakenIntoEditingStartsFromItsOwnText)
{
    TextEditFixture f;
    const QUuid first = f.edit(text(u"Alpha"_s, {50, 100, 80, 20}));
    const QUuid second = f.edit(text(u"Beta"_s, {50, 200, 80, 20}));
    ASSERT_NE(f.view(), nullptr);
    EXPECT_EQ(f.view()->plainText(), u"Beta"_s);
    f.type(u"!"_s);
    EXPECT_EQ(f.textOf(second), u"Beta!"_s);
    EXPECT_EQ(f.textOf(first), u"Alpha"_s);
}

TEST(AnnotateTextEditOverlay, FocusArrivesOnceTheWindowShowsAndLosingItCommits)
{
    TextEditFixture f;
    const QUuid id = f.edit(text(u"Existing"_s, {50, 100, 90, 20}));
    ASSERT_NE(f.view(), nullptr);
    EXPECT_TRUE(f.view()->wantsInitialFocus());
    // The window appears a little later than the editor asked for the focus.
    QTimer::singleShot(15, &f.window, [&f] {
        f.window.show();
        f.window.activateWindow();
    });
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.view() && !f.view()->wantsInitialFocus(); }));
    EXPECT_TRUE(f.view()->hasFocus());
    EXPECT_EQ(f.view()->textCursor().position(), 8);
    EXPECT_EQ(f.state->editingTextAnnotationId(), id);

    QTest::keyClicks(f.view(), u" text "_s);
    f.elsewhere->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(f.textOf(id), u"Existing text"_s);
}

TEST(AnnotateTextEditOverlay, ADeactivatedWindowKeepsTheEditOpen)
{
    TextEditFixture f;
    const QUuid id = f.edit(text(u"Open"_s, {50, 100, 90, 20}));
    ASSERT_TRUE(f.showAndFocus());
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.view(), &deactivated);
    EXPECT_EQ(f.state->editingTextAnnotationId(), id);
    QFocusEvent clickedAway(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(f.view(), &clickedAway);
    EXPECT_EQ(f.state->editingTextAnnotationId(), std::nullopt);
}

TEST(AnnotateTextEditOverlay, ThePointerReachesTheWidgetsBeneathEverywhereButTheEditorAndItsBubble)
{
    TextEditFixture f;
    auto* beneath = new QWidget(f.canvasArea);
    beneath->setGeometry(0, 0, 400, 300);
    beneath->lower();
    const auto hits = [&f](QPoint p, const QWidget* expected) {
        const QWidget* hit = f.canvasArea->childAt(p);
        return hit == expected || (expected && expected->isAncestorOf(hit));
    };
    EXPECT_TRUE(hits({60, 180}, beneath));

    // Frame (50, 160, 120, 40); the tail reaches down to image (60, 20), overlay y 280.
    f.edit(text(u"Note"_s, {50, 100, 120, 40}, TextPresentation::callout, QPointF(60, 20)));
    EXPECT_TRUE(hits({60, 180}, f.view()));
    EXPECT_TRUE(hits({300, 50}, beneath));
    EXPECT_TRUE(hits({60, 275}, f.overlay));  // on the tail: handed to the drawing canvas

    f.state->commitTextEditing();
    EXPECT_TRUE(hits({60, 180}, beneath));
}
