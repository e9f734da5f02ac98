// The sample dictionary Words.gld from the readable word table in data/.
#pragma once

#include <string>

namespace glyphora::tools {

/// The dictionary file's text: the header of the table's [header] section with `modified` as
/// its date, and one left-to-right Basic-library word per row of its [words] section
/// ("Gardiner notation | transliteration | meaning | comment"), each laid out from its grouping
/// and the pictures of `appFolder`. "" with `error` when a code has no entry in the Basic list
/// or no picture, a transliteration holds a character the typewriter cannot type, or a row is
/// malformed.
std::string SampleDictionaryText(const std::string& sourcePath, const std::string& appFolder,
                                 const std::string& modified, std::string& error);

} // namespace glyphora::tools
