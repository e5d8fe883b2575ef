#pragma once

#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/Recording/RecordingError.h"
#include "Services/Recording/RecordingSystemError.h"

#include <QString>

#include <optional>
#include <variant>

// What a failing engine step ends with: a RecordingError it decided, or the lower-level error of
// a device, the display or the writer, passed on unchanged.
class RecordingFailure {
public:
    RecordingFailure(RecordingError error) : m_value(std::move(error)) {}
    RecordingFailure(RecordingSystemError error) : m_value(std::move(error)) {}

    // The RecordingError, when it is one.
    const RecordingError* recordingError() const { return std::get_if<RecordingError>(&m_value); }
    const RecordingSystemError* systemError() const { return std::get_if<RecordingSystemError>(&m_value); }

    QString description() const
    {
        return std::visit([](const auto& error) { return error.description(); }, m_value);
    }
    QString domain() const
    {
        return recordingError() ? QStringLiteral("RecordingError") : systemError()->domain();
    }
    qint64 code() const
    {
        return recordingError() ? qint64(recordingError()->kind()) : qint64(systemError()->code());
    }
    std::optional<QString> underlying() const
    {
        return systemError() ? systemError()->underlying() : std::nullopt;
    }

private:
    std::variant<RecordingError, RecordingSystemError> m_value;
};
