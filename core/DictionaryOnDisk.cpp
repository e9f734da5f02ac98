// The questions asked before a dictionary's file is opened or written, and their answers.
#include "core/DictionaryOnDisk.h"

#include "core/DictionaryCommands.h"
#include "core/FileIO.h"
#include "core/Translation.h"

namespace glyphora {

bool DictionaryOnDisk::IsOwnFile(const std::string& path) const {
    return !path_.empty() && ResolvedPath(path) == ResolvedPath(path_);
}

DictionaryOnDisk::OpenChoice DictionaryOnDisk::BeforeOpen(const std::string& path,
                                                          Prompter& prompt) {
    // A reload of the file this program holds the lock of.
    if (IsOwnFile(path) && Locked())
        return OpenChoice::Write;
    auto lock = std::make_unique<DictionaryLock>();
    if (lock->Acquire(path, program_) == DictionaryLock::Result::Taken) {
        pending_ = std::move(lock);
        return OpenChoice::Write;
    }
    holder_ = lock->Holder();
    pending_.reset();
    const int choice = prompt.Choose(
        Filled(Translated(
                   "DictionaryOnDisk",
                   "%1 is open in %2. Open it read-only, to look at it and review it (Save As "
                   "keeps changes under another name), or edit it all the same (a save then asks "
                   "before it writes over what was saved there)?"),
               {FileNameOf(path), DescribeHolder(holder_)}),
        Translated("DictionaryOnDisk", "Open"),
        {Translated("DictionaryOnDisk", "Open Read-Only"),
         Translated("DictionaryOnDisk", "Edit All the Same"),
         Translated("DictionaryOnDisk", "Cancel")},
        Icon::Warning);
    return choice == 0   ? OpenChoice::ReadOnly
           : choice == 1 ? OpenChoice::Write
                         : OpenChoice::Cancel;
}

void DictionaryOnDisk::Opened(const std::string& path, const FileIdentity& identity,
                              OpenChoice how) {
    if (pending_)
        lock_ = std::move(pending_);
    else if (!IsOwnFile(path))
        lock_.reset();
    path_ = path;
    known_ = identity;
    readOnly_ = how == OpenChoice::ReadOnly;
}

void DictionaryOnDisk::Merged(const std::string& path, const FileIdentity& identity) {
    if (!IsOwnFile(path)) {
        auto lock = std::make_unique<DictionaryLock>();
        readOnly_ = lock->Acquire(path, program_) == DictionaryLock::Result::HeldElsewhere;
        if (readOnly_)
            holder_ = lock->Holder();
        lock_ = readOnly_ ? nullptr : std::move(lock);
    }
    path_ = path;
    known_ = identity;
}

DictionaryOnDisk::SaveChoice DictionaryOnDisk::BeforeSave(const std::string& path,
                                                          Prompter& prompt) {
    if (!IsOwnFile(path)) {
        auto lock = std::make_unique<DictionaryLock>();
        if (lock->Acquire(path, program_) == DictionaryLock::Result::HeldElsewhere) {
            prompt.Message(Filled(Translated("DictionaryOnDisk",
                                             "%1 is open in %2: it is not written while it is open "
                                             "there. Choose another name."),
                                  {FileNameOf(path), DescribeHolder(lock->Holder())}),
                           Translated("DictionaryOnDisk", "Save"), Buttons::OK, Icon::Exclamation);
            return SaveChoice::Cancel;
        }
        // A file of that name that holds other words: the save dialog asked about it.
        pending_ = std::move(lock);
        return SaveChoice::Write;
    }
    if (readOnly_) {
        // The other program may have closed it since.
        auto lock = std::make_unique<DictionaryLock>();
        if (lock->Acquire(path, program_) == DictionaryLock::Result::HeldElsewhere) {
            holder_ = lock->Holder();
            return prompt.Choose(Filled(Translated("DictionaryOnDisk",
                                                   "%1 is open in %2, so it was opened here "
                                                   "read-only. Save the changes made here under "
                                                   "another name?"),
                                        {FileNameOf(path), DescribeHolder(holder_)}),
                                 Translated("DictionaryOnDisk", "Save"),
                                 {Translated("DictionaryOnDisk", "Save As..."),
                                  Translated("DictionaryOnDisk", "Cancel")},
                                 Icon::Exclamation) == 0
                       ? SaveChoice::SaveAs
                       : SaveChoice::Cancel;
        }
        lock_ = std::move(lock);
        readOnly_ = false;
    }
    if (CompareWithDisk(path, known_) != FileState::Changed)
        return SaveChoice::Write;
    const int choice = prompt.Choose(
        Filled(Translated(
                   "DictionaryOnDisk",
                   "%1 was changed on disk by another program since it was opened here. "
                   "Overwrite it with the words here (what the other program wrote is then lost), "
                   "save them under another name, or reload it from disk (the changes made here "
                   "are then given up)?"),
               {FileNameOf(path)}),
        Translated("DictionaryOnDisk", "Save"),
        {Translated("DictionaryOnDisk", "Overwrite"), Translated("DictionaryOnDisk", "Save As..."),
         Translated("DictionaryOnDisk", "Reload"), Translated("DictionaryOnDisk", "Cancel")},
        Icon::Warning);
    switch (choice) {
    case 0:
        return SaveChoice::Write;
    case 1:
        return SaveChoice::SaveAs;
    case 2:
        return SaveChoice::Reload;
    default:
        return SaveChoice::Cancel;
    }
}

void DictionaryOnDisk::Saved(const std::string& path, const FileIdentity& written) {
    if (!IsOwnFile(path)) {
        lock_ = std::move(pending_);
        readOnly_ = false;
    }
    pending_.reset();
    path_ = path;
    known_ = written;
}

void DictionaryOnDisk::Close() {
    pending_.reset();
    lock_.reset();
}

void DictionaryOnDisk::Follow(const std::string& path) {
    // An open or a save under way takes it with the lock it holds for it already.
    if (path.empty() || IsOwnFile(path) ||
        (pending_ && pending_->DictionaryPath() == ResolvedPath(path)))
        return;
    if (!path_.empty())
        knownBefore_[ResolvedPath(path_)] = known_;
    FileIdentity identity;
    if (const auto known = knownBefore_.find(ResolvedPath(path)); known != knownBefore_.end()) {
        identity = known->second;
    } else {
        std::string content;
        const ReadResult read = ReadFileContents(path, content);
        identity = read.identity;
    }
    Merged(path, identity);
}

FileState DictionaryOnDisk::Check() {
    return path_.empty() ? FileState::Unchanged : CompareWithDisk(path_, known_);
}

} // namespace glyphora
