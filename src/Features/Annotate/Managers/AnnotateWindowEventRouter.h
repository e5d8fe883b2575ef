#pragma once

#include "Platform/Desktop/NotificationCenter.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// The editor's command notifications, always posted with the editor window as sender.
namespace AnnotateNotification {
inline const QString save = QStringLiteral("annotateSave");
inline const QString saveAs = QStringLiteral("annotateSaveAs");
inline const QString copyAndClose = QStringLiteral("annotateCopyAndClose");
inline const QString cloudUpload = QStringLiteral("annotateCloudUpload");
inline const QString autoRedactSensitiveData = QStringLiteral("annotateAutoRedactSensitiveData");
inline const QString pasteImage = QStringLiteral("annotatePasteImage");
inline const QString addImage = QStringLiteral("annotateAddImage");
inline const QString togglePin = QStringLiteral("annotateTogglePin");
inline const QString dragStarted = QStringLiteral("annotateDragStarted");
inline const QString dragEnded = QStringLiteral("annotateDragEnded");  // "success": bool
inline const QString zoomIn = QStringLiteral("annotateZoomIn");
inline const QString zoomOut = QStringLiteral("annotateZoomOut");
inline const QString zoomReset = QStringLiteral("annotateZoomReset");
inline const QString scrollZoom = QStringLiteral("annotateScrollZoom");  // "delta": double
inline const QString magnifyZoom = QStringLiteral("annotateMagnifyZoom");  // "magnification": double
inline const QString spaceDown = QStringLiteral("annotateSpaceDown");
inline const QString spaceUp = QStringLiteral("annotateSpaceUp");
inline const QString panDrag = QStringLiteral("annotatePanDrag");  // "deltaX", "deltaY": double
inline const QString panScroll = QStringLiteral("annotatePanScroll");  // "deltaX", "deltaY": double
}  // namespace AnnotateNotification

// The notifications of one editor window: views subscribe to those posted with that window as
// sender and post with it. Holds the window weakly; once it is gone nothing passes and posts are
// dropped. GUI thread.
class AnnotateWindowEventRouter {
public:
    using Handler = std::function<void(const QVariantMap& userInfo)>;

    explicit AnnotateWindowEventRouter(QWidget* window, NotificationCenter& center = NotificationCenter::shared());

    QWidget* window() const { return m_window; }

    // Runs `handler` for each `name` posted with this window as sender, until `context` is
    // destroyed (or the token is removed from `center()`).
    NotificationCenter::Token subscribe(const QString& name, QObject* context, Handler handler) const;
    // Posts `name` with this window as sender; nothing without a window.
    void post(const QString& name, const QVariantMap& userInfo = {}) const;

    NotificationCenter& center() const { return m_center; }

private:
    QPointer<QWidget> m_window;
    NotificationCenter& m_center;
};
