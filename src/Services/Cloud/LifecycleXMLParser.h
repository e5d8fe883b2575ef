#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QList>

// The bucket lifecycle configuration as text: rules are whole "<Rule>…</Rule>" fragments, kept
// byte for byte, so rules of other programs go back to the service exactly as it sent them.
namespace LifecycleXMLParser {

// Every "<Rule>…</Rule>" of the document in order; stops at a "<Rule>" without a closing tag.
// Bytes that are not UTF-8 hold no rules. A rule element with attributes or a namespace prefix is
// not found.
QList<QByteArray> parseRules(QByteArrayView document);

} // namespace LifecycleXMLParser

// The one rule the program keeps in a bucket: expire everything under "didorazozavoru/" and abort
// what incomplete multipart uploads left there.
namespace LifecycleRules {

inline constexpr QLatin1StringView ruleId{"didorazozavoru-auto-expire"};
// The folder every upload's key starts with; the rule expires what is under it.
inline constexpr QLatin1StringView prefix{"didorazozavoru/"};

// True for the program's rule under its id or the id its earlier versions wrote.
bool isProgramRule(QByteArrayView fragment);
// The days after which the rule has the storage abort a multipart upload that never completed.
inline constexpr int abortIncompleteAfterDays = 1;
// The program's rule for `days`, without whitespace: the expiry, and the abort of incomplete
// multipart uploads.
QByteArray programRule(int days);
// "<LifecycleConfiguration>", the fragments joined, "</LifecycleConfiguration>"; no declaration,
// no namespace.
QByteArray configuration(const QList<QByteArray>& rules);

} // namespace LifecycleRules
