#pragma once

#include "core/Wording.h"

#include <string_view>

namespace parsiva {

// The terminal's one line when the single-copy lock cannot be made: %1 the lock's path, %2 why.
inline constexpr std::string_view LockNotMadeWarning =
    QT_TRANSLATE_NOOP("Parsiva", "parsiva: starting without the single-copy lock %1: %2");
inline constexpr std::string_view LockNoPermissionReason =
    QT_TRANSLATE_NOOP("Parsiva", "no permission to create it");
inline constexpr std::string_view LockNotCreatedReason =
    QT_TRANSLATE_NOOP("Parsiva", "it cannot be created");

} // namespace parsiva
