// Reading a glyph list file's codes with the program's own field reader.
#include "tools/ListCodes.h"

#include "core/FieldReader.h"
#include "core/FileIO.h"

namespace glyphora::tools {

bool ReadListCodes(const std::string& path, std::set<std::string>& codes, std::string& error) {
    std::string text;
    if (ReadFileContents(path, text).status != ReadResult::Status::Ok) {
        error = path + ": cannot be read";
        return false;
    }
    FieldReader reader(text);
    for (std::string code; reader.Next(code);)
        codes.insert(code);
    return true;
}

} // namespace glyphora::tools
