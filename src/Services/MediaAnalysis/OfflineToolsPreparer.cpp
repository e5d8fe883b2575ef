#include "Services/MediaAnalysis/OfflineToolsPreparer.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Translation/TranslationBackend.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/OCR.h"

#include <QCoreApplication>
#include <QFuture>
#include <QMetaObject>
#include <QThread>

using namespace Qt::StringLiterals;

QString toString(OfflineToolsPreparer::TranslationState state)
{
    using S = OfflineToolsPreparer::TranslationState;
    switch (state) {
    case S::unavailable: return u"unavailable"_s;
    case S::checking: return u"checking"_s;
    case S::installed: return u"installed"_s;
    case S::needsDownload: return u"needsDownload"_s;
    case S::unsupported: return u"unsupported"_s;
    }
    return {};
}

OfflineToolsPreparer::OfflineToolsPreparer(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // One warm-up at a time, below user-initiated work.
    m_pool.setMaxThreadCount(1);
    m_pool.setThreadPriority(QThread::LowPriority);
    // Warm-ups are rare: the thread ends once one is done rather than idle on.
    m_pool.setExpiryTimeout(1000);
    // A warm-up draws its sample with the GUI module, which must not end under it at quit.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &OfflineToolsPreparer::waitForWarmUp);
}

OfflineToolsPreparer::~OfflineToolsPreparer()
{
    m_pool.waitForDone();
}

void OfflineToolsPreparer::waitForWarmUp()
{
    m_pool.waitForDone();
}

OfflineToolsPreparer& OfflineToolsPreparer::shared()
{
    return ProcessWiring<&OfflineToolsPreparer::shared>::make();
}

void OfflineToolsPreparer::start(const std::optional<QString>& preferredLanguageIdentifier)
{
    if (m_textRecognition != ToolState::idle)
        return;
    m_textRecognition = ToolState::preparing;
    m_qrDetection = ToolState::preparing;
    emit stateChanged();

    m_pool.start([this, preferredLanguageIdentifier] {
        const WarmUpOutcome text = m_deps.warmUpTextRecognition(preferredLanguageIdentifier);
        if (!text)
            m_deps.logger.logError(DiagnosticLogCategory::ocr, text.error(), u"OCR warm-up failed"_s);
        QMetaObject::invokeMethod(this, [this, ok = text.has_value()] { finishText(ok); }, Qt::QueuedConnection);

        const WarmUpOutcome qr = m_deps.warmUpQRDetection();
        if (!qr)
            m_deps.logger.logError(DiagnosticLogCategory::ocr, qr.error(), u"QR warm-up failed"_s);
        QMetaObject::invokeMethod(this, [this, ok = qr.has_value()] { finishQR(ok); }, Qt::QueuedConnection);
    });

    QMetaObject::invokeMethod(this, &OfflineToolsPreparer::refreshTranslation, Qt::QueuedConnection);
}

void OfflineToolsPreparer::refreshTranslation()
{
    if (!m_deps.translation) {
        setTranslation(TranslationState::unavailable);
        return;
    }
    setTranslation(TranslationState::checking);
    const TranslationPair pair = translationPair();
    m_deps.translation->availability(pair.source.rawValue(), pair.target.rawValue())
        .then(this, [this, pair](const TranslationBackend::AvailabilityOutcome& outcome) {
            TranslationState state = TranslationState::needsDownload;  // also when the translator could not answer
            if (outcome) {
                switch (*outcome) {
                case TranslationPairStatus::installed: state = TranslationState::installed; break;
                case TranslationPairStatus::supported: state = TranslationState::needsDownload; break;
                case TranslationPairStatus::unsupported: state = TranslationState::unsupported; break;
                }
            }
            setTranslation(state);
            m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"Translation language pack status"_s,
                              {{u"source"_s, pair.source.rawValue()},
                               {u"target"_s, pair.target.rawValue()},
                               {u"state"_s, toString(state)}});
        });
}

OfflineToolsPreparer::TranslationPair OfflineToolsPreparer::translationPair() const
{
    using L = DadevovizaTranslationLanguage;
    const L target = L::stored(m_deps.defaults, m_deps.preferredLanguages());
    return {target == L::Case::english ? L(L::Case::vietnamese) : L(L::Case::english), target};
}

QString OfflineToolsPreparer::recognitionProgressMessage() const
{
    return m_textRecognition == ToolState::preparing ? L10n::OCR::preparingFirstUse() : L10n::OCR::extractingContent();
}

void OfflineToolsPreparer::finishText(bool succeeded)
{
    m_textRecognition = succeeded ? ToolState::ready : ToolState::failed;
    emit stateChanged();
}

void OfflineToolsPreparer::finishQR(bool succeeded)
{
    m_qrDetection = succeeded ? ToolState::ready : ToolState::failed;
    emit stateChanged();
}

void OfflineToolsPreparer::setTranslation(TranslationState state)
{
    if (m_translation == state)
        return;
    m_translation = state;
    emit stateChanged();
}
