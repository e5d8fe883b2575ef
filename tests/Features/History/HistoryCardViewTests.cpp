#include "Features/History/HistoryCardTestParts.h"
#include "Features/History/HistoryCardView.h"
#include "Features/History/HistoryCloudUploadOverlayView.h"
#include "Features/History/HistoryEmptyStateView.h"
#include "Features/History/HistoryExpandedCaptureCardView.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Services/History/CaptureHistoryStore.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kWidth = 196;

// A strip card of width 196 at scale 1, on screen.
template <class Card = HistoryCardView>
std::unique_ptr<Card> makeCard(CardParts& parts, const CaptureHistoryRecord& record)
{
    auto card = std::make_unique<Card>(record, parts.context);
    card->resize(card->baseSize(kWidth).toSize());
    card->setOnScreen(true);
    return card;
}

void send(QWidget& widget, QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// A press at the preview's centre, then a move by (dx, dy) in steps: whether a file drag began.
bool dragBegins(HistoryCaptureCardBase& card, QPointF by, Qt::KeyboardModifiers modifiers = {})
{
    QSignalSpy started(&card, &HistoryCaptureCardBase::fileDragStarted);
    const QPointF from(card.width() / 2.0, 40);
    send(card, QEvent::MouseButtonPress, from, modifiers);
    for (int i = 1; i <= 5; ++i)
        send(card, QEvent::MouseMove, from + by * i / 5.0, modifiers);
    return started.count() == 1;
}

}  // namespace

// The decider of the quick-access cards, through a card in a strip that reserves the horizontal axis
// or none. A drag that begins is not run: the card goes before its session would start.
TEST(HistoryCardView, DragOutDecision)
{
    CardParts parts;
    const CaptureHistoryRecord shot = parts.screenshot();
    const struct {
        std::optional<QuickAccessDragScrollAxis> axis;
        QPointF by;
        Qt::KeyboardModifiers modifiers;
        bool drags;
    } cases[] = {
        {QuickAccessDragScrollAxis::horizontal, {10, 0}, {}, false},  // the strip scrolls
        {QuickAccessDragScrollAxis::horizontal, {0, -10}, {}, true},
        {std::nullopt, {10, 0}, {}, true},
        {std::nullopt, {0, -10}, {}, true},
        {std::nullopt, {4, 4}, {}, false},  // under 6 points
        {QuickAccessDragScrollAxis::vertical, {0, 10}, {}, false},
        {std::nullopt, {0, -10}, Qt::MetaModifier, false},  // a Control-click
    };
    for (const auto& c : cases) {
        parts.context.setReservedScrollAxis(c.axis);
        auto card = makeCard(parts, shot);
        EXPECT_EQ(dragBegins(*card, c.by, c.modifiers), c.drags) << c.by.x() << "," << c.by.y() << " axis " << c.axis.has_value();
    }
    // At twice the scale the 6 points are 12 pixels.
    parts.context.setReservedScrollAxis(std::nullopt);
    auto scaled = makeCard(parts, shot);
    scaled->setPanelScale(2);
    EXPECT_FALSE(dragBegins(*scaled, {0, -10}));
}

TEST(HistoryCardView, MissingFileDisablesDragAndOpening)
{
    CardParts parts;
    CaptureHistoryRecord shot = parts.screenshot();
    ASSERT_TRUE(QFile::remove(shot.filePath));
    auto card = makeCard(parts, shot);
    card->setSelected(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card->fileExists(); }, 10000));
    EXPECT_GE(parts.fileAccess.begun, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts.fileAccess.stopped == parts.fileAccess.begun; }, 10000)) << parts.fileAccess.begun << " " << parts.fileAccess.stopped;
    EXPECT_FALSE(card->showsRestoreButton());
    EXPECT_FALSE(dragBegins(*card, {0, -20}));
    send(*card, QEvent::MouseButtonRelease, {40, 40});
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(40, 40), card->mapToGlobal(QPointF(40, 40)), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(card.get(), &twice);
    EXPECT_TRUE(parts.actions.opened.isEmpty());
}

TEST(HistoryCardView, ClicksSelectAndDoubleClickOpens)
{
    CardParts parts;
    const CaptureHistoryRecord shot = parts.screenshot();
    auto card = makeCard(parts, shot);
    QSignalSpy tapped(card.get(), &HistoryCardWidget::tapped);
    QTest::mouseClick(card.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 40));
    ASSERT_EQ(tapped.count(), 1);
    EXPECT_EQ(tapped[0][0].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    QTest::mouseDClick(card.get(), Qt::LeftButton, {}, QPoint(50, 40));
    ASSERT_EQ(parts.actions.opened.size(), 1);
    EXPECT_EQ(parts.actions.opened[0].id, shot.id);
    // A right click asks for the record's menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(50, 40), card->mapToGlobal(QPoint(50, 40)));
    QApplication::sendEvent(card.get(), &menu);
    EXPECT_EQ(parts.menus, QList<QUuid>{shot.id});
}

// Thumbnails load only on screen; one that arrives after the card left the screen is dropped, and a
// matching file change clears and reloads it.
TEST(HistoryCardView, ThumbnailFollowsScreenAndFileChanges)
{
    CardParts parts;
    const CaptureHistoryRecord shot = parts.screenshot();
    HistoryCardView card(shot, parts.context);
    card.resize(card.baseSize(kWidth).toSize());
    EXPECT_TRUE(card.thumbnailTaskID().startsWith(u"hidden-"_s));
    card.setOnScreen(true);
    card.setOnScreen(false);  // before the load answers
    QTest::qWait(300);
    EXPECT_FALSE(card.thumbnailImage().has_value());
    card.setOnScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.thumbnailImage().has_value(); }, 10000));

    const CaptureHistoryRecord other = parts.screenshot(u"Other.png"_s);
    parts.notifications.post(QString(CaptureHistoryStore::fileDidChangeNotification), nullptr,
                             {{u"filePath"_s, other.filePath}, {u"recordIDs"_s, QVariant::fromValue(QList<QUuid>{other.id})}});
    EXPECT_EQ(card.thumbnailReloadToken(), 0);
    EXPECT_TRUE(card.thumbnailImage().has_value());
    parts.notifications.post(QString(CaptureHistoryStore::fileDidChangeNotification), nullptr, {{u"filePath"_s, shot.filePath}});
    EXPECT_EQ(card.thumbnailReloadToken(), 1);
    EXPECT_FALSE(card.thumbnailImage().has_value());
    EXPECT_TRUE(card.thumbnailTaskID().endsWith(u"-1"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.thumbnailImage().has_value(); }, 10000));
}

// The cards follow the manager's upload state with the overlay.
TEST(HistoryCardView, UploadStateShowsTheOverlay)
{
    CardParts parts;
    const CaptureHistoryRecord shot = parts.screenshot();
    auto card = makeCard<HistoryExpandedCaptureCardView>(parts, shot);
    EXPECT_EQ(card->uploadOverlay()->state(), std::nullopt);
    parts.manager.setCloudUploadState(shot.id, HistoryCloudUploadState::uploading);
    EXPECT_EQ(card->inputs().uploadState, HistoryCloudUploadState::uploading);
    EXPECT_EQ(card->uploadOverlay()->state(), HistoryCloudUploadState::uploading);
    EXPECT_EQ(HistoryCloudUploadOverlayView::title(HistoryCloudUploadState::uploading), u"Uploading to Cloud..."_s);
    parts.manager.setCloudUploadState(shot.id, std::nullopt);
    EXPECT_EQ(card->uploadOverlay()->state(), std::nullopt);
}

TEST(HistoryCloudUploadOverlayView, ReducedMotionOnlyFades)
{
    for (const bool reduce : {false, true}) {
        HistoryCloudUploadOverlayView overlay;
        overlay.resize(200, 120);
        overlay.setReduceMotion(reduce);
        overlay.setState(HistoryCloudUploadState::completed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.presence() == 1.0; }, 5000));
        EXPECT_EQ(overlay.contentScale(), 1.0);
        overlay.setState(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.presence() > 0 && overlay.presence() < 1; }, 5000));
        EXPECT_EQ(overlay.contentScale() < 1.0, !reduce) << reduce;
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.isHidden(); }, 5000));
    }
}

// Painted offscreen inside a shown window (as in the panel, through the card's scale and shadow
// effect): the thumbnail fills the preview, the missing-file layer darkens it, and a selected card's
// border takes the accent colour.
TEST(HistoryCardView, PaintsThumbnailMissingFileAndSelection)
{
    CardParts parts;
    const QColor blue(20, 140, 220);
    const CaptureHistoryRecord shot = parts.screenshot(u"Blue.png"_s, blue);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
    window.setPalette(palette);
    window.resize(400, 400);
    HistoryCardView* card = new HistoryCardView(shot, parts.context, &window);
    card->setGeometry(QRect(QPoint(100, 100), card->baseSize(kWidth).toSize()));
    card->setOnScreen(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->thumbnailImage().has_value(); }, 10000));
    // The card's own layout says where its preview is, whatever the font's line height.
    const auto preview = [&] { return card->previewRect().translated(card->pos()); };
    const auto pixel = [&](QPointF at) { return window.grab().toImage().pixelColor(at.toPoint()); };

    const QColor shown = pixel(preview().center() - QPointF(40, 0));
    EXPECT_LT(std::abs(shown.blue() - blue.blue()) + std::abs(shown.red() - blue.red()), 30) << shown.name().toStdString();
    // Unselected, the edge shows the thumbnail or what is behind the card, nothing of the accent.
    const QColor unselectedEdge = pixel(QPointF(preview().center().x(), preview().top()));
    EXPECT_LT(unselectedEdge.red() - unselectedEdge.green(), 60) << unselectedEdge.name().toStdString();

    card->setSelected(true);
    QTest::qWait(400);  // the selection's scale animation
    // The selected card is drawn at 1.02 about its centre.
    const double centre = 100 + card->height() / 2.0;
    const QColor border = pixel(QPointF(preview().center().x(), centre + (preview().top() - centre) * 1.02));
    EXPECT_GT(border.red(), 180) << border.name().toStdString();
    EXPECT_LT(border.green(), 120) << border.name().toStdString();

    ASSERT_TRUE(QFile::remove(shot.filePath));
    card->setOnScreen(false);
    card->setOnScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card->fileExists(); }, 10000));
    EXPECT_FALSE(card->showsRestoreButton());
    const QColor dimmed = pixel(preview().center() - QPointF(40, 0));
    EXPECT_LT(dimmed.blue(), int(blue.blue() * 0.7)) << dimmed.name().toStdString();
    EXPECT_GT(dimmed.blue(), int(blue.blue() * 0.45)) << dimmed.name().toStdString();
}

TEST(HistoryEmptyStateView, CardCentredAndMessageWrapped)
{
    HistoryEmptyStateView view(std::nullopt, false);
    view.resize(800, 500);
    const QRectF card = view.cardRect();
    EXPECT_NEAR(card.center().x(), 400, 1);
    EXPECT_NEAR(card.center().y(), 250, 1);
    EXPECT_LE(card.width(), HistoryEmptyStateView::maxMessageWidth + 60 + 1);
    EXPECT_EQ(view.content().title, u"No captures yet"_s);
    view.setPanelScale(0.5);
    EXPECT_NEAR(view.cardRect().width(), card.width() / 2, 1);
}

// Grid cards of one size and look share what they draw alike, but each shows its own thumbnail
// and state: the selection's accent follows a palette change, a missing file dims only its card.
TEST(HistoryExpandedCaptureCardView, SharedLayersFollowEachCardsState)
{
    CardParts parts;
    const QColor blue(20, 140, 220), green(30, 200, 60);
    const CaptureHistoryRecord first = parts.screenshot(u"Blue.png"_s, blue);
    const CaptureHistoryRecord second = parts.screenshot(u"Green.png"_s, green);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
    window.setPalette(palette);
    window.resize(600, 300);
    QList<HistoryExpandedCaptureCardView*> cards;
    for (const CaptureHistoryRecord& r : {first, second}) {
        auto* card = new HistoryExpandedCaptureCardView(r, parts.context, &window);
        card->setGeometry(QRect(QPoint(20 + 280 * int(cards.size()), 40), card->baseSize(240).toSize()));
        card->setOnScreen(true);
        cards.append(card);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cards[0]->thumbnailImage() && cards[1]->thumbnailImage(); }, 10000));
    const auto pixel = [&](const HistoryExpandedCaptureCardView* card, QPointF at) {
        return window.grab().toImage().pixelColor((card->geometry().topLeft() + at).toPoint());
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    };
    // The preview's centre and a point on the card's left edge halfway down.
    const QPointF previewCentre(120, 10 + 220 / HistoryExpandedCaptureCardView::previewAspectRatio / 2);
    const auto edge = [](const HistoryExpandedCaptureCardView* card) { return QPointF(0.5, card->height() / 2.0); };
    EXPECT_TRUE(near(pixel(cards[0], previewCentre), blue)) << pixel(cards[0], previewCentre).name().toStdString();
    EXPECT_TRUE(near(pixel(cards[1], previewCentre), green)) << pixel(cards[1], previewCentre).name().toStdString();

    cards[0]->setSelected(true);
    QTest::qWait(400); // the selection's scale animation
    const auto reddish = [](const QColor& c) { return c.red() > 150 && c.green() < 120; };
    const auto greenish = [](const QColor& c) { return c.green() > 120 && c.red() < 120; };
    // Drawn at 1.01 about its centre: the edge point lies just inside the stroke.
    const QPointF selectedEdge(0.5 - cards[0]->width() * 0.005 + 1, cards[0]->height() / 2.0);
    EXPECT_TRUE(reddish(pixel(cards[0], selectedEdge))) << pixel(cards[0], selectedEdge).name().toStdString();
    EXPECT_FALSE(reddish(pixel(cards[1], edge(cards[1])))) << pixel(cards[1], edge(cards[1])).name().toStdString();
    palette.setColor(QPalette::Highlight, QColor(0, 200, 0));
    window.setPalette(palette);
    EXPECT_TRUE(QTest::qWaitFor([&] { return greenish(pixel(cards[0], selectedEdge)); }, 5000))
        << pixel(cards[0], selectedEdge).name().toStdString();

    ASSERT_TRUE(QFile::remove(first.filePath));
    cards[0]->setOnScreen(false);
    cards[0]->setOnScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cards[0]->fileExists(); }, 10000));
    const QColor dimmed = pixel(cards[0], previewCentre - QPointF(60, 0));
    EXPECT_LT(dimmed.blue(), int(blue.blue() * 0.7)) << dimmed.name().toStdString();
    EXPECT_TRUE(near(pixel(cards[1], previewCentre - QPointF(60, 0)), green));
}
