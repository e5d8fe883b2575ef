#include "Features/Preferences/PreferencesWindowController.h"

#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Features/Preferences/PreferencesPanes.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Activation/ApplicationExtensions.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/WindowScreenFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;


PreferencesWindowController::PreferencesWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_d(std::move(dependencies))
{
}

PreferencesWindowController::~PreferencesWindowController()
{
    delete m_window.data();
}

PreferencesWindowController& PreferencesWindowController::shared()
{
    return ProcessWiring<&PreferencesWindowController::shared>::make();
}

void PreferencesWindowController::show(std::optional<PreferencesTab> tab)
{
    if (tab)
        m_d.navigation.select(*tab);
    // Another window's close may have given the entry back already: that ended the elevated state.
    if (!m_didElevateActivationPolicy || m_d.activation.policy() != ActivationPolicy::regular) {
        m_d.activation.setPolicy(ActivationPolicy::regular);
        if (!m_didElevateActivationPolicy)
            if (QCoreApplication* application = QCoreApplication::instance())
                application->installEventFilter(this);
        m_didElevateActivationPolicy = true;
        m_d.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Activation policy elevated for preferences window"_s);
    }
    if (!m_window)
        createWindow();
    if (!m_window->isVisible()) {
        m_window->resize(kSize);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize decoration = m_window->frameGeometry().size() - m_window->geometry().size();
            const QRect frame = placement(screen->availableGeometry(), decoration);
            m_window->resize(frame.size() - decoration);
            m_window->move(frame.topLeft());
        }
    }
    // A minimized window stays iconified through show(): it comes back as it was before.
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QRect PreferencesWindowController::placement(const QRect& available, QSize decoration)
{
    // Centred; a screen too small for it (a high scale factor) gets a smaller window, its title bar
    // and its bottom edge on the screen.
    const QMargins frame(0, decoration.height(), decoration.width(), 0);
    return WindowScreenFit::centred(kSize, available, frame).marginsAdded(frame);
}

void PreferencesWindowController::createWindow()
{
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(u"PreferencesWindow"_s);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new PreferencesView(m_d.navigation, m_d.panes, window);
    if (m_d.sidebarFooter)
        if (QWidget* footer = m_d.sidebarFooter())
            view->setSidebarFooter(footer);
    layout->addWidget(view);
    // Its minimum where the screen holds it; the panes and the sidebar scroll in a smaller one.
    ScreenFittedWindow::follow(*window, minimumSize);
    window->resize(kSize);
    window->setWindowTitle(title(m_d.navigation.selectedTab()));
    connect(&m_d.navigation, &PreferencesNavigationState::selectedTabChanged, window,
            [window](PreferencesTab tab) { window->setWindowTitle(title(tab)); });
    m_window = window;
}

// While elevated, every window's close is watched: the last ordinary one to close ends the state.
bool PreferencesWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || !m_didElevateActivationPolicy)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return QObject::eventFilter(watched, event);
    if (widget == m_window) {
        // The preferences window never refuses its close.
        windowWillClose(m_window->windowHandle());
    } else {
        // Another window may refuse (an editor asks first): it counts once it is gone.
        QTimer::singleShot(0, this, [this, closing = QPointer<QWidget>(widget)] {
            if (m_didElevateActivationPolicy && (!closing || !closing->isVisible()))
                windowWillClose(nullptr);
        });
    }
    return QObject::eventFilter(watched, event);
}

void PreferencesWindowController::windowWillClose(const QWindow* closing)
{
    const QList<QWindow*> windows = m_d.windows ? m_d.windows() : QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows)
        if (window != closing && keepsRegularActivationPolicy(window))
            return;
    revertActivationPolicyToAccessoryIfNeeded(closing, m_d.defaults, m_d.activation, m_d.logger, windows);
    m_didElevateActivationPolicy = false;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}
