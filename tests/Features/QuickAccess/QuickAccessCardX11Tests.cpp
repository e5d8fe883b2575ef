// A live card on a real X server with openbox: a child copy of this test program shows the card
// stack in the real panel, drives it with XTest from its own X clients and reports what each
// gesture did; a second child is the drop target of another program. The parent starts the
// server, the focused window and both children and checks their reports.

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCardFactory.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessHoverShortcut.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"
#include "support/BlackArea.h"
#include "support/FocusedProgram.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/QtMessageCapture.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;

namespace {

constexpr const char* kCardVariable = "DZ_QUICK_ACCESS_CARD_TARGET";
constexpr const char* kTargetVariable = "DZ_QUICK_ACCESS_DROP_TARGET";
constexpr const char* kPaintVariable = "DZ_QUICK_ACCESS_PAINT";
const QRect kTargetFrame(200, 200, 400, 300);
constexpr uint32_t kVirtualC = 8;

// Another program's window that takes file drops and reports the URIs.
class ReportingDropTarget : public QWidget {
public:
    ReportingDropTarget()
    {
        setAcceptDrops(true);
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(kTargetFrame);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasFormat(u"text/uri-list"_s))
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        const QString uris = QString::fromUtf8(event->mimeData()->data(u"text/uri-list"_s)).trimmed();
        event->acceptProposedAction();
        ChildTestSession::say(u"DROP 0 "_s + uris);
    }
};

} // namespace

TEST(QuickAccessCardDropTargetChild, ReportsWhatIsDropped)
{
    if (ChildTestSession::entries(kTargetVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the card tests";
    ReportingDropTarget target;
    target.show();
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return target.isVisible() && target.windowHandle()->isExposed(); }, 5000));
    ChildTestSession::say(u"TARGET 0 ready"_s);
    ChildTestSession::waitFor([] { return false; }, 60000);
}

namespace {

// A real manager with the real panel, stack and card factory; the card shortcuts through a real
// hover registry over an X key grab.
struct LiveCards {
    TestLogger log;
    UserDefaults defaults{QString()};
    QuickAccessCardParts parts{log, defaults};
    QuickAccessActionConfigurationStore actions{defaults};
    QuickAccessActionShortcutStore shortcuts{defaults};
    QuickAccessSwipeActionStore swipes{defaults};
    QuickAccessTrackpadSwipeModeStore swipeModes{defaults};
    XcbHotKeyRegistrar keys{qEnvironmentVariable("DISPLAY")};
    QuickAccessHoverShortcutRegistry hover{shortcuts, keys, log};
    QList<QuickAccessItem> annotated;
    QuickAccessManager* manager = nullptr;
    QPointer<QuickAccessStackView> stack;
    std::unique_ptr<QuickAccessPanelController> panel;
    std::unique_ptr<QuickAccessManager> owned;

    LiveCards()
    {
        defaults.set(QuickAccessSettingKeys::enabled.name(), true);
        defaults.set(QuickAccessSettingKeys::autoDismissEnabled.name(), false);
        panel = std::make_unique<QuickAccessPanelController>(QuickAccessPanelController::Dependencies{
            log, QuickAccessPanelEnvironment::defaultEnvironment(), [this](QWidget* parent) -> QWidget* {
                auto cards = makeQuickAccessCardFactory({
                    .actions = actions,
                    .shortcuts = shortcuts,
                    .swipeActions = swipes,
                    .swipeModes = swipeModes,
                    .logger = log,
                    .isTempFile = [this](const QString& path) { return parts.temp.isTempFile(path); },
                    .openAnnotation = [this](const QuickAccessItem& item) { annotated << item; },
                });
                stack = new QuickAccessStackView(*manager, std::move(cards), {}, parent);
                return stack;
            }});
        QuickAccessManagerDependencies d;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.panel = panel.get();
        d.hoverShortcuts = &hover;
        d.makeThumbnail = [](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
            QImage image(200, 120, QImage::Format_RGB32);
            image.fill(QColor(30, 160, 60));
            done(ThumbnailResult{image, 1});
        };
        owned = std::make_unique<QuickAccessManager>(std::move(d), parts.dependencies(log));
        manager = owned.get();
        QDir().mkpath(parts.temp.tempCaptureDirectory());
        QDir().mkpath(parts.access.exportFolder);
    }
    ~LiveCards()
    {
        owned.reset();
        panel.reset();
    }

    // A new card for a new temporary capture, shown and settled.
    std::pair<QUuid, QString> add()
    {
        const QString file = parts.temp.tempCaptureDirectory() + u"/shot-%1.png"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
        QImage image(400, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(file);
        QUuid id;
        manager->addDadevoviza(file, [&](std::optional<QuickAccessItem> item) { id = item ? item->id : QUuid(); });
        ChildTestSession::waitFor([&] { return !id.isNull() && card(id) && card(id)->isVisible() && !panel->isAnimating(); }, 5000);
        ChildTestSession::waitFor([] { return false; }, 400);  // the stack's column has settled
        return {id, file};
    }
    QuickAccessCardView* card(const QUuid& id) const
    {
        return stack ? qobject_cast<QuickAccessCardView*>(stack->card(id)) : nullptr;
    }
    QPoint centreOf(const QWidget* widget) const { return widget->mapToGlobal(widget->rect().center()); }
};

void click(XTestInput& input, QPoint at, uint8_t button = 1)
{
    input.move(at);
    ChildTestSession::waitFor([] { return false; }, 60);
    input.button(button, true);
    input.button(button, false);
}

// Moves in steps, letting the program see each one.
void glide(XTestInput& input, QPoint from, QPoint to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        input.move(from + (to - from) * i / steps);
        ChildTestSession::waitFor([] { return false; }, 25);
    }
}

} // namespace

TEST(QuickAccessCardChild, RunsEachGestureOnALiveCard)
{
    if (ChildTestSession::entries(kCardVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the card tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());
    FocusedProgram program(display, QRect(700, 100, 300, 200));
    LiveCards live;
    ASSERT_TRUE(live.keys.isConnected());
    const QPoint away(1000, 150);  // over the focused program
    int index = 0;
    const auto report = [&](const QString& name, bool ok, const QString& detail = {}) {
        ChildTestSession::say(u"RESULT %1 %2 %3%4"_s.arg(index++).arg(name, ok ? u"ok"_s : u"failed"_s,
                                                                       detail.isEmpty() ? QString() : u" "_s + detail));
    };
    const auto focusKept = [&] { return program.focus() == program.window(); };

    // Each hover button runs its operation.
    const struct {
        K action;
        const char* name;
    } buttons[] = {{K::copy, "copy"}, {K::saveOrOpen, "save"}, {K::dismiss, "dismiss"}, {K::delete_, "delete"}, {K::edit, "edit"}};
    for (const auto& b : buttons) {
        input.move(away);
        const auto [id, file] = live.add();
        QuickAccessCardView* card = live.card(id);
        const auto slot = live.actions.assignedSlot(b.action);
        if (!card || !slot) {
            report(u"button-"_s + QLatin1StringView(b.name), false, u"no card or slot"_s);
            continue;
        }
        input.move(live.centreOf(card));
        QWidget* button = nullptr;
        ChildTestSession::waitFor([&] { return (button = card->slotButton(*slot)) != nullptr; }, 3000);
        if (!button) {
            report(u"button-"_s + QLatin1StringView(b.name), false, u"not shown on hover"_s);
            continue;
        }
        ChildTestSession::waitFor([] { return false; }, 400);  // revealed
        click(input, live.centreOf(button));
        bool done = false;
        switch (b.action) {
        case K::copy:
            done = ChildTestSession::waitFor([&] {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData();
                return data && data->urls().contains(QUrl::fromLocalFile(file));
            }, 3000);
            break;
        case K::saveOrOpen:
            done = ChildTestSession::waitFor([&] {
                return !QDir(live.parts.access.exportFolder).entryList(QDir::Files).isEmpty() && !live.manager->item(id);
            }, 3000);
            break;
        case K::dismiss:
            done = ChildTestSession::waitFor([&] { return !live.manager->item(id); }, 3000);
            break;
        case K::delete_:
            done = ChildTestSession::waitFor([&] { return !live.manager->item(id) && !QFile::exists(file); }, 3000);
            break;
        default:
            done = ChildTestSession::waitFor([&] { return !live.annotated.isEmpty() && live.annotated.last().id == id; }, 3000);
            break;
        }
        report(u"button-"_s + QLatin1StringView(b.name), done && focusKept(), u"done=%1 focus=%2"_s.arg(done).arg(focusKept()));
        live.manager->dismissAll();
    }

    // Each context-menu entry runs its operation.
    const struct {
        const char* title;
        K action;
    } entries[] = {{"Copy", K::copy}, {"Close", K::dismiss}, {"Delete", K::delete_}, {"Annotate", K::edit}};
    for (const auto& e : entries) {
        input.move(away);
        const auto [id, file] = live.add();
        QuickAccessCardView* card = live.card(id);
        if (!card) {
            report(u"menu-"_s + QLatin1StringView(e.title), false, u"no card"_s);
            continue;
        }
        click(input, live.centreOf(card), 3);
        QMenu* menu = nullptr;
        ChildTestSession::waitFor([&] { return (menu = qobject_cast<QMenu*>(card->openContextMenu())) != nullptr; }, 3000);
        QAction* entry = nullptr;
        if (menu)
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1StringView(e.title))
                    entry = a;
        if (!entry) {
            report(u"menu-"_s + QLatin1StringView(e.title), false, menu ? u"no entry"_s : u"no menu"_s);
            live.manager->dismissAll();
            continue;
        }
        ChildTestSession::waitFor([&] { return menu->windowHandle() && menu->windowHandle()->isExposed(); }, 2000);
        click(input, menu->mapToGlobal(menu->actionGeometry(entry).center()));
        bool done = false;
        if (e.action == K::copy)
            done = ChildTestSession::waitFor([&] {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData();
                return data && data->urls().contains(QUrl::fromLocalFile(file));
            }, 3000);
        else if (e.action == K::edit)
            done = ChildTestSession::waitFor([&] { return !live.annotated.isEmpty() && live.annotated.last().id == id; }, 3000);
        else
            done = ChildTestSession::waitFor([&] { return !live.manager->item(id) && (e.action == K::dismiss || !QFile::exists(file)); }, 3000);
        report(u"menu-"_s + QLatin1StringView(e.title), done && focusKept(), u"done=%1 focus=%2"_s.arg(done).arg(focusKept()));
        live.manager->dismissAll();
    }

    // A drag away from the dismiss side carries the file to the other program's window.
    {
        input.move(away);
        const auto [id, file] = live.add();
        QuickAccessCardView* card = live.card(id);
        bool started = false;
        QElapsedTimer waited;
        QTimer poll;
        if (card) {
            const QPoint from = live.centreOf(card);
            const QPoint target = kTargetFrame.center();
            input.move(from);
            ChildTestSession::waitFor([] { return false; }, 100);
            input.button(1, true);
            // The drag runs its own event loop: the rest of the gesture comes from a timer, once
            // the card has seen the drag begin (however long a loaded machine takes).
            waited.start();
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&, from, target] {
                const bool dragging = card && card->dragMonitor().isDragging();
                if (!dragging && waited.elapsed() < 4000)
                    return;
                poll.stop();
                started = dragging;
                glide(input, from - QPoint(60, 0), target, 6);
                ChildTestSession::waitFor([] { return false; }, 100);
                input.button(1, false);
            });
            poll.start();
            glide(input, from, from - QPoint(60, 0), 6);
        }
        const bool dismissed = ChildTestSession::waitFor([&] { return !live.manager->item(id); }, 5000);
        ChildTestSession::say(u"DRAGGED 0 "_s + QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()));
        report(u"drag"_s, started && dismissed && QFile::exists(file), started ? QString() : u"never dragging"_s);
        live.manager->dismissAll();
    }

    // A swipe toward the dismiss side past the threshold dismisses.
    {
        input.move(away);
        const auto [id, file] = live.add();
        QuickAccessCardView* card = live.card(id);
        if (card) {
            const QPoint from = live.centreOf(card) - QPoint(60, 0);
            input.move(from);
            ChildTestSession::waitFor([] { return false; }, 100);
            input.button(1, true);
            glide(input, from, from + QPoint(140, 0), 10);
            input.button(1, false);
        }
        report(u"swipe"_s, card && ChildTestSession::waitFor([&] { return !live.manager->item(id); }, 3000) && focusKept());
        live.manager->dismissAll();
    }

    // A swipe that starts on a hover button (which the swipe hides) and is released off the panel
    // window ends there: the card is dismissed.
    {
        input.move(away);
        const auto [id, file] = live.add();
        QuickAccessCardView* card = live.card(id);
        QWidget* button = nullptr;
        if (card) {
            glide(input, away, live.centreOf(card), 6);
            ChildTestSession::waitFor([&] { return (button = card->slotButton(QuickAccessActionSlot::centerTop)) != nullptr; }, 3000);
        }
        if (button) {
            const QPoint from = live.centreOf(button);
            const QPoint past(card->window()->geometry().right() + 30, from.y());
            input.move(from);
            ChildTestSession::waitFor([] { return false; }, 100);
            input.button(1, true);
            glide(input, from, past, 10);
            input.button(1, false);
        }
        report(u"swipe-off-window"_s, button && ChildTestSession::waitFor([&] { return !live.manager->item(id); }, 3000),
               button ? QString() : u"no button"_s);
        live.manager->dismissAll();
    }

    // A hovered card takes its copy key; once the pointer leaves, the key reaches the focused program.
    {
        input.move(away);
        const auto [id, file] = live.add();
        QuickAccessCardView* card = live.card(id);
        const uint8_t c = KeyCodeMapping::xKeycode(kVirtualC).value_or(54);
        QGuiApplication::clipboard()->clear();
        bool copied = false, kept = false;
        int before = 0;
        if (card) {
            input.move(live.centreOf(card));
            ChildTestSession::waitFor([&] { return live.hover.isRegistered(); }, 3000);
            before = program.pressesOf(c);
            program.typeCtrl(c);
            copied = ChildTestSession::waitFor([&] {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData();
                return data && data->urls().contains(QUrl::fromLocalFile(file));
            }, 3000);
            kept = program.pressesOf(c) == before;
        }
        input.move(away);
        ChildTestSession::waitFor([&] { return !live.hover.isRegistered(); }, 3000);
        program.typeCtrl(c);
        const bool reached = ChildTestSession::waitFor([&] { return program.pressesOf(c) == before + 1; }, 3000);
        report(u"hover-key"_s, copied && kept && reached,
               u"copied=%1 keptFromProgram=%2 reachedAfterLeave=%3"_s.arg(copied).arg(kept).arg(reached));
        live.manager->dismissAll();
    }

    // The pointer jumps from one card straight onto the spot where the other card's "Copy" appears
    // once that card is hovered, then leaves the panel in one jump and comes back onto that card's
    // pencil: only the pencil is hovered, and while the pointer is off the panel nothing is.
    {
        input.move(away);
        const QUuid upper = live.add().first;
        const QUuid lower = live.add().first;
        QuickAccessCardView* from = live.card(upper);
        QuickAccessCardView* card = live.card(lower);
        QString detail = u"no cards"_s;
        bool ok = false;
        if (from && card) {
            input.move(live.centreOf(from));
            QWidget* spot = nullptr;
            ChildTestSession::waitFor([&] { return (spot = from->slotButton(QuickAccessActionSlot::centerTop)) != nullptr; }, 3000);
            ChildTestSession::waitFor([] { return false; }, 400);  // revealed
            // The other card's buttons stand where this one's do.
            QWidget* pencilSpot = from->slotButton(QuickAccessActionSlot::bottomLeading);
            const QPoint copyInCard = spot ? spot->geometry().center() : from->rect().center();
            const QPoint pencilInCard = pencilSpot ? pencilSpot->geometry().center() : from->rect().center();
            input.move(card->mapToGlobal(copyInCard));
            QuickAccessTextButton* copy = nullptr;
            const bool onCopy = ChildTestSession::waitFor([&] {
                copy = qobject_cast<QuickAccessTextButton*>(card->slotButton(QuickAccessActionSlot::centerTop));
                return copy && copy->isHovering() && card->isHovering();
            }, 3000);
            input.move(away);
            const bool leftAll = ChildTestSession::waitFor([&] { return !card->isHovering() && copy && !copy->isHovering(); }, 3000);
            input.move(card->mapToGlobal(pencilInCard));
            QuickAccessIconButton* pencil = nullptr;
            const bool pencilOnly = ChildTestSession::waitFor([&] {
                pencil = qobject_cast<QuickAccessIconButton*>(card->slotButton(QuickAccessActionSlot::bottomLeading));
                return pencil && pencil->isHovering();
            }, 3000) && copy && !copy->isHovering();
            ok = onCopy && leftAll && pencilOnly;
            detail = u"onCopy=%1 leftAll=%2 pencilOnly=%3"_s.arg(onCopy).arg(leftAll).arg(pencilOnly);
        }
        report(u"hover-jump"_s, ok, detail);
        input.move(away);
        live.manager->dismissAll();
    }

    report(u"focus"_s, focusKept());
    ChildTestSession::say(u"DONE 0 all"_s);
}

TEST(QuickAccessCardX11, EachGestureOnALiveCardRunsItsOperation)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ChildTestSession target(server, {kTargetVariable, {u"target"_s}, u"QuickAccessCardDropTargetChild.*"_s, true});
    ASSERT_EQ(target.await(u"TARGET"_s, 0), u"ready"_s);
    ChildTestSession card(server, {kCardVariable, {u"card"_s}, u"QuickAccessCardChild.*"_s, true});
    const QStringList expected{u"button-copy"_s, u"button-save"_s, u"button-dismiss"_s, u"button-delete"_s, u"button-edit"_s,
                               u"menu-Copy"_s, u"menu-Close"_s, u"menu-Delete"_s, u"menu-Annotate"_s, u"drag"_s,
                               u"swipe"_s, u"swipe-off-window"_s, u"hover-key"_s, u"hover-jump"_s, u"focus"_s};
    QString dragged;
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i] == u"drag"_s)
            dragged = card.await(u"DRAGGED"_s, 0, 30000);
        const QString result = card.await(u"RESULT"_s, i, 30000);
        EXPECT_TRUE(result.startsWith(expected[i] + u" ok"_s)) << result.toStdString();
    }
    EXPECT_EQ(card.await(u"DONE"_s, 0), u"all"_s);
    EXPECT_EQ(target.await(u"DROP"_s, 0, 5000), dragged) << "the other program receives the file's URI";
    EXPECT_TRUE(card.finishedCleanly());
}

namespace {

// The blackest of the panel's frames on the server while `running` holds, and for `settleMs`
// after: each frame the program paints is read back as the server shows it.
struct FrameWatch {
    double worst = 0;
    int frames = 0;
};

FrameWatch watchPanel(const LiveCards& live, const std::function<bool()>& running, int settleMs)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    FrameWatch watch;
    QElapsedTimer settled;
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QuickAccessPanel* panel = live.panel->panel();
        if (panel && panel->isVisible() && panel->windowHandle() && panel->windowHandle()->isExposed()) {
            const QImage pixels = BlackArea::rootPixelsAfterPaints(display, panel->geometry());
            if (!pixels.isNull()) {
                watch.worst = std::max(watch.worst, BlackArea::share(pixels));
                ++watch.frames;
            }
        }
        if (running()) {
            settled.invalidate();
        } else if (!settled.isValid()) {
            settled.start();
        } else if (settled.elapsed() >= settleMs) {
            break;
        }
    }
    return watch;
}

QString describe(const FrameWatch& watch)
{
    return u"%1 frames, at worst %2% black"_s.arg(watch.frames).arg(watch.worst * 100, 0, 'f', 1);
}

}  // namespace

TEST(QuickAccessCardPaintingChild, ShowsCardsOverTheScreen)
{
    if (ChildTestSession::entries(kPaintVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the card painting tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());
    LiveCards live;
    const QPoint away(400, 150);
    input.move(away);
    int index = 0;
    const auto report = [&](const QString& name, const QString& detail) {
        ChildTestSession::say(u"RESULT %1 %2 %3"_s.arg(index++).arg(name, detail));
    };
    const auto addCard = [&] {
        const QString file = live.parts.temp.tempCaptureDirectory() + u"/shot-%1.png"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
        QImage image(400, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(file);
        auto id = std::make_shared<QUuid>();
        live.manager->addDadevoviza(file, [id](std::optional<QuickAccessItem> item) { *id = item ? item->id : QUuid(); });
        return id;
    };
    const auto cardStands = [&](const QUuid& id) {
        const QuickAccessCardView* card = live.card(id);
        return card && card->isVisible() && live.stack->restingFrame(id).toAlignedRect() == card->parentWidget()->geometry();
    };

    // The panel slides in with its first card, the card fading in.
    const auto first = addCard();
    report(u"slide-in"_s, describe(watchPanel(live, [&] { return first->isNull() || live.panel->isAnimating() || !cardStands(*first); }, 300)));

    // A second card slides into the shown panel.
    const auto second = addCard();
    report(u"card-in"_s, describe(watchPanel(live, [&] { return second->isNull() || !cardStands(*second) || !cardStands(*first); }, 300)));

    // The second card swiped away: it flies out, the first card moves into its place. Held
    // part-way, it fades: the desktop beneath shows through it (red, which the card has none of).
    QString held = u"no card"_s;
    if (QuickAccessCardView* card = live.card(*second)) {
        const QPoint from = live.centreOf(card) - QPoint(60, 0);
        input.move(from);
        ChildTestSession::waitFor([] { return false; }, 100);
        input.button(1, true);
        glide(input, from, from + QPoint(60, 0), 6);
        if (ChildTestSession::waitFor([&] { return card->swipeOffset() == 60; }, 3000)) {
            const QImage pixel = BlackArea::rootPixelsAfterPaints(display, QRect(live.centreOf(card) + QPoint(60, 0), QSize(1, 1)));
            const int red = pixel.isNull() ? -1 : qRed(pixel.pixel(0, 0));
            // 0.3 of the desktop's red (200 and more) over a card of none; its shadow darkens it a little.
            held = red > 30 && red < 100 ? u"faded"_s : u"red %1"_s.arg(red);
        } else {
            held = u"not moved"_s;
        }
        glide(input, from + QPoint(60, 0), from + QPoint(140, 0), 8);
        input.button(1, false);
    }
    report(u"swiped"_s, describe(watchPanel(live, [&] { return live.manager->item(*second) || !cardStands(*first); }, 500)));
    // Where the swiped card was held and flew out, the screen shows the desktop again: away from
    // the standing card and its shadow, no pixel of the panel's area is other than the desktop.
    int trail = -1;
    if (QuickAccessPanel* panel = live.panel->panel(); panel && live.card(*first)) {
        const QImage pixels = BlackArea::rootPixelsAfterPaints(display, panel->geometry());
        const QRect card = live.stack->restingFrame(*first).toAlignedRect().translated(live.stack->pos()).adjusted(-24, -24, 24, 28);
        const auto desktop = [](QRgb p) {
            const auto near = [p](QColor c) {
                return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue()) <= 6;
            };
            return near(QColor(200, 200, 200)) || near(QColor(210, 190, 170));
        };
        trail = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                trail += !card.contains(x, y) && !desktop(pixels.pixel(x, y));
    }
    report(u"trail"_s, QString::number(trail));

    // Hovering a card's button shows its tool tip, although the panel never takes the focus.
    QString tip = u"no button"_s;
    if (QuickAccessCardView* card = live.card(*first)) {
        input.move(live.centreOf(card));
        QWidget* button = nullptr;
        const auto slot = live.actions.assignedSlot(K::copy);
        ChildTestSession::waitFor([&] { return slot && (button = card->slotButton(*slot)) != nullptr; }, 3000);
        if (button) {
            ChildTestSession::waitFor([] { return false; }, 400);  // revealed
            glide(input, live.centreOf(card), live.centreOf(button), 4);
            const bool shown = ChildTestSession::waitFor([&] { return QToolTip::isVisible() && !QToolTip::text().isEmpty(); }, 3000);
            tip = shown ? (QToolTip::text() == button->toolTip() ? u"shown"_s : u"other text "_s + QToolTip::text()) : u"none"_s;
        }
    }
    report(u"tooltip"_s, tip);

    // Deleting the card through its button, up to the panel gone, prints no painter error.
    QStringList painterErrors = {u"no card"_s};
    if (QuickAccessCardView* card = live.card(*first)) {
        const QtMessageCapture messages(u"default"_s);
        const auto slot = live.actions.assignedSlot(K::delete_);
        QWidget* button = slot ? card->slotButton(*slot) : nullptr;
        if (button) {
            click(input, live.centreOf(button));
            ChildTestSession::waitFor([&] { return !live.manager->item(*first) && !live.panel->isVisible(); }, 5000);
            ChildTestSession::waitFor([] { return false; }, 300);
            painterErrors = messages.messages().filter(u"QPainter"_s);
        } else {
            painterErrors = {u"no delete button"_s};
        }
    }
    report(u"delete"_s, painterErrors.isEmpty() ? u"quiet"_s : painterErrors.join(u" | "_s));
    report(u"held"_s, held);
    ChildTestSession::say(u"DONE 0 all"_s);
}

namespace {

// The cards over a light desktop, with or without a compositing manager: no frame shows a black area.
void cardsPaintOverTheScreen(bool compositor)
{
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    if (compositor) {
        ASSERT_TRUE(server.startCompositor());
    }
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(QColor(200, 200, 200));
    // A light window beneath the panel's corner too: a compositor paints the root its own way.
    fixture.showManaged(QRect(1100, 200, 800, 860), QColor(210, 190, 170), u"Desktop"_s);
    ChildTestSession child(server, {kPaintVariable, {u"paint"_s}, u"QuickAccessCardPaintingChild.*"_s, true});
    for (int i = 0; i < 3; ++i) {
        const QStringList result = child.await(u"RESULT"_s, i, 30000).split(u' ');
        ASSERT_GE(result.size(), 6) << result.join(u' ').toStdString();
        // "<name> <n> frames, at worst <p>% black"
        EXPECT_GT(result[1].toInt(), 0) << result.join(u' ').toStdString();
        const double worst = result[5].chopped(1).toDouble();
        EXPECT_LT(worst, 1.0) << result.join(u' ').toStdString();
    }
    EXPECT_EQ(child.await(u"RESULT"_s, 3, 30000), u"trail 0"_s) << "pixels left of the card swiped away";
    EXPECT_EQ(child.await(u"RESULT"_s, 4, 30000), u"tooltip shown"_s);
    EXPECT_EQ(child.await(u"RESULT"_s, 5, 30000), u"delete quiet"_s);
    EXPECT_EQ(child.await(u"RESULT"_s, 6, 30000), u"held faded"_s) << "a card held part-way through a swipe fades";
    EXPECT_EQ(child.await(u"DONE"_s, 0), u"all"_s);
    EXPECT_TRUE(child.finishedCleanly());
}

}  // namespace

TEST(QuickAccessCardX11, CardsPaintOverTheScreenWithoutACompositor)
{
    DZ_REQUIRE_X11();
    cardsPaintOverTheScreen(false);
}

TEST(QuickAccessCardX11, CardsPaintOverTheScreenWithACompositor)
{
    DZ_REQUIRE_X11();
    cardsPaintOverTheScreen(true);
}
