// Phonetic.csv from the readable table of sound values in data/.
#pragma once

#include <set>
#include <string>

namespace glyphora::tools {

/// The file's text from the source table (rows "code | value | note"), or "" with `error`
/// when a code is not in `basicCodes`, a value is not made of MdC letters, a pair repeats or
/// the table holds more than 501 records.
std::string PhoneticText(const std::string& sourcePath, const std::set<std::string>& basicCodes,
                         std::string& error);

} // namespace glyphora::tools
