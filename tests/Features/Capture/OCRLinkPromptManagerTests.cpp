#include "Features/Capture/OCRLinkPromptManager.h"

#include "Features/Capture/OCRLinkPromptView.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The prompt's wait, advanced by the test: it fires only when told to.
class ManualPromptTimer final : public OCRLinkPromptTimer {
public:
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        pending = fire;
        this->interval = interval;
        started.push_back(std::move(fire));
    }
    void cancel() override { pending.reset(); }

    // The pending wait ends.
    void elapse()
    {
        ASSERT_TRUE(pending);
        auto fire = std::move(*pending);
        pending.reset();
        fire();
    }

    std::optional<std::function<void()>> pending;
    std::chrono::milliseconds interval{0};
    // Every wait started so far, also the cancelled ones.
    std::vector<std::function<void()>> started;
};

const QList<ScreenGeometry> kScreens{
    {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true},
    {QRect(1920, 0, 1280, 1024), QRect(1920, 30, 1280, 994), false},
};

struct Prompt {
    TestLogger log;
    TestToasts toasts;
    ManualPromptTimer* timer = nullptr;
    QList<QUrl> opened;
    QPoint pointer{100, 100};
    std::unique_ptr<OCRLinkPromptManager> manager;

    Prompt()
    {
        auto t = std::make_unique<ManualPromptTimer>();
        timer = t.get();
        manager = std::make_unique<OCRLinkPromptManager>(OCRLinkPromptManager::Dependencies{
            .screens = [] { return kScreens; },
            .pointer = [this] { return pointer; },
            .compositing = [] { return true; },
            .openURL = [this](const QUrl& url) { opened.append(url); },
            .logger = log,
            .toasts = &toasts.manager,
            .timer = std::move(t),
            .fadeMilliseconds = 1,
        });
    }

    OCRLinkPromptView* view() const { return static_cast<OCRLinkPromptView*>(manager->panel()); }
    QAbstractButton* button(const QString& name, int index = 0) const
    {
        const QList<QAbstractButton*> found = view()->findChildren<QAbstractButton*>(name);
        return index < found.size() ? found[index] : nullptr;
    }
    // Lines of the log holding `message`.
    QStringList logged(const QString& message)
    {
        return log.lines().filter(u" "_s + message + u" {"_s);
    }
};

void hover(QWidget* widget, bool entering)
{
    if (entering) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

// Waits until the prompt's window is gone after its fade.
bool fadedOut(const QPointer<QWidget>& window)
{
    return QTest::qWaitFor([&] { return window.isNull(); }, 5000);
}

}  // namespace

TEST(OCRLinkPromptManager, ClosesItselfWhenItsWaitEnds)
{
    Prompt p;
    p.manager->show({QUrl(u"https://example.com/"_s)});
    QPointer<QWidget> shown = p.manager->panel();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    ASSERT_TRUE(p.timer->pending);
    EXPECT_EQ(p.timer->interval, 10s);
    EXPECT_EQ(p.logged(u"OCR link prompt shown"_s).size(), 1);
    EXPECT_TRUE(p.logged(u"OCR link prompt shown"_s).value(0).contains(u"linkCount=1"_s));

    p.timer->elapse();
    EXPECT_EQ(p.manager->panel(), nullptr) << "no longer the manager's prompt once its fade starts";
    EXPECT_TRUE(fadedOut(shown));
}

TEST(OCRLinkPromptManager, ThePointerOnThePromptHoldsItAndLeavingStartsAFreshWait)
{
    Prompt p;
    p.manager->show({QUrl(u"https://example.com/"_s)});
    OCRLinkPromptView* view = p.view();
    ASSERT_TRUE(view);

    hover(view, true);
    EXPECT_FALSE(p.timer->pending) << "no wait runs while the pointer rests on the prompt";
    EXPECT_EQ(p.manager->panel(), view);

    hover(view, false);
    ASSERT_TRUE(p.timer->pending);
    EXPECT_EQ(p.timer->interval, 10s);
    EXPECT_EQ(p.timer->started.size(), 2u);
    QPointer<QWidget> shown = view;
    p.timer->elapse();
    EXPECT_EQ(p.manager->panel(), nullptr);
    EXPECT_TRUE(fadedOut(shown));
}

TEST(OCRLinkPromptManager, ANewPromptReplacesTheOldAtOnceAndTheOldOnesCallbacksDoNothing)
{
    Prompt p;
    p.manager->show({QUrl(u"https://one.example/"_s)});
    QPointer<OCRLinkPromptView> first = p.view();
    const QUuid firstID = p.manager->activePresentationID();
    const std::function<void()> firstWait = p.timer->started.back();
    QPointer<QAbstractButton> firstClose = p.button(u"ocrLinkCloseButton"_s);
    QPointer<QAbstractButton> firstOpen = p.button(u"ocrLinkOpenButton"_s);
    ASSERT_TRUE(first && firstClose && firstOpen);

    p.manager->show({QUrl(u"https://two.example/"_s), QUrl(u"https://three.example/"_s)});
    OCRLinkPromptView* second = p.view();
    ASSERT_NE(second, first.data());
    EXPECT_NE(p.manager->activePresentationID(), firstID);
    EXPECT_TRUE(second->isVisible());
    // Removed at once, without a fade.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());

    // The old prompt's wait, hover and buttons arrive late: the new prompt stays and keeps counting.
    firstWait();
    hover(first, true);
    firstClose->click();
    EXPECT_EQ(p.manager->panel(), second);
    EXPECT_TRUE(second->isVisible());
    ASSERT_TRUE(p.timer->pending);
    firstOpen->click();
    EXPECT_EQ(p.opened, QList<QUrl>{QUrl(u"https://one.example/"_s)}) << "the old row opens its own link";
    EXPECT_EQ(p.manager->panel(), second) << "but does not close the new prompt";
    EXPECT_TRUE(p.timer->pending);
}

TEST(OCRLinkPromptManager, NoLinkOrNoScreenLeavesThePromptOnScreenAlone)
{
    Prompt p;
    p.manager->show({QUrl(u"https://example.com/a"_s)});
    OCRLinkPromptView* shown = p.view();
    ASSERT_TRUE(shown);
    const QUuid id = p.manager->activePresentationID();
    const QList<QList<OCRWebLink>> nothingToOffer{
        {},
        {QUrl(u"file:///etc/passwd"_s)},
        {QUrl(u"javascript:alert(1)"_s), QUrl(u"mailto:someone@example.com"_s)},
    };
    for (const QList<OCRWebLink>& links : nothingToOffer) {
        p.manager->show(links);
        EXPECT_EQ(p.view(), shown) << links.size();
        EXPECT_EQ(p.manager->activePresentationID(), id);
    }
    EXPECT_EQ(p.logged(u"OCR link prompt shown"_s).size(), 1);

    Prompt noScreen;
    noScreen.manager = std::make_unique<OCRLinkPromptManager>(OCRLinkPromptManager::Dependencies{
        .screens = [] { return QList<ScreenGeometry>{}; }, .logger = noScreen.log});
    noScreen.manager->show({QUrl(u"https://example.com/"_s)});
    EXPECT_EQ(noScreen.manager->panel(), nullptr);
}

TEST(OCRLinkPromptManager, OnlyWebLinksWithAHostAreOfferedAndOpened)
{
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.com/path", true},
        {"HTTP://Example.COM", true},
        {"http://192.168.0.1:8080/x", true},
        {"file:///etc/passwd", false},
        {"file://host/share/file", false},
        {"javascript:alert(document.cookie)", false},
        {"https:///no-host", false},
        {"http:", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/file", false},
        {"data:text/html,<script>1</script>", false},
    };
    QList<OCRWebLink> all;
    QList<OCRWebLink> offered;
    QList<QUrl> openable;
    for (const auto& c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(OCRLinkPromptManager::isOpenableWebLink(url), c.openable) << c.url;
        all.append(url);
        if (c.openable) {
            offered.append(url);
            openable.append(url);
        }
    }

    Prompt p;
    p.manager->show(all);
    ASSERT_TRUE(p.view());
    EXPECT_EQ(p.view()->links(), offered);
    ASSERT_TRUE(p.button(u"ocrLinkOpenAllButton"_s));
    p.button(u"ocrLinkOpenAllButton"_s)->click();
    EXPECT_EQ(p.opened, openable) << "nothing else reaches the desktop's handler";
}

TEST(OCRLinkPromptManager, OpeningALinkOrAllOfThemClosesThePrompt)
{
    const QList<QUrl> three{QUrl(u"https://a.example/1"_s), QUrl(u"http://b.example/"_s), QUrl(u"https://c.example/x?y=1"_s)};
    const QList<OCRWebLink> found(three.begin(), three.end());
    {
        Prompt p;
        p.manager->show(found);
        ASSERT_TRUE(p.button(u"ocrLinkOpenButton"_s, 1));
        QPointer<QWidget> shown = p.manager->panel();
        p.button(u"ocrLinkOpenButton"_s, 1)->click();
        EXPECT_EQ(p.opened, QList<QUrl>{three[1]});
        EXPECT_EQ(p.manager->panel(), nullptr);
        EXPECT_FALSE(p.timer->pending);
        const QStringList lines = p.logged(u"OCR link prompt opened link"_s);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(u"host=b.example"_s)) << lines[0];
        EXPECT_TRUE(fadedOut(shown));
    }
    {
        Prompt p;
        p.manager->show(found);
        p.button(u"ocrLinkOpenAllButton"_s)->click();
        EXPECT_EQ(p.opened, three);
        EXPECT_EQ(p.manager->panel(), nullptr);
        const QStringList lines = p.logged(u"OCR link prompt opened all links"_s);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(u"count=3"_s)) << lines[0];
    }
    {
        Prompt p;
        p.manager->show(found);
        p.button(u"ocrLinkCloseButton"_s)->click();
        EXPECT_TRUE(p.opened.isEmpty());
        EXPECT_EQ(p.manager->panel(), nullptr);
    }
}

TEST(OCRLinkPromptManager, TitleSubtitleAndButtonsFollowTheNumberOfLinks)
{
    const struct {
        QList<OCRWebLink> links;
        QString title;
        QString subtitle;
        bool openAll;
    } cases[] = {
        {{QUrl(u"https://example.com/"_s)}, u"Link detected"_s, u"example.com"_s, false},
        // The host as the text spells it, though the address is held in lower case.
        {OCRLinkDetector::detectWebLinks(u"See HTTPS://Example.COM/Path/ now"_s, 3), u"Link detected"_s, u"Example.COM/Path"_s, false},
        {{QUrl(u"https://a.example/"_s), QUrl(u"https://b.example/"_s), QUrl(u"https://c.example/"_s)}, u"3 links detected"_s,
         u"Offer to open web links found in captured text"_s, true},
    };
    for (const auto& c : cases) {
        Prompt p;
        p.manager->show(c.links);
        ASSERT_TRUE(p.view());
        EXPECT_EQ(p.view()->title(), c.title);
        EXPECT_EQ(p.view()->subtitle(), c.subtitle);
        EXPECT_EQ(p.button(u"ocrLinkOpenAllButton"_s) != nullptr, c.openAll) << c.title;
        const QList<QWidget*> rows = p.view()->findChildren<QWidget*>(u"ocrLinkRow"_s);
        ASSERT_EQ(rows.size(), c.links.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->toolTip(), c.links[i].url.toString()) << "the full address, in list order";
        EXPECT_EQ(p.button(u"ocrLinkOpenButton"_s)->toolTip(), u"Open "_s + c.links[0].url.toString());
    }
}

TEST(OCRLinkPromptManager, StandsNearTheBottomOfTheScreenUnderThePointer)
{
    const struct {
        QPoint pointer;
        QRect visible;
    } cases[] = {
        {QPoint(100, 100), kScreens[0].visibleFrame},
        {QPoint(2500, 500), kScreens[1].visibleFrame},
        {QPoint(-500, -500), kScreens[0].visibleFrame},  // off every screen: the primary one
    };
    for (const auto& c : cases) {
        Prompt p;
        p.pointer = c.pointer;
        p.manager->show({QUrl(u"https://example.com/"_s), QUrl(u"https://example.org/"_s)});
        ASSERT_TRUE(p.view());
        const QRect frame = p.view()->geometry();
        EXPECT_EQ(frame.width(), 380);
        EXPECT_GE(frame.height(), 52);
        EXPECT_EQ(frame.x(), c.visible.x() + c.visible.width() / 2 - 190) << c.pointer.x();
        EXPECT_EQ(frame.y() + frame.height(), c.visible.y() + c.visible.height() - 100) << c.pointer.x();
    }
    EXPECT_EQ(OCRLinkPromptManager::panelFrame(QRect(1920, 30, 1280, 994), 20), QRect(2370, 872, 380, 52));
    EXPECT_EQ(OCRLinkPromptManager::panelFrame(QRect(0, 0, 1920, 1040), 150), QRect(770, 790, 380, 150));
}

TEST(OCRLinkPromptManager, CopyingPutsTheFullAddressOnTheClipboardAndKeepsThePrompt)
{
    Prompt p;
    const QUrl link(u"https://example.com/docs?page=2#top"_s);
    p.manager->show({link});
    ASSERT_TRUE(p.button(u"ocrLinkCopyButton"_s));
    p.button(u"ocrLinkCopyButton"_s)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link.toString());
    EXPECT_EQ(p.toasts.shownMessage(), u"Link copied to clipboard"_s);
    ASSERT_TRUE(p.toasts.shown());
    EXPECT_EQ(p.toasts.shown()->variant, AppToastVariant::compact);
    EXPECT_EQ(p.toasts.shown()->style, AppToastStyle::success);
    EXPECT_EQ(p.toasts.dismissMilliseconds(), 1500);
    EXPECT_TRUE(p.view() && p.view()->isVisible());
    EXPECT_TRUE(p.timer->pending);
    EXPECT_EQ(p.timer->started.size(), 1u) << "copying leaves the wait alone";
    EXPECT_TRUE(p.opened.isEmpty());
}

TEST(OCRLinkPromptManager, ShorteningKeepsTheAddressPartWhole)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    const struct {
        const char* url;
        const char* head;  // never shortened
        qreal width;
    } cases[] = {
        {"https://example.com/a/very/long/path/that/goes/on/and/on/index.html", "example.com", 150},
        {"https://login.example-bank.com.attacker.example/secure/login?session=abcdef0123456789", "login.example-bank.com.attacker.example", 120},
        {"http://user@host.example:8443/path/to/something/long", "user@host.example:8443", 160},
        {"https://example.com?query=a-very-long-query-string-that-needs-room", "example.com", 120},
        {"https://a-very-long-host-name-that-alone-does-not-fit.example/x/y/z", "a-very-long-host-name-that-alone-does-not-fit.example", 60},
        {"https://short.example/", "short.example", 300},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        for (Qt::TextElideMode mode : {Qt::ElideMiddle, Qt::ElideRight}) {
            const QString text = OCRLinkPromptManager::elidedLinkText(url, metrics, c.width, mode);
            const QString head = QString::fromUtf8(c.head);
            EXPECT_TRUE(text.startsWith(head)) << c.url << " → " << text.toStdString();
            const QString after = text.mid(head.size());
            EXPECT_TRUE(after.isEmpty() || after.front() == u'/' || after.front() == u'?' || after.front() == u'…')
                << c.url << " → " << text.toStdString();
            if (metrics.horizontalAdvance(head + u"…"_s) <= c.width)
                EXPECT_LE(metrics.horizontalAdvance(text), c.width) << c.url;
        }
    }
    EXPECT_EQ(OCRLinkPromptManager::elidedLinkText(QUrl(u"https://short.example/"_s), metrics, 300, Qt::ElideMiddle), u"short.example"_s);
}
