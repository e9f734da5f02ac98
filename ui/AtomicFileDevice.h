// Qt's writers (QPdfWriter, QImageWriter) writing through an AtomicFile, so that a PDF or a
// picture replaces its file only when every byte of it was written.
#pragma once

#include <QIODevice>
#include <string>

#include "core/AtomicFile.h"

namespace glyphora {

/// A write-only device in place of `path`. Every write Qt makes goes to the temporary file and
/// a failed one is kept (Qt's writers do not all look at the result); Commit then fails with
/// it, and nothing at `path` has changed. Closing or destroying the device without Commit
/// discards what was written.
class AtomicFileDevice final : public QIODevice {
public:
    explicit AtomicFileDevice(std::string path, const WriteFaults& faults = {});
    ~AtomicFileDevice() override;

    /// Only write-only opening is offered; false (with Result() telling why) when the target is
    /// refused or the temporary file cannot be made.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    void close() override;

    /// Makes the bytes durable and puts them in place of the target; closes the device.
    WriteResult Commit();
    /// True once a write failed: Commit reports why.
    bool WriteFailed() const { return file_.WriteFailed(); }
    /// What the last open or commit came to.
    const WriteResult& Result() const { return result_; }
    const std::string& Path() const { return path_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::string path_;
    WriteFaults faults_;
    AtomicFile file_;
    WriteResult result_;
};

} // namespace glyphora
