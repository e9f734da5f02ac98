// One writer per dictionary: a lock that the program and glyphora-cli both take before they may
// write a dictionary, so that a second Glyphora on the same file says so instead of saving over
// the first one's words.
//
// The lock is a small file beside the dictionary (".NAME.lock") held with a kernel lock
// (flock): the system lets go of it when the process ends in any way, kill -9 and power loss
// included, so a lock left by a dead process is simply taken over. The file names the holder
// (program, process, user, machine, since when) for the message of the one refused.
#pragma once

#include <optional>
#include <string>

namespace glyphora {

/// Who holds a dictionary's lock, as its lock file says.
struct LockHolder {
    std::string program; ///< "Glyphora" or "glyphora-cli"
    long long pid = 0;
    std::string user;
    std::string host;
    long long since = 0; ///< seconds since the epoch
};

/// ".Words.gld.lock" beside "/home/ann/Words.gld".
std::string LockFilePath(const std::string& dictionaryPath);

/// "Glyphora (process 4711 of ann on desk, since 17:05)": the holder as a message names it.
std::string DescribeHolder(const LockHolder& holder);

class DictionaryLock {
public:
    enum class Result {
        Taken,        ///< this process holds the lock now
        HeldElsewhere ///< another process holds it (see Holder)
    };

    DictionaryLock() = default;
    ~DictionaryLock() { Release(); }
    DictionaryLock(const DictionaryLock&) = delete;
    DictionaryLock& operator=(const DictionaryLock&) = delete;

    /// Takes the lock of `dictionaryPath` for `program`, giving up one held for another path.
    /// Already held for that path: Taken at once. A folder where no lock file can be made (no
    /// permission, a read-only disk) gives Taken without a lock: nobody can save there anyway.
    Result Acquire(const std::string& dictionaryPath, const std::string& program);
    /// Gives the lock up and removes its file.
    void Release();
    /// True while a lock file is held (false also after a Taken without one).
    bool Held() const { return fd_ >= 0; }
    /// The dictionary whose lock was asked for last ("" after Release).
    const std::string& DictionaryPath() const { return dictionary_; }
    /// The holder met by the last HeldElsewhere.
    const LockHolder& Holder() const { return holder_; }

private:
    std::string dictionary_;
    std::string file_;
    int fd_ = -1;
    LockHolder holder_;
};

/// The holder of `dictionaryPath`'s lock when another process holds it now, else nullopt.
std::optional<LockHolder> HeldLockOf(const std::string& dictionaryPath);

} // namespace glyphora
