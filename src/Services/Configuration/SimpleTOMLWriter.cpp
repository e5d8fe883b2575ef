#include "Services/Configuration/SimpleTOMLWriter.h"

void SimpleTOMLWriter::section(const QString&) {}
void SimpleTOMLWriter::value(const QString&, const QString&) {}
void SimpleTOMLWriter::value(const QString&, bool) {}
void SimpleTOMLWriter::value(const QString&, double) {}
void SimpleTOMLWriter::value_(const QString&, std::int64_t) {}
void SimpleTOMLWriter::stringArray(const QString&, const QStringList&) {}
QString SimpleTOMLWriter::output() const { return m_lines.join(u'\n') + u'\n'; }
QString SimpleTOMLWriter::quote(const QString& text) { return text; }
QString SimpleTOMLWriter::formatDouble(double value) { return QString::number(value); }
