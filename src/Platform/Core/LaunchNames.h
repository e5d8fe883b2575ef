#pragma once

// The names every start meets before Qt is loaded: plain C++, so the launcher (dezavovuru) reads
// them without Qt, and the programs it becomes read the same declarations.
namespace LaunchNames {

// The session-bus name of the running instance, the object it serves org.freedesktop.Application
// at, and the action a production start asks an instance with when it is to make way.
inline constexpr char instanceServiceName[] = "com.vuro.dadevoviza";
inline constexpr char instanceObjectPath[] = "/com/vuro/dadevoviza";
inline constexpr char applicationInterface[] = "org.freedesktop.Application";
inline constexpr char yieldActionName[] = "yield-to-production";

// The environment variable that forces a platform backend by name, and the name of the backend
// without a display.
inline constexpr char platformVariable[] = "DZ_PLATFORM";
inline constexpr char unavailablePlatform[] = "unavailable";

} // namespace LaunchNames
