// Building the shared state of a window test.
#include "tests/compose/TestContext.h"

#include <stdexcept>

#include "core/DataFolders.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/TransliterationFiles.h"

namespace glyphora::testing {

TestContext::TestContext(const std::string& glyphList, const std::string& phonetic,
                         const std::vector<std::string>& pictureCodes) {
    settings.AppFolder = folder.Path();
    ApplyDataFolders(settings, PortableDataFolders(settings.AppFolder));
    folder.WriteFile("Lists/BasicList.csv", glyphList);
    folder.WriteFile("Lists/Phonetic.csv", phonetic);
    for (const std::string& entry : pictureCodes) {
        const auto colon = entry.find(':');
        int width = 20;
        int height = 20;
        if (colon != std::string::npos)
            std::sscanf(entry.c_str() + colon + 1, "%dx%d", &width, &height);
        folder.WriteGlyph(entry.substr(0, colon), width, height);
    }
    if (LoadGlyphList(glyphs, settings.AppFolder, true, prompt).status != GlyphListLoad::Status::Ok)
        throw std::runtime_error("test glyph list not loaded");
    // Without a message: an empty table is a test's choice here.
    if (LoadPhoneticText(tables, phonetic) != TableLoad::Ok && !phonetic.empty())
        throw std::runtime_error("test phonetic table not loaded");
    pictures = std::make_unique<GlyphPictureCache>(settings.AppFolder);
    context = std::unique_ptr<AppContext>(new AppContext{
        dictionary, settings, glyphs, glyphSlots, tables, state, prompt, clock, random, *pictures});
}

} // namespace glyphora::testing
