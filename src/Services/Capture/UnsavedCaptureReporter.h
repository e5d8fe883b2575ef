#pragma once

#include "Services/Capture/ScreenCaptureManager.h"

#include <QString>

#include <functional>

// Tells the user that a capture could not be saved where it should go, and what became of it: a
// toast always, and a desktop notification as well while no window of ours is on screen to show
// it near. The picture also goes to the clipboard, so that it is at hand whatever the
// after-capture actions do with the file it was kept in. GUI thread.
class UnsavedCaptureReporter {
public:
    struct Dependencies {
        // `keptAt`: the file the picture was kept in; none when no file could keep it.
        std::function<void(const QString& message, const std::optional<QString>& keptAt)> showErrorToast;
        std::function<void(const QString& title, const QString& body)> postNotification;
        // Whether a window of ours (other than the toast) is shown now.
        std::function<bool()> isOwnWindowVisible;
        // Puts the image on the clipboard; true when it is there.
        std::function<bool(const QImage& image)> copyImage;
    };

    explicit UnsavedCaptureReporter(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    void report(const UnsavedCapture& capture) const;

    // The text of the toast and the notification: why the save failed and where the picture is
    // (the kept file's whole path, so that its folder is named too).
    static QString message(const UnsavedCapture& capture, bool copiedToClipboard);

private:
    Dependencies m_deps;
};
