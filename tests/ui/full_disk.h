// A file system too small for what a test writes, mounted for the test
// (as root, where the system permits it, as in CI); unmounted after.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <sys/mount.h>

namespace zoltera::ui::test_support {

class FullDisk {
public:
    // `options` as mount(8) takes them, "size=16k,mode=0755".
    explicit FullDisk(const QString& where, const char* options = "size=16k,mode=0755")
        : where_(where) {
        QDir().mkpath(where_);
        mounted_ =
            ::mount("tmpfs", QFile::encodeName(where_).constData(), "tmpfs", 0, options) == 0;
        error_ = errno;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(QFile::encodeName(where_).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    int error() const { return error_; }

    // Fills what is left of the disk with a file of that name.
    void fill(const QString& name) const {
        QFile filler(QDir(where_).filePath(name));
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString where_;
    bool mounted_ = false;
    int error_ = 0;
};

}  // namespace zoltera::ui::test_support
