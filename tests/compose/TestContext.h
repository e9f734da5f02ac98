// The shared state a window test hands to the compose and lookup windows, over a fake folder.
#pragma once

#include <memory>

#include "tests/compose/FakeProgramFolder.h"
#include "tests/support/ScriptedPrompter.h"
#include "ui/AppContext.h"

namespace glyphora::testing {

struct TestContext {
    FakeProgramFolder folder;
    ProgramSettings settings;
    Dictionary dictionary;
    GlyphLibrary glyphs;
    GlyphSlots glyphSlots;
    TransliterationTables tables;
    WindowState state;
    ScriptedPrompter prompt;
    FixedClock clock;
    QueuedRandom random{{0.5}};
    std::unique_ptr<GlyphPictureCache> pictures;
    std::unique_ptr<AppContext> context;

    /// Loads `glyphList` as the Basic list and `phonetic` as the phonetic table; every code in
    /// `pictures` gets a picture of 20 x 20 pixels unless a size follows it ("G17:30x40").
    TestContext(const std::string& glyphList, const std::string& phonetic,
                const std::vector<std::string>& pictureCodes);

    AppContext& Context() { return *context; }
};

} // namespace glyphora::testing
