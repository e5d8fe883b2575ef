#pragma once

#include "Features/Annotate/Views/OCRResultPopoverWindow.h"
#include "Services/MediaAnalysis/DadevovizaTranslationLanguage.h"
#include "Services/TextRecognition/OCRService.h"
#include "Services/Translation/TranslationBackend.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <variant>

class CaptureOutputPanelPresenter;
class QComboBox;
class DiagnosticLogger;
class DominantLanguageDetector;
class OfflineToolsPreparer;
class UserDefaults;

// What the translate panel reaches outside itself. GUI thread.
struct TranslatePanelDependencies {
    DiagnosticLogger& logger;
    // Recognises the text of a request off the GUI thread.
    std::function<QFuture<OCRService::Outcome>(const OCRRequest& request)> recognize;
    // The language the program runs in, handed to the recognition.
    std::optional<QString> preferredLanguageIdentifier;
    // None: no translator is installed, and a text to translate ends the panel as failed.
    TranslationBackend* backend;
    const DominantLanguageDetector& languageDetector;
    // Where CaptureSettingKeys::translateTargetLanguage is read and stored.
    UserDefaults& defaults;
    // Puts the text on the clipboard, with the toast only when the clipboard took it.
    std::function<void(const QString& text)> copyText;
    // The text shown while recognising; empty: "Extracting content...".
    std::function<QString()> recognitionProgressMessage = {};
    // Says when that text changes; none: it is read once.
    OfflineToolsPreparer* progressSource = nullptr;
};

// One panel's recognition and translation. GUI thread.
class TranslatePanelModel : public QObject {
    Q_OBJECT
public:
    struct Recognizing { bool operator==(const Recognizing&) const = default; };
    struct Translating { bool operator==(const Translating&) const = default; };
    struct Translated {
        QString text;  // the translation, or the recognised text already in the target language
        bool operator==(const Translated&) const = default;
    };
    struct NoTranslatableContent { bool operator==(const NoTranslatableContent&) const = default; };
    struct Failed { bool operator==(const Failed&) const = default; };
    using Phase = std::variant<Recognizing, Translating, Translated, NoTranslatableContent, Failed>;

    // The translation wanted now; a fresh id each time, so an answer to an older one is told apart.
    struct Request {
        QUuid id;
        QString text;
        DadevovizaTranslationLanguage target;
        bool operator==(const Request&) const = default;
    };

    explicit TranslatePanelModel(TranslatePanelDependencies dependencies, QObject* parent = nullptr);

    const Phase& phase() const { return m_phase; }
    const std::optional<Request>& request() const { return m_request; }
    const std::optional<QString>& sourceText() const { return m_sourceText; }
    bool showsOriginal() const { return m_showsOriginal; }
    void setShowsOriginal(bool showsOriginal);
    DadevovizaTranslationLanguage target() const { return m_target; }
    // A different language is stored and the recognised text translated again.
    void setTarget(DadevovizaTranslationLanguage target);
    SelectableTextViewController& textViewController() { return m_textViewController; }
    const TranslatePanelDependencies& dependencies() const { return m_deps; }

    // The recognised text while the original is shown, else the translated text, else none.
    std::optional<QString> displayedText() const;
    // The selection, else the whole shown text; nothing while none is shown.
    void copyDisplayedText();

    // Recognises the image's text, then translates it.
    void recognize(const QImage& image);
    // The progress text changed (on-device recognition got ready): shown again while recognising.
    void progressMessageChanged();

signals:
    void changed();

private:
    void startTranslation();
    // One batched call for the request's non-blank lines; the answer applies only while the
    // request is still the current one.
    void translate(const Request& request);
    void applyRecognition(const OCRService::Outcome& outcome);
    void applyTranslation(const Request& request, const QStringList& lines, const TranslationBackend::Outcome& outcome);
    void setPhase(Phase phase);

    TranslatePanelDependencies m_deps;
    Phase m_phase = Recognizing{};
    std::optional<Request> m_request;
    std::optional<QString> m_sourceText;
    bool m_showsOriginal = false;
    DadevovizaTranslationLanguage m_target;
    SelectableTextViewController m_textViewController;
};

// The panel's content in the output panel chrome: the title "Translate", the language menu, then by phase the progress, a message or
// the text, and while a text was recognised "View original text" and "Copy" (the default button).
class TranslatePanelView : public QWidget {
    Q_OBJECT
public:
    explicit TranslatePanelView(TranslatePanelModel& model, QWidget* parent = nullptr);

    TranslatePanelModel& model() const { return m_model; }

private:
    void rebuild();

    TranslatePanelModel& m_model;
    QComboBox* m_menu = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_content = nullptr;
};

// Opens the translate panel beside the selected area. GUI thread.
class TranslatePanel {
public:
    static constexpr QSize panelSize{400, 400};

    // Shows a recognising panel beside `besideScreenRect` (bottom-left global points), clear of
    // `keepClear` (the capture's controls), in place of any output panel, then recognises and
    // translates the image's text with the process's services.
    static void translate(const QImage& image, const QRectF& besideScreenRect, const QRectF& keepClear = {});
    // The same through `presenter` over the given dependencies.
    static void translate(const QImage& image, const QRectF& besideScreenRect, CaptureOutputPanelPresenter& presenter,
                          TranslatePanelDependencies dependencies, const QRectF& keepClear = {});
};
