/*
 * Constants that identify the program; kIdentifier also names the per-user data folder, so
 * changing it moves where autosaves are kept.
 */
#pragma once
// Fixed at build time.

namespace kalidora::identity {
inline constexpr const char* kProductName = "Kalidora Maps";
inline constexpr const char* kVersion = "0.28.0";
inline constexpr const char* kIdentifier = "com.kalidora.maps";
inline constexpr const char* kPackageName = "kalidora-maps";
inline constexpr const char* kDescription = "KALIDORA MAPS — editor de mapas isométricos";
} // namespace kalidora::identity
