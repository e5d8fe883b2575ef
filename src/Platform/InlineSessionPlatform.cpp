#include "Platform/InlineSessionPlatform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Grabs and hides nothing. (The X11 backend is being written.)
class InertInlineSessionPlatform : public InlineSessionPlatform {
public:
    QPointF pointerLocation() const override
    {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QPointF p = QCursor::pos();
        const double mainHeight = primary ? primary->geometry().height() : 0;
        return {p.x(), mainHeight - p.y()};
    }
    void hideCursor(uint32_t) override {}
    void showCursor(uint32_t) override {}
    bool grabKeyboard(QWindow&) override { return false; }
    void releaseKeyboard() override {}
    bool isKeyboardGrabbed() const override { return false; }
    std::optional<uint32_t> activeWindow() const override { return std::nullopt; }
    void activateWindow(uint32_t) override {}
    void heartbeat() override {}
};

}  // namespace

std::unique_ptr<InlineSessionPlatform> InlineSessionPlatform::create()
{
    return std::make_unique<InertInlineSessionPlatform>();
}
