#pragma once

#include <QObject>
#include <QString>

// The capture-completed event: one signal per saved image file, emitted on the GUI thread.
class CaptureCompletionPublisher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void publish(const QString& filePath) { emit captureCompleted(filePath); }

signals:
    void captureCompleted(const QString& filePath);
};
