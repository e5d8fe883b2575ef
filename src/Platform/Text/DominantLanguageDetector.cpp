#include "Platform/Text/DominantLanguageDetector.h"

#include "Platform/Core/SharedLibrary.h"

#include <cld2/public/compact_lang_det.h>

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLanguageDetection, "dezavovuru.DominantLanguageDetector")

// The two CLD2 functions called, by their C++ symbol names.
struct Cld2Api {
    decltype(&CLD2::DetectLanguageCheckUTF8) detectLanguageCheckUTF8 = nullptr;
    decltype(&CLD2::LanguageCode) languageCode = nullptr;

    template <class Visit> void forEachFunction(Visit&& visit)
    {
        if (visit("_ZN4CLD223DetectLanguageCheckUTF8EPKcibPbPi", detectLanguageCheckUTF8))
            visit("_ZN4CLD212LanguageCodeENS_8LanguageE", languageCode);
    }
};

// Opened on the first detection, so a start maps none of CLD2's tables; null when it is missing
// (logged once): every text is then of no reliable language.
const Cld2Api* cld2()
{
    static const LazyLibrary<Cld2Api> library("libcld2.so.0");
    const auto& table = library.get();
    if (!table) {
        static std::once_flag logged;
        std::call_once(logged, [&] { qCWarning(lcLanguageDetection) << "CLD2 could not be loaded, no language is detected:" << table.error(); });
        return nullptr;
    }
    return &*table;
}

} // namespace

const DominantLanguageDetector& DominantLanguageDetector::shared()
{
    static const DominantLanguageDetector instance;
    return instance;
}

std::optional<QString> DominantLanguageDetector::dominantLanguage(const QString& text) const
{
    const Cld2Api* api = cld2();
    if (!api)
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    bool reliable = false;
    int validPrefix = 0;
    const CLD2::Language language = api->detectLanguageCheckUTF8(utf8.constData(), int(utf8.size()), true, &reliable, &validPrefix);
    if (!reliable || language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    // CLD2 names Simplified Chinese "zh" and Traditional "zh-Hant"; the script is always spelled out.
    if (language == CLD2::CHINESE)
        return u"zh-Hans"_s;
    const char* code = api->languageCode(language);
    if (!code || !*code)
        return std::nullopt;
    return QString::fromLatin1(code);
}
