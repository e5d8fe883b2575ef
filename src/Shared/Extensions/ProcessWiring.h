#pragma once

#include <QtGlobal>

#include <atomic>
#include <string_view>

// Where the process's own objects come from: a class declares the function that hands out its
// process instance (`static X& shared();`, `static Dependencies defaultDependencies();`) and its
// body only forwards here; App's wiring installs the body that puts the object together, before
// the first call. Calling one that nothing installed ends the process with its name: a missing
// wire is a fault of the program, not a state to run on.
//
//     X& X::shared() { return ProcessWiring<&X::shared>::make(); }
//     ProcessWiring<&X::shared>::install([]() -> X& { static X x(...); return x; });
//
// The installed body keeps today's lifetime rules (a static of its own, built on first use, or an
// object that lives until the process ends). Installs happen at start-up, before other threads.
template <auto Function>
class ProcessWiring;

namespace ProcessWiringDetail {

// "X::shared" out of the compiler's name of the instantiation.
constexpr std::string_view functionName(std::string_view pretty)
{
    const std::size_t parameter = pretty.find("Function)(");
    const std::size_t at = parameter == std::string_view::npos ? parameter : pretty.find(" = ", parameter);
    if (at == std::string_view::npos)
        return pretty;
    std::string_view name = pretty.substr(at + 3);
    name = name.substr(0, name.find_first_of(";]"));
    if (name.starts_with('&'))
        name.remove_prefix(1);
    return name;
}

[[noreturn]] void notWired(std::string_view function);

}  // namespace ProcessWiringDetail

template <class Result, class... Arguments, Result (*Function)(Arguments...)>
class ProcessWiring<Function> {
public:
    using Body = Result (*)(Arguments...);

    static void install(Body body) noexcept { slot().store(body, std::memory_order_release); }
    static bool isInstalled() noexcept { return slot().load(std::memory_order_acquire) != nullptr; }

    static Result make(Arguments... arguments)
    {
        const Body body = slot().load(std::memory_order_acquire);
        if (!body)
            ProcessWiringDetail::notWired(ProcessWiringDetail::functionName(__PRETTY_FUNCTION__));
        return body(static_cast<Arguments&&>(arguments)...);
    }

private:
    static std::atomic<Body>& slot() noexcept
    {
        static std::atomic<Body> body{nullptr};
        return body;
    }
};
