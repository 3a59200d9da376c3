// Writes every picture of the program as a PNG file into the folder given as
// the only argument. Run by make-pictures.sh, never by the build.
#include "Palette.h"
#include "Pictures.h"
#include "PngWriter.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool Write(const QDir& dir, const QString& name, const QImage& image)
{
    if (png::Write(image, dir.filePath(name)))
        return true;
    std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <output folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make-pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= Write(dir, QStringLiteral("icon128-%1.png").arg(size), pictures::Icon(size));
    // The form's and the splash windows' pictures keep to 256 colours.
    ok &= Write(dir, QStringLiteral("bitmap133.png"), palette::Reduce(pictures::Check(), 64));
    ok &= Write(dir, QStringLiteral("bitmap134.png"), palette::Reduce(pictures::Cross(), 64));
    ok &= Write(dir, QStringLiteral("bitmap135.png"), palette::Reduce(pictures::Banner()));
    ok &= Write(dir, QStringLiteral("bitmap102.png"), palette::Reduce(pictures::TitlePicture()));
    ok &= Write(dir, QStringLiteral("bitmap136.png"), palette::Reduce(pictures::LogoPicture(), 256, true));
    return ok ? 0 : 1;
}
