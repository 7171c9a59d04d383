// The floor of a start: a Qt program with nothing of ours, headless as the application's
// benchmark runs it, that paints one picture of the application's first frame's size (a fill, a
// shape and a line of text, so that it loads fonts as any first frame does) and exits.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QImage image(1080, 1920, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 247, 240));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(110, 180, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(540, 800), 160, 160);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(64);
    painter.setFont(font);
    painter.drawText(QRect(0, 1100, 1080, 120), Qt::AlignCenter, "Sprout");
    painter.end();
    return image.pixel(540, 800) == 0 ? 1 : 0;
}
