#pragma once

#include <QObject>

#include <memory>

// Takes the Escape key away from every program while grabbed, so an overlay that never takes the
// keyboard focus can still be closed with it. `pressed()` arrives on the GUI thread once per press
// (auto-repeat is not reported) whatever Caps Lock and Num Lock are.
class EscapeKeyGrab : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~EscapeKeyGrab() override = default;

    // True when the key is now held; false when there is no display or another program holds it.
    // Grabbing again while grabbed changes nothing.
    virtual bool grab() = 0;
    // Returns once the display server has let go of the key. Nothing when not grabbed.
    virtual void release() = 0;
    virtual bool isGrabbed() const = 0;

    // The xcb backend's: the X11 one when the application runs on the xcb platform, else one that
    // never grabs. The program gets its grabs from the platform loader.
    static std::unique_ptr<EscapeKeyGrab> create();

signals:
    void pressed();
};
