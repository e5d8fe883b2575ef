#include "Services/Translation/ApertiumTranslationBackend.h"

#include "Platform/Text/ApertiumProcess.h"
#include "Platform/Text/DominantLanguageDetector.h"

#include <QLocale>
#include <QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// Apertium names languages by ISO 639-3 code ("eng", "spa") in current pairs and by ISO 639-1
// ("fr", "es") in older ones.
QStringList apertiumCodes(const QString& identifier)
{
    const QLocale locale(identifier);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    QStringList codes;
    for (const auto type : {QLocale::ISO639Part3, QLocale::ISO639Part1}) {
        const QString code = QLocale::languageToCode(locale.language(), type);
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

bool sameLanguage(const QString& a, const QString& b)
{
    const QLocale first(a), second(b);
    if (first.language() != second.language())
        return false;
    return first.language() != QLocale::Chinese || first.script() == second.script();
}

QString pairText(const QString& source, const QString& target)
{
    return source + u" to "_s + target;
}

} // namespace

const QStringList& ApertiumTranslationBackend::packagedPairs()
{
    static const QStringList pairs{u"eng-spa"_s, u"spa-eng"_s, u"spa-por"_s, u"por-spa"_s,
                                   u"fra-spa"_s, u"spa-fra"_s, u"spa-ita"_s, u"ita-spa"_s};
    return pairs;
}

std::optional<QString> ApertiumTranslationBackend::modeFor(const QStringList& installedModes, const QString& source,
                                                           const QString& target)
{
    for (const QString& from : apertiumCodes(source))
        for (const QString& to : apertiumCodes(target))
            if (const QString mode = from + u'-' + to; installedModes.contains(mode))
                return mode;
    return std::nullopt;
}

QFuture<TranslationBackend::AvailabilityOutcome> ApertiumTranslationBackend::availability(const QString& source,
                                                                                          const QString& target)
{
    return QtConcurrent::run([this, source, target] { return availabilityBlocking(source, target); });
}

QFuture<TranslationBackend::Outcome> ApertiumTranslationBackend::translate(const QList<TranslationRequest>& requests,
                                                                           const QString& target)
{
    return QtConcurrent::run([this, requests, target] { return translateBlocking(requests, target); });
}

TranslationBackend::AvailabilityOutcome ApertiumTranslationBackend::availabilityBlocking(const QString& source,
                                                                                         const QString& target) const
{
    if (modeFor(m_process.installedModes(), source, target))
        return TranslationPairStatus::installed;
    const QStringList from = apertiumCodes(source), to = apertiumCodes(target);
    if (!from.isEmpty() && !to.isEmpty() && packagedPairs().contains(from.front() + u'-' + to.front()))
        return TranslationPairStatus::supported;
    return TranslationPairStatus::unsupported;
}

TranslationBackend::Outcome ApertiumTranslationBackend::translateBlocking(const QList<TranslationRequest>& requests,
                                                                          const QString& target) const
{
    const QList<TranslationRequest> sent = requestsWithText(requests);
    if (sent.isEmpty())
        return std::unexpected(TranslationError{TranslationError::Code::nothingToTranslate});

    // One line a request: a line break inside a request would split it, so it becomes a space.
    QStringList lines;
    for (const TranslationRequest& request : sent) {
        QString line = request.text;
        line.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ').replace(QChar::LineSeparator, u' ')
            .replace(QChar::ParagraphSeparator, u' ');
        lines.append(line);
    }
    const QString input = lines.join(u'\n') + u'\n';

    const std::optional<QString> source = m_detector.dominantLanguage(input);
    if (!source)
        return std::unexpected(TranslationError{TranslationError::Code::unableToIdentifyLanguage});

    QList<TranslationResponse> responses;
    if (sameLanguage(*source, target)) {
        for (const TranslationRequest& request : sent)
            responses.append({request.clientIdentifier, request.text});
        return responses;
    }

    const std::optional<QString> mode = modeFor(m_process.installedModes(), *source, target);
    if (!mode)
        return std::unexpected(TranslationError{TranslationError::Code::unsupportedPair, 0, pairText(*source, target)});

    const auto output = m_process.translate(*mode, input);
    if (!output)
        return std::unexpected(TranslationError{TranslationError::Code::translatorFailed, 0, output.error().description()});

    QStringList translated = output->split(u'\n');
    if (!translated.isEmpty() && translated.back().isEmpty())
        translated.removeLast();
    if (translated.size() != sent.size())
        return std::unexpected(TranslationError{TranslationError::Code::malformedResponse, 0,
                                                u"%1 lines for %2 texts"_s.arg(translated.size()).arg(sent.size())});
    for (qsizetype i = 0; i < sent.size(); ++i)
        responses.append({sent[i].clientIdentifier, translated[i]});
    return responses;
}
