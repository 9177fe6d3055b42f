// Never a lost or false file: the export and a print to a file write the
// PDF whole or not at all. A target that is not a regular file (a folder,
// a pipe, a device, a socket) is refused with a warning naming it before
// anything is written, and stays what it was; on a full disk a warning
// names the path and a file already there stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "full_disk.h"
#include "report_fixture.h"

using namespace zoltera;
using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// The kind of node at a path, as the system tells it (through links).
mode_t node_kind(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

// What the folder holds besides `kept`, hidden files too.
QStringList others_in(const QString& folder, const QString& kept) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(kept);
    return names;
}

enum class Route { export_keys, print_to_file };

std::string route_name(Route route) {
    return route == Route::export_keys ? "export" : "print_to_file";
}

class ReportTargetTest : public ReportScreenTest {
protected:
    void SetUp() override {
        open(ScreenId::viviendas);
        calculate(report_case("housing_20_dwellings"));
        before = shown();
    }

    void write_through(Route route, const QString& path) {
        if (route == Route::export_keys) {
            save_to = path;
            export_keys();
        } else {
            print_to = path;
            print_keys();
        }
    }

    // One warning, naming the path, beginning with `start`.
    void expect_one_warning(const QString& path, const QString& start) {
        ASSERT_EQ(boxes.requests.size(), 1u);
        const MessageRequest& warning = boxes.requests[0];
        EXPECT_EQ(warning.title, ATTENTION_TITLE);
        EXPECT_EQ(warning.icon, BoxIcon::warning);
        EXPECT_TRUE(warning.text.contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path))))
            << warning.text.toStdString();
        EXPECT_TRUE(warning.text.startsWith(start)) << warning.text.toStdString();
        EXPECT_EQ(shown(), before);
    }

    ShownResult before;
};

// A node that is not a regular file, made in `folder` under `name`; empty
// when this system lets the test make none.
struct NotAFile {
    const char* name;
    mode_t kind;
    std::function<bool(const QString& path)> make;
};

void PrintTo(const NotAFile& n, std::ostream* out) { *out << n.name; }

// The socket bound at a path, closed after the test.
int bound_socket = -1;

bool bind_socket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof(address.sun_path))) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    bound_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return bound_socket >= 0 &&
           ::bind(bound_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

// clang-format off
const NotAFile NOT_A_FILE[] = {
    {"fifo", S_IFIFO, [](const QString& path) {
         return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }},
    {"folder", S_IFDIR, [](const QString& path) { return QDir().mkdir(path); }},
    // A node of the device /dev/full (needs root, as the tests run in CI).
    {"device", S_IFCHR, [](const QString& path) {
         return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0; }},
    {"socket", S_IFSOCK, bind_socket},
};
// clang-format on

class ReportNotAFileTest : public ReportTargetTest,
                           public ::testing::WithParamInterface<std::tuple<NotAFile, Route>> {
protected:
    void TearDown() override {
        if (bound_socket >= 0) ::close(bound_socket);
        bound_socket = -1;
    }
};

TEST_P(ReportNotAFileTest, IsRefusedWithAWarningAndStaysWhatItWas) {
    const auto& [target, route] = GetParam();
    const QString path = in_folder(QStringLiteral("informe.pdf"));
    if (!target.make(path)) {
        GTEST_SKIP() << "this system lets the test make no " << target.name << " ("
                     << std::strerror(errno) << "); the other kinds still run";
    }
    ASSERT_EQ(node_kind(path), target.kind);
    write_through(route, path);
    expect_one_warning(path, QStringLiteral("No se ha guardado el informe: «"));
    EXPECT_EQ(node_kind(path), target.kind);
    EXPECT_EQ(others_in(folder.path(), QStringLiteral("informe.pdf")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReportNotAFileTest,
                         ::testing::Combine(::testing::ValuesIn(NOT_A_FILE),
                                            ::testing::Values(Route::export_keys,
                                                              Route::print_to_file)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    route_name(std::get<1>(info.param));
                         });

class ReportFullDiskTest : public ReportTargetTest, public ::testing::WithParamInterface<Route> {};

TEST_P(ReportFullDiskTest, WarnsNamingThePathAndKeepsTheOldFile) {
    // The report is larger than the whole file system.
    save_to = in_folder(QStringLiteral("medida.pdf"));
    export_keys();
    ASSERT_TRUE(boxes.requests.empty());
    ASSERT_GT(QFileInfo(save_to).size(), 16 * 1024);
    QFile::remove(save_to);

    const QString disk = in_folder(QStringLiteral("disco"));
    const FullDisk full(disk);
    if (!full.mounted()) {
        GTEST_SKIP() << "no small tmpfs could be mounted for the full disk ("
                     << std::strerror(full.error())
                     << "): it needs root with the right to mount, as in CI";
    }
    const QString path = QDir(disk).filePath(QStringLiteral("informe.pdf"));
    const QByteArray old = QByteArray("%PDF-1.4 informe anterior\n").repeated(40);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    write_through(GetParam(), path);
    expect_one_warning(path, QStringLiteral("No se ha podido guardar el informe en «"));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_EQ(others_in(disk, QStringLiteral("informe.pdf")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Routes, ReportFullDiskTest,
                         ::testing::Values(Route::export_keys, Route::print_to_file),
                         [](const auto& info) { return route_name(info.param); });

}  // namespace
