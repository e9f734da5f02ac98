// The word the main window shows while it is not yet what its row holds: begun with New word or
// Insert, composed anew with Edit, or edited in its boxes.
#pragma once

#include "core/StoreCommand.h"

namespace glyphora {

struct WordInProgress {
    bool NewWordFlag = false;    ///< begun with New word (or Insert), not in the dictionary yet
    bool EditWordFlag = false;   ///< edited since it was shown or stored
    bool DialogOK = false;       ///< the last Compose window for it ended with OK
    bool InsertFlag = false;     ///< the new word goes after the current word when stored
    bool ExtendedChosen = false; ///< the Extended library was chosen for it in Compose

    /// A word the user would lose by leaving it: new, or edited.
    bool Pending() const { return NewWordFlag || EditWordFlag; }
    /// Anything at all that is not stored, a Compose OK included.
    bool Any() const { return Pending() || DialogOK; }
    /// The word was stored, or given up: nothing is in progress any more.
    void Clear() { *this = WordInProgress{}; }
    /// What Store is to do with `shown`.
    StoreRequest Request(ShownWord shown) const {
        return StoreRequest{std::move(shown), NewWordFlag, InsertFlag, ExtendedChosen};
    }
};

} // namespace glyphora
