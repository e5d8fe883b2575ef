#pragma once

#include <QPoint>
#include <QString>

#include <xcb/xcb.h>

#include <string>

// The XInput id of the device of that name, -1 when there is none.
int xinputDeviceId(xcb_connection_t* c, const std::string& name);

// Wheel clicks from a client of the test's own, through the XTEST device of a second master
// pointer made for it (as `xinput create-master` makes one): its client pointer is that master.
// The master (with its keyboard and XTEST devices) is removed again when this goes, so the display
// is left with the devices it had.
class SecondMasterClicks {
public:
    explicit SecondMasterClicks(const QString& display);
    ~SecondMasterClicks();
    SecondMasterClicks(const SecondMasterClicks&) = delete;
    SecondMasterClicks& operator=(const SecondMasterClicks&) = delete;

    // Puts this master's pointer at `rootPosition` (root pixels): its clicks land there.
    void moveTo(QPoint rootPosition);
    // Presses and releases `button` through this master's XTEST pointer.
    void click(uint8_t button);
    // Removes the master; true when it is gone (also when it never came).
    bool remove();

    // The master and its XTEST pointer exist and this client's pointer is the master.
    bool ready = false;
    int xtestPointer = -1;

private:
    xcb_connection_t* m_c;
    QString m_name;
    int m_master = -1;
};
