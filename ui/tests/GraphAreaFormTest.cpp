#include "ui/GraphAreaForm.h"
#include "ui/tests/QtPrinting.h"

#include <QImage>

#include <gtest/gtest.h>

namespace veltar {
namespace {

TEST(GraphAreaForm, CaptionFollowsTheProjectPath) {
    TGraphAreaForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR"));
    form.setcaption(QStringLiteral("/home/sensei/二次関数"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR - /home/sensei/二次関数"));
    form.setcaption(QString());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VELTAR"));
}

TEST(GraphAreaForm, DrawingAreaIsWhiteAndLargeEnough) {
    TGraphAreaForm form;
    form.show();
    QWidget* area = form.paintBox();
    ASSERT_EQ(form.centralWidget(), area);
    EXPECT_GE(area->width(), 380);
    EXPECT_GE(area->height(), 380);
    const QImage picture = area->grab().toImage();
    for (const QPoint p : {QPoint(0, 0), picture.rect().center(), picture.rect().bottomRight()})
        EXPECT_EQ(picture.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

} // namespace
} // namespace veltar
