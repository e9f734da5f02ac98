// Where the review database lies, and how a dictionary file is named inside it.
#pragma once

#include <string>

namespace glyphora::review {

/// `appFolder`/System/reviews.sqlite3 when the program folder's System folder is writable (a
/// program kept in the user's own folder), else $XDG_DATA_HOME/Glyphora/reviews.sqlite3
/// (~/.local/share when XDG_DATA_HOME is unset or not absolute).
std::string DefaultReviewDatabasePath(const std::string& appFolder);

/// The name a dictionary file's cards are kept under: its absolute path with links and "."
/// and ".." resolved, so that every way of naming one file finds the same history.
std::string DictionaryIdentity(const std::string& dictionaryPath);

} // namespace glyphora::review
