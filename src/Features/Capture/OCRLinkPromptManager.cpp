#include "Features/Capture/OCRLinkPromptManager.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Capture/OCRLinkPromptView.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowOpacity.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Localization/Texts/OCR.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QLayout>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

class QtLinkPromptTimer final : public OCRLinkPromptTimer {
public:
    QtLinkPromptTimer() { m_timer.setSingleShot(true); }

    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, [fire = std::move(fire)] { fire(); });
        m_timer.start(interval);
    }
    void cancel() override
    {
        m_timer.stop();
        m_timer.disconnect();
    }

private:
    QTimer m_timer;
};

}  // namespace

OCRLinkPromptManager::OCRLinkPromptManager(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_timer(m_deps.timer ? std::move(m_deps.timer) : std::make_unique<QtLinkPromptTimer>())
    , m_activePresentationID(QUuid::createUuid())
{
}

OCRLinkPromptManager::~OCRLinkPromptManager()
{
    m_timer->cancel();
    for (const QPointer<OCRLinkPromptView>& view : std::as_const(m_fading))
        delete view.data();
}

OCRLinkPromptManager& OCRLinkPromptManager::shared()
{
    // Never destroyed: as a child of the application its panel would be deleted after the
    // application's widget state is gone.
    static OCRLinkPromptManager* manager = new OCRLinkPromptManager({
        .screens = [] { return ScreenUtility::currentScreens(); },
        .pointer = [] { return ScreenUtility::pointerLocation(); },
        .compositing = [] { return CompositorStatus::shared().isCompositing(); },
        .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
        .logger = DiagnosticLogger::shared(),
        .toasts = &AppToastManager::shared(),
        .timer = nullptr,
    });
    return *manager;
}

std::function<void(const QList<OCRWebLink>&)> OCRLinkPromptManager::showHook(OCRLinkPromptManager& manager)
{
    return [self = QPointer<OCRLinkPromptManager>(&manager)](const QList<OCRWebLink>& links) {
        if (self)
            self->show(links);
    };
}

QWidget* OCRLinkPromptManager::panel() const
{
    return m_panel.get();
}

QRect OCRLinkPromptManager::panelFrame(const QRect& visibleFrame, int height)
{
    const int h = std::max(height, minimumPanelHeight);
    const int x = visibleFrame.x() + visibleFrame.width() / 2 - panelWidth / 2;
    const int bottom = visibleFrame.y() + visibleFrame.height() - bottomOffset;
    return {x, bottom - h, panelWidth, h};
}

bool OCRLinkPromptManager::isOpenableWebLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http"_s || scheme == u"https"_s) && !url.host().isEmpty();
}

QString OCRLinkPromptManager::elidedLinkText(const OCRWebLink& link, const QFontMetricsF& metrics, qreal width, Qt::TextElideMode mode)
{
    const QString display = OCRLinkDetector::displayString(link);
    if (metrics.horizontalAdvance(display) <= width)
        return display;
    // The address part ends where the path, query or fragment starts.
    qsizetype end = display.size();
    for (QChar c : {u'/', u'?', u'#'}) {
        const qsizetype at = display.indexOf(c);
        if (at >= 0)
            end = std::min(end, at);
    }
    const QString head = display.left(end);
    const QString tail = display.mid(end);
    if (tail.isEmpty())
        return head;
    const QString ellipsis = u"…"_s;
    qreal available = width - metrics.horizontalAdvance(head);
    if (available < metrics.horizontalAdvance(ellipsis))
        return head + ellipsis;
    // The two parts measured apart can come to less than the joined text (kerning across the
    // join): a pixel less room until the whole line fits.
    for (;;) {
        const QString shortened = metrics.elidedText(tail, mode, available);
        const QString text = head + (shortened.isEmpty() ? ellipsis : shortened);
        if (shortened.isEmpty() || metrics.horizontalAdvance(text) <= width || available <= 1)
            return text;
        available -= 1;
    }
}

void OCRLinkPromptManager::show(const QList<OCRWebLink>& links)
{
    QList<OCRWebLink> offered;
    QList<QUrl> addresses;
    for (const OCRWebLink& link : links) {
        if (isOpenableWebLink(link.url)) {
            offered.append(link);
            addresses.append(link.url);
        }
    }
    if (offered.isEmpty() || !m_deps.screens)
        return;
    const QList<ScreenGeometry> screens = m_deps.screens();
    const std::optional<qsizetype> index = ScreenUtility::activeScreenIndex(screens, m_deps.pointer ? m_deps.pointer() : QPoint());
    if (!index)
        return;
    const QRect visibleFrame = screens[*index].visibleFrame;

    m_timer->cancel();
    // The prompt on screen goes at once, without a fade.
    if (m_panel) {
        m_panel->hide();
        m_fading.removeAll(nullptr);
        m_fading.append(m_panel.get());
        m_panel.release()->deleteLater();
    }

    const QUuid id = QUuid::createUuid();
    m_activePresentationID = id;
    const QPointer<OCRLinkPromptManager> self(this);
    OCRLinkPromptCallbacks callbacks{
        .open = [self, id](const QUrl& url) {
            if (self)
                self->openLinks({url}, id, false);
        },
        .openAll = [self, id, addresses] {
            if (self)
                self->openLinks(addresses, id, true);
        },
        .close = [self, id] {
            if (self)
                self->dismiss(id);
        },
        .hoverChanged = [self, id](bool hovering) {
            if (self)
                self->setHoverPaused(hovering, id);
        },
        .copied = [self] {
            if (self && self->m_deps.toasts)
                self->m_deps.toasts->show(L10n::OCR::linkCopiedToast(), AppToastStyle::success, AppToastPosition::bottomCenter, 1.5,
                                          AppToastVariant::compact, AppToastIconMode::symbol);
        },
    };
    const bool translucent = m_deps.compositing && m_deps.compositing();
    m_panel = std::make_unique<OCRLinkPromptView>(offered, std::move(callbacks), translucent);
    OCRLinkPromptView* view = m_panel.get();
    const int height = view->layout()->totalHeightForWidth(panelWidth);
    view->setGeometry(panelFrame(visibleFrame, height));
    // The window exists from here on, so its desktop state is in place before it maps.
    view->winId();
    if (QWindow* window = view->windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*window);
    WindowOpacity::set(*view, 0);
    view->show();
    view->raise();

    auto* fade = WindowOpacity::animation(view, view);
    fade->setDuration(m_deps.fadeMilliseconds);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    scheduleAutoDismiss(id);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR link prompt shown"_s,
                      {{u"linkCount"_s, static_cast<qint64>(offered.size())}});
}

void OCRLinkPromptManager::openLinks(const QList<QUrl>& links, const QUuid& presentationID, bool all)
{
    for (const QUrl& url : links) {
        // The links come from the pixels of a screenshot: only web links reach the desktop.
        if (!isOpenableWebLink(url)) {
            m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr, u"OCR link prompt refused link"_s,
                              {{u"scheme"_s, url.scheme()}});
            continue;
        }
        if (m_deps.openURL)
            m_deps.openURL(url);
    }
    if (all) {
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR link prompt opened all links"_s,
                          {{u"count"_s, static_cast<qint64>(links.size())}});
    } else if (!links.isEmpty()) {
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR link prompt opened link"_s,
                          {{u"host"_s, links.first().host()}});
    }
    dismiss(presentationID);
}

void OCRLinkPromptManager::scheduleAutoDismiss(const QUuid& presentationID)
{
    m_timer->cancel();
    const QPointer<OCRLinkPromptManager> self(this);
    m_timer->start(m_deps.dismissDelay, [self, presentationID] {
        if (self)
            self->dismiss(presentationID);
    });
}

void OCRLinkPromptManager::setHoverPaused(bool hovering, const QUuid& presentationID)
{
    if (presentationID != m_activePresentationID)
        return;
    if (hovering)
        m_timer->cancel();
    else
        scheduleAutoDismiss(presentationID);
}

void OCRLinkPromptManager::dismiss(const QUuid& presentationID)
{
    if (presentationID != m_activePresentationID)
        return;
    m_timer->cancel();
    if (!m_panel)
        return;
    fadeOut(m_panel.release());
}

void OCRLinkPromptManager::fadeOut(OCRLinkPromptView* view)
{
    m_fading.removeAll(nullptr);
    m_fading.append(view);
    // A fade-in still running would fight this one.
    for (QVariantAnimation* running : view->findChildren<QVariantAnimation*>(Qt::FindDirectChildrenOnly))
        running->stop();
    auto* fade = WindowOpacity::animation(view, view);
    fade->setDuration(m_deps.fadeMilliseconds);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, view, [view] {
        view->hide();
        view->deleteLater();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
