// The player sprite: its size, a transparent background around the figure, and its PNG.
#include "generate/scenes/campaignplayer.h"

#include <gtest/gtest.h>

using namespace kalidora;

TEST(CampaignPlayer, AFigureOnATransparentPictureTwiceThePlayerBox) {
    const QImage image = drawCampaignPlayer();
    ASSERT_EQ(image.width(), 2 * PLAYER_W);
    ASSERT_EQ(image.height(), 2 * PLAYER_H);
    EXPECT_EQ(std::string(PLAYER_FILE), "kalidora-player.png");
    for (const QPoint corner : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 127), QPoint(95, 127)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    // The face below the fringe, the tunic below the belt.
    EXPECT_EQ(image.pixelColor(48, 42).name().toStdString(), "#e2b287");
    EXPECT_EQ(image.pixelColor(62, 90).name().toStdString(), "#207f78");

    const QByteArray png = campaignPlayerPng();
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage decoded = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(decoded, image.convertToFormat(QImage::Format_ARGB32));
}
