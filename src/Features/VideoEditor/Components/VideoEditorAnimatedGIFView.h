#pragma once

#include <QBuffer>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QImage>
#include <QMovie>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

// Plays an animated GIF file, scaled up or down to fit the widget with its proportions kept and
// centred; frame timing and repetition are QMovie's. The file is read off the GUI thread (a
// regular file of at most maximumFileBytes) and read again when its path, size or modification
// time changed: at setPath, refresh, when shown and when the file or its folder changes on disk. A file that
// cannot be read leaves the area empty on the first read and keeps the previous picture after
// that; nothing is reported. GUI thread.
class VideoEditorAnimatedGIFView : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 maximumFileBytes = qint64(512) << 20;

    explicit VideoEditorAnimatedGIFView(QWidget* parent = nullptr);
    ~VideoEditorAnimatedGIFView() override;

    const QString& path() const { return m_path; }
    // Shows the GIF at `path`; a different path is read at once.
    void setPath(const QString& path);
    // Reads the file again when its size or modification time differs from the picture shown.
    void refresh();

    // Whether a picture is shown, its own size, and where it is drawn in the widget's points.
    bool hasPicture() const { return m_movie != nullptr; }
    QSize pictureSize() const;
    QRectF pictureRect() const;
    // The frame shown now; null without a picture.
    QImage currentFrame() const;

    QSize sizeHint() const override { return {480, 320}; }

signals:
    // A read finished: a new picture is shown (true) or the read failed (false).
    void loaded(bool succeeded);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Signature {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Signature&) const = default;
    };
    void apply(quint64 request, const QString& path, std::optional<Signature> signature, QByteArray bytes);
    void watch();

    QString m_path;
    std::optional<Signature> m_shown;  // of the picture shown
    quint64 m_request = 0;             // of the newest read
    bool m_reading = false;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
    QFileSystemWatcher m_watcher;
};
