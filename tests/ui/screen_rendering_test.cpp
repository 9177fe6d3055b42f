// Renders every screen of the README's screenshot table offscreen, writes
// the images to renderings/ beside the test program, and checks what they
// show.
#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include "layout_check.h"
#include "screen_shots.h"
#include "shell_fixture.h"

using namespace zoltera::ui;
using test_support::ScriptedMessageBoxes;

namespace {

const QRgb GROUND = test_support::DARK_BLUE_GROUND.rgb();
const QRgb SALMON = test_support::SALMON_ACCENT.rgb();

QImage render(const zoltera::tools::ScreenShot& shot) {
    ScriptedMessageBoxes boxes;
    Shell shell(boxes);
    return zoltera::tools::render_shot(shell, shot).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(ScreenRendering, EveryScreenIsDrawnAndWrittenOut) {
    const QDir out(QCoreApplication::applicationDirPath() + "/renderings");
    QDir().mkpath(out.path());
    for (const auto& shot : zoltera::tools::screen_shots()) {
        SCOPED_TRACE(shot.file.toStdString());
        const QImage image = render(shot);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out.filePath(shot.file + ".png")));

        QSet<QRgb> colours;
        int ground = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours << image.pixel(x, y);
                ground += image.pixel(x, y) == GROUND;
            }
        }
        EXPECT_GT(colours.size(), 100) << "too few colours for pictures and text";
        EXPECT_GT(ground, image.width() * image.height() / 20) << "no dark blue ground";
    }
}

// The frame lines: each covers a band of its width in pixels, centred on the
// segment between its end points and reaching half its width beyond them,
// so that the corners of the frame close.
TEST(ScreenRendering, FrameLinesLieWhereTheyAreDrawn) {
    const struct {
        const char* shot;
        QPoint at;
        bool salmon;
    } probes[] = {
        // shot    pixel       salmon there
        {"menu", {270, 53}, false},
        {"menu", {270, 54}, true},
        {"menu", {270, 57}, true},
        {"menu", {270, 58}, false},
        {"menu", {3, 300}, true},
        {"menu", {4, 300}, false},
        {"menu", {533, 300}, false},
        {"menu", {534, 300}, true},
        {"menu", {537, 300}, true},
        {"menu", {100, 501}, false},
        {"menu", {100, 502}, true},
        {"menu", {100, 505}, true},
        {"reference_temperatures", {270, 53}, false},
        {"reference_temperatures", {270, 54}, true},
        {"reference_temperatures", {531, 300}, false},
        {"reference_temperatures", {532, 300}, true},
        {"reference_temperatures", {535, 300}, true},
        {"reference_temperatures", {3, 300}, true},
        {"reference_temperatures", {4, 300}, false},
        {"reference_temperatures", {270, 58}, false},
        {"reference_temperatures", {100, 499}, false},
        {"reference_temperatures", {100, 500}, true},
        {"reference_temperatures", {100, 503}, true},
        {"menu", {537, 54}, true},
        {"menu", {537, 505}, true},
        {"menu", {0, 505}, true},
    };
    QHash<QString, QImage> images;
    for (const auto& shot : zoltera::tools::screen_shots()) images.insert(shot.file, render(shot));
    for (const auto& probe : probes) {
        const QImage& image = images.value(probe.shot);
        ASSERT_FALSE(image.isNull()) << probe.shot;
        EXPECT_EQ(image.pixel(probe.at) == SALMON, probe.salmon)
            << probe.shot << " at " << probe.at.x() << "," << probe.at.y();
    }
}

// The button faces are flat in their colours: the style once drew a
// gradient over the salmon, which came out pale. Each probe lies on a face
// away from its caption and border.
TEST(ScreenRendering, ButtonFacesAreFlatSalmonOrWhite) {
    const QRgb WHITE = qRgb(0xFF, 0xFF, 0xFF);
    const struct {
        const char* shot;
        const char* button;
        QPoint at;
        QRgb face;
    } probes[] = {
        {"menu", "v1.0", {444, 19}, SALMON},
        {"menu", "v1.0", {444, 36}, SALMON},
        {"viviendas", "VARIOS", {420, 19}, SALMON},
        {"viviendas", "VARIOS", {508, 36}, SALMON},
        {"reference_temperatures", "TEMP. CALC.", {140, 467}, SALMON},
        {"reference_temperatures", "NORMATIVA", {244, 484}, SALMON},
        {"reference_temperatures", "LEGIONELA", {436, 467}, SALMON},
        {"menu", "HOTELES", {212, 116}, WHITE},
        {"menu", "HOTELES", {310, 140}, WHITE},
        {"viviendas", "REINICIAR", {444, 340}, WHITE},
        {"viviendas", "REINICIAR", {518, 388}, WHITE},
    };
    QHash<QString, QImage> images;
    for (const auto& shot : zoltera::tools::screen_shots()) images.insert(shot.file, render(shot));
    for (const auto& probe : probes) {
        const QImage& image = images.value(probe.shot);
        ASSERT_FALSE(image.isNull()) << probe.shot;
        EXPECT_EQ(image.pixel(probe.at), probe.face)
            << probe.shot << " " << probe.button << " at " << probe.at.x() << "," << probe.at.y()
            << ": " << QColor(image.pixel(probe.at)).name().toStdString();
    }
}
