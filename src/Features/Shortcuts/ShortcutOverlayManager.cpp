#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Features/Shortcuts/ShortcutOverlayView.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/OwnWindowKeyboard.h"
#include "Platform/X11/InputFocusHandOff.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// The full-screen window of the sheet: frameless, above everything, on every desktop, out of the
// task bar, never focused. Without a compositing manager it cannot be see-through: it paints the
// picture of the screen it is given beneath the content.
class ShortcutOverlayPanel : public QWidget {
public:
    ShortcutOverlayPanel(bool translucent, std::function<void()> onEscape)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
          m_onEscape(std::move(onEscape))
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Never the active window, so Qt would show no tool tips in it.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        // Without a compositing manager an alpha channel only shows as black.
        setAttribute(Qt::WA_TranslucentBackground, translucent);
        setFocusPolicy(Qt::NoFocus);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    void setContent(QWidget* content)
    {
        if (auto* old = layout()->takeAt(0)) {
            if (QWidget* widget = old->widget())
                widget->deleteLater();
            delete old;
        }
        layout()->addWidget(content);
    }

    // What the screen showed without the sheet, in the panel's points; null: none painted.
    void setScreenPicture(QImage picture, QScreen* screen)
    {
        m_screenPicture = std::move(picture);
        m_pictureScreen = screen;
        update();
    }
    bool hasScreenPicture(const QScreen* screen) const { return !m_screenPicture.isNull() && m_pictureScreen == screen; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_screenPicture.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(QRect(QPoint(0, 0), m_screenPicture.size()), m_screenPicture);
    }

    // Reached where the panel has the keys: on Wayland, or where the window manager still gives
    // it the focus.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            m_onEscape();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_onEscape;
    QImage m_screenPicture;
    QPointer<QScreen> m_pictureScreen;
};

}  // namespace

ShortcutOverlayManager::ShortcutOverlayManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (m_deps.escape)
        connect(m_deps.escape.get(), &EscapeKeyGrab::pressed, this, [this] {
            // After the press is handled, as the other hot keys are.
            QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
        });
}

ShortcutOverlayManager::~ShortcutOverlayManager()
{
    if (m_deps.escape)
        m_deps.escape->release();
    deleteWindows();
}

void ShortcutOverlayManager::deleteWindows()
{
    delete m_panel.data();
}

ShortcutOverlaySettings ShortcutOverlayManager::liveSettings()
{
    return ProcessWiring<&ShortcutOverlayManager::liveSettings>::make();
}

ShortcutOverlayManager& ShortcutOverlayManager::shared()
{
    return ProcessWiring<&ShortcutOverlayManager::shared>::make();
}

bool ShortcutOverlayManager::isVisible() const
{
    return m_panel && m_panel->isVisible();
}

bool ShortcutOverlayManager::isEscapeGrabbed() const
{
    return m_deps.escape && m_deps.escape->isGrabbed();
}

void ShortcutOverlayManager::show()
{
    if (m_deps.isRecordingActive && m_deps.isRecordingActive())
        return;
    QScreen* screen = m_deps.activeScreen ? m_deps.activeScreen() : nullptr;
    if (!screen)
        return;
    auto sections = m_deps.settings ? ShortcutOverlayContentBuilder::buildSections(m_deps.settings())
                                    : std::vector<ShortcutOverlaySection>{};

    const bool compositing = m_deps.isCompositing && m_deps.isCompositing();
    auto* panel = static_cast<ShortcutOverlayPanel*>(m_panel.data());
    if (!panel) {
        panel = new ShortcutOverlayPanel(compositing, [this] { hide(); });
        panel->setWindowTitle(L10n::ShortcutOverlay::title());
        m_panel = panel;
        panel->winId();
        if (QWindow* window = panel->windowHandle())
            OverlayWindowState::applyAllDesktopsAboveState(*window);
    }
    // The panel keeps the translucency it was made with while it shows.
    if (panel->testAttribute(Qt::WA_TranslucentBackground))
        panel->setScreenPicture({}, nullptr);
    else if (!panel->isVisible() || !panel->hasScreenPicture(screen))
        // Taken before the sheet shows on that screen; a shown sheet keeps the picture it has.
        panel->setScreenPicture(ScreenUtility::picture(screen->geometry()), screen);
    if (QWindow* window = panel->windowHandle()) {
        window->setScreen(screen);
        // Where no grab reaches Escape (Wayland), the compositor gives the sheet the keys as it maps.
        InputFocusHandOff::takeFocusWhenShown(*window, true);
    }
    panel->setGeometry(screen->geometry());
    auto* view = new ShortcutOverlayView(
        std::move(sections), [this] { hide(); },
        [this] {
            hide();
            if (m_deps.openShortcutSettings)
                m_deps.openShortcutSettings();
        });
    // The backdrop covers the whole screen, the card only its available area.
    const QRect whole = screen->geometry(), available = screen->availableGeometry();
    view->setCoveredMargins(QMargins(available.left() - whole.left(), available.top() - whole.top(),
                                     whole.right() - available.right(), whole.bottom() - available.bottom()));
    panel->setContent(view);
    panel->show();
    panel->raise();
    if (QWindow* window = panel->windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*window);

    if (m_deps.escape) {
        m_deps.escape->release();
        m_deps.escape->grab();
    }
}

void ShortcutOverlayManager::hide()
{
    if (m_deps.escape)
        m_deps.escape->release();
    if (!m_panel)
        return;
    QWidget* panel = m_panel.data();
    m_panel.clear();
    // Before the window unmaps, so that the compositor has no focus of ours to hand on.
    if (QWindow* window = panel->windowHandle(); window && panel->isVisible() && takesKeys(*window) && InputFocusHandOff::hasFocus(*window))
        InputFocusHandOff::giveBack();
    panel->hide();
    // Later: the click that closes the sheet is still being delivered to it.
    panel->deleteLater();
}

void ShortcutOverlayManager::toggle()
{
    if (isVisible())
        hide();
    else
        show();
}
