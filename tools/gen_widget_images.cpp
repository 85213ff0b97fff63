// Writes the images of the library's own widgets (progress window, message box buttons,
// title-bar buttons) under <out>/TessalineDesigner/Resources/, where the widget resource
// file src/gui/WidgetImages.qrc takes them from. Not part of the build; run it by hand when
// the images have to change:
//
//   g++ -std=c++17 -O2 -fPIC tools/gen_widget_images.cpp -o /tmp/gen_widget_images
//       $(pkg-config --cflags --libs Qt5Gui)      (one command line)
//   /tmp/gen_widget_images resources
//
// The drawings are SVG texts written here; the few PNG images are painted with QPainter.
// Colours follow the widget theme's defaults (dark greys, text #DFDFE5, accent #80D4FF).

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>

namespace {

struct SvgFile {
    const char* path;
    const char* text;
};

#define QOR_SVG(w, h, body)                                                                        \
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" #w "\" height=\"" #h                      \
    "\" viewBox=\"0 0 " #w " " #h "\">" body "</svg>\n"

// The filled bar is 12 units high in the middle of its 75-unit pieces (y 31.5 to 43.5).
const SvgFile kSvgFiles[] = {
    {"Common/Progress_01Start.svg",
     QOR_SVG(6, 75, "<path d=\"M6 31.5 H4 A4 6 0 0 0 4 43.5 H6 Z\" fill=\"#5FBDEB\"/>")},
    {"Common/Progress_02Bar.svg",
     QOR_SVG(6, 75,
             "<rect x=\"0\" y=\"31.5\" width=\"6\" height=\"12\" fill=\"#5FBDEB\"/>"
             "<rect x=\"0\" y=\"32.5\" width=\"6\" height=\"3\" fill=\"#80D4FF\"/>")},
    {"Common/Progress_03End.svg",
     QOR_SVG(6, 75, "<path d=\"M0 31.5 H2 A4 6 0 0 1 2 43.5 H0 Z\" fill=\"#5FBDEB\"/>")},
    {"Common/progress_bg.svg",
     QOR_SVG(350, 75,
             "<rect x=\"22.5\" y=\"30.5\" width=\"307\" height=\"14\" rx=\"7\" "
             "fill=\"#18181A\" stroke=\"#373738\" stroke-width=\"1\"/>")},
    {"Property/btn_icon_del_over.svg",
     QOR_SVG(25, 25,
             "<circle cx=\"12.5\" cy=\"12.5\" r=\"9\" fill=\"#3E3E40\"/>"
             "<path d=\"M8.5 8.5 L16.5 16.5 M16.5 8.5 L8.5 16.5\" stroke=\"#DFDFE5\" "
             "stroke-width=\"2\" stroke-linecap=\"round\"/>")},
    {"Popup/pop_btn_close_none.svg",
     QOR_SVG(15, 16,
             "<path d=\"M3.5 4 L11.5 12 M11.5 4 L3.5 12\" stroke=\"#8E8E93\" "
             "stroke-width=\"1.6\" stroke-linecap=\"round\"/>")},
    {"Popup/pop_btn_close_over.svg",
     QOR_SVG(15, 16,
             "<path d=\"M3.5 4 L11.5 12 M11.5 4 L3.5 12\" stroke=\"#FFFFFF\" "
             "stroke-width=\"1.6\" stroke-linecap=\"round\"/>")},
    {"Popup/pop_txtbtn1_icon_ok_none.svg",
     QOR_SVG(20, 20,
             "<path d=\"M4.5 10.5 L8.5 14.5 L15.5 6\" fill=\"none\" stroke=\"#80D4FF\" "
             "stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>")},
    {"Popup/pop_txtbtn1_icon_cancel_none.svg",
     QOR_SVG(20, 20,
             "<path d=\"M5.5 5.5 L14.5 14.5 M14.5 5.5 L5.5 14.5\" stroke=\"#DFDFE5\" "
             "stroke-width=\"2\" stroke-linecap=\"round\"/>")},
    {"Popup/pop_txtbtn1_icon_new_none.svg",
     QOR_SVG(20, 20,
             "<path d=\"M5 3.5 H12 L15.5 7 V16.5 H5 Z\" fill=\"none\" stroke=\"#DFDFE5\" "
             "stroke-width=\"1.5\" stroke-linejoin=\"round\"/>"
             "<path d=\"M10.25 8.5 V14 M7.5 11.25 H13\" stroke=\"#80D4FF\" "
             "stroke-width=\"1.5\" stroke-linecap=\"round\"/>")},
    {"Popup/pop_txtbtn1_icon_reset_none.svg",
     QOR_SVG(20, 20,
             "<path d=\"M15 10 A5 5 0 1 1 13.5 6.5\" fill=\"none\" stroke=\"#DFDFE5\" "
             "stroke-width=\"1.8\" stroke-linecap=\"round\"/>"
             "<path d=\"M11 4.5 L14.5 6 L13 9.5\" fill=\"none\" stroke=\"#DFDFE5\" "
             "stroke-width=\"1.8\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>")},
    {"Popup/pop_txtbtn1_icon_add_none.svg",
     QOR_SVG(20, 20,
             "<path d=\"M10 4.5 V15.5 M4.5 10 H15.5\" stroke=\"#80D4FF\" "
             "stroke-width=\"2\" stroke-linecap=\"round\"/>")},
    {"WidgetTitleBar/WidgetTitlebar_btn_hidden_left2_none.svg",
     QOR_SVG(13, 12,
             "<path d=\"M7 2.5 L3.5 6 L7 9.5 M10.5 2.5 L7 6 L10.5 9.5\" fill=\"none\" "
             "stroke=\"#8E8E93\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>")},
    {"WidgetTitleBar/WidgetTitlebar_btn_hidden_left2_over.svg",
     QOR_SVG(13, 12,
             "<path d=\"M7 2.5 L3.5 6 L7 9.5 M10.5 2.5 L7 6 L10.5 9.5\" fill=\"none\" "
             "stroke=\"#FFFFFF\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>")},
    {"WidgetTitleBar/WidgetTitlebar_btn_hidden_left3_none.svg",
     QOR_SVG(13, 12,
             "<path d=\"M6 2.5 L9.5 6 L6 9.5 M2.5 2.5 L6 6 L2.5 9.5\" fill=\"none\" "
             "stroke=\"#8E8E93\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>")},
    {"WidgetTitleBar/WidgetTitlebar_btn_hidden_left3_over.svg",
     QOR_SVG(13, 12,
             "<path d=\"M6 2.5 L9.5 6 L6 9.5 M2.5 2.5 L6 6 L2.5 9.5\" fill=\"none\" "
             "stroke=\"#FFFFFF\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>")},
};

#undef QOR_SVG

bool WriteText(const QString& path, const char* text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text) == qint64(qstrlen(text));
}

bool SaveImage(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}

// The progress window's backdrop, drawn at 30 % opacity: a dark rounded panel.
QImage ProgressBackdrop()
{
    QImage image(388, 110, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x05, 0x05, 0x06));
    painter.drawRoundedRect(QRectF(1, 1, 386, 108), 10, 10);
    return image;
}

// A push button's border image: a rounded rectangle whose 3-pixel rim is sliced by the
// style sheet.
QImage ButtonImage(QColor fill, QColor rim)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(rim, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 3, 3);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_widget_images <resources folder>\n");
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1]))
                             .filePath(QStringLiteral("TessalineDesigner/Resources"));
    bool ok = true;
    for (const SvgFile& file : kSvgFiles)
        ok = WriteText(QDir(root).filePath(QLatin1String(file.path)), file.text) && ok;
    ok = SaveImage(ProgressBackdrop(),
                   QDir(root).filePath(QStringLiteral("Common/progressbar_bg.png"))) &&
         ok;
    ok = SaveImage(ButtonImage(QColor("#3A3A3C"), QColor("#4A4A4D")),
                   QDir(root).filePath(QStringLiteral("Popup/pop_txtbtn1_bg_none.png"))) &&
         ok;
    ok = SaveImage(ButtonImage(QColor("#48484B"), QColor("#80D4FF")),
                   QDir(root).filePath(QStringLiteral("Popup/pop_txtbtn1_bg_over.png"))) &&
         ok;
    ok = SaveImage(ButtonImage(QColor("#252526"), QColor("#5FBDEB")),
                   QDir(root).filePath(QStringLiteral("Popup/pop_txtbtn1_bg_press.png"))) &&
         ok;
    if (!ok)
        std::fprintf(stderr, "gen_widget_images: some files could not be written\n");
    return ok ? 0 : 1;
}
