#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// What one input of the configuration fuzzing reached, and the first promise it broke.
struct ConfigurationFuzzOutcome {
    bool decoded = false;    // strict UTF-8
    bool parsed = false;     // a whole document
    bool applied = false;    // the import found no error issue
    std::optional<QString> failure;
};

// Decodes the bytes, parses the text and, when it parses, imports it into settings held in memory
// (no stores behind the tables, a recognition keychain in memory), exports them and parses the
// export again. Checked: a parse error has its description and, for a line error, a line inside
// the text; every import issue has a message; the export parses and is the same twice.
ConfigurationFuzzOutcome fuzzConfigurationInput(const QByteArray& bytes);

// The libFuzzer entry over the same checks; a broken promise aborts with its description.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
