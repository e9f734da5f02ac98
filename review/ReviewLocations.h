// Where the review database lies, and how a dictionary file is named inside it.
#pragma once

#include <string>

namespace glyphora::review {

/// The review database in the folder of the program's per-user stores (DataFolders'
/// userDataFolder: the program folder's System folder, or $XDG_DATA_HOME/Glyphora).
std::string ReviewDatabaseIn(const std::string& userDataFolder);

/// The review database of a program in `appFolder`, for the tools: in the folders
/// ChooseDataFolders picks with the base folders of the environment, so that the tools and the
/// program find the same one. `appFolder`/System/reviews.sqlite3 in a program folder the user
/// may write, else $XDG_DATA_HOME/Glyphora/reviews.sqlite3 (~/.local/share when XDG_DATA_HOME is
/// unset or not absolute).
std::string DefaultReviewDatabasePath(const std::string& appFolder);

/// The name a dictionary file's cards are kept under: its absolute path with links and "."
/// and ".." resolved, so that every way of naming one file finds the same history.
std::string DictionaryIdentity(const std::string& dictionaryPath);

} // namespace glyphora::review
