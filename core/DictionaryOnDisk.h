// What the program knows of the dictionary's file on disk: the lock that makes it the one writer
// (core/DictionaryLock.h), what the file held when it was read or written (core/FileIdentity.h),
// and whether this program opened it read-only. The dictionary commands ask it before they
// open or write a file, so that another program's or another Glyphora's words are never
// written over without the user saying so.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/DictionaryLock.h"
#include "core/FileIdentity.h"
#include "core/Prompter.h"

namespace glyphora {

class DictionaryOnDisk {
public:
    /// `program` names this program in the lock file ("Glyphora").
    explicit DictionaryOnDisk(std::string program = "Glyphora") : program_(std::move(program)) {}

    /// How a file is to be opened.
    enum class OpenChoice { Write, ReadOnly, Cancel };
    /// Before `path` is read to become the dictionary: takes its lock. When another program
    /// holds it, asks whether to open it read-only, to edit it all the same, or not to open it.
    /// A reload of the file whose lock this program holds asks nothing.
    OpenChoice BeforeOpen(const std::string& path, Prompter& prompt);
    /// `path` was read and is the dictionary's file now, as BeforeOpen said.
    void Opened(const std::string& path, const FileIdentity& identity, OpenChoice how);
    /// A merge made `path` the dictionary's file (its words are in memory now, with more): its
    /// lock is taken where it can be; held elsewhere, the dictionary is read-only there.
    void Merged(const std::string& path, const FileIdentity& identity);

    /// What a save is to do.
    enum class SaveChoice { Write, SaveAs, Reload, Cancel };
    /// Before the dictionary is written to `path`. The dictionary's own file: read-only while
    /// another program holds its lock (then a save under another name is offered), and when
    /// the file on disk changed since it was read or written, the choice to overwrite it, save
    /// under another name or reload it. Another file: its lock is taken first; one held
    /// elsewhere is refused with a message.
    SaveChoice BeforeSave(const std::string& path, Prompter& prompt);
    /// The dictionary was written to `path` (a save, a new dictionary's file).
    void Saved(const std::string& path, const FileIdentity& written);
    /// The write BeforeSave allowed failed: the dictionary's file stays what it was.
    void SaveFailed() { pending_.reset(); }
    /// The program ends: the lock is given up.
    void Close();
    /// The dictionary's file became `path` another way than by an open or a save (Undo of a
    /// merge gives the file before it back): its lock is taken (held elsewhere, the dictionary is
    /// read-only there), and what it held is what was known of it before, else what it holds.
    void Follow(const std::string& path);

    /// How the file on disk compares with what was read or written last (the check of a window
    /// that comes to the front, or of a watcher of the file).
    FileState Check();

    /// The dictionary's file as this object knows it ("" before one was opened).
    const std::string& Path() const { return path_; }
    /// True when another program held the lock and the user chose to open read-only.
    bool ReadOnly() const { return readOnly_; }
    /// Who holds the lock this program did not get (after a ReadOnly open).
    const LockHolder& Holder() const { return holder_; }
    /// True while this program holds the lock of the dictionary's file.
    bool Locked() const { return lock_ && lock_->Held(); }

private:
    bool IsOwnFile(const std::string& path) const;

    std::string program_;
    std::string path_;
    FileIdentity known_;
    /// What was known of the files the dictionary had before, by their resolved path.
    std::map<std::string, FileIdentity> knownBefore_;
    bool readOnly_ = false;
    LockHolder holder_;
    std::unique_ptr<DictionaryLock> lock_;
    /// The lock of a file about to become the dictionary's (an open, a save under a new name):
    /// the old one is kept until then, in case the open or the save does not happen.
    std::unique_ptr<DictionaryLock> pending_;
};

} // namespace glyphora
