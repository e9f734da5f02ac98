// Build-time generator of the program folder's text files.
//
//   glyphora-table-data settings <Settings.gls>
//   glyphora-table-data trans2code <Trans2Code.csv>
//   glyphora-table-data phonetic <source table> <BasicList.csv> <Phonetic.csv>
//   glyphora-table-data dictionary <source table> <program folder> <Words.gld>
//   glyphora-table-data lexicon <lexicon table> <program folder> <Lexicon.gld>
//
// Every check failure names the source line and fails the build.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/FileIO.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFile.h"
#include "tools/LexiconDictionary.h"
#include "tools/ListCodes.h"
#include "tools/PhoneticData.h"
#include "tools/SampleDictionary.h"
#include "tools/Trans2CodeData.h"

using namespace glyphora;
using namespace glyphora::tools;

namespace {

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s settings <out> | trans2code <out> | phonetic <source> <basic list> "
                 "<out> | dictionary <source> <program folder> <out> | lexicon <table> <program "
                 "folder> <out>\n",
                 program);
    return 2;
}

int Write(const std::string& path, const std::string& text, const std::string& error) {
    if (text.empty()) {
        std::fprintf(stderr, "%s\n", error.empty() ? "nothing to write" : error.c_str());
        return 1;
    }
    const WriteResult written = WriteFileAtomically(path, text);
    if (written.status != WriteResult::Status::Ok) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), written.systemDescription.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    std::string error;
    if (command == "settings" && argc == 3)
        return Write(argv[2], SettingsText(ProgramSettings()), error);
    if (command == "trans2code" && argc == 3)
        return Write(argv[2], Trans2CodeText(), error);
    if (command == "phonetic" && argc == 5) {
        std::set<std::string> basicCodes;
        if (!ReadListCodes(argv[3], basicCodes, error))
            return Write(argv[4], "", error);
        return Write(argv[4], PhoneticText(argv[2], basicCodes, error), error);
    }
    if (command == "dictionary" && argc == 5) {
        SystemClock clock;
        return Write(argv[4],
                     SampleDictionaryText(argv[2], argv[3], FormatLongDate(clock.Today()), error),
                     error);
    }
    if (command == "lexicon" && argc == 5) {
        std::vector<std::string> notes;
        const std::string text = LexiconDictionaryText(argv[2], argv[3], notes, error);
        for (const std::string& note : notes)
            std::printf("%s\n", note.c_str());
        return Write(argv[4], text, error);
    }
    return Usage(argv[0]);
}
