// A private runtime folder for a command that starts Qt where the session has none.
#pragma once

#include <string>

namespace glyphora::cli {

/// While it lives, XDG_RUNTIME_DIR names a folder: the session's when it has one, else a fresh
/// private folder (mode 0700) that is removed again at the end. Qt warns on every start without
/// one, which would spoil the output of a script.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string made_; ///< the folder made here, if any
};

} // namespace glyphora::cli
