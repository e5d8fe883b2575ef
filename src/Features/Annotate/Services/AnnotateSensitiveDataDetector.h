#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// What a sensitive finding is; the raw values are the case names.
enum class AnnotateSensitiveDataKind {
    email,
    phoneNumber,
    url,
    creditCard,
    paymentCardExpiration,
    paymentCardholderName,
    credential,
    accessToken,
};

struct AnnotateSensitiveDataKindInfo {
    AnnotateSensitiveDataKind kind;
    QStringView raw;
};
inline constexpr std::array kAnnotateSensitiveDataKinds{
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::email, u"email"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::phoneNumber, u"phoneNumber"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::url, u"url"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::creditCard, u"creditCard"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::paymentCardExpiration, u"paymentCardExpiration"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::paymentCardholderName, u"paymentCardholderName"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::credential, u"credential"},
    AnnotateSensitiveDataKindInfo{AnnotateSensitiveDataKind::accessToken, u"accessToken"},
};
QStringView toRaw(AnnotateSensitiveDataKind kind);
// Exact, case-sensitive.
std::optional<AnnotateSensitiveDataKind> annotateSensitiveDataKindFromRaw(QStringView raw);

// A range of a text in UTF-16 code units.
struct AnnotateTextRange {
    qsizetype location = 0;
    qsizetype length = 0;
    qsizetype end() const { return location + length; }
    bool operator==(const AnnotateTextRange&) const = default;
};

struct AnnotateSensitiveTextMatch {
    AnnotateSensitiveDataKind kind;
    AnnotateTextRange range;  // of the text given to detect()
    float confidence = 0;      // fixed per rule, 0.82 … 0.98
    bool operator==(const AnnotateSensitiveTextMatch&) const = default;
};

// Finds sensitive substrings in one line of recognised text: e-mail addresses, phone numbers,
// web links, payment card numbers, credential values after a key word, bearer tokens and access
// tokens of well-known formats. Text only, no network. Holds nothing: the compiled patterns are
// built once per process and only read, so detect() may run on any thread, several at once.
// Every search is linear in the length of the text.
class AnnotateSensitiveDataDetector {
public:
    // De-duplicated (an overlapping candidate replaces the first match it overlaps unless that one
    // is at least as confident and as long) and sorted by location, then length.
    QList<AnnotateSensitiveTextMatch> detect(const QString& text) const;

    // The prefixes of the payment card networks, on a text of digits.
    static bool hasPlausiblePaymentCardPrefix(QStringView digits);
    // The Luhn checksum of a text of digits; false when empty, when a character has no digit value
    // or when the sum is 0.
    static bool passesLuhn(QStringView digits);
    // Three to five groups of four digits separated by single spaces or dashes (after trimming),
    // with a plausible card prefix.
    static bool isGroupedPaymentCardNumber(QStringView text);
    // The Unicode numeric characters of `text`, in order.
    static QString numericCharacters(QStringView text);
};
