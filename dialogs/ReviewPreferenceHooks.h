// How the Preferences window reaches the review choices, which live in the review database.
#pragma once

#include <functional>
#include <optional>

#include "review/ReviewStore.h"

namespace glyphora {

struct ReviewPreferenceHooks {
    /// The choices in force; nullopt when the review database cannot be read.
    std::function<std::optional<review::ReviewSettings>()> read;
    /// Saves them; false when they could not be saved (the hook has said why).
    std::function<bool(const review::ReviewSettings&)> write;
};

} // namespace glyphora
