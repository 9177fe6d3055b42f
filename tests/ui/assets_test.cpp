// Every picture the screens name is compiled in, as SVG and rendered at
// build time, at its own pixel size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>

#include "assets.h"

using namespace zoltera::ui;

namespace {

int drawn_pixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) != 0;
    }
    return drawn;
}

}  // namespace

TEST(Assets, EveryPictureIsCompiledInAtItsSize) {
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"title_banner_menu", {540, 55}}, {"title_banner_calc", {540, 55}}, {"app_icon", {39, 46}},
        {"photo_housing", {120, 187}},    {"photo_hotel", {120, 187}},      {"photo_sports", {120, 187}},
        {"icon_exit", {50, 40}},          {"icon_calculate", {50, 40}},     {"icon_reset", {50, 40}},
        {"icon_back", {50, 40}},          {"icon_tick", {32, 32}},          {"legionella_chart", {525, 394}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        QSvgRenderer source(asset_path(picture.name));
        ASSERT_TRUE(source.isValid());
        EXPECT_EQ(source.defaultSize(), picture.size);
        EXPECT_EQ(QPixmap(QStringLiteral(":/rendered/%1.png").arg(picture.name)).size(), picture.size);
        EXPECT_EQ(QPixmap(QStringLiteral(":/rendered/%1@2x.png").arg(picture.name)).size(), picture.size * 2);
        const QPixmap shown = asset_pixmap(picture.name);
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), picture.size);
        EXPECT_GT(drawn_pixels(shown.toImage()), shown.width() * shown.height() / 20) << "nearly empty";
    }
}
