#pragma once

#include <QByteArray>
#include <QString>

#include <expected>
#include <functional>
#include <mutex>
#include <utility>

// A library or function that could not be found.
struct SharedLibraryError {
    QByteArray library; // the soname or path asked for
    QByteArray function; // empty when the library itself did not open
    QString reason; // the dynamic loader's words when the library did not open

    // The library, and the function when one is missing: "libheif.so.1 (heif_init)".
    QString description() const;
};

// A shared library opened with dlopen (RTLD_NOW | RTLD_LOCAL: nothing else in the process sees its
// symbols). It is never closed: libraries keep process-wide allocations that unloading would
// orphan. Any thread.
class SharedLibrary {
public:
    // Opens `name`, a soname or a path; an empty name opens nothing (dlopen would give the program).
    static std::expected<SharedLibrary, SharedLibraryError> open(const QByteArray& name);

    // Opens `name` and resolves every function of a table (see DZ_LIBRARY_FUNCTIONS); the error
    // names the library, or the first function in the table's order that is missing.
    template <class Table> static std::expected<Table, QString> load(const QByteArray& name);

    const QByteArray& name() const { return m_name; }

    // The address of the exported `symbol`.
    std::expected<void*, SharedLibraryError> address(const char* symbol) const;

    // Sets `slot` to the function `function` of this library.
    template <class Function> std::expected<void, SharedLibraryError> resolve(const char* function, Function& slot) const
    {
        const auto found = address(function);
        if (!found)
            return std::unexpected(found.error());
        slot = reinterpret_cast<Function>(*found);
        return {};
    }

    // Sets every function of `table`, in the table's order, up to the first that is missing.
    template <class Table> std::expected<void, SharedLibraryError> resolveAll(Table& table) const
    {
        std::expected<void, SharedLibraryError> result;
        table.forEachFunction([&](const char* function, auto& slot) {
            result = resolve(function, slot);
            return result.has_value();
        });
        return result;
    }

private:
    SharedLibrary(QByteArray name, void* handle)
        : m_name(std::move(name))
        , m_handle(handle)
    {
    }

    QByteArray m_name;
    void* m_handle;
};

template <class Table> std::expected<Table, QString> SharedLibrary::load(const QByteArray& name)
{
    const auto library = open(name);
    if (!library)
        return std::unexpected(library.error().description());
    Table table;
    if (const auto resolved = library->resolveAll(table); !resolved)
        return std::unexpected(resolved.error().description());
    return table;
}

// A function table over a library opened on first use: nothing is opened until get() is first
// called; that call opens the library and resolves the table once, however many threads ask at the
// same time, and `ready` (the library's own set-up) runs once on the table before any caller sees
// it. The result stays for the object's life.
template <class Table> class LazyLibrary {
public:
    explicit LazyLibrary(QByteArray name, std::function<void(const Table&)> ready = {})
        : m_name(std::move(name))
        , m_ready(std::move(ready))
    {
    }

    // The table, or the description of what is missing; any thread.
    const std::expected<Table, QString>& get() const
    {
        std::call_once(m_once, [this] {
            m_table = SharedLibrary::load<Table>(m_name);
            if (m_table && m_ready)
                m_ready(*m_table);
        });
        return m_table;
    }

    // The table; null when the library or one of its functions is missing.
    const Table* functions() const
    {
        const auto& table = get();
        return table ? &*table : nullptr;
    }

private:
    QByteArray m_name;
    std::function<void(const Table&)> m_ready;
    mutable std::once_flag m_once;
    mutable std::expected<Table, QString> m_table {std::unexpected(QString())};
};

// The body of a function table over `LIST(X)`, a list macro that applies X to each function's
// name: one pointer member per function, by the function's own name and type (its header
// declares it; the program does not link it), and the walk SharedLibrary::resolveAll takes.
//     #define DZ_ZLIB_FUNCTIONS(X) X(zlibVersion) X(crc32)
//     struct ZlibApi { DZ_LIBRARY_FUNCTIONS(DZ_ZLIB_FUNCTIONS) };
#define DZ_LIBRARY_FUNCTIONS(LIST)                                                                                                         \
    LIST(DZ_LIBRARY_FUNCTION_MEMBER)                                                                                                       \
    template <class Visit> void forEachFunction(Visit&& visit)                                                                             \
    {                                                                                                                                      \
        LIST(DZ_LIBRARY_FUNCTION_VISIT)                                                                                                    \
    }
#define DZ_LIBRARY_FUNCTION_MEMBER(function) decltype(&::function) function = nullptr;
#define DZ_LIBRARY_FUNCTION_VISIT(function)                                                                                                \
    if (!visit(#function, function))                                                                                                       \
        return;
