#include "Platform/Text/DominantLanguageDetector.h"

#include <cld2/public/compact_lang_det.h>

using namespace Qt::StringLiterals;

const DominantLanguageDetector& DominantLanguageDetector::shared()
{
    static const DominantLanguageDetector instance;
    return instance;
}

std::optional<QString> DominantLanguageDetector::dominantLanguage(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    bool reliable = false;
    int validPrefix = 0;
    const CLD2::Language language =
        CLD2::DetectLanguageCheckUTF8(utf8.constData(), int(utf8.size()), true, &reliable, &validPrefix);
    if (!reliable || language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    // CLD2 names Simplified Chinese "zh" and Traditional "zh-Hant"; the script is always spelled out.
    if (language == CLD2::CHINESE)
        return u"zh-Hans"_s;
    const char* code = CLD2::LanguageCode(language);
    if (!code || !*code)
        return std::nullopt;
    return QString::fromLatin1(code);
}
