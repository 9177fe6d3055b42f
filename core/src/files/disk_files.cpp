#include "zoltera/files/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <streambuf>
#include <vector>

namespace zoltera::files {

namespace {

constexpr std::size_t DISK_BUFFER_BYTES = 64 * 1024;

// Why a node that is not a regular file is not read or replaced.
std::string not_a_file_text(mode_t mode) {
    switch (mode & S_IFMT) {
        case S_IFDIR: return "es una carpeta, no un archivo";
        case S_IFIFO: return "es una tubería, no un archivo";
        case S_IFCHR:
        case S_IFBLK: return "es un dispositivo, no un archivo";
        case S_IFSOCK: return "es un socket, no un archivo";
        default: return "no es un archivo corriente";
    }
}

std::string system_error_text(int error_number) {
    const char* name = strerrorname_np(error_number);
    return "el sistema ha dado el error " +
           (name != nullptr ? std::string(name) : std::to_string(error_number));
}

std::string reading_reason(int error_number) {
    switch (error_number) {
        case ENOENT: return "el archivo no existe";
        case EACCES:
        case EPERM: return "no se puede leer el archivo (permisos)";
        case ENOTDIR: return "una parte de la ruta no es una carpeta";
        case ELOOP: return "la ruta da vueltas entre enlaces simbólicos";
        case ENAMETOOLONG: return "el nombre es demasiado largo";
        case EIO: return "el disco ha dado un error de lectura";
        case EMFILE:
        case ENFILE: return "hay demasiados archivos abiertos";
        default: return "no se puede leer el archivo: " + system_error_text(error_number);
    }
}

std::string writing_reason(int error_number) {
    switch (error_number) {
        case ENOSPC:
        case EDQUOT: return "no queda espacio libre en el disco";
        case EACCES:
        case EPERM: return "no tiene permiso para escribir en la carpeta";
        case ENOENT: return "la carpeta no existe";
        case ENOTDIR: return "una parte de la ruta no es una carpeta";
        case EROFS: return "el disco es de solo lectura";
        case EIO: return "el disco ha dado un error de escritura";
        case EFBIG: return "el archivo es más grande de lo que admite el disco";
        case ELOOP: return "la ruta da vueltas entre enlaces simbólicos";
        case ENAMETOOLONG: return "el nombre es demasiado largo";
        case EMFILE:
        case ENFILE: return "hay demasiados archivos abiertos";
        default: return "no se puede escribir: " + system_error_text(error_number);
    }
}

// Every byte, or the system's error number.
int write_every_byte(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The temporary files not yet put in place, for a process that ends on a
// signal. Never destroyed: a signal may come while the process exits.
struct PendingReplacements {
    std::mutex lock;
    std::set<std::string> temporaries;
    bool abandoned = false;
};

PendingReplacements& pending_replacements() {
    static auto* pending = new PendingReplacements;
    return *pending;
}

// ".NAME.k3Xq9Z" beside NAME.
std::string temporary_name_for(const std::filesystem::path& final_path) {
    static constexpr char LETTERS[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string suffix(6, 'x');
    for (char& c : suffix) c = LETTERS[random() % (sizeof(LETTERS) - 1)];
    // Room for the dot and the suffix within a file name's 255 bytes.
    const std::string name = final_path.filename().string().substr(0, 200);
    return (final_path.parent_path() / ("." + name + "." + suffix)).string();
}

std::string folder_of(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

}  // namespace

std::optional<FileId> file_id(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileId{static_cast<std::uint64_t>(status.st_dev),
                  static_cast<std::uint64_t>(status.st_ino)};
}

// Reads the descriptor through read(2), so that a read stops at what a
// pipe holds now rather than waiting for a full buffer.
class InputFile::Buffer : public std::streambuf {
public:
    Buffer(int descriptor, std::string& problem)
        : descriptor_(descriptor), problem_(problem), space_(DISK_BUFFER_BYTES) {}

    std::uint64_t consumed() const { return read_ - static_cast<std::uint64_t>(egptr() - gptr()); }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (descriptor_ < 0 || !problem_.empty()) return traits_type::eof();
        ssize_t got = 0;
        do {
            got = ::read(descriptor_, space_.data(), space_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            problem_ = reading_reason(errno);
            return traits_type::eof();
        }
        if (got == 0) return traits_type::eof();
        read_ += static_cast<std::uint64_t>(got);
        setg(space_.data(), space_.data(), space_.data() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    int descriptor_;
    std::string& problem_;
    std::vector<char> space_;
    std::uint64_t read_ = 0;
};

InputFile::InputFile(const std::string& path) {
    open_checked(path);
    buffer_ = std::make_unique<Buffer>(descriptor_, read_problem_);
    stream_ = std::make_unique<std::istream>(buffer_.get());
}

InputFile::InputFile(int open_descriptor) : descriptor_(open_descriptor) {
    struct stat status {};
    if (::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode))
        size_ = static_cast<std::uint64_t>(status.st_size);
    buffer_ = std::make_unique<Buffer>(descriptor_, read_problem_);
    stream_ = std::make_unique<std::istream>(buffer_.get());
}

InputFile::~InputFile() {
    stream_.reset();
    buffer_.reset();
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
}

void InputFile::open_checked(const std::string& path) {
    // Not blocking: a pipe without a writer would hold the opening for ever.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error_number = errno;
        struct stat status {};
        // A socket cannot be opened at all: say what it is.
        problem_ = ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)
                       ? not_a_file_text(status.st_mode)
                       : reading_reason(error_number);
        return;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        problem_ = reading_reason(errno);
        ::close(descriptor);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        problem_ = not_a_file_text(status.st_mode);
        ::close(descriptor);
        return;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    descriptor_ = descriptor;
    owned_ = true;
    size_ = static_cast<std::uint64_t>(status.st_size);
}

std::optional<FileId> InputFile::id() const {
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0) return std::nullopt;
    return FileId{static_cast<std::uint64_t>(status.st_dev),
                  static_cast<std::uint64_t>(status.st_ino)};
}

std::uint64_t InputFile::consumed() const { return buffer_->consumed(); }

FileBytes read_regular_file(const std::string& path, std::size_t limit) {
    InputFile file(path);
    if (!file.is_open()) return {std::nullopt, file.problem()};
    std::string bytes(limit, '\0');
    file.stream().read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(file.stream().gcount()));
    if (!file.read_problem().empty()) return {std::nullopt, file.read_problem()};
    return {std::move(bytes), {}};
}

// Collects the bytes and writes them into the temporary file, which it
// makes at the first byte.
class ReplacingFile::Buffer : public std::streambuf {
public:
    explicit Buffer(ReplacingFile& file) : file_(file) {}

    bool drain() {
        if (file_.failed_) return false;
        if (file_.descriptor_ < 0 && !file_.open_temporary()) return false;
        if (space_.empty()) {
            space_.resize(DISK_BUFFER_BYTES);
        } else if (const int error_number = write_every_byte(
                       file_.descriptor_, pbase(), static_cast<std::size_t>(pptr() - pbase()))) {
            return file_.fail(error_number);
        }
        setp(space_.data(), space_.data() + space_.size());
        return true;
    }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return drain() ? 0 : -1; }

private:
    ReplacingFile& file_;
    std::vector<char> space_;
};

ReplacingFile::ReplacingFile(std::string target)
    : target_(std::move(target)),
      buffer_(std::make_unique<Buffer>(*this)),
      stream_(std::make_unique<std::ostream>(buffer_.get())) {}

ReplacingFile::~ReplacingFile() {
    stream_.reset();
    buffer_.reset();
    if (!committed_) remove_temporary();
}

bool ReplacingFile::check() {
    if (checked_) return problem_.empty();
    checked_ = true;
    final_path_ = target_;
    struct stat link {};
    if (::lstat(target_.c_str(), &link) != 0) {
        if (errno == ENOENT) return true;  // a new file
        return fail(errno);
    }
    struct stat status {};
    if (::stat(target_.c_str(), &status) != 0) {
        failed_ = true;
        problem_ = "es un enlace simbólico que no lleva a ningún archivo";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        failed_ = true;
        problem_ = not_a_file_text(status.st_mode);
        return false;
    }
    replaces_ = true;  // from here on, what is there stays on any failure
    old_mode_ = status.st_mode & 07777;
    if (S_ISLNK(link.st_mode)) {
        // The file the link names is replaced; the link stays.
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(target_.c_str(), nullptr),
                                                             &std::free);
        if (!resolved) return fail(errno);
        final_path_ = resolved.get();
    }
    if (::faccessat(AT_FDCWD, final_path_.c_str(), W_OK, AT_EACCESS) != 0) {
        failed_ = true;
        problem_ = errno == EROFS ? writing_reason(EROFS) : "el archivo es de solo lectura";
        return false;
    }
    return true;
}

bool ReplacingFile::fail(int error_number) {
    if (!failed_) problem_ = writing_reason(error_number);
    failed_ = true;
    return false;
}

bool ReplacingFile::open_temporary() {
    if (!check()) return false;
    PendingReplacements& pending = pending_replacements();
    const std::lock_guard<std::mutex> hold(pending.lock);
    if (pending.abandoned) return fail(EINTR);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporary_name_for(final_path_);
        // 0666 less the user's umask, as any new file of theirs.
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return fail(errno);
        }
        descriptor_ = descriptor;
        temporary_ = std::move(name);
        pending.temporaries.insert(temporary_);
        // A replaced file keeps its permissions.
        if (replaces_ && ::fchmod(descriptor_, static_cast<mode_t>(old_mode_)) != 0)
            return fail(errno);
        return true;
    }
    return fail(EEXIST);
}

bool ReplacingFile::commit() {
    if (committed_) return true;
    if (!stream_->good() || !buffer_->drain()) {
        remove_temporary();
        return fail(EIO);  // keeps the first reason
    }
    int error_number = 0;
    while (::fsync(descriptor_) != 0) {
        if (errno == EINTR) continue;
        // A file system that cannot sync (EINVAL) has nothing to sync.
        if (errno != EINVAL) error_number = errno;
        break;
    }
    // Linux closes the descriptor even when close() reports an error.
    if (::close(descriptor_) != 0 && errno != EINTR && error_number == 0) error_number = errno;
    descriptor_ = -1;
    if (error_number == 0) {
        PendingReplacements& pending = pending_replacements();
        const std::lock_guard<std::mutex> hold(pending.lock);
        if (pending.abandoned) {
            error_number = EINTR;
        } else if (::rename(temporary_.c_str(), final_path_.c_str()) != 0) {
            error_number = errno;
        } else {
            pending.temporaries.erase(temporary_);
            temporary_.clear();
            committed_ = true;
        }
    }
    if (error_number != 0) {
        remove_temporary();
        return fail(error_number);
    }
    // The new name on the disk too, where the folder can be synced.
    const int folder = ::open(folder_of(final_path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void ReplacingFile::abandon() {
    remove_temporary();
    if (!failed_) problem_ = "se ha dejado sin terminar";
    failed_ = true;
}

void ReplacingFile::remove_temporary() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (temporary_.empty()) return;
    PendingReplacements& pending = pending_replacements();
    const std::lock_guard<std::mutex> hold(pending.lock);
    if (pending.temporaries.erase(temporary_) > 0) ::unlink(temporary_.c_str());
    temporary_.clear();
}

Replacement replace_file(const std::string& target, std::string_view bytes) {
    ReplacingFile file(target);
    if (file.check()) {
        file.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (file.commit()) return {true, {}, false};
    }
    return {false, file.problem(), file.replaces_a_file()};
}

bool abandon_all_replacements() {
    PendingReplacements& pending = pending_replacements();
    const std::lock_guard<std::mutex> hold(pending.lock);
    pending.abandoned = true;
    for (const std::string& temporary : pending.temporaries) ::unlink(temporary.c_str());
    const bool any = !pending.temporaries.empty();
    pending.temporaries.clear();
    return any;
}

}  // namespace zoltera::files
