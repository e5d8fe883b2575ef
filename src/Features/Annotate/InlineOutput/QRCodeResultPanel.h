#pragma once

#include "Services/MediaAnalysis/QRCodeService.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class CaptureOutputPanelPresenter;
class DiagnosticLogger;

// What the QR code panel reaches outside itself. GUI thread.
struct QRCodeResultPanelDependencies {
    DiagnosticLogger& logger;
    // Decodes the image's codes off the GUI thread.
    std::function<QFuture<QRCodeService::DetectOutcome>(const QImage& image)> detect;
    // Puts the text on the clipboard, with the toast only when the clipboard took it.
    std::function<void(const QString& text)> copyText;
    // Opens a web address with the desktop's handler; only http and https with a host reach it.
    std::function<void(const QUrl& url)> openURL;
};

// One panel's reading of the codes. GUI thread.
class QRCodeResultPanelModel : public QObject {
    Q_OBJECT
public:
    struct Reading { bool operator==(const Reading&) const = default; };
    struct Decoded {
        std::vector<QRCodeDetection> detections;  // as the service returned them, never empty
        bool operator==(const Decoded&) const = default;
    };
    struct NotFound { bool operator==(const NotFound&) const = default; };
    using Phase = std::variant<Reading, Decoded, NotFound>;

    explicit QRCodeResultPanelModel(QRCodeResultPanelDependencies dependencies, QObject* parent = nullptr);

    const Phase& phase() const { return m_phase; }
    const QRCodeResultPanelDependencies& dependencies() const { return m_deps; }

    // Reads the codes; the phase changes once, when the answer comes. A failure is logged and
    // shown as no code.
    void detect(const QImage& image);

    // The address "Open" goes to: a web link's payload, trimmed, when it is http or https with a
    // host; none for every other payload.
    static std::optional<QUrl> openURL(const QRCodeDetection& detection);
    // Web links and other schemes copy as links; plain text as text.
    static bool isLink(const QRCodeDetection& detection);

    // The payload untrimmed, through the clipboard dependency.
    void copyPayload(const QRCodeDetection& detection) const;
    // Opens the payload's address on an explicit request; false, and nothing opened, without one.
    bool openPayload(const QRCodeDetection& detection) const;

signals:
    void phaseChanged();

private:
    void apply(const QRCodeService::DetectOutcome& outcome);
    void setPhase(Phase phase);

    QRCodeResultPanelDependencies m_deps;
    Phase m_phase = Reading{};
};

// The panel's content in the output panel chrome: the title "Read QR code", then by phase the
// progress, "No QR code detected", or one row per code (payload, "Open" for web links, the copy
// button; Return copies the first code). Rebuilds its content when the phase changes.
class QRCodeResultPanelView : public QWidget {
    Q_OBJECT
public:
    explicit QRCodeResultPanelView(QRCodeResultPanelModel& model, QWidget* parent = nullptr);

    QRCodeResultPanelModel& model() const { return m_model; }

private:
    void rebuild();
    QWidget* payloadRow(const QRCodeDetection& detection, bool isDefault);

    QRCodeResultPanelModel& m_model;
    QWidget* m_body = nullptr;
    QWidget* m_content = nullptr;
};

// Opens the QR code panel beside the selected area. GUI thread.
class QRCodeResultPanel {
public:
    static constexpr QSize panelSize{360, 260};

    // Shows a reading panel beside `besideScreenRect` (bottom-left global points), clear of
    // `keepClear` (the capture's controls), in place of any output panel, then reads the image's
    // codes with the process's QR service.
    static void detect(const QImage& image, const QRectF& besideScreenRect, const QRectF& keepClear = {});
    // The same through `presenter` over the given dependencies.
    static void detect(const QImage& image, const QRectF& besideScreenRect, CaptureOutputPanelPresenter& presenter,
                       QRCodeResultPanelDependencies dependencies, const QRectF& keepClear = {});
};
