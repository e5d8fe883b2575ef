#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The dz_scroll_target program (tests/tools/ScrollTarget.cpp) on an X server: a scrollable window
// of known content, and that content (the truth) as an image. Row r of the viewport at scroll
// offset o is truth row o + r; viewport column x is truth column x.
class ScrollTargetWindow {
public:
    // One wheel click scrolls the content by this many device-independent pixels.
    static constexpr int kWheelStep = 60;

    // Starts the program on `displayName` with `arguments` ("--scroll-area --rows 4000 …" or
    // "--text-edit …"); the truth goes to a temporary folder of its own (--out is added).
    ScrollTargetWindow(const QString& displayName, const QStringList& arguments);
    // Ends the program.
    ~ScrollTargetWindow();
    ScrollTargetWindow(const ScrollTargetWindow&) = delete;
    ScrollTargetWindow& operator=(const ScrollTargetWindow&) = delete;

    // Waits until the window is shown and painted and its truth written; false, with failure(),
    // when the program ends or says nothing in time.
    bool waitUntilShown(int timeoutMs = 20000);
    // The viewport in root pixels, once shown.
    QRect viewport() const { return m_viewport; }
    // The content, once shown.
    const QImage& truth() const { return m_truth; }
    QString failure() const { return m_failure; }

    static QString programPath();

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QRect m_viewport;
    QImage m_truth;
    QString m_failure;
};
