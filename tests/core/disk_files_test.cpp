// Files on disk: a file is read only when it is a regular file (nothing
// waits on a pipe or reads a device without end), and written beside its
// target and put in place whole, or not at all with the old file as it was
// and nothing left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zoltera/files/disk_files.h"

namespace disk_files_test {

namespace fs = std::filesystem;
using namespace zoltera::files;

// A fresh folder, removed with what it holds.
class Folder {
public:
    // mkdtemp replaces the XXXXXX in place, so the pattern's buffer must be writable, which
    // std::string::data gives since C++17. The folder name is unique to this run.
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "zoltera-disk-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Joins with a plain slash and no normalising. Tests rely on this to build paths into
    // subfolders that may not exist.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

    // Every name in it, hidden ones too, sorted.
    std::vector<std::string> names() const {
        // Sorted, so tests can compare against a fixed list whatever order the directory returns.
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(path_))
            all.push_back(entry.path().filename());
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    std::string path_;
};

void put(const std::string& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when put returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string text_of(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

mode_t mode_of(const std::string& path) {
    // lstat reports on a symlink itself, not its target, which the link test needs for S_ISLNK. If
    // lstat fails, the zeroed status makes the mode 0.
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

using Names = std::vector<std::string>;

TEST(ReplacingFileTest, PutsTheNewFileInPlaceWholeKeepingThePermissions) {
    Folder folder;
    const std::string target = folder / "tabla.csv";
    put(target, "anterior");
    ::chmod(target.c_str(), 0640);
    ReplacingFile file(target);
    ASSERT_TRUE(file.check());
    EXPECT_TRUE(file.replaces_a_file());
    // The temporary file must not exist before anything has been written.
    EXPECT_EQ(folder.names(), Names{"tabla.csv"}) << "nothing is made before the first byte";
    file.stream() << "nueva;tabla\r\n";
    file.stream().flush();
    // Written beside the target, which stays as it was until the end.
    ASSERT_EQ(folder.names().size(), 2u);
    EXPECT_EQ(folder.names().front().front(), '.');
    EXPECT_EQ(text_of(target), "anterior");
    ASSERT_TRUE(file.commit()) << file.problem();
    EXPECT_EQ(text_of(target), "nueva;tabla\r\n");
    // Replacing keeps the 0640 mode of the old file rather than the default mode of a new file.
    EXPECT_EQ(mode_of(target) & 07777, 0640u);
    EXPECT_EQ(folder.names(), Names{"tabla.csv"});
}

TEST(ReplacingFileTest, ANewFileHasTheUsersUsualPermissions) {
    Folder folder;
    // With umask 022, a new file gets 0666 & ~022 = 0644. The old mask is put back so other tests
    // are unaffected.
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(replace_file(folder / "nuevo.csv", "uno").written);
    ::umask(mask);
    EXPECT_EQ(text_of(folder / "nuevo.csv"), "uno");
    EXPECT_EQ(mode_of(folder / "nuevo.csv") & 07777, 0644u);
    // Nothing at all written is an empty file.
    EXPECT_TRUE(replace_file(folder / "vacio.csv", "").written);
    EXPECT_EQ(text_of(folder / "vacio.csv"), "");
    EXPECT_EQ(folder.names(), (Names{"nuevo.csv", "vacio.csv"}));
}

TEST(ReplacingFileTest, NotPutInPlaceLeavesTheOldFileAndNothingBeside) {
    Folder folder;
    const std::string target = folder / "tabla.csv";
    put(target, "anterior");
    {
        ReplacingFile file(target);
        // 200 KiB is more than the stream buffer holds, so the temporary file already has bytes on
        // disk when the scope ends without a commit.
        file.stream() << std::string(200 * 1024, 'x');  // beyond the buffer: on the disk
        EXPECT_EQ(folder.names().size(), 2u);
    }
    // Destroying the writer without a commit removes its temporary file and leaves the target
    // untouched.
    EXPECT_EQ(text_of(target), "anterior");
    EXPECT_EQ(folder.names(), Names{"tabla.csv"});
    ReplacingFile abandoned(target);
    abandoned.stream() << "nueva";
    abandoned.abandon();
    // After abandon, commit fails with a fixed problem text and still removes the temporary file.
    EXPECT_FALSE(abandoned.commit());
    EXPECT_EQ(abandoned.problem(), "se ha dejado sin terminar");
    EXPECT_EQ(text_of(target), "anterior");
    EXPECT_EQ(folder.names(), Names{"tabla.csv"});
}

TEST(ReplacingFileTest, ThroughALinkTheFileLinkedToIsReplaced) {
    Folder folder;
    fs::create_directory(folder / "datos");
    put(folder / "datos/tabla.csv", "anterior");
    fs::create_symlink("datos/tabla.csv", folder / "enlace.csv");
    ASSERT_TRUE(replace_file(folder / "enlace.csv", "nueva").written);
    // The link stays a link. Only the file it points to gets the new text, and the folder gains no
    // stray file.
    EXPECT_TRUE(S_ISLNK(mode_of(folder / "enlace.csv")));
    EXPECT_EQ(text_of(folder / "datos/tabla.csv"), "nueva");
    EXPECT_EQ(folder.names(), (Names{"datos", "enlace.csv"}));
}

struct RefusedTarget {
    const char* name;
    void (*make)(const std::string& path);
    const char* problem;
    bool kept_old_file;
};

void PrintTo(const RefusedTarget& target, std::ostream* out) { *out << target.name; }

// clang-format off
const RefusedTarget REFUSED_TARGETS[] = {
    {"folder", [](const std::string& path) { fs::create_directory(path); }, "es una carpeta, no un archivo", false},
    {"fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, "es una tubería, no un archivo", false},
    {"device", [](const std::string& path) { fs::create_symlink("/dev/null", path); }, "es un dispositivo, no un archivo", false},
    {"dangling_link", [](const std::string& path) { fs::create_symlink("no-existe", path); },
     "es un enlace simbólico que no lleva a ningún archivo", false},
    {"missing_folder", [](const std::string&) {}, "la carpeta no existe", false},
};
// clang-format on

class RefusedTargetTest : public ::testing::TestWithParam<RefusedTarget> {};

TEST_P(RefusedTargetTest, IsNeverReplacedAndSaysWhy) {
    Folder folder;
    // For this case, make does nothing, and the target lies inside a subfolder that was never
    // created.
    const bool missing_folder = std::string(GetParam().name) == "missing_folder";
    const std::string target = missing_folder ? folder / "no/existe.csv" : folder / "salida";
    GetParam().make(target);
    const Names before = folder.names();
    // The target's file type is taken before the call, so the test can prove it was not changed.
    // For the missing folder, lstat fails and both readings are 0.
    const mode_t kind = mode_of(target) & S_IFMT;
    const Replacement replaced = replace_file(target, "nueva");
    EXPECT_FALSE(replaced.written);
    EXPECT_EQ(replaced.problem, GetParam().problem);
    EXPECT_EQ(replaced.kept_old_file, GetParam().kept_old_file);
    EXPECT_EQ(folder.names(), before);
    EXPECT_EQ(mode_of(target) & S_IFMT, kind);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTargetTest, ::testing::ValuesIn(REFUSED_TARGETS),
                         [](const auto& info) { return std::string(info.param.name); });

// A tmpfs of 64 KiB mounted for the test (as root, where the system
// permits it, as in CI).
class SmallDisk {
public:
    // mount needs the privilege to mount. errno is copied straight away so the skip message can
    // name the real cause.
    explicit SmallDisk(const std::string& where) : where_(where) {
        fs::create_directory(where_);
        mounted_ = ::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
        error_ = errno;
    }
    ~SmallDisk() {
        // MNT_DETACH lets the unmount go ahead even if something still holds the mount. The mount
        // is declared after Folder, so it is gone before the folder is removed.
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    int error() const { return error_; }

    // Fills the disk, then frees `free_bytes` of it.
    void fill(std::size_t free_bytes) const {
        const std::string filler = where_ + "/relleno";
        // O_APPEND with fixed 4096-byte blocks grows the filler until write stops returning a
        // positive count, which means the disk is full.
        const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::string block(4096, '\0');
        while (::write(descriptor, block.data(), block.size()) > 0) {
        }
        ::close(descriptor);
        const auto size = fs::file_size(filler);
        // Shrinking the filler frees exactly free_bytes. If the filler is smaller than that, it is
        // emptied instead of the size wrapping below zero.
        fs::resize_file(filler, size > free_bytes ? size - free_bytes : 0);
    }

private:
    std::string where_;
    bool mounted_ = false;
    int error_ = 0;
};

// The disk fills midway through what is written, or (the whole file
// fitting in the writer's buffer) only at the last flush.
struct FullDiskCase {
    const char* name;
    std::size_t free_bytes;
    // The number of bytes the test writes into the replacement file.
    std::size_t size;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

class FullDiskTest : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskTest, KeepsTheOldFileAndSaysSo) {
    Folder folder;
    const SmallDisk disk(folder / "disco");
    // Without the mount, the test skips rather than fails, since it cannot fill a real disk.
    if (!disk.mounted()) {
        GTEST_SKIP() << "no small tmpfs could be mounted for the full disk ("
                     << std::strerror(disk.error())
                     << "): it needs root with the right to mount, as in CI";
    }
    const std::string target = folder / "disco/tabla.csv";
    put(target, "anterior");
    disk.fill(GetParam().free_bytes);
    ReplacingFile file(target);
    file.stream() << std::string(GetParam().size, 'x');
    // In both moments, the failure is reported at commit, and it carries the same no-space problem
    // text.
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.problem(), "no queda espacio libre en el disco");
    EXPECT_TRUE(file.replaces_a_file());
    EXPECT_EQ(text_of(target), "anterior");
    Names names;
    for (const auto& entry : fs::directory_iterator(folder / "disco"))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // Only the filler and the untouched original are left, so the failed temporary file was
    // removed.
    EXPECT_EQ(names, (Names{"relleno", "tabla.csv"}));
}

INSTANTIATE_TEST_SUITE_P(Moments, FullDiskTest,
                         ::testing::Values(FullDiskCase{"midway", 16 * 1024, 256 * 1024},
                                           FullDiskCase{"at_the_last_flush", 0, 607}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedInput {
    const char* name;
    void (*make)(const std::string& path);
    const char* problem;
};

void PrintTo(const RefusedInput& input, std::ostream* out) { *out << input.name; }

// clang-format off
const RefusedInput REFUSED_INPUTS[] = {
    {"missing", [](const std::string&) {}, "el archivo no existe"},
    {"folder", [](const std::string& path) { fs::create_directory(path); }, "es una carpeta, no un archivo"},
    // A pipe without a writer: opening it must not wait for one.
    {"fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, "es una tubería, no un archivo"},
    // A device that never ends.
    {"device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, "es un dispositivo, no un archivo"},
};
// clang-format on

class RefusedInputTest : public ::testing::TestWithParam<RefusedInput> {};

// InputFile and read_regular_file must refuse every kind of input with the same problem text.
TEST_P(RefusedInputTest, IsRefusedAtOnceSayingWhy) {
    Folder folder;
    const std::string path = folder / "tabla.csv";
    GetParam().make(path);
    const InputFile input(path);
    EXPECT_FALSE(input.is_open());
    EXPECT_EQ(input.problem(), GetParam().problem);
    const FileBytes bytes = read_regular_file(path, 100);
    EXPECT_FALSE(bytes.bytes);
    EXPECT_EQ(bytes.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedInputTest, ::testing::ValuesIn(REFUSED_INPUTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFileTest, ReadsARegularFileAndCountsWhatItGaveOn) {
    Folder folder;
    put(folder / "tabla.csv", "edificio\nviviendas\n");
    fs::create_symlink("tabla.csv", folder / "enlace.csv");
    InputFile input(folder / "enlace.csv");
    ASSERT_TRUE(input.is_open()) << input.problem();
    // 19 bytes: "edificio\n" is 9 and "viviendas\n" is 10. The link is followed, so the size and
    // id are those of the file it points to.
    EXPECT_EQ(input.size(), 19u);
    EXPECT_EQ(input.id(), file_id(folder / "tabla.csv"));
    std::string line;
    std::getline(input.stream(), line);
    EXPECT_EQ(line, "edificio");
    // consumed counts the bytes handed out so far: here the 9 of the first line, newline included.
    EXPECT_EQ(input.consumed(), 9u);
    std::getline(input.stream(), line);
    EXPECT_EQ(line, "viviendas");
    EXPECT_TRUE(input.read_problem().empty());
    // A path that does not exist has no id, instead of an error or a zero id.
    EXPECT_EQ(file_id(folder / "no-existe.csv"), std::nullopt);
}

TEST(InputFileTest, AWholeFileIsReadUpToTheLimit) {
    Folder folder;
    put(folder / "calculo.zoltera", "0123456789");
    // With a limit of 11, the whole 10-byte file comes back. With a limit of 4, only its first 4
    // bytes do, and this is not treated as a failure.
    EXPECT_EQ(read_regular_file(folder / "calculo.zoltera", 11).bytes, "0123456789");
    EXPECT_EQ(read_regular_file(folder / "calculo.zoltera", 4).bytes, "0123");
}

}  // namespace disk_files_test
