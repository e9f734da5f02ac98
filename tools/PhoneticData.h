// Phonetic.csv from the readable table of sound values in data/.
#pragma once

#include <set>
#include <string>

namespace glyphora::tools {

/// The section of the source table that names, for a value several signs share, the sign the
/// compose window's Get takes for it (rows "value | code | why").
inline constexpr const char* kFirstSignSection = "first sign for a value";

/// The file's text from the source table (rows "code | value | note"), or "" with `error`
/// when a code is not in `basicCodes`, a value is not made of MdC letters (a classifier's
/// word is made of them in parentheses), a pair repeats or
/// the table holds more than 4001 records.
///
/// The program takes the first record of a code as its main value and the first record of a
/// value as the sign Get finds for it. The records keep the table's order, except that the
/// record a "first sign" row names moves ahead of the other signs with that value; it never
/// moves ahead of its own code's earlier records, so every code keeps its main value. A first
/// sign that names no record, a value chosen twice or one only one sign has, and a choice that
/// would change a code's main value are errors too.
std::string PhoneticText(const std::string& sourcePath, const std::set<std::string>& basicCodes,
                         std::string& error);

} // namespace glyphora::tools
