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
#include <QGuiApplication>
#include <QScreen>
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
    if (!m_didElevateActivationPolicy) {
        m_d.activation.setPolicy(ActivationPolicy::regular);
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
    window->installEventFilter(this);
    m_window = window;
}

bool PreferencesWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close && event->isAccepted())
        windowWillClose();
    return QObject::eventFilter(watched, event);
}

void PreferencesWindowController::windowWillClose()
{
    const QWindow* own = m_window ? m_window->windowHandle() : nullptr;
    const QList<QWindow*> windows = m_d.windows ? m_d.windows() : QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows)
        if (window != own && keepsRegularActivationPolicy(window))
            return;
    if (!m_didElevateActivationPolicy)
        return;
    revertActivationPolicyToAccessoryIfNeeded(own, m_d.defaults, m_d.activation, m_d.logger, windows);
    m_didElevateActivationPolicy = false;
}
