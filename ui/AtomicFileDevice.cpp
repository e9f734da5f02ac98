// The device side of AtomicFile: Qt's write calls become AtomicFile writes.
#include "ui/AtomicFileDevice.h"

namespace glyphora {

AtomicFileDevice::AtomicFileDevice(std::string path, const WriteFaults& faults)
    : path_(std::move(path)), faults_(faults) {}

AtomicFileDevice::~AtomicFileDevice() {
    close();
}

bool AtomicFileDevice::open(OpenMode mode) {
    if ((mode & ReadOnly) || !(mode & WriteOnly)) {
        result_ = {WriteResult::Status::OtherError, "The file can only be written"};
        return false;
    }
    result_ = file_.Open(path_, faults_);
    if (result_.status != WriteResult::Status::Ok)
        return false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

void AtomicFileDevice::close() {
    file_.Discard();
    if (isOpen())
        QIODevice::close();
}

WriteResult AtomicFileDevice::Commit() {
    if (!isOpen())
        return result_;
    if (result_.status == WriteResult::Status::Ok)
        result_ = file_.Commit();
    close();
    return result_;
}

qint64 AtomicFileDevice::readData(char*, qint64) {
    return -1;
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
    if (file_.Write(std::string_view(data, static_cast<std::size_t>(size))))
        return size;
    // Commit reports the system's reason, which the AtomicFile keeps.
    setErrorString("The file could not be written");
    return -1;
}

} // namespace glyphora
