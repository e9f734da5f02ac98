// Loading a glyph list file into GlyphList and the Gardiner category index.
#include "glyphs/GlyphListFile.h"

#include "core/FieldReader.h"
#include "core/FileIO.h"

namespace glyphora {
namespace {

constexpr int kMaxGlyphs = kGlyphListSize - 1;

// Why the reading stopped early, and where.
struct Stop {
    enum class Reason { None, TooMany, EmptyEntry, BadFirstCharacter } reason = Reason::None;
    int position = 0;
    std::string entry;
};

std::string StopMessage(const Stop& stop, const std::string& listName) {
    const std::string list =
        listName.empty() ? "The glyph list" : "The glyph list '" + listName + "'";
    switch (stop.reason) {
    case Stop::Reason::None:
        break;
    case Stop::Reason::TooMany:
        return list + " holds more than " + std::to_string(kMaxGlyphs) +
               " glyphs. Only the first " + std::to_string(kMaxGlyphs) + " are used.";
    case Stop::Reason::EmptyEntry:
        return list + " holds an empty entry at position " + std::to_string(stop.position) +
               ". Only the glyphs before it are used.";
    case Stop::Reason::BadFirstCharacter:
        return list + " holds the entry '" + stop.entry + "' at position " +
               std::to_string(stop.position) +
               ", which does not begin with a category letter. Only the glyphs before it are used.";
    }
    return {};
}

// Steps 4 to 8 of the loading: counts per category, then starts in list order.
void BuildCategoryIndex(GlyphLibrary& library) {
    auto& index = library.CategoryIndex;
    index = {};
    for (int i = library.MonoliteralCount + 1; i <= library.GlyphCount; ++i)
        ++index[GlyphLibrary::CategoryRowOf(library.GlyphList[i].front())].count;
    index[0] = {}; // "?" takes no part in the index
    index[1].count = library.MonoliteralCount;
    index[1].start = 1;
    index[2].start = library.MonoliteralCount + 1;
    for (int r = 2; r < kCategoryRows - 1; ++r)
        index[r + 1].start = index[r].start + index[r].count;
}

GlyphListLoad Load(GlyphLibrary& library, std::string_view text, const std::string& listName) {
    for (auto& code : library.GlyphList)
        code.clear();
    FieldReader reader(text);
    Stop stop;
    int count = 0;
    int lastA1 = 0; // position of the last "A1"; 0 when there is none
    std::string field;
    while (reader.Next(field)) {
        if (count == kMaxGlyphs) {
            stop = {Stop::Reason::TooMany, count + 1, field};
            break;
        }
        library.GlyphList[++count] = field;
        if (field == "A1")
            lastA1 = count;
    }
    // A list without "A1" has no monoliterals, whatever the list loaded before had.
    library.MonoliteralCount = lastA1 > 0 ? lastA1 - 1 : 0;

    // Every glyph after the monoliterals must name its category; the list ends before the first
    // one that does not, so that every category range lies inside the list.
    for (int i = library.MonoliteralCount + 1; i <= count; ++i) {
        const std::string& code = library.GlyphList[i];
        Stop bad;
        if (code.empty())
            bad = {Stop::Reason::EmptyEntry, i, code};
        else if (GlyphLibrary::CategoryRowOf(code.front()) < 0)
            bad = {Stop::Reason::BadFirstCharacter, i, code};
        else
            continue;
        stop = bad;
        for (int j = i; j <= count; ++j)
            library.GlyphList[j].clear();
        count = i - 1;
        break;
    }
    library.GlyphCount = count;
    BuildCategoryIndex(library);

    GlyphListLoad result;
    if (stop.reason != Stop::Reason::None) {
        result.status = GlyphListLoad::Status::StoppedAtBadEntry;
        result.message = StopMessage(stop, listName);
    }
    return result;
}

} // namespace

std::string GlyphListPath(const std::string& appFolder, bool libraryIsBasic) {
    return appFolder + (libraryIsBasic ? "/Lists/BasicList.csv" : "/Lists/Extendedlist.csv");
}

namespace {

// Reads the list of the chosen library; `missing` completes the message of a file that cannot
// be read, which leaves `library` as it was.
GlyphListLoad ReadGlyphList(GlyphLibrary& library, const std::string& appFolder,
                            bool libraryIsBasic, Prompter& prompt, const std::string& missing,
                            Icon missingIcon) {
    const std::string path = GlyphListPath(appFolder, libraryIsBasic);
    std::string text;
    const ReadResult read = ReadFileContents(path, text);
    if (read.status != ReadResult::Status::Ok) {
        GlyphListLoad result;
        result.status = GlyphListLoad::Status::NotFound;
        result.message = read.status == ReadResult::Status::NotFound
                             ? "The file: '" + path + "' was not found. " + missing
                             : "The file: '" + path + "' could not be read (" +
                                   read.systemDescription + "). " + missing;
        prompt.Message(result.message, "Error", Buttons::OK, missingIcon);
        return result;
    }
    GlyphListLoad result = Load(library, text, path);
    std::string aliases;
    ReadCodeAliases(library,
                    ReadFileContents(appFolder + "/Lists/CodeAliases.csv", aliases).status ==
                            ReadResult::Status::Ok
                        ? aliases
                        : std::string());
    if (result.status == GlyphListLoad::Status::StoppedAtBadEntry)
        prompt.Message(result.message, "", Buttons::OK, Icon::Exclamation);
    return result;
}

} // namespace

GlyphListLoad LoadGlyphList(GlyphLibrary& library, const std::string& appFolder,
                            bool libraryIsBasic, Prompter& prompt) {
    return ReadGlyphList(library, appFolder, libraryIsBasic, prompt, "The program will stop",
                         Icon::Stop);
}

bool SwitchGlyphList(GlyphLibrary& library, const std::string& appFolder, bool libraryIsBasic,
                     bool basicInUse, Prompter& prompt) {
    const std::string stays =
        std::string("The ") + (basicInUse ? "Basic" : "Extended") + " library stays in use.";
    return ReadGlyphList(library, appFolder, libraryIsBasic, prompt, stays, Icon::Exclamation)
               .status != GlyphListLoad::Status::NotFound;
}

GlyphListLoad LoadGlyphListText(GlyphLibrary& library, const std::string& text) {
    return Load(library, text, "");
}

void ReadCodeAliases(GlyphLibrary& library, const std::string& text) {
    library.CodeAliases.clear();
    FieldReader reader(text);
    std::string theirs;
    std::string ours;
    while (reader.Next(theirs) && reader.Next(ours)) {
        for (char& c : theirs)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        library.CodeAliases.emplace(theirs, ours);
    }
}

} // namespace glyphora
