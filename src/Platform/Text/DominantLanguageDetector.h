#pragma once

#include <QString>

#include <optional>

// The language a text is mostly written in, by CLD2. Stateless; any thread.
class DominantLanguageDetector {
public:
    virtual ~DominantLanguageDetector() = default;

    // The process's detector; never destroyed.
    static const DominantLanguageDetector& shared();

    // A language identifier ("en", "vi", "zh-Hans", "zh-Hant", ...), or none when the text is too
    // short, mixed or unknown for a reliable answer.
    virtual std::optional<QString> dominantLanguage(const QString& text) const;
};
