#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"
#include "Features/Annotate/InlineOutput/CaptureOutputLinksSection.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelChrome.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPlacement.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"
#include "Shared/Styles/ApplicationTheme.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"
#include "support/TurningSpinner.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString rectText(const QRectF& r)
{
    return u"(%1, %2, %3 x %4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int openOutputPanels()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<CaptureOutputPanel*>(widget))
            ++count;
    return count;
}

}  // namespace

// Bottom-left points; the visible frame 1920 x 1080 at the origin unless given.
TEST(CaptureOutputPanelPlacement, FrameBesideTheCapture)
{
    const QRectF screen(0, 0, 1920, 1080);
    const struct { const char* name; QSizeF size; QRectF rect; QRectF visible; QRectF frame; } cases[] = {
        {"right of a capture in the middle, tops level", {380, 380}, {800, 400, 200, 200}, screen, {1008, 220, 380, 380}},
        {"left of a capture touching the right edge", {380, 380}, {1520, 400, 400, 200}, screen, {1132, 220, 380, 380}},
        {"below a capture spanning the usable width", {380, 380}, {8, 500, 1904, 300}, screen, {8, 112, 380, 380}},
        {"the right candidate clamped over a whole-screen capture", {380, 380}, {0, 0, 1920, 1080}, screen, {1532, 692, 380, 380}},
        {"a right edge on bounds.maxX is accepted", {380, 380}, {1324, 400, 200, 200}, screen, {1532, 220, 380, 380}},
        {"a tall panel near the bottom is pushed up", {380, 600}, {800, 20, 200, 100}, screen, {1008, 8, 380, 600}},
        {"400 x 400 on a frame 300 high", {400, 400}, {800, 100, 200, 100}, {0, 0, 1920, 300}, {1008, 8, 400, 284}},
        {"inside the capture itself", {380, 380}, {100, 100, 300, 200}, {100, 100, 300, 200}, {108, 108, 284, 184}},
        {"a second screen right of the first", {380, 380}, {2000, 300, 300, 200}, {1920, 0, 1280, 1024}, {2308, 120, 380, 380}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectText(CaptureOutputPanelPlacement::frame(c.size, c.rect, c.visible)), rectText(c.frame)) << c.name;
}

// A panel beside a capture whose toolbar lies outside it: `rect` takes the capture and its toolbar,
// and a frame over the toolbar moves to the taller band above or below it, lower where it must.
TEST(CaptureOutputPanelPlacement, FrameClearOfTheCapturesControls)
{
    const QRectF screen(0, 0, 1920, 1080);
    const struct { const char* name; QSizeF size; QRectF rect; QRectF keepClear; QRectF visible; QRectF frame; } cases[] = {
        {"no controls: beside the capture", {380, 380}, {800, 400, 200, 200}, {}, screen, {1008, 220, 380, 380}},
        {"beside and clear of the controls: as it is", {380, 380}, {800, 350, 200, 250}, {800, 350, 200, 40}, screen, {1008, 220, 380, 380}},
        {"no room beside: above the toolbar, top level with the capture's as far as it can", {400, 400}, {200, 382, 1500, 248},
         {926, 382, 774, 40}, screen, {1512, 430, 400, 400}},
        {"a small screen: the band above the toolbar, lower", {400, 400}, {16, 113, 774, 97}, {16, 113, 774, 40},
         {0, 0, 960, 540}, {552, 161, 400, 371}},
        {"no band high enough: over the toolbar as before", {400, 400}, {0, 130, 960, 40}, {0, 130, 960, 40},
         {0, 0, 960, 300}, {552, 8, 400, 284}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectText(CaptureOutputPanelPlacement::frame(c.size, c.rect, c.visible, c.keepClear)), rectText(c.frame)) << c.name;
}

TEST(CaptureOutputPanelPlacement, ClampedKeepsTheSize)
{
    const QRectF bounds(8, 8, 1904, 1064);
    const struct { QRectF frame; QRectF clamped; } cases[] = {
        {{-50, -50, 100, 100}, {8, 8, 100, 100}},
        {{1900, 1000, 100, 100}, {1812, 972, 100, 100}},
        {{500, 500, 100, 100}, {500, 500, 100, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectText(CaptureOutputPanelPlacement::clamped(c.frame, bounds)), rectText(c.clamped)) << rectText(c.frame).toStdString();
}

// Frames in bottom-left points, in the system's order.
TEST(CaptureOutputPanelPresenter, ScreenChoice)
{
    const std::vector<QRectF> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const std::vector<QRectF> apart{{0, 0, 100, 100}, {200, 0, 100, 100}};
    const std::vector<QRectF> apartSwapped{{200, 0, 100, 100}, {0, 0, 100, 100}};
    const struct { const char* name; QRectF rect; std::vector<QRectF> frames; std::optional<std::size_t> index; } cases[] = {
        {"centre on the first", {100, 100, 200, 200}, two, 0},
        {"centre on the second", {2000, 100, 200, 200}, two, 1},
        {"centre on no screen: the largest overlap", {1800, 1050, 300, 100}, two, 0},
        {"equal overlap: the first in the list", {50, 50, 200, 100}, apart, 0},
        {"equal overlap, other order: the first in the list", {50, 50, 200, 100}, apartSwapped, 0},
        {"no overlap at all: the first", {5000, 5000, 10, 10}, two, 0},
        {"no screens", {0, 0, 10, 10}, {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureOutputPanelPresenter::screenIndex(c.rect, c.frames), c.index) << c.name;
}

TEST(CaptureOutputPanel, KeyRule)
{
    using Action = CaptureOutputPanelKeyAction;
    const struct { int key; Qt::KeyboardModifiers modifiers; Action action; } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, Action::close},
        {Qt::Key_W, Qt::ControlModifier, Action::close},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, Action::none},
        {Qt::Key_W, Qt::NoModifier, Action::none},
        {Qt::Key_C, Qt::ControlModifier, Action::copy},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, Action::none},
        {Qt::Key_A, Qt::ControlModifier, Action::selectAll},
        {Qt::Key_A, Qt::ControlModifier | Qt::KeypadModifier, Action::none},
        {Qt::Key_Q, Qt::ControlModifier, Action::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captureOutputPanelKeyAction(c.key, c.modifiers), c.action) << c.key << " " << int(c.modifiers);
}

namespace {

struct PresenterTest : testing::Test {
    CaptureOutputPanelPresenter presenter{CaptureOutputPanelPresenter::Dependencies{}};

    void present(const QString& title = u"Read QR code"_s)
    {
        presenter.present(new CaptureOutputPanelChrome(title, new CaptureOutputStatusView(u"status"_s)), QSizeF(360, 260),
                          QRectF(100, 100, 200, 100));
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

}  // namespace

TEST_F(PresenterTest, TwoPresentsLeaveOnePanel)
{
    present(u"first"_s);
    QPointer<CaptureOutputPanel> first = presenter.panel();
    ASSERT_TRUE(first);
    EXPECT_TRUE(presenter.isObservingOverlayClose());
    present(u"second"_s);
    EXPECT_NE(presenter.panel(), first.data());
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(openOutputPanels(), 1);
    EXPECT_TRUE(presenter.isObservingOverlayClose());
    EXPECT_EQ(presenter.panel()->level(), CaptureOutputPanel::raisedLevel);
    EXPECT_EQ(presenter.panel()->findChild<QLabel*>(u"panelTitle"_s)->text(), u"second"_s);
    EXPECT_EQ(presenter.panel()->size(), QSize(360, 260));
    presenter.dismiss();
    settle();
    EXPECT_EQ(openOutputPanels(), 0);
    EXPECT_FALSE(presenter.isObservingOverlayClose());
}

// Keys typed in the panel: Escape and Ctrl+W close it, Ctrl with anything else does not.
TEST_F(PresenterTest, EscapeAndCtrlWCloseCtrlShiftWDoesNot)
{
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; bool closes; } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_W, Qt::ControlModifier, true},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::Key_W, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        present();
        CaptureOutputPanel* panel = presenter.panel();
        QWidget* target = panel->focusWidget() ? panel->focusWidget() : panel;
        QTest::keyClick(target, c.key, c.modifiers);
        EXPECT_EQ(presenter.panel() == nullptr, c.closes) << c.key << " " << int(c.modifiers);
        presenter.dismiss();
        settle();
    }
}

TEST_F(PresenterTest, TheCloseButtonDismisses)
{
    present();
    presenter.panel()->findChild<QToolButton*>(u"closePanel"_s)->click();
    EXPECT_EQ(presenter.panel(), nullptr);
    EXPECT_FALSE(presenter.isObservingOverlayClose());
}

// The close button is the bare cross in the secondary text colour: ink only in that colour and
// none at the corners of its square (no disc).
TEST_F(PresenterTest, TheCloseButtonIsAGreyCross)
{
    present();
    const auto* close = presenter.panel()->findChild<QToolButton*>(u"closePanel"_s);
    const QImage cross = close->icon().pixmap(QSize(12, 12), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(cross.isNull());
    const QColor expected = OvetDadevovizaTheme::secondaryText(OvetDadevovizaTheme::colorScheme(presenter.panel()->palette()));
    int inked = 0;
    for (int y = 0; y < cross.height(); ++y)
        for (int x = 0; x < cross.width(); ++x)
            if (const QColor c = cross.pixelColor(x, y); c.alpha() > 200) {
                ++inked;
                EXPECT_NEAR(c.red(), expected.red(), 8) << x << "," << y;
                EXPECT_NEAR(c.blue(), expected.blue(), 8) << x << "," << y;
            }
    EXPECT_GT(inked, 10);
    const int half = cross.width() / 2;
    for (const QPoint p : {QPoint(half, 2), QPoint(2, half), QPoint(half, cross.height() - 3), QPoint(cross.width() - 3, half)})
        EXPECT_LT(cross.pixelColor(p).alpha(), 64) << "ink between the strokes at " << p.x() << "," << p.y();

    // Hovered, the button draws no bezel: its corners stay clear.
    auto* button = presenter.panel()->findChild<QToolButton*>(u"closePanel"_s);
    QEnterEvent enter(QPointF(12, 12), button->mapToGlobal(QPointF(12, 12)), button->mapToGlobal(QPointF(12, 12)));
    QApplication::sendEvent(button, &enter);
    button->setAttribute(Qt::WA_UnderMouse, true);
    QImage drawn(button->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    button->render(&drawn, {}, {}, QWidget::DrawChildren);
    for (const QPoint p : {QPoint(1, 1), QPoint(button->width() - 2, 1), QPoint(1, button->height() - 2), QPoint(button->width() - 2, button->height() - 2), QPoint(button->width() / 2, 0)})
        EXPECT_LT(qAlpha(drawn.pixel(p)), 16) << "a bezel at " << p.x() << "," << p.y();
}

// An open panel follows a change of the colour scheme: its title, its status text and its cross
// take the new scheme's colours.
TEST_F(PresenterTest, AnOpenPanelFollowsASchemeChange)
{
    const struct Restore {
        QPalette palette = QApplication::palette();
        ~Restore() { QApplication::setPalette(palette); }
    } restore;
    for (const ColorScheme first : {ColorScheme::light, ColorScheme::dark}) {
        QApplication::setPalette(ApplicationTheme::ownPalette(first));
        present();
        CaptureOutputPanel* panel = presenter.panel();
        const auto* title = panel->findChild<QLabel*>(u"panelTitle"_s);
        const auto* status = panel->findChild<QLabel*>(u"statusMessage"_s);
        const auto* close = panel->findChild<QToolButton*>(u"closePanel"_s);
        ASSERT_TRUE(title && status && close);
        const ColorScheme second = first == ColorScheme::light ? ColorScheme::dark : ColorScheme::light;
        for (const ColorScheme shown : {second, first}) {
            QApplication::setPalette(ApplicationTheme::ownPalette(shown));
            settle();
            const char* where = shown == ColorScheme::dark ? "dark" : "light";
            EXPECT_EQ(title->palette().color(title->foregroundRole()), OvetDadevovizaTheme::icon(shown)) << where;
            EXPECT_EQ(status->palette().color(status->foregroundRole()), OvetDadevovizaTheme::secondaryText(shown)) << where;
            const QImage cross = close->icon().pixmap(QSize(12, 12), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            QColor ink(Qt::transparent);
            for (int y = 0; y < cross.height(); ++y)
                for (int x = 0; x < cross.width(); ++x)
                    if (const QColor c = cross.pixelColor(x, y); c.alpha() > ink.alpha())
                        ink = c;
            EXPECT_NEAR(ink.red(), OvetDadevovizaTheme::secondaryText(shown).red(), 8) << where;
        }
        presenter.dismiss();
        settle();
    }
}

// Only http and https with a host open; nothing opens until the button is clicked.
TEST(CaptureOutputStatusView, ItsSpinnerTurnsAboveTheMessage)
{
    CaptureOutputStatusView reading(u"Reading"_s, true);
    reading.resize(300, 200);
    reading.show();
    EXPECT_TRUE(showsTurningSpinner(&reading));
    CaptureOutputStatusView done(u"Done"_s);
    done.show();
    EXPECT_EQ(done.findChild<AppToastSpinnerView*>(), nullptr);
}

TEST(CaptureOutputLinksSection, OpensOnlyWebLinksWithAHost)
{
    const struct { QString url; bool opens; } cases[] = {
        {u"https://example.com/a?b=1"_s, true}, {u"HTTP://Example.com"_s, true},  {u"https://"_s, false},
        {u"file:///etc/passwd"_s, false},        {u"javascript:alert(1)"_s, false}, {u"ftp://example.com"_s, false},
        {u"mailto:a@example.com"_s, false},      {u"example.com"_s, false},
    };
    for (const auto& c : cases) {
        QList<QUrl> opened;
        CaptureOutputLinksSection section({QUrl(c.url)}, {.copy = [](const QString&) {},
                                                          .open = [&](const QUrl& url) { opened.append(url); return true; }});
        EXPECT_TRUE(opened.isEmpty());
        section.findChild<QAbstractButton*>(u"openLink"_s)->click();
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.url.toStdString();
        // The whole address is what the user sees.
        EXPECT_EQ(section.findChild<QLabel*>(u"linkAddress"_s)->text().remove(QChar(0x200B)), QUrl(c.url).toString(QUrl::FullyEncoded));
        EXPECT_EQ(section.findChild<QLabel*>(u"linksHeading"_s)->text(), u"The following link is detected"_s);
    }
}

// Without a platform clipboard that takes the text, no toast says it was copied.
// No "Copied to clipboard" for a copy that did not happen: the error toast says so instead.
TEST(CaptureOutputClipboard, ErrorToastWhenTheClipboardDidNotTakeTheText)
{
    TestLogger logger;
    const struct { QClipboard* clipboard; } cases[] = {{nullptr}, {QGuiApplication::clipboard()}};
    // None, and the offscreen platform's, which never reports owning what it was given.
    for (const auto& c : cases) {
        TestToasts toasts;
        EXPECT_FALSE(CaptureOutputClipboard::copy(u"text"_s, {.clipboard = c.clipboard, .toasts = &toasts.manager, .logger = &logger.logger()}));
        ASSERT_NE(toasts.shown(), nullptr);
        EXPECT_EQ(toasts.shownMessage(), u"Couldn't copy the text to the clipboard"_s);
        EXPECT_EQ(toasts.shown()->style, AppToastStyle::error);
        EXPECT_EQ(toasts.dismissMilliseconds(), 2500);
    }
    EXPECT_EQ(logger.lines().filter(u"Copy to clipboard failed"_s).size(), 2);
}

// Without a compositing manager the window is cut to its rounded rectangle; with one the corners
// are see-through instead.
TEST(CaptureOutputPanel, RoundedShapeWithAndWithoutTranslucency)
{
    for (const bool translucent : {false, true}) {
        CaptureOutputPanel panel(QSize(200, 120), translucent);
        panel.show();
        EXPECT_EQ(panel.testAttribute(Qt::WA_TranslucentBackground), translucent);
        const QRegion mask = panel.mask();
        if (translucent) {
            EXPECT_TRUE(mask.isEmpty());
        } else {
            EXPECT_FALSE(mask.contains(QPoint(0, 0)));
            EXPECT_FALSE(mask.contains(QPoint(199, 119)));
            EXPECT_TRUE(mask.contains(QPoint(100, 60)));
            EXPECT_TRUE(mask.contains(QPoint(100, 0)));
        }
    }
}

// A panel made lower than the least its content's layout takes (a small screen) scrolls it up and
// down: the content keeps its height, takes the width beside the scroll bar, and its last button,
// kept at its right edge by its layout, can be brought whole into the panel.
TEST(CaptureOutputPanel, ALowerPanelScrollsToAllOfItsContent)
{
    CaptureOutputPanel panel(QSize(400, 400));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addSpacing(400);
    auto* button = new QToolButton;
    column->addWidget(button, 0, Qt::AlignRight);
    panel.setContent(content, QSize(400, 400));
    panel.resize(400, 300);
    panel.show();
    EXPECT_EQ(content->height(), 400);
    EXPECT_LT(content->width(), 400);
    auto* scroll = panel.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    scroll->ensureWidgetVisible(button);
    EXPECT_TRUE(panel.rect().contains(QRect(button->mapTo(&panel, QPoint(0, 0)), button->size())));
}

// Content with a layout in a panel lower than it takes the panel's height, its stretching part
// giving way, so its last row stays in the panel unscrolled; below the layout's minimum it keeps
// that minimum and scrolls beside the scroll bar; a layout grown after showing is laid out again.
TEST(CaptureOutputPanel, ALowerPanelLaysItsContentOutToItsHeight)
{
    CaptureOutputPanel panel(QSize(400, 400));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* text = new QWidget;
    text->setMinimumHeight(60);
    column->addWidget(text, 1);
    auto* button = new QToolButton;
    button->setFixedHeight(28);
    column->addWidget(button);
    panel.setContent(content, QSize(400, 400));
    panel.show();
    auto* scroll = panel.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    const auto buttonInPanel = [&] { return QRect(button->mapTo(&panel, QPoint(0, 0)), button->size()); };

    panel.resize(400, 250);
    QApplication::processEvents();
    EXPECT_EQ(content->size(), QSize(400, 250));
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(panel.rect().contains(buttonInPanel()));

    const int minimum = content->minimumSizeHint().height();
    panel.resize(400, minimum - 20);
    QApplication::processEvents();
    EXPECT_EQ(content->height(), minimum);
    EXPECT_EQ(content->width(), 400 - panel.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll));
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 20);

    panel.resize(400, 250);
    QApplication::processEvents();
    auto* rows = new QWidget;
    rows->setMinimumHeight(200);
    column->insertWidget(1, rows);
    EXPECT_TRUE(QTest::qWaitFor([&] { return content->height() == content->minimumSizeHint().height(); }, 5000));
    EXPECT_GT(content->height(), 250);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), content->height() - 250);
}
