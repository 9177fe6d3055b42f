// Files on disk as every part of the program reads and writes them.
//
// Reading: only a regular file is opened (through symbolic links). A
// folder, a pipe, a device or a socket is refused at once, never waited on
// nor read without end, with the reason in Spanish.
//
// Writing: a file goes beside its target, into a temporary file of the
// same folder, and is renamed over the target only once every byte has
// been written, flushed and synced (fsync), each step checked. On any
// failure the temporary file is removed and what stood at the target stays
// as it was; the reason is given in Spanish. A target that is not a
// regular file (a folder, a device, a pipe) is never replaced, nor a file
// this user may not write.
//
// POSIX: the desktop and the command line use it; the browser edition
// does not compile it.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zoltera::files {

// A file as the system knows it, whatever the name it is reached by (a
// symbolic or a hard link).
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// The file at `path` (through links); nothing when there is none.
std::optional<FileId> file_id(const std::string& path);

// A file opened for reading, streamed.
class InputFile {
public:
    // Opens `path` when it is a regular file; otherwise problem() says why
    // not ("es una tubería, no un archivo", "el archivo no existe").
    explicit InputFile(const std::string& path);
    // Reads a descriptor that is already open and stays open (standard
    // input: 0), whatever it is.
    explicit InputFile(int open_descriptor);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    const std::string& problem() const { return problem_; }
    std::istream& stream() { return *stream_; }
    // The open file; nothing when it is not open.
    std::optional<FileId> id() const;
    // Its size when opened (0 for what is not a regular file), and the
    // bytes the stream has handed on so far.
    std::uint64_t size() const { return size_; }
    std::uint64_t consumed() const;
    // The stream ended on an error of the system, not at the file's end:
    // why, or empty.
    const std::string& read_problem() const { return read_problem_; }

private:
    class Buffer;
    void open_checked(const std::string& path);

    int descriptor_ = -1;
    bool owned_ = false;
    std::uint64_t size_ = 0;
    std::string problem_;
    std::string read_problem_;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

// At most `limit` bytes of the regular file at `path`; a caller that asks
// for one more than its own limit tells a file at it from one beyond.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string problem;  // why not, in Spanish, when no bytes
};
FileBytes read_regular_file(const std::string& path, std::size_t limit);

// A file written beside its target and put in place whole, or not at all.
class ReplacingFile {
public:
    // Nothing is created yet: the temporary file is made at the first byte
    // written (or at commit() when nothing was).
    explicit ReplacingFile(std::string target);
    // Removes the temporary file unless it was put in place.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Whether the target may be replaced: nothing there yet, or a regular
    // file (through links: the file linked to is replaced) that this user
    // may write. problem() says why not ("es una carpeta, no un archivo",
    // "el archivo es de solo lectura").
    bool check();
    // What to write. A failed write sets the stream's badbit; problem()
    // says why ("no queda espacio libre en el disco").
    std::ostream& stream() { return *stream_; }
    // Flushes, syncs, closes and renames the temporary file over the
    // target. False, with problem(), when any step fails or the stream
    // has failed before; the temporary file is then removed.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void abandon();

    const std::string& problem() const { return problem_; }
    // A file stood at the target when it was checked: on a failure, it is
    // still there as it was.
    bool replaces_a_file() const { return replaces_; }

private:
    class Buffer;
    bool open_temporary();
    bool fail(int error_number);
    void remove_temporary();

    std::string target_;
    std::string final_path_;  // the target, or the file a link at it names
    bool checked_ = false;
    bool replaces_ = false;
    unsigned old_mode_ = 0;
    int descriptor_ = -1;
    std::string temporary_;
    bool failed_ = false;
    bool committed_ = false;
    std::string problem_;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

// `bytes` written whole into `target` as ReplacingFile writes them.
struct Replacement {
    bool written = false;
    std::string problem;         // why not, in Spanish
    bool kept_old_file = false;  // not written, and a file at the target stays as it was
};
Replacement replace_file(const std::string& target, std::string_view bytes);

// For a process ending on a signal, from an ordinary thread (not a signal
// handler): removes every temporary file not yet put in place and keeps
// any from being put in place or created from now on. Returns whether it
// removed any.
bool abandon_all_replacements();

}  // namespace zoltera::files
