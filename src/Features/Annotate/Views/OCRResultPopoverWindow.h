#pragma once

#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Services/TextRecognition/OCRTypes.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <expected>
#include <functional>
#include <optional>
#include <variant>

class CaptureOutputPanelPresenter;
class DiagnosticLogger;
class QPlainTextEdit;
class QScreen;

// Why a recognition gave no text: nothing was found, or it failed with the error's text.
struct ImageToTextError {
    enum class Code { noTextFound, recognitionFailed, unavailable };
    Code code = Code::recognitionFailed;
    QString text;
    std::optional<QString> underlyingText = std::nullopt;

    QString description() const { return text; }
    QString domain() const { return QStringLiteral("OCRError"); }
    std::optional<QString> underlying() const { return underlyingText; }
};

// Recognises the text of an image and answers once, on the GUI thread (the work may run
// elsewhere): the recognised text, or why there is none.
using ImageToTextRecognition =
    std::function<void(const QImage& image, std::function<void(std::variant<QString, ImageToTextError>)> done)>;

// What the image-to-text panel reaches outside itself. GUI thread.
struct ImageToTextPanelDependencies {
    DiagnosticLogger& logger;
    ImageToTextRecognition recognize;
    // The clipboard cleared and the text put on it, with the "Copied to clipboard" toast.
    std::function<void(const QString& text)> copyText;
    // Opens a web address with the desktop's handler; only http and https ever reach it.
    std::function<void(const QUrl& url)> openURL;
    // The text shown while recognising (the first-use text while on-device recognition is being
    // prepared); empty: "Extracting content...".
    std::function<QString()> recognitionProgressMessage = {};
};

// The panel's recognition over a service call that answers the recognised text: "no text found"
// for the service's no-text error, else the error's description. Answers on the GUI thread.
ImageToTextRecognition imageToTextRecognition(
    std::function<QFuture<std::expected<QString, OCRProviderError>>(const QImage& image)> recognizeText);

// A weak handle on the panel's text view, so the model can read the selection and select all
// without owning the view.
class SelectableTextViewController {
public:
    QPlainTextEdit* textView() const;
    void setTextView(QPlainTextEdit* view);
    // The selected text; none without a view or with an empty selection.
    std::optional<QString> selectedText() const;
    // Focuses the view and selects all of it; nothing without a view.
    void selectAll();

private:
    QPointer<QPlainTextEdit> m_textView;
};

// One panel's recognition state. GUI thread.
class ImageToTextPanelModel : public QObject {
    Q_OBJECT
public:
    struct Recognizing { bool operator==(const Recognizing&) const = default; };
    struct Recognized {
        QString text;  // trimmed
        QList<OCRWebLink> links;
        bool operator==(const Recognized&) const = default;
    };
    struct NoText { bool operator==(const NoText&) const = default; };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    using Phase = std::variant<Recognizing, Recognized, NoText, Failed>;

    // The links found in a recognised text when the panel recognised it itself.
    static constexpr int recognizedLinkLimit = 3;

    explicit ImageToTextPanelModel(ImageToTextPanelDependencies dependencies, QObject* parent = nullptr);

    const Phase& phase() const { return m_phase; }
    SelectableTextViewController& textViewController() { return m_textViewController; }
    const ImageToTextPanelDependencies& dependencies() const { return m_deps; }

    // Runs the recognition; the phase follows its answer.
    void recognize(const QImage& image);
    // Text recognised elsewhere: trimmed; blank gives "no text".
    void apply(const QString& text, const QList<OCRWebLink>& links);
    // The selection, else the whole text; only once recognised.
    void copyText();
    void selectAllText();
    // Opens a link of the panel on an explicit request; anything but http or https is refused.
    bool openLink(const QUrl& url) const;

    static bool isWebLink(const QUrl& url);

signals:
    void phaseChanged();

private:
    void setPhase(Phase phase);

    ImageToTextPanelDependencies m_deps;
    Phase m_phase = Recognizing{};
    SelectableTextViewController m_textViewController;
};

// The panel's content inside the output panels' chrome titled "Image to Text": by phase the
// progress, the message, or the text with its links, "Select All Text" and "Copy Text" (the
// default action: Return). Rebuilds its content when the phase changes.
class ImageToTextPanelView : public QWidget {
    Q_OBJECT
public:
    explicit ImageToTextPanelView(ImageToTextPanelModel& model, QWidget* parent = nullptr);

    ImageToTextPanelModel& model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();

    ImageToTextPanelModel& m_model;
    QWidget* m_content = nullptr;
};

// Shows the image-to-text panel beside a place on screen, as one of the capture output panels
// (a new output panel closes the one before). Rectangles are bottom-left global points. GUI thread.
class OCRResultPopoverWindow {
public:
    static constexpr QSize panelSize{380, 380};

    OCRResultPopoverWindow(std::function<ImageToTextPanelDependencies()> dependencies, CaptureOutputPanelPresenter& presenter);

    // Over the process's logger, clipboard, toast, text recognition and output panel presenter
    // (App's wiring builds it).
    static OCRResultPopoverWindow& shared();

    // Shows the panel recognising, on the screen that holds the rect, clear of `keepClear` (the
    // capture's controls), then recognises the image.
    void recognize(const QImage& image, const QRectF& besideScreenRect, const QRectF& keepClear = {});
    // Shows the panel with text already recognised and all its links, on `screen`.
    void present(const QString& text, const QList<QUrl>& detectedURLs, const QRectF& fromRect, QScreen* screen);

    // The panel on screen, if it is this one's.
    QWidget* currentPanel() const { return m_panel; }

private:
    ImageToTextPanelModel* showPanel(const QRectF& beside, QScreen* screen, const QRectF& keepClear = {});

    std::function<ImageToTextPanelDependencies()> m_dependencies;
    CaptureOutputPanelPresenter& m_presenter;
    QPointer<QWidget> m_panel;
};
